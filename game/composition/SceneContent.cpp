/*
 * Registers the component types that scene data can name, starting with the engine's own scene
 * context, then the game's installers and behaviours, and last the plots. It has to run before a
 * scene that uses these names is loaded.
 */
#include "game/composition/SceneContent.h"

#include "engine/content/Content.h"
#include "engine/content/SceneContext.h"
#include "game/composition/AttentivenessInstaller.h"
#include "game/composition/CharactersInstaller.h"
#include "game/composition/CraftInstaller.h"
#include "game/composition/DemoNarration.h"
#include "game/composition/FinalInstaller.h"
#include "game/composition/InteractionsInstaller.h"
#include "game/composition/LevelStarter.h"
#include "game/composition/MenuInstaller.h"
#include "game/composition/PlayerStunInstaller.h"
#include "game/composition/SceneInstaller.h"
#include "game/composition/SettingsInstaller.h"
#include "game/composition/plots/PlotsContent.h"
#include "game/game_state/LoadScreen.h"
#include "game/game_state/save/GameProgress.h"
#include "game/game_state/save/SceneLoader.h"
// The injection methods registered here need their parameter types complete.
#include "game/antagonist/Antagonist.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/SoundsData.h"
#include "game/interaction/Interactor.h"
#include "game/player/InputSystem.h"
#include "game/player/Player.h"
#include "game/presentation/audio/SoundsPlayer.h"

namespace CompositeRoot {

void RegisterSceneContent() {
    using engine::Content;
    engine::SceneContext::RegisterContent();
    // The string is what scene data writes as its type: {"type": "InteractionsInstaller"} creates
    // an InteractionsInstaller. It is independent of the class name, so renaming a class leaves
    // the data working, but changing the string breaks the scenes that use it.
    Content::RegisterComponent<SceneInstaller>("SceneInstaller");
    Content::RegisterComponent<AttentivenessInstaller>("AttentivenessInstaller");
    Content::RegisterComponent<CharactersInstaller>("CharactersInstaller");
    Content::RegisterComponent<CraftInstaller>("CraftInstaller");
    Content::RegisterComponent<InteractionsInstaller>("InteractionsInstaller");
    Content::RegisterComponent<MenuInstaller>("MenuInstaller");
    Content::RegisterComponent<PlayerStunInstaller>("PlayerStunInstaller");
    Content::RegisterComponent<FinalInstaller>("FinalInstaller");
    Content::RegisterComponent<SettingsInstaller>("SettingsInstaller");
    // Its Construct takes services as parameters, so a new parameter type there also needs its
    // header included above.
    Content::RegisterComponent<MainGame::Scenes::LevelStarter>("LevelStarter");
    Content::RegisterComponent<MainGame::Scenes::LoadScreen>("LoadScreen");
    Content::RegisterComponent<DemoNarration>("DemoNarration");
    // The plots keep their own list, so a new plot component is registered there and not here.
    MainGame::States::RegisterPlotsContent();
}

}  // namespace CompositeRoot
