#pragma once
// Marks an interactable that never selects a hint when the player looks at it.

namespace MainGame::Hints {

class IHintIgnore {
public:
    virtual ~IHintIgnore() = default;
};

}  // namespace MainGame::Hints
