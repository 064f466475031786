#pragma once
// What the player can aim at and use.

namespace MainGame {
class IEntityData;
}

namespace MainGame::Character {
class Player;
}

namespace MainGame::Interaction {

class IInteractable {
public:
    virtual ~IInteractable() = default;
    // Name, icon and identifier shown and saved for the object; may be null.
    [[nodiscard]] virtual const IEntityData* Data() const = 0;
    [[nodiscard]] virtual bool IsAvailable() const = 0;
    [[nodiscard]] virtual bool IsVisible() const = 0;
    virtual void Interact(Character::Player& actor) = 0;
};

}  // namespace MainGame::Interaction
