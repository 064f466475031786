/*
 * Binds what the menu scene runs on: the intro, the start of a run, the options and the setter
 * that links the first two to the game state. The factories resolve their dependencies when they
 * run, so the order of the bindings here does not matter to them.
 */
#include "game/composition/MenuInstaller.h"

#include "engine/di/Lifecycle.h"
#include "game/composition/GameStateSetters.h"
#include "game/game_state/GameSettings.h"
#include "game/game_state/GameState.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/ScenesData.h"
#include "game/game_state/save/GameProgress.h"
#include "game/ui/Intro.h"
#include "game/ui/StartGame.h"
#include "game/ui/options/MainGameOptions.h"

namespace CompositeRoot {

using namespace MainGame;
using engine::IDisposable;
using engine::IInitializable;
using engine::Resolver;

void MenuInstaller::InstallBindings() {
    BindPageSelection();
    BindGameStateSetter();
}

void MenuInstaller::BindPageSelection() {
    Bind<UI::Intro>().AsSingle().NonLazy();
    Bind<UI::StartGame>().AsSingle().FromFactory([](Resolver& r) {
        auto progress = r.Resolve<Serialization::GameProgress>();
        auto transfer = r.Resolve<Scenes::SceneTransfer>();
        auto scenes = r.Resolve<Data::Scenes::ScenesData>();
        auto state = r.Resolve<GameState>();
        return std::make_shared<UI::StartGame>(std::move(progress), std::move(transfer), std::move(scenes),
                                               std::move(state));
    });
    // The factory captures copies of the two refs instead of `this`, and calls Get() only when the
    // options are built, so the lambda does not depend on the installer staying alive.
    auto difficulty = _difficulty;
    auto graphics = _graphics;
    Bind<MainGameOptions>().WithInterfaces<IInitializable, IDisposable>().AsSingle().NonLazy().FromFactory(
        [difficulty, graphics](Resolver& r) {
            return std::make_shared<MainGameOptions>(r.Resolve<GameSettings>(), difficulty.Get(),
                                                     graphics.Get());
        });
}

void MenuInstaller::BindGameStateSetter() {
    // Bound under IDisposable alone, so nothing can ask for it by its own type; NonLazy is what
    // gets it created. It resolves the same single Intro and StartGame that are bound above, so it
    // works with the menu's own objects.
    BindInterfacesTo<GameState::MenuSetter, IDisposable>().AsSingle().NonLazy().FromFactory([](Resolver& r) {
        auto state = r.Resolve<GameState>();
        auto intro = r.Resolve<UI::Intro>();
        auto start = r.Resolve<UI::StartGame>();
        return std::make_shared<GameState::MenuSetter>(std::move(state), std::move(intro), std::move(start));
    });
}

}  // namespace CompositeRoot
