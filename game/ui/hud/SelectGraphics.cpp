/*
 * Ties a dropdown to the graphics levels by casting between option index and enum value, so the
 * options must stand in the order of the enum's values. The subscription made on enable is dropped
 * on disable, so a disabled selector reports nothing.
 */
#include "game/ui/hud/SelectGraphics.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/scene/Instantiate.h"

namespace MainGame::UI {

void SelectGraphics::OnCloned(const engine::CloneMap& map) {
    map.Remap(_dropdown);
    map.Remap(_localize);
}

void SelectGraphics::OnEnable() {
    if (auto* dropdown = _dropdown.Get())
        _changed = dropdown->onValueChanged.Connect([this](int index) { OnChanged(index); });
}

void SelectGraphics::SetDefaultLabel(Graphics::GraphicsLevel level) {
    if (auto* localize = _localize.Get()) localize->Refresh();
    engine::Required(_dropdown, "SelectGraphics", "_dropdown").SetValue(static_cast<int>(level));
}

void SelectGraphics::OnChanged(int index) {
    const auto level = static_cast<Graphics::GraphicsLevel>(index);
    // The check comes before the event, so subscribers receive defined levels only.
    if (!engine::IsDefined(level))
        throw engine::NotImplementedException(engine::Format("No graphics level {0}", index));
    OnLabelClicked.Invoke(level);
}

}  // namespace MainGame::UI
