#pragma once
// Registers the trinkets' scene components with the content registry.

namespace MainGame::Items {

void RegisterCollectablesContent();

}  // namespace MainGame::Items
