#pragma once
// The dialogue service, for now without dialogues: none ever plays.

#include "game/game_state/IDialogue.h"

namespace MainGame::Presentation {

class Dialogue final : public IDialogue {
public:
    [[nodiscard]] bool IsPlaying() const override { return false; }
};

}  // namespace MainGame::Presentation
