#pragma once
// The antagonist as the player's sleeping spray aims at it, over the facade.

#include <memory>

#include "game/player/gadgets/ISprayTarget.h"

namespace MainGame::AntagonistBrain {

class Antagonist;

class AntagonistSprayTarget final : public Character::ISprayTarget {
public:
    explicit AntagonistSprayTarget(std::shared_ptr<Antagonist> antagonist);

    [[nodiscard]] engine::Vector3 Position() const override;
    [[nodiscard]] States::EnemyState EnemyState() const override;
    // The body's rigid body carries the antagonist's body component.
    [[nodiscard]] bool IsBody(const engine::Rigidbody* body) const override;
    void StunBySpray() override;

private:
    std::shared_ptr<Antagonist> _antagonist;
};

}  // namespace MainGame::AntagonistBrain
