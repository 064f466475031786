#pragma once
// The scene's backpack of placeable tools as the input routing uses it. Its activators (the sticky trap, the
// sleeping spray, the petard launcher) arrive with the items area; until then nothing is usable.

#include "engine/core/Event.h"
#include "game/items/BackpackItemModel.h"

namespace MainGame::Items {

class Backpack {
public:
    virtual ~Backpack() = default;
    // Raised after a use with the kind and its remaining count.
    engine::Event<BackpackItemType, int> OnItemsCountChanged;
    [[nodiscard]] virtual bool CanUseItem(BackpackItemType) const { return false; }
    virtual void UseItem(BackpackItemType) {}
};

}  // namespace MainGame::Items
