#pragma once
// Registers the game-over panel, the confirmation dialog and the end-of-game view with the content registry.

namespace MainGame::UI {

void RegisterGameOverContent();

}  // namespace MainGame::UI
