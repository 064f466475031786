#pragma once
// The graphics selector: a dropdown whose option index is the graphics level. It reports each change of
// the dropdown's value as the picked level.
//
// Content ("type": "SelectGraphics"): "_dropdown", "_localize" (the dropdown's LocalizedDropdown, may be
// empty).

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Dropdown.h"
#include "game/game_state/graphics/GraphicsLevel.h"
#include "game/ui/hud/LocalizedDropdown.h"

namespace MainGame::UI {

class SelectGraphics final : public engine::Behaviour {
public:
    SelectGraphics() = default;
    explicit SelectGraphics(engine::Dropdown& dropdown, LocalizedDropdown* localize = nullptr)
        : _dropdown(dropdown), _localize(localize) {}
    // A copy has the fields, not the subscribers.
    SelectGraphics(const SelectGraphics& other)
        : engine::Behaviour(other), _dropdown(other._dropdown), _localize(other._localize) {}
    HUSH_CLONABLE(SelectGraphics)
    void OnCloned(const engine::CloneMap& map) override;

    engine::Event<Graphics::GraphicsLevel> OnLabelClicked;

    // Refreshes the option texts, then chooses the level's option (which reports it when that changed the
    // dropdown's value).
    void SetDefaultLabel(Graphics::GraphicsLevel level);

    static void Describe(engine::Fields<SelectGraphics>& f) {
        f.Ref("_dropdown", &SelectGraphics::_dropdown).Ref("_localize", &SelectGraphics::_localize);
    }

protected:
    void OnEnable() override;
    void OnDisable() override { _changed.Reset(); }

private:
    // An index that is no level: engine::NotImplementedException, nothing reported.
    void OnChanged(int index);

    engine::Ref<engine::Dropdown> _dropdown;
    engine::Ref<LocalizedDropdown> _localize;
    engine::Subscription _changed;
};

}  // namespace MainGame::UI
