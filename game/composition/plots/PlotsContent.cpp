/*
 * Ties the names used in content to component types, so that a scene can ask for a location's
 * initializer or state by a string. One function makes all the registrations, the initializers
 * first and then the states by location, and keeps nothing itself. It has to run before content
 * that names these components is loaded.
 */
#include "game/composition/plots/PlotsContent.h"

#include "engine/content/Content.h"
#include "engine/content/FieldReaders.h"
#include "game/composition/plots/CircusStates.h"
#include "game/composition/plots/FarmStates.h"
#include "game/composition/plots/ForestStates.h"
#include "game/composition/plots/LairStates.h"
#include "game/composition/plots/SewerageStates.h"
#include "game/game_state/PlotInitializer.h"
// The injection methods registered here need their parameter types complete.
#include "game/antagonist/KillPlayer.h"
#include "game/game_state/save/SceneLoader.h"
#include "game/items/CraftSystem.h"
#include "game/ui/hints/HintsLocker.h"

namespace MainGame::States {

void RegisterPlotsContent() {
    using engine::Content;
    using namespace GameProgress;
    Content::RegisterComponent<FarmInitializer>("FarmInitializer");
    Content::RegisterComponent<LairInitializer>("LairInitializer");
    Content::RegisterComponent<SewerageInitializer>("SewerageInitializer");
    Content::RegisterComponent<ForestInitializer>("ForestInitializer");
    Content::RegisterComponent<CircusInitializer>("CircusInitializer");
    // The string is what content refers to, so it must stay as it is even if the class is renamed.
    // FarmAbductionState has no entry: it is only a base, and its fields reach content through the
    // states derived from it.
    Content::RegisterComponent<FarmStart>("FarmStart");
    Content::RegisterComponent<FarmDefault>("FarmDefault");
    Content::RegisterComponent<FarmYsolAbduct>("FarmYsolAbduct");
    Content::RegisterComponent<FarmEnd>("FarmEnd");
    Content::RegisterComponent<LairStart>("LairStart");
    Content::RegisterComponent<LairDefault>("LairDefault");
    Content::RegisterComponent<SewerageStart>("SewerageStart");
    Content::RegisterComponent<SewerageDefault>("SewerageDefault");
    Content::RegisterComponent<ForestDefault>("ForestDefault");
    Content::RegisterComponent<CircusDefault>("CircusDefault");
    Content::RegisterComponent<CircusEnd>("CircusEnd");
}

}  // namespace MainGame::States
