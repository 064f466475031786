#include "game/interaction/CharacterTrigger.h"

#include "engine/physics/Rigidbody.h"

namespace MainGame::Interaction {

// As in PlayerTrigger, a character's own trigger volumes (the player's interaction sensor) are not the
// character walking in.
Character::ICharacter* CharacterTrigger::TryGetComponent(engine::Collider& collider) const {
    if (collider.isTrigger()) return nullptr;
    const engine::Rigidbody* rigidbody = collider.attachedRigidbody();
    return rigidbody ? rigidbody->GetComponent<Character::ICharacter>() : nullptr;
}

void CharacterTrigger::Enter(Character::ICharacter&) {
    ++_characters;
    _isCharacterInTrigger = _characters > 0;
}

void CharacterTrigger::Exit(Character::ICharacter&) {
    --_characters;
    _isCharacterInTrigger = _characters != 0;
}

}  // namespace MainGame::Interaction
