#pragma once
// A character that trigger volumes count: the player's body or the antagonist's body. It carries no
// operations; a volume only needs to tell a character's rigid body from any other.

namespace MainGame::Character {

class ICharacter {
public:
    virtual ~ICharacter() = default;
};

}  // namespace MainGame::Character
