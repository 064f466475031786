#pragma once
// The items area's content types: the workbench's blueprints.

namespace MainGame::Items {

// Registers "BlueprintConfig", "WorkbenchConfig", the item kinds (RegisterItemKinds) and the storage spots
// with engine::Content. Safe to call more than once.
void RegisterItemsContent();

}  // namespace MainGame::Items
