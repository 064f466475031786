#include "game/interaction/PlayerTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/interaction/IPlayerCharacter.h"

namespace MainGame::Interaction {

// The player's own trigger volumes (its interaction sensor reaches metres around it) are not the player
// walking in: only its solid colliders count.
Character::PlayerBody* PlayerTrigger::TryGetComponent(engine::Collider& collider) const {
    if (collider.isTrigger()) return nullptr;
    const engine::Rigidbody* rigidbody = collider.attachedRigidbody();
    if (!rigidbody) return nullptr;
    auto* player = rigidbody->GetComponent<Character::IPlayerCharacter>();
    return player ? &player->Body() : nullptr;
}

bool PlayerTrigger::EnterValidate(Character::PlayerBody&) {
    return !_isPlayerInTrigger;
}

bool PlayerTrigger::ExitValidate(Character::PlayerBody&) {
    return _isPlayerInTrigger;
}

void PlayerTrigger::Enter(Character::PlayerBody&) {
    _isPlayerInTrigger = true;
}

void PlayerTrigger::Exit(Character::PlayerBody&) {
    _isPlayerInTrigger = false;
}

}  // namespace MainGame::Interaction
