/*
 * Gathers the puzzle registrations into one call, so that start-up code needs to know a single
 * function rather than each puzzle class. Configs are registered as assets, scene objects and
 * items as components, and the symbols record as a saved type in a registry of its own.
 */
#include "game/puzzles/PuzzlesContent.h"

#include "engine/content/Content.h"
#include "game/puzzles/ItemTargetProps.h"
#include "game/puzzles/PipesMiniGameConfig.h"
#include "game/puzzles/PuzzleItems.h"
#include "game/puzzles/PuzzleTargets.h"
#include "game/puzzles/SymbolsConfig.h"
#include "game/puzzles/SymbolsModel.h"
#include "game/puzzles/TapeConfig.h"
#include "game/puzzles/Ysolde.h"

namespace MainGame::Puzzles {

// Has to run before content that uses these names is loaded. The calls only fill registries; no
// config is read and no model is made here.
void RegisterPuzzlesContent() {
    using engine::Content;
    Content::RegisterAsset<TapeConfig>("TapeConfig");
    Content::RegisterAsset<PipesMiniGameIdentifier>("PipesMiniGameIdentifier");
    Content::RegisterAsset<PipesMiniGameConfig>("PipesMiniGameConfig");
    Content::RegisterAsset<SymbolsConfig>("SymbolsConfig");
    // Known before the first load of the cross-scene store, which comes before any scene's model.
    SymbolsModel::RegisterRecordType();
    // From here on the types are components, which live on scene objects, unlike the shared config
    // assets above.
    Content::RegisterComponent<Ysolde>("Ysolde");
    Content::RegisterComponent<Interaction::BurntTree>("BurntTree");
    Content::RegisterComponent<Interaction::ReedBeds>("ReedBeds");
    Content::RegisterComponent<Interaction::Cauldron>("Cauldron");
    Content::RegisterComponent<Interaction::Chains>("Chains");
    Content::RegisterComponent<Interaction::FuseBox>("FuseBox");
    Content::RegisterComponent<Interaction::GasolineTank>("GasolineTank");
    Content::RegisterComponent<Interaction::Pump>("Pump");
    Content::RegisterComponent<Interaction::StuckZipper>("StuckZipper");
    Content::RegisterComponent<Interaction::TableInteraction>("TableInteraction");
    Content::RegisterComponent<Interaction::YsoldeBeforeCureInteraction>("YsoldeBeforeCureInteraction");
    Content::RegisterComponent<Interaction::YsoldeInvestigationInteraction>("YsoldeInvestigationInteraction");
    Content::RegisterComponent<Interaction::CircusCannon>("CircusCannon");
    Content::RegisterComponent<Interaction::Fan>("Fan");
    Content::RegisterComponent<Interaction::PipeNoValve>("PipeNoValve");
    Content::RegisterComponent<Interaction::PlateValves>("PlateValves");
    // The items register themselves beside their definitions, so a new item kind is added there
    // and a new target here.
    Items::RegisterPuzzleItems();
}

}  // namespace MainGame::Puzzles
