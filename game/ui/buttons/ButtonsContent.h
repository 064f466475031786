#pragma once
// Registers the content types of the context buttons, the anchors switch and the pause widgets.

namespace MainGame::UI {

void RegisterButtonsContent();

}  // namespace MainGame::UI
