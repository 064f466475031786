#pragma once
// The hints' and tasks' content types.

namespace MainGame::Hints {

// Registers "HintData", "HintDataSet", "HintCountSet", "TaskElementData" and "TaskData" with engine::Content.
// Safe to call more than once.
void RegisterHintsContent();

}  // namespace MainGame::Hints
