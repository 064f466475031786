#pragma once
// The menu's difficulty selector as the options see it: it reports the player's pick and shows the stored
// difficulty as its default. The row of labels behind it comes with the menu's pages.
//
// Content ("type": "SelectDifficulty"), no fields.

#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/game_state/data/Difficulty.h"

namespace MainGame::UI {

class SelectDifficulty final : public engine::Behaviour {
public:
    SelectDifficulty() = default;
    SelectDifficulty(const SelectDifficulty& other) : engine::Behaviour(other) {}
    HUSH_CLONABLE(SelectDifficulty)

    engine::Event<MainGame::Difficulty> OnLabelClicked;

    // Shows `labelType` as picked without reporting it. Logs "SetDefaultLabel {0}".
    void SetDefaultLabel(MainGame::Difficulty labelType);
    [[nodiscard]] std::optional<MainGame::Difficulty> DefaultLabel() const { return _defaultLabel; }

    // The player picks a label.
    void Click(MainGame::Difficulty labelType) { OnLabelClicked.Invoke(labelType); }

private:
    std::optional<MainGame::Difficulty> _defaultLabel;
};

}  // namespace MainGame::UI
