#pragma once
// The backpack of placeable tools as the player's input routing uses it. The backpack itself and its
// activators belong to the items area, above this one.

#include "engine/json/Enums.h"

namespace MainGame::Items {

enum class BackpackItemType { StickyTrap = 0, SleepingSpray = 1, PetardBox = 2 };
HUSH_ENUM_NAMES(BackpackItemType, StickyTrap, SleepingSpray, PetardBox)

class IBackpack {
public:
    virtual ~IBackpack() = default;
    // What the activator of `type` reports as usable now.
    [[nodiscard]] virtual bool CanUseItem(BackpackItemType type) const = 0;
    // The activator of `type` uses one item of its kind.
    virtual void UseItem(BackpackItemType type) = 0;
};

}  // namespace MainGame::Items
