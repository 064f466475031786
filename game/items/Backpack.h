#pragma once
// The scene's backpack of placeable tools as the input routing uses it. Its activators (the sticky trap, the
// sleeping spray, the petard launcher) arrive with the items area; until then nothing is usable.

#include "engine/core/Event.h"
#include "game/items/BackpackItemModel.h"

namespace MainGame::Items {

class Backpack : public IBackpack {
public:
    // Raised after a use with the kind and its remaining count.
    engine::Event<BackpackItemType, int> OnItemsCountChanged;
    [[nodiscard]] bool CanUseItem(BackpackItemType) const override { return false; }
    void UseItem(BackpackItemType) override {}
};

}  // namespace MainGame::Items
