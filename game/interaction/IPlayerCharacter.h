#pragma once
// The player's body as the areas below the player find it on the player's rigid body. The body lives in
// the player's area, above the trigger volumes that look for it, so it hands itself out through this.

namespace MainGame::Character {

class PlayerBody;

class IPlayerCharacter {
public:
    virtual ~IPlayerCharacter() = default;
    [[nodiscard]] virtual PlayerBody& Body() = 0;
};

}  // namespace MainGame::Character
