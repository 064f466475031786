/*
 * Turns the scene's editor fields, and the components found by searching the scene, into container
 * bindings. Most services get a factory that resolves its dependencies when it runs, so one
 * binding may rely on another made further down. The factories capture copies of fields or a
 * pointer to the scene and not the installer, and the components wrapped by Given and
 * SceneObjectsOf stay owned by the scene, which has to outlive the services using them. For saved
 * state, the serializers are bound under a shared interface that RefreshSceneStates collects,
 * while SceneLoader takes two of them by their concrete types.
 */
#include "game/composition/SceneInstaller.h"

#include "engine/core/Log.h"
#include "engine/di/Lifecycle.h"
#include "game/antagonist/RestorePlayer.h"
#include "game/composition/SceneObjects.h"
#include "game/composition/TimersInstaller.h"
#include "game/core/PlatformSettings.h"
#include "game/core/spawn/DefaultFactory.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/ExitScene.h"
#include "game/game_state/GameEnder.h"
#include "game/game_state/GameSettings.h"
#include "game/game_state/OpenNotes.h"
#include "game/game_state/Pause.h"
#include "game/game_state/SceneIcon.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/UpdateClearTime.h"
#include "game/game_state/cutscenes/Travel.h"
#include "game/game_state/save/ActiveCrossSceneInteractables.h"
#include "game/game_state/save/CollectableSerializer.h"
#include "game/game_state/save/CollectableState.h"
#include "game/game_state/save/IReplaceItems.h"
#include "game/game_state/save/ItemsTracking.h"
#include "game/game_state/save/RefreshSceneStates.h"
#include "game/game_state/save/SceneLoader.h"
#include "game/game_state/save/SceneStatesSerializer.h"
#include "game/game_state/save/SceneTransportables.h"
#include "game/game_state/save/StateSerializer.h"
#include "game/game_state/save/TransportableTracking.h"
#include "game/game_state/zones/CheckVolume.h"
#include "game/game_state/zones/GameZone.h"
#include "game/interaction/IEnvironmentDisposable.h"
#include "game/items/Breakables.h"
#include "game/items/CharacterInventory.h"
#include "game/items/Item.h"
#include "game/items/ItemsSpawner.h"
#include "game/items/RespawnItems.h"
#include "game/items/SceneItems.h"
#include "game/items/StoragePoint.h"
#include "game/items/ThrowingItems.h"
#include "game/items/collectables/SceneCollectables.h"
#include "game/items/collectables/SerializeCollectable.h"
#include "game/player/InputSystem.h"
#include "game/player/Player.h"
#include "game/presentation/audio/ChangeSnapshot.h"
#include "game/save/OpeningState.h"
#include "game/services/ads/Advertisement.h"
#include "game/ui/feedback/GameplayTimersUpdate.h"
#include "game/ui/feedback/Vibrations.h"
#include "game/ui/hints/HintEntitysHandler.h"
#include "game/ui/hints/HintsSystem.h"
#include "game/ui/hints/IHintEntity.h"
#include "game/ui/hud/CollectableVisualize.h"
#include "game/ui/options/MainGameOptions.h"

namespace CompositeRoot {

using namespace MainGame;
using engine::IDisposable;
using engine::IInitializable;
using engine::Resolver;

// The editor fields must be filled before this runs: the starter, the voice speaker and the basket
// sections are read while binding, not when a service is made.
void SceneInstaller::InstallBindings() {
    BindInitializer();
    BindItemsServices();
    BindTransportables();
    BindPause();
    BindPopUp();
    BindSounds();
    BindTravel();
    BindGameOptions();
    BindTimersUpdate();
    BindUtils();
}

// A scene without a starter, or a starter whose own field is empty, still gets the binding, but
// holding null. The pointer owns nothing, as the initializer is a scene component.
void SceneInstaller::BindInitializer() {
    Bind<States::IPlotInitializer>().AsSingle().FromInstance(
        Given(_starter ? _starter->PlotInitializer.Get() : nullptr));
}

namespace {
// Binds the serializer for one kind of state T, fed to the StateSerializer. Both names matter to
// the readers: RefreshSceneStates finds it as an IRefreshableState, SceneLoader asks for the
// concrete type.
template <class T>
void BindSceneStates(engine::Container& container, const engine::Scene* scene) {
    using Serializer = Serialization::SceneStatesSerializer<T>;
    // The builder's type depends on T here, so the chained call needs the `template` keyword to
    // parse.
    container.Bind<Serializer>()
        .template WithInterfaces<Serialization::IRefreshableState, IDisposable>()
        .AsSingle()
        .NonLazy()
        .FromFactory([scene](Resolver& r) {
            // Separate statements fix the order, ender before collector; written as arguments of
            // make_shared, the two could be resolved in either order.
            auto ender = r.Resolve<GameEnder>();
            auto collector = r.Resolve<Serialization::StateSerializer>();
            return std::make_shared<Serializer>(std::move(ender), std::move(collector),
                                                Serializer::FindStatables(*scene));
        });
}
}  // namespace

// The bindings here form a chain through their factories: runtime factory, then spawner, then
// SceneItems, then SceneLoader. They are written in nearly the opposite order, which works only
// because a factory runs after the binding is done.
void SceneInstaller::BindItemsServices() {
    const engine::Scene* scene = &gameObject().scene();
    BindSceneStates<Interaction::DisposableState>(GetContainer(), scene);
    BindSceneStates<States::Opening::OpeningState>(GetContainer(), scene);
    // The taken trinkets are not progress: their states go to the project's own self-saving record.
    using CollectableStates = Serialization::SceneStatesSerializer<Serialization::CollectableState>;
    // BindSceneStates cannot serve here, since it resolves the StateSerializer and this kind needs
    // the CollectableSerializer. The interface stays the same, so a refresh covers these states as
    // well.
    Bind<CollectableStates>()
        .WithInterfaces<Serialization::IRefreshableState, IDisposable>()
        .AsSingle()
        .NonLazy()
        .FromFactory([scene](Resolver& r) {
            auto ender = r.Resolve<GameEnder>();
            auto collector = r.Resolve<Serialization::CollectableSerializer>();
            return std::make_shared<CollectableStates>(std::move(ender), std::move(collector),
                                                       CollectableStates::FindStatables(*scene));
        });
    // Takes both the project's record and the serializer bound just above; as that one is single,
    // the collectables and the refresh work on the same states object.
    Bind<Serialization::SceneCollectables>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory(
        [scene](Resolver& r) {
            auto serializer = r.Resolve<Serialization::CollectableSerializer>();
            auto states = r.Resolve<CollectableStates>();
            return std::make_shared<Serialization::SceneCollectables>(
                std::move(serializer), std::move(states),
                Serialization::SceneCollectables::FindCollectables(*scene));
        });
    // The HUD counter of the scene's HUD, when it has one.
    Bind<UI::CollectableVisualize>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory(
        [scene](Resolver& r) {
            // The search includes an inactive HUD; when there is none, the counter is still made,
            // with an empty Ref.
            return std::make_shared<UI::CollectableVisualize>(
                r.Resolve<Serialization::SceneCollectables>(),
                engine::Ref<UI::CollectableUI>(scene->FindObjectOfType<UI::CollectableUI>(true)));
        });
    Bind<Items::BreakItems>().AsSingle().NonLazy();
    // A further kind of state joins the refresh by being bound as IRefreshableState; this factory
    // needs no change for it.
    Bind<Serialization::RefreshSceneStates>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory(
        [](Resolver& r) {
            auto transfer = r.Resolve<Scenes::SceneTransfer>();
            auto restore = r.Resolve<RestorePlayer>();
            // Gathers at least the three serializers bound above: disposables, openings and
            // collectables.
            auto statables = r.ResolveAll<Serialization::IRefreshableState>();
            return std::make_shared<Serialization::RefreshSceneStates>(
                std::move(transfer), std::move(restore), std::move(statables));
        });
    // The scene's spots and basket sections, and the hands: an item held at a refresh comes back in them.
    Bind<Serialization::SceneItems>()
        .WithInterfaces<Serialization::ISceneItems, IDisposable>()
        .AsSingle()
        .NonLazy()
        .FromFactory([scene](Resolver& r) {
            // Scene storages come first and the hands, if bound, last: four spots give a list of
            // five with an inventory and of four without one. The scene's entries own nothing,
            // while the hands come as the container shares them.
            auto storages = SceneObjectsOf<Items::IItemStoring>(*scene);
            if (auto hands = r.TryResolve<Items::CharacterInventory>()) storages.push_back(std::move(hands));
            // These resolves are arguments of one call, so their order is unspecified and none may
            // count on another having run first.
            return std::make_shared<Serialization::SceneItems>(
                r.Resolve<ISpawner<Items::Item>>(), r.Resolve<Serialization::ItemsTracking>(),
                r.Resolve<Scenes::SceneTransfer>(), r.Resolve<RestorePlayer>(), r.Resolve<GameEnder>(),
                r.Resolve<RespawnItems>(), std::move(storages));
        });
    // Not marked NonLazy, so it is made when something asks for it, as a story state does to load
    // its entities through a filter.
    Bind<Serialization::SceneLoader>().AsSingle().FromFactory([scene](Resolver& r) {
        // Asked for by interface, which gives the same single SceneItems that the binding above
        // registers.
        auto items = r.Resolve<Serialization::ISceneItems>();
        auto active = r.Resolve<Serialization::ActiveCrossSceneInteractables>();
        auto transfer = r.Resolve<Scenes::SceneTransfer>();
        // Openings and disposables are named by their concrete serializer types; the collectable
        // states are not handed to the loader.
        auto openings = r.Resolve<Serialization::SceneStatesSerializer<States::Opening::OpeningState>>();
        auto disposables = r.Resolve<Serialization::SceneStatesSerializer<Interaction::DisposableState>>();
        return std::make_shared<Serialization::SceneLoader>(
            std::move(items), std::move(active), std::move(transfer), std::move(openings),
            std::move(disposables), SceneObjectsOf<Serialization::IReplaceItems>(*scene));
    });
    // Items made at run time are injected from the scene's container.
    Bind<CompositeRoot::IRuntimeFactory<Items::Item>>().AsSingle().FromFactory(
        [](Resolver& r) { return std::make_shared<Spawn::DefaultFactory<Items::Item>>(r.GetContainer()); });
    // The copy is taken at install time, so a later change of the field does not reach the
    // spawner.
    engine::Ref<engine::Transform> itemsParent = _itemsParent;
    Bind<ISpawner<Items::Item>>().AsSingle().FromFactory([itemsParent](Resolver& r) {
        return std::make_shared<Spawn::ItemsSpawner>(r.Resolve<CompositeRoot::IRuntimeFactory<Items::Item>>(),
                                                     itemsParent);
    });
    // Shares the single spawner with SceneItems and the hint handler, so thrown items are made
    // under the same parent as the others.
    Bind<ThrowingItems>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory(
        [](Resolver& r) { return std::make_shared<ThrowingItems>(r.Resolve<ISpawner<Items::Item>>()); });
    // The basket mock-ups are handed every basket section of the scene.
    for (auto& section : SceneObjectsOf<Items::BasketSection>(*scene))
        Bind<Items::BasketSection>().FromInstance(std::move(section));
    // The hint entities are searched for when this factory runs, unlike the basket sections above,
    // which are collected while binding.
    Bind<HintEntitysHandler>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory(
        [scene](Resolver& r) {
            auto transfer = r.Resolve<Scenes::SceneTransfer>();
            auto spawner = r.Resolve<ISpawner<Items::Item>>();
            return std::make_shared<HintEntitysHandler>(std::move(transfer), std::move(spawner),
                                                        SceneObjectsOf<Hints::IHintEntity>(*scene));
        });
}

void SceneInstaller::BindTransportables() {
    const engine::Scene* scene = &gameObject().scene();
    // The entities are looked up once, when the service is made, so this list does not pick up one
    // added to the scene afterwards.
    Bind<Serialization::SceneTransportables>()
        .WithInterfaces<IInitializable, IDisposable>()
        .AsSingle()
        .NonLazy()
        .FromFactory([scene](Resolver& r) {
            auto tracking = r.Resolve<Serialization::TransportableTracking>();
            auto transfer = r.Resolve<Scenes::SceneTransfer>();
            return std::make_shared<Serialization::SceneTransportables>(
                std::move(tracking), std::move(transfer),
                Serialization::SceneTransportables::FindEntities(*scene));
        });
}

void SceneInstaller::BindPause() {
    // Single because others lean on the same object: the clear time and the gameplay timers both
    // resolve this Pause.
    Bind<Pause>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory([](Resolver& r) {
        auto continuous = r.Resolve<ContinuousControl>();
        auto notes = r.Resolve<OpenNotes>();
        auto platform = r.Resolve<PlatformSettings>();
        return std::make_shared<Pause>(nullptr, std::move(continuous), std::move(notes), std::move(platform));
    });
}

// The travel map's icons come with the map; until then its selector picks nothing by itself.
void SceneInstaller::BindTravel() {
    // Travel asks for the ISelector interface, so the selector has to be bound under it and not by
    // its class alone.
    Bind<Scenes::SceneIconSelector>().WithInterfaces<ISelector<Scenes::SceneIcon>>().AsSingle();
    // Narrows the cutscene player to IAnimatable, the only view of it that Travel receives; an
    // empty field stays an empty Ref.
    engine::Ref<IAnimatable> cutscene = _travelAnimation;
    Bind<Travel>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory([cutscene](Resolver& r) {
        auto exit = r.Resolve<ExitScene>();
        auto selector = r.Resolve<ISelector<Scenes::SceneIcon>>();
        return std::make_shared<Travel>(std::move(exit), std::move(selector), cutscene);
    });
}

// The mix, the snapshots and the gameplay sounds come with the audio mix.
void SceneInstaller::BindSounds() {
    Bind<Audio::ISoundPlayer>().AsSingle().FromInstance(
        std::static_pointer_cast<Audio::ISoundPlayer>(Given(_phraseSound)));
    // The mix director, created with the scene.
    Bind<Audio::ChangeSnapshot>().AsSingle().NonLazy().FromFactory([](Resolver& r) {
        // TryResolve makes the sound data optional here: without it the director is still made,
        // with null.
        return std::make_shared<Audio::ChangeSnapshot>(r.TryResolve<Data::Sounds::SoundsData>());
    });
}

void SceneInstaller::BindGameOptions() {
    auto graphics = _graphics;
    Bind<MainGameOptions>().WithInterfaces<IInitializable, IDisposable>().AsSingle().NonLazy().FromFactory(
        [graphics](Resolver& r) {
            // The Ref is read only now, when the options are made, and gives null for a scene
            // without graphics controls.
            return std::make_shared<MainGameOptions>(r.Resolve<GameSettings>(), nullptr, graphics.Get());
        });
}

// A playing ad holds the clear time.
void SceneInstaller::BindTimersUpdate() {
    Bind<UpdateClearTime>().WithInterfaces<engine::ITickable>().AsSingle().NonLazy().FromFactory(
        [](Resolver& r) {
            // Stays empty when no ads service is bound. Calling an empty std::function throws
            // std::bad_function_call, so UpdateClearTime has to test it first.
            std::function<bool()> advertisement;
            // The lambda keeps its own share of the ads service, which therefore lives at least as
            // long as the function does.
            if (auto ads = r.TryResolve<::Ads::Advertisement>())
                advertisement = [ads] { return ads->IsPlaying(); };
            return std::make_shared<UpdateClearTime>(r.Resolve<ClearTimeCounter>(), std::move(advertisement),
                                                     r.Resolve<Pause>());
        });
    // The service receives the address of the starter's own event, not a copy, so the starter must
    // outlive it. Without a starter the address is null.
    MainGame::Scenes::LevelStarter* starter = _starter.Get();
    // Both timers have the same type and are told apart by id alone: TimersInstaller must have
    // bound them where this container can see them, and swapping the two arguments would still
    // compile, with the pause and tasks lines trading their times.
    Bind<UI::GameplayTimersUpdate>()
        .WithInterfaces<IInitializable, IDisposable>()
        .AsSingle()
        .NonLazy()
        .FromFactory([starter](Resolver& r) {
            return std::make_shared<UI::GameplayTimersUpdate>(
                r.Resolve<Timer>(TimersInstaller::PauseTimerId),
                r.Resolve<Timer>(TimersInstaller::TasksTimerId), r.Resolve<Pause>(),
                r.Resolve<Data::OtherGameSettings>(), r.Resolve<Hints::HintsSystem>(),
                starter ? &starter->OnApplicationPaused : nullptr);
        });
}

void SceneInstaller::BindPopUp() {
    engine::Ref<UI::PopUpPageView> popUp = _popUp;
    // Made on first request, as it is not NonLazy; the page field is copied now and may be empty.
    Bind<UI::PopUpPlayer>().AsSingle().FromFactory([popUp](Resolver& r) {
        return std::make_shared<UI::PopUpPlayer>(popUp, r.Resolve<Data::OtherGameSettings>());
    });
}

void SceneInstaller::BindUtils() {
    const engine::Scene* scene = &gameObject().scene();
    // Zones are listed once, when CheckVolume is first made, inactive ones included. The list
    // holds plain pointers, so a zone destroyed earlier than this service would leave one
    // dangling.
    Bind<CheckVolume>().AsSingle().FromFactory([scene](Resolver&) {
        return std::make_shared<CheckVolume>(scene->FindObjectsOfType<Environment::GameZone>(true));
    });
    auto vibrationDatas = _vibrationDatas;
    // Only warns and goes on: the service below is still bound, with null data, so a scene can
    // leave the asset out.
    if (!vibrationDatas)
        engine::Log::Warning("The scene names no _vibrationDatas: the player's moves do not vibrate");
    Bind<Vibrations::Vibrations>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory(
        [vibrationDatas](Resolver& r) {
            auto player = r.Resolve<Character::Player>();
            auto input = r.Resolve<Input::InputSystem>();
            return std::make_shared<Vibrations::Vibrations>(std::move(player), std::move(input),
                                                            vibrationDatas);
        });
}

}  // namespace CompositeRoot
