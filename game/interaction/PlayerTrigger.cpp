#include "game/interaction/PlayerTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/interaction/IPlayerCharacter.h"

namespace MainGame::Interaction {

// The player's own trigger volumes (its interaction sensor reaches metres around it) are not the player
// walking in: only its solid colliders count.
Character::PlayerBody* PlayerTrigger::FindPlayerBody(const engine::Collider& collider) {
    if (collider.isTrigger()) return nullptr;
    const engine::Rigidbody* rigidbody = collider.attachedRigidbody();
    if (!rigidbody) return nullptr;
    auto* player = rigidbody->GetComponent<Character::IPlayerCharacter>();
    return player ? &player->Body() : nullptr;
}

Character::PlayerBody* PlayerTrigger::TryGetComponent(engine::Collider& collider) const {
    return FindPlayerBody(collider);
}

bool PlayerTrigger::IsPlayerInTrigger() const {
    if (_isPlayerInTrigger) {
        const engine::Collider* collider = _enteredBy.Get();
        if (!collider || !collider->isActiveAndEnabled()) _isPlayerInTrigger = false;
    }
    return _isPlayerInTrigger;
}

void PlayerTrigger::OnTriggerEnter(engine::Collider& other) {
    (void)IsPlayerInTrigger();  // a player whose collider left unseen may come in again
    _entering = &other;
    ComponentTrigger::OnTriggerEnter(other);
    _entering = nullptr;
}

bool PlayerTrigger::EnterValidate(Character::PlayerBody&) {
    return !_isPlayerInTrigger;
}

bool PlayerTrigger::ExitValidate(Character::PlayerBody&) {
    return _isPlayerInTrigger;
}

void PlayerTrigger::Enter(Character::PlayerBody&) {
    _isPlayerInTrigger = true;
    _enteredBy = engine::Ref<engine::Collider>(_entering);
}

void PlayerTrigger::Exit(Character::PlayerBody&) {
    _isPlayerInTrigger = false;
}

}  // namespace MainGame::Interaction
