#pragma once
// A restore place: where a restorer puts the player (and the antagonist) and the scene it plays there.

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"

namespace MainGame::AntagonistBrain {
class Antagonist;
}
namespace MainGame::Character {
class Player;
}

namespace MainGame {

class IRestoreBehaviour {
public:
    virtual ~IRestoreBehaviour() = default;

    virtual void Initialize() = 0;
    // `antagonist` is null in a location without one.
    virtual void Restore(AntagonistBrain::Antagonist* antagonist, Character::Player& player) = 0;
    virtual engine::Task<> PlayAnimation(engine::CancellationToken token) = 0;
};

// A place of a kind (the escape places by AbductionType).
template <class T>
class IRestoreBehaviourOf : public virtual IRestoreBehaviour {
public:
    [[nodiscard]] virtual T Type() const = 0;
};

}  // namespace MainGame
