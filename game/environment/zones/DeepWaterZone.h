#pragma once
// Water deep enough to slow the player down. The player's several colliders are counted, so deep water is
// reported once as the first one wades in and cleared as the last one leaves.
//
//   {"type": "DeepWaterZone"}   beside a trigger collider; Construct gives it the player.

#include <memory>

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "game/interaction/ComponentTrigger.h"
#include "game/player/Player.h"  // complete for the injection the content registry builds

namespace MainGame::Character {
class PlayerBody;
}

namespace MainGame::Environment {

class DeepWaterZone final : public ComponentTrigger<Character::PlayerBody> {
public:
    HUSH_CLONABLE(DeepWaterZone)
    static void Describe(engine::Fields<DeepWaterZone>&) {}

    DeepWaterZone() = default;
    // A copy has no player and counts nobody inside.
    DeepWaterZone(const DeepWaterZone& other) : ComponentTrigger(other) {}

    void Construct(std::shared_ptr<Character::Player> player);

    [[nodiscard]] int CollisionsCount() const { return _collisionsCount; }

protected:
    // The body as PlayerTrigger finds it: a solid collider on the player's rigid body.
    [[nodiscard]] Character::PlayerBody* TryGetComponent(engine::Collider& collider) const override;
    // engine::InvalidOperationException before Construct.
    void Enter(Character::PlayerBody& body) override;
    void Exit(Character::PlayerBody& body) override;

private:
    Character::Player& Player() const;

    std::shared_ptr<Character::Player> _player;
    int _collisionsCount = 0;
};

}  // namespace MainGame::Environment
