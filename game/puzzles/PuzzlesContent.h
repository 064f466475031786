#pragma once
// The scene puzzles' content types: tapes, the pipes mini-game, the item targets and the items they accept.

namespace MainGame::Puzzles {

// Registers "TapeConfig", "PipesMiniGameIdentifier", "PipesMiniGameConfig", the item targets and their items
// (each by its class name) with engine::Content. Safe to call more than once.
void RegisterPuzzlesContent();

}  // namespace MainGame::Puzzles
