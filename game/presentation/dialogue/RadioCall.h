#pragma once
// The player's radio, for now without calls: none ever runs.

#include "game/game_state/IRadioCall.h"

namespace MainGame::Presentation {

class RadioCall final : public IRadioCall {
public:
    [[nodiscard]] bool IsCalling() const override { return false; }
};

}  // namespace MainGame::Presentation
