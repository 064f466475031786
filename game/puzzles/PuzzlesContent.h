#pragma once
// The scene puzzles' content types: tapes and the pipes mini-game.

namespace MainGame::Puzzles {

// Registers "TapeConfig", "PipesMiniGameIdentifier" and "PipesMiniGameConfig" with engine::Content. Safe
// to call more than once.
void RegisterPuzzlesContent();

}  // namespace MainGame::Puzzles
