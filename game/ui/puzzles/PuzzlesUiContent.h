#pragma once
// The scene puzzles that reach the HUD's services (the messenger, the screen flash): the boombox with its
// tape item and the symbol signs.

namespace MainGame::UI {

// Registers "BoomboxInteraction", "TapeItem" and "SymbolInteraction" with engine::Content. Safe to call more
// than once.
void RegisterPuzzlesUiContent();

}  // namespace MainGame::UI
