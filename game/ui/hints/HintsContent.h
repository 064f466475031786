#pragma once
// The hints' and tasks' content types.

namespace MainGame::Hints {

// Registers "HintData", "HintDataSet", "HintCountSet", "TaskElementData", "TaskData" and the page's
// components "HintView", "ContentRow", "HintsTable" with engine::Content.
// Safe to call more than once.
void RegisterHintsContent();

}  // namespace MainGame::Hints
