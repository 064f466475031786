/*
 * Makes the post-office cell puzzle known to the engine in two registries: the scene components go
 * to the content registry under their "type" strings, the opened-number record to the cross-scene
 * record types. It creates no objects.
 */
#include "game/presentation/puzzles/CellsContent.h"

#include "engine/content/Content.h"
#include "game/game_state/Plot.h"
#include "game/game_state/save/CrossSceneProgress.h"
#include "game/items/Item.h"
#include "game/presentation/puzzles/CellsNumbers.h"
#include "game/presentation/puzzles/CodeLock.h"
#include "game/presentation/puzzles/PostCellDoor.h"
#include "game/presentation/puzzles/PostCells.h"
#include "game/presentation/puzzles/PostCellsSettings.h"

namespace MainGame::Puzzles {

void RegisterCellsContent() {
    using engine::Content;
    Content::RegisterComponent<PostCellsInteraction>("PostCellsInteraction");
    Content::RegisterComponent<SelectCell>("SelectCell");
    Content::RegisterComponent<CellContinuous>("CellContinuous");
    Content::RegisterComponent<CodeLockSegment>("CodeLockSegment");
    Content::RegisterComponent<CodeLock>("CodeLock");
    Content::RegisterComponent<PostCellDoor>("PostCellDoor");
    Content::RegisterComponent<CellDoorTransform>("CellDoorTransform");
    Content::RegisterComponent<DoorsPool>("DoorsPool");
    Content::RegisterComponent<CellSound>("CellSound");
    // CellsNumbers is saved data and not a component, so it registers itself under its own
    // RecordName, which has to happen before a saved game is read.
    CellsNumbers::RegisterRecordType();
}

}  // namespace MainGame::Puzzles
