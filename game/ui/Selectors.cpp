/*
 * Passes picks out and stored settings in for the difficulty and graphics selectors, and makes
 * them available to content. A pick leaves through OnLabelClicked, while SetDefaultLabel only
 * records a value and raises no event.
 */
#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/UI.h"
#include "game/ui/SelectDifficulty.h"
#include "game/ui/SelectGraphics.h"
#include "game/ui/SliderExtension.h"

namespace MainGame::UI {

void SelectDifficulty::SetDefaultLabel(MainGame::Difficulty labelType) {
    engine::Log::Info(engine::Format("SetDefaultLabel {0}", labelType));
    _defaultLabel = labelType;
}

void SelectGraphics::Choose(int index) {
    const auto level = static_cast<Graphics::GraphicsLevel>(index);
    // The cast itself rejects nothing, so this check has to stand between it and the listeners.
    if (!engine::IsDefined(level))
        throw engine::NotImplementedException(engine::Format("No graphics level {0}", index));
    OnLabelClicked.Invoke(level);
}

void RegisterOptionsContent() {
    engine::UI::RegisterContent();
    engine::Content::RegisterComponent<SliderExtension>("SliderExtension");
    engine::Content::RegisterComponent<SelectDifficulty>("SelectDifficulty");
    engine::Content::RegisterComponent<SelectGraphics>("SelectGraphics");
}

}  // namespace MainGame::UI
