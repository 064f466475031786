#pragma once
// A volume that knows whether any character (the player's body, the antagonist's body) is inside. A
// character counts when it sits on the rigid body attached to the entering collider (a collider without one
// never counts); each collider's enter and exit is counted, so the flag holds until the last one has left.
//
//   {"type": "CharacterTrigger"}   beside a trigger collider

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "game/interaction/ComponentTrigger.h"
#include "game/interaction/ICharacter.h"

namespace MainGame::Interaction {

class CharacterTrigger final : public Environment::ComponentTrigger<Character::ICharacter> {
public:
    HUSH_CLONABLE(CharacterTrigger)
    static void Describe(engine::Fields<CharacterTrigger>&) {}

    CharacterTrigger() = default;
    CharacterTrigger(const CharacterTrigger& other) : ComponentTrigger(other) {}

    [[nodiscard]] bool IsCharacterInTrigger() const { return _isCharacterInTrigger; }

protected:
    [[nodiscard]] Character::ICharacter* TryGetComponent(engine::Collider& collider) const override;
    void Enter(Character::ICharacter& character) override;
    void Exit(Character::ICharacter& character) override;

private:
    int _characters = 0;
    bool _isCharacterInTrigger = false;
};

}  // namespace MainGame::Interaction
