#pragma once
// The items area's content types: the workbench's blueprints.

namespace MainGame::Items {

// Registers "BlueprintConfig" and "WorkbenchConfig" with engine::Content. Safe to call more than once.
void RegisterItemsContent();

}  // namespace MainGame::Items
