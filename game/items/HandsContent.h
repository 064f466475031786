#pragma once
// The content types of items' physical side and of their poses in holders.

namespace MainGame::Items {

// Registers "ItemGrounding", "ThrowItem" and "CollectAnimation" with engine::Content. Safe to call more
// than once.
void RegisterHandsContent();

}  // namespace MainGame::Items
