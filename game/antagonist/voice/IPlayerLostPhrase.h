#pragma once
// A line of the scene that the antagonist says instead of its common ones when it loses the player after a
// chase, while the line's condition holds.

#include "game/game_state/data/PhraseData.h"

namespace MainGame::AntagonistBrain {

class IPlayerLostPhrase {
public:
    virtual ~IPlayerLostPhrase() = default;
    [[nodiscard]] virtual const Data::Phrases::PhraseData& Phrase() const = 0;
    [[nodiscard]] virtual bool CheckCondition() const = 0;
};

}  // namespace MainGame::AntagonistBrain
