#pragma once
// The antagonist as the sleeping spray aims at it. The antagonist lives above the player and implements
// this; the can only needs where it stands, its state, whether a ray hit its body, and the stun itself.

#include "engine/math/Types.h"
#include "game/game_state/EnemyState.h"

namespace engine {
class Rigidbody;
}

namespace MainGame::Character {

class ISprayTarget {
public:
    virtual ~ISprayTarget() = default;
    [[nodiscard]] virtual engine::Vector3 Position() const = 0;
    [[nodiscard]] virtual AntagonistBrain::States::EnemyState EnemyState() const = 0;
    // Whether `body` (a ray hit's rigid body, possibly null) carries the antagonist's body.
    [[nodiscard]] virtual bool IsBody(const engine::Rigidbody* body) const = 0;
    // Puts the antagonist into its stun state with the spray's stun kind.
    virtual void StunBySpray() = 0;
};

}  // namespace MainGame::Character
