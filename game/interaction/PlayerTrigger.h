#pragma once
// A volume that knows whether the player's body is inside. The body counts when it sits on the rigid body
// attached to the entering collider (a collider without one never counts); the player's several colliders
// make one enter and one exit: an enter counts only while the player is outside, an exit only while inside.
//
//   {"type": "PlayerTrigger"}   beside a trigger collider

#include "engine/scene/Component.h"
#include "game/interaction/ComponentTrigger.h"

namespace engine {
template <class T>
class Fields;
}

namespace MainGame::Character {
class PlayerBody;
}

namespace MainGame::Interaction {

class PlayerTrigger : public Environment::ComponentTrigger<Character::PlayerBody> {
public:
    HUSH_CLONABLE(PlayerTrigger)
    static void Describe(engine::Fields<PlayerTrigger>&) {}

    PlayerTrigger() = default;
    PlayerTrigger(const PlayerTrigger& other) : ComponentTrigger(other) {}

    [[nodiscard]] bool IsPlayerInTrigger() const { return _isPlayerInTrigger; }

protected:
    [[nodiscard]] Character::PlayerBody* TryGetComponent(engine::Collider& collider) const override;
    [[nodiscard]] bool EnterValidate(Character::PlayerBody& body) override;
    [[nodiscard]] bool ExitValidate(Character::PlayerBody& body) override;
    void Enter(Character::PlayerBody& body) override;
    void Exit(Character::PlayerBody& body) override;

private:
    bool _isPlayerInTrigger = false;
};

}  // namespace MainGame::Interaction
