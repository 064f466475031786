#pragma once
// The workbench's crafting, seen from the story: the event of an item crafted. Until the crafting itself is
// built, nothing in the game raises it; tests and scripts do.

#include "engine/core/Event.h"

namespace MainGame::Items {

class Item;

class CraftSystem {
public:
    // The crafted item, once the workbench has finished it.
    engine::Event<Item&> OnCrafted;
};

}  // namespace MainGame::Items
