#pragma once

namespace MainGame::Puzzles {

// Registers the post-office cells' scene components "PostCellsInteraction", "SelectCell", "CellContinuous",
// "CodeLockSegment", "CodeLock", "PostCellDoor", "CellDoorTransform", "DoorsPool" and "CellSound", and
// CellsNumbers as a "CrossSceneSave" record. CellContinuous's Construct needs the item spawner, the
// cross-scene progress, PostCellsSettings, IHintCompleting and the plot. Safe to call more than once.
void RegisterCellsContent();

}  // namespace MainGame::Puzzles
