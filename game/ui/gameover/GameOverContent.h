#pragma once
// Registers the game-over panel and the confirmation dialog with the content registry.

namespace MainGame::UI {

void RegisterGameOverContent();

}  // namespace MainGame::UI
