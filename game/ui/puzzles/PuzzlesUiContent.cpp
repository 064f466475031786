/*
 * Makes three scene components known to the content system by name. It is kept apart from the
 * components' own sources because registration needs the complete types of their injected
 * services, hence the long include list.
 */
#include "game/ui/puzzles/PuzzlesUiContent.h"

#include "engine/content/Content.h"
#include "game/ui/puzzles/BoomboxInteraction.h"
#include "game/ui/puzzles/SymbolInteraction.h"
#include "game/ui/puzzles/TapeItem.h"
// The injection methods registered here need their parameter types complete.
#include "game/game_state/ContinuousControl.h"
#include "game/items/Item.h"
#include "game/player/CameraMotion.h"
#include "game/player/Player.h"
#include "game/presentation/audio/ChangeSnapshot.h"
#include "game/presentation/dialogue/RadioCall.h"
#include "game/puzzles/BoomboxModel.h"
#include "game/puzzles/SymbolsModel.h"
#include "game/ui/Messenger.h"
#include "game/ui/hud/VisualizationService.h"

namespace MainGame::UI {

void RegisterPuzzlesUiContent() {
    using engine::Content;
    // These names are the "type" values in the content data, so renaming one breaks the entries
    // that use it.
    Content::RegisterComponent<Interaction::BoomboxInteraction>("BoomboxInteraction");
    Content::RegisterComponent<Items::TapeItem>("TapeItem");
    Content::RegisterComponent<Interaction::SymbolInteraction>("SymbolInteraction");
}

}  // namespace MainGame::UI
