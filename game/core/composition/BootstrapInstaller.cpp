/*
 * Registers the game's long-lived state, save and tracking objects with the dependency container.
 * InstallBindings runs the Bind steps in a fixed order; most of the bound classes are also exposed
 * as IProgressSerializer and IClearable, and GameProgress collects these through the interfaces.
 * The data sets in _data reach their users through factories, so _data has to be filled before
 * InstallBindings runs.
 */
#include "game/core/composition/BootstrapInstaller.h"

#include "engine/di/Lifecycle.h"
#include "game/core/RespawnItems.h"
#include "game/game_state/ClearTimeCounter.h"
#include "game/game_state/GameEnder.h"
#include "game/game_state/GameState.h"
#include "game/game_state/Plot.h"
#include "game/game_state/data/ItemsDataCollection.h"
#include "game/game_state/save/ActiveCrossSceneInteractables.h"
#include "game/game_state/save/CrossSceneProgress.h"
#include "game/game_state/save/GameProgress.h"
#include "game/game_state/save/GeneralSerializationData.h"
#include "game/game_state/save/InteractionsDataSet.h"
#include "game/game_state/save/ItemsTracking.h"
#include "game/game_state/save/StateSerializer.h"
#include "game/game_state/save/TransportableTracking.h"
#include "game/player/PickupPhrasesConfig.h"
#include "game/player/PickupPhrasesSerializer.h"

namespace CompositeRoot {

using namespace MainGame;
using namespace MainGame::Serialization;
using engine::IDisposable;
using engine::Resolver;

// Gives each data set an empty object, so the factories below capture no null pointers. Tracked
// items and respawn items have the same type but are two separate collections.
BootstrapData BootstrapData::Defaults() {
    BootstrapData data;
    data._itemsData = std::make_shared<Data::Items::ItemsDataCollection>();
    data._interactionsData = std::make_shared<InteractionsDataSet>();
    data._respawnDataSet = std::make_shared<Data::Items::ItemsDataCollection>();
    data._pickupPhrasesData = std::make_shared<Character::PickupPhrasesConfig>();
    return data;
}

void BootstrapInstaller::InstallBindings() {
    BindPlatform();
    BindSoundsPlayer();
    BindSceneTransfer();
    BindInput();
    BindSerializers();
    BindPlot();
    BindGameSettings();
    BindAds();
    BindRate();
    BindItemsRespawner();
    BindHints();
    BindTime();
    BindMiniGameModel();
    BindGameData();
}

void BootstrapInstaller::BindPlatform() {}
void BootstrapInstaller::BindSoundsPlayer() {}
void BootstrapInstaller::BindSceneTransfer() {}
void BootstrapInstaller::BindInput() {}

void BootstrapInstaller::BindSerializers() {
    // One shared store: CrossSceneProgress and GameProgress resolve the same instance.
    Bind<GeneralSerializationData>().AsSingle();
    // The condition limits this binding to GameEnder and GameProgress; another class that asks for
    // StateSerializer is not served by it.
    Bind<StateSerializer>()
        .WithInterfaces<IProgressSerializer, ISerializer, IClearable>()
        .AsSingle()
        .WhenInjectedInto<GameEnder, GameProgress>();
    // The factory captures a copy of the shared pointer, not this. The data set therefore stays
    // alive until the factory runs, and replacing the pointer in _data after this point has no
    // effect on the binding. The other data sets below follow the same pattern.
    auto itemsData = _data._itemsData;
    Bind<ItemsTracking>()
        .WithInterfaces<IProgressSerializer, ISerializer, IClearable, IDisposable>()
        .AsSingle()
        .FromFactory([itemsData](Resolver&) { return std::make_shared<ItemsTracking>(itemsData); });
    auto interactions = _data._interactionsData;
    Bind<ActiveCrossSceneInteractables>()
        .WithInterfaces<IProgressSerializer, ISerializer, IClearable>()
        .AsSingle()
        .FromFactory([interactions](Resolver&) { return std::make_shared<ActiveCrossSceneInteractables>(interactions); });
    Bind<TransportableTracking>().WithInterfaces<IProgressSerializer, ISerializer, IClearable>().AsSingle();
    Bind<CrossSceneProgress>()
        .WithInterfaces<IProgressSerializer, ISerializer, IClearable, IDisposable>()
        .AsSingle()
        .NonLazy()
        .FromFactory([](Resolver& r) { return std::make_shared<CrossSceneProgress>(r.Resolve<GeneralSerializationData>()); });
    // Bound with IDisposable alone. As an IProgressSerializer or IClearable it would turn up in
    // the lists its own factory resolves, and would need itself to be built.
    Bind<GameProgress>()
        .WithInterfaces<IDisposable>()
        .AsSingle()
        .NonLazy()
        .FromFactory([](Resolver& r) {
            // Dependencies first, in the order the original container built them.
            auto serializers = r.ResolveAll<IProgressSerializer>();
            // This list is longer than the serializers: RespawnItems is bound as IClearable but
            // not as IProgressSerializer.
            auto clearables = r.ResolveAll<IClearable>();
            // Separate locals fix the order of these steps; C++ leaves the order open for
            // arguments of a single call.
            auto store = r.Resolve<GeneralSerializationData>();
            // GameState and GameEnder are bound later, in BindGameSettings. That works because
            // this body runs when GameProgress is built, not when it is bound.
            auto gameState = r.Resolve<GameState>();
            auto gameEnder = r.Resolve<GameEnder>();
            return std::make_shared<GameProgress>(std::move(serializers), std::move(clearables), std::move(store),
                                                  std::move(gameState), std::move(gameEnder));
        });
    auto phrases = _data._pickupPhrasesData;
    Bind<Character::PickupPhrasesSerializer>()
        .WithInterfaces<IProgressSerializer, ISerializer, IClearable>()
        .AsSingle()
        .FromFactory([phrases](Resolver&) { return std::make_shared<Character::PickupPhrasesSerializer>(phrases); });
}

void BootstrapInstaller::BindPlot() {
    // NonLazy builds the object even if nothing asks for it.
    Bind<States::GameProgress::Plot>().WithInterfaces<IProgressSerializer, ISerializer, IClearable>().AsSingle().NonLazy();
}

void BootstrapInstaller::BindGameSettings() {
    Bind<GameState>().WithInterfaces<IProgressSerializer, ISerializer, IClearable, IDisposable>().AsSingle().NonLazy();
    Bind<GameEnder>().AsSingle().NonLazy();
}

void BootstrapInstaller::BindAds() {}
void BootstrapInstaller::BindRate() {}

void BootstrapInstaller::BindItemsRespawner() {
    auto respawn = _data._respawnDataSet;
    // Resolves the same ItemsTracking instance that GameProgress receives among its serializers,
    // so both work on one tracking state.
    Bind<RespawnItems>().WithInterfaces<IClearable>().AsSingle().FromFactory([respawn](Resolver& r) {
        return std::make_shared<RespawnItems>(r.Resolve<ItemsTracking>(), respawn);
    });
}

void BootstrapInstaller::BindHints() {}

void BootstrapInstaller::BindTime() {
    // Needs no NonLazy to come into being: GameProgress is built eagerly and resolves every
    // IProgressSerializer, this one included.
    Bind<ClearTimeCounter>().WithInterfaces<IProgressSerializer, ISerializer, IClearable>().AsSingle();
}

void BootstrapInstaller::BindMiniGameModel() {}
void BootstrapInstaller::BindGameData() {}

}  // namespace CompositeRoot
