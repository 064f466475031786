/*
 * Ties the type names written in scene content to the component classes that loading creates for
 * them. It has to run before any scene that uses these names is loaded.
 */
#include "game/core/composition/SceneContent.h"

#include "engine/content/Content.h"
#include "engine/content/SceneContext.h"
#include "game/core/composition/CharactersInstaller.h"
#include "game/core/composition/DemoNarration.h"
#include "game/core/composition/DemoPlotInitializer.h"
#include "game/game_state/save/GameProgress.h"
#include "game/game_state/save/SceneLoader.h"
#include "game/core/composition/MenuInstaller.h"
#include "game/core/composition/SceneInstaller.h"
#include "game/core/composition/SettingsInstaller.h"
#include "game/game_state/LevelStarter.h"
#include "game/game_state/LoadScreen.h"
// The injection methods registered here need their parameter types complete.
#include "game/antagonist/Antagonist.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/SoundsData.h"
#include "game/interaction/Interactor.h"
#include "game/player/InputSystem.h"
#include "game/player/Player.h"
#include "game/presentation/SoundsPlayer.h"

namespace CompositeRoot {

void RegisterSceneContent() {
    using engine::Content;
    engine::SceneContext::RegisterContent();
    // The string is the contract with the content data, independent of the C++ name: a class can
    // be renamed or moved to another namespace freely, but a changed string no longer matches the
    // scenes that use it. A new component that scenes should name needs its own line here.
    Content::RegisterComponent<SceneInstaller>("SceneInstaller");
    Content::RegisterComponent<CharactersInstaller>("CharactersInstaller");
    Content::RegisterComponent<MenuInstaller>("MenuInstaller");
    Content::RegisterComponent<SettingsInstaller>("SettingsInstaller");
    Content::RegisterComponent<MainGame::Scenes::LevelStarter>("LevelStarter");
    Content::RegisterComponent<MainGame::Scenes::LoadScreen>("LoadScreen");
    Content::RegisterComponent<DemoNarration>("DemoNarration");
    Content::RegisterComponent<DemoPlotInitializer>("DemoPlotInitializer");
}

}  // namespace CompositeRoot
