#pragma once
// A volume that knows whether the player's body is inside. The body counts when it sits on the rigid body
// attached to the entering collider (a collider without one never counts); the player's several colliders
// make one enter and one exit: an enter counts only while the player is outside, an exit only while inside.
// A collider switched off inside the volume leaves without an exit message (the player's mover is switched
// off while the player is locked, then carried off by a restore), so the one that entered must still be in
// the world for the player to count as inside.
//
//   {"type": "PlayerTrigger"}   beside a trigger collider

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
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

    [[nodiscard]] bool IsPlayerInTrigger() const;
    // The player's body that a collider belongs to, as every player volume finds it; null when none.
    [[nodiscard]] static Character::PlayerBody* FindPlayerBody(const engine::Collider& collider);

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    [[nodiscard]] Character::PlayerBody* TryGetComponent(engine::Collider& collider) const override;
    [[nodiscard]] bool EnterValidate(Character::PlayerBody& body) override;
    [[nodiscard]] bool ExitValidate(Character::PlayerBody& body) override;
    void Enter(Character::PlayerBody& body) override;
    void Exit(Character::PlayerBody& body) override;

private:
    mutable bool _isPlayerInTrigger = false;
    engine::Ref<engine::Collider> _enteredBy;
    engine::Collider* _entering = nullptr;  // during OnTriggerEnter
};

}  // namespace MainGame::Interaction
