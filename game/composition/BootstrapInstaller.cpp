/*
 * Fills the game-wide container with settings, saving, plot, hints, ads and shared data, using the
 * assets held in one BootstrapData. Factories capture copies of the asset pointers they need and
 * resolve other services by type when they run, so a binding may refer to one entered further
 * down. Services take part in saving by being registered under shared interfaces: GameProgress
 * gathers those bound as IProgressSerializer and those bound as IClearable, and gets the common
 * store beside them. Several bindings are eager, so their whole chain of dependencies has to be
 * bound by the time the container starts them.
 */
#include "game/composition/BootstrapInstaller.h"

#include <utility>

#include "engine/di/Lifecycle.h"
#include "engine/input/Player.h"
#include "engine/math/AnimationCurve.h"
#include "game/antagonist/indicator/AntagonistIndicatorsConfig.h"
#include "game/antagonist/stats/SceneStatsData.h"
#include "game/antagonist/teleport/PathTeleportConfig.h"
#include "game/composition/OtherSettingsInstaller.h"
#include "game/composition/TimersInstaller.h"
#include "game/composition/plots/PlotAnalytics.h"
#include "game/core/PlatformSettings.h"
#include "game/game_state/ClearTimeCounter.h"
#include "game/game_state/GameEnder.h"
#include "game/game_state/GameSettings.h"
#include "game/game_state/GameState.h"
#include "game/game_state/Plot.h"
#include "game/game_state/PlotInitializer.h"
#include "game/game_state/Records.h"
#include "game/game_state/ScenePlot.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/VisualSettings.h"
#include "game/game_state/data/DifficultyData.h"
#include "game/game_state/data/DifficultySettings.h"
#include "game/game_state/data/ElectricTrapsConfig.h"
#include "game/game_state/data/GraphicsData.h"
#include "game/game_state/data/GraphicsSettings.h"
#include "game/game_state/data/ItemsDataCollection.h"
#include "game/game_state/data/PlayerDataInstaller.h"
#include "game/game_state/data/PlayerWallsConfig.h"
#include "game/game_state/data/ScenesData.h"
#include "game/game_state/data/SoundsData.h"
#include "game/game_state/data/SoundsDataInstaller.h"
#include "game/game_state/graphics/ChangeGraphics.h"
#include "game/game_state/graphics/ChangeGraphicsQuality.h"
#include "game/game_state/save/ActiveCrossSceneInteractables.h"
#include "game/game_state/save/CollectableSerializer.h"
#include "game/game_state/save/CollectableState.h"
#include "game/game_state/save/CompleteGameSerializer.h"
#include "game/game_state/save/CrossSceneProgress.h"
#include "game/game_state/save/GameProgress.h"
#include "game/game_state/save/InteractionsDataSet.h"
#include "game/game_state/save/ItemsTracking.h"
#include "game/game_state/save/SceneStatesSerializer.h"
#include "game/game_state/save/StateSerializer.h"
#include "game/game_state/save/TransportableTracking.h"
#include "game/interaction/IEnvironmentDisposable.h"
#include "game/items/BackpackModel.h"
#include "game/items/BlueprintConfig.h"
#include "game/items/BlueprintsFactory.h"
#include "game/items/MiniGameRecord.h"
#include "game/items/RespawnItems.h"
#include "game/items/WorkbenchModel.h"
#include "game/items/collectables/SceneCollectables.h"
#include "game/items/collectables/SerializeCollectable.h"
#include "game/items/traps/TrapsConfig.h"
#include "game/player/InputInstaller.h"
#include "game/player/InputSettings.h"
#include "game/player/InputStates.h"
#include "game/player/InputSystem.h"
#include "game/player/PickupPhrasesConfig.h"
#include "game/player/PickupPhrasesSerializer.h"
#include "game/player/gadgets/PetardsConfig.h"
#include "game/player/gadgets/SleepingSprayConfig.h"
#include "game/presentation/audio/SoundsPlayer.h"
#include "game/puzzles/BoomboxModel.h"
#include "game/puzzles/PipesMiniGameConfig.h"
#include "game/puzzles/PipesMiniGameModel.h"
#include "game/puzzles/SymbolsConfig.h"
#include "game/puzzles/TapeConfig.h"
#include "game/save/GeneralSerializationData.h"
#include "game/save/OpeningState.h"
#include "game/services/ads/AdhubAdsManager.h"
#include "game/services/ads/Advertisement.h"
#include "game/ui/feedback/StatesExtension.h"
#include "game/ui/hints/HintCountSet.h"
#include "game/ui/hints/HintData.h"
#include "game/ui/hints/HintsLocker.h"
#include "game/ui/hints/HintsSerializer.h"
#include "game/ui/hints/HintsSystem.h"
#include "game/ui/hints/TaskData.h"
#include "game/ui/hints/TaskHint.h"
#include "game/ui/hints/TasksSequence.h"

namespace CompositeRoot {

using namespace MainGame;
using namespace MainGame::Serialization;
using ::PlatformSettings;
using engine::IDisposable;
using engine::Resolver;

// Builds a set of plain assets so that the bindings have objects to work with when no content is
// given. The load screen, the audio sources, the ad network, the blueprints, the tapes and the
// tasks are not assigned here and keep BootstrapData's own initial values; of these, only the ad
// network gets a fallback in the bindings below.
BootstrapData BootstrapData::Defaults() {
    BootstrapData data;
    data._itemsData = std::make_shared<Data::Items::ItemsDataCollection>();
    data._interactionsData = std::make_shared<InteractionsDataSet>();
    // The same type as the tracked items but a separate object, so entries added to one collection
    // do not appear in the other. The two hint sets below are separate in the same way.
    data._respawnDataSet = std::make_shared<Data::Items::ItemsDataCollection>();
    data._pickupPhrasesData = std::make_shared<Character::PickupPhrasesConfig>();
    data._platformSettings = std::make_shared<PlatformSettings>();
    data._workbenchData = std::make_shared<Items::WorkbenchConfig>();
    data._sleepingSprayConfig = std::make_shared<Character::SleepingSprayConfig>();
    data._trapsConfig = std::make_shared<Traps::TrapsConfig>();
    data._petardsConfig = std::make_shared<Character::PetardsConfig>();
    data._electricTrapsConfig = std::make_shared<Puzzles::ElectricTrapsConfig>();
    data._playerWallsConfig = std::make_shared<Puzzles::PlayerWallsConfig>();
    data._symbolsConfig = std::make_shared<Puzzles::SymbolsConfig>();
    data._hintsData = std::make_shared<Data::Hints::HintDataSet>();
    data._lockHintsData = std::make_shared<Data::Hints::HintDataSet>();
    data._hintCountSet = std::make_shared<Data::Hints::HintCountSet>();
    data._miniGameConfig = std::make_shared<Puzzles::PipesMiniGameConfig>();
    data._sceneStatsData = std::make_shared<AntagonistBrain::SceneStatsData>();
    data._pathTeleportConfig = std::make_shared<AntagonistBrain::PathTeleportConfig>();
    // Loudest beside the antagonist, silent from 20 m on.
    auto indicators = std::make_shared<AntagonistBrain::AntagonistIndicatorsConfig>();
    // The arguments are start time, start value, end time and end value, and the time is the
    // distance as a share of the maximum. With the 20 m set below, 5 m reads the curve at 0.25 and
    // gives 0.75, 10 m gives 0.5, and 20 m gives 0.
    indicators->SetVolumeCurve(engine::AnimationCurve::Linear(0, 1, 1, 0));
    indicators->SetMaxDistance(20);
    data._antagonistIndicatorsConfig = std::move(indicators);
    auto plain = std::make_shared<Data::DifficultySettings>();
    // All four difficulties point to one settings object, not to equal copies, so a change made
    // through one would show in the others. The three graphics levels below share one object too.
    data._difficultyData = std::make_shared<Data::DifficultyData>(plain, plain, plain, plain);
    auto plainGraphics = std::make_shared<Data::GraphicsSettings>();
    data._graphicsData = std::make_shared<Data::GraphicsData>(plainGraphics, plainGraphics, plainGraphics);
    data._scenesData = std::make_shared<Data::Scenes::ScenesData>();
    data._soundsData = std::make_shared<Data::Sounds::SoundsDataInstaller>();
    data._playerData = std::make_shared<Data::Scenes::PlayerDataInstaller>();
    data._otherSettings = std::make_shared<OtherSettingsInstaller>();
    using Input::InputMap;
    using Input::InputSystem;
    // Only Default and Spin get a map here, each made from its name alone with no actions added.
    data._inputSettings = std::make_shared<Input::InputSettings>(std::vector<Input::InputSettings::MapEntry>{
        {InputSystem::InputType::Default, std::make_shared<InputMap>("Default")},
        {InputSystem::InputType::Spin, std::make_shared<InputMap>("Spin")}});
    return data;
}

// The order of these calls matters less than it seems, since factories resolve their dependencies
// only when run. BindInput and BindTime are different: they run another installer on the spot, and
// BindTime also resolves a service at once.
void BootstrapInstaller::InstallBindings() {
    BindPlatform();
    BindSoundsPlayer();
    BindAds();
    BindSceneTransfer();
    BindInput();
    BindSerializers();
    BindPlot();
    BindGameSettings();
    BindItemsRespawner();
    BindHints();
    BindTime();
    BindMiniGameModel();
    BindGameData();
}

void BootstrapInstaller::BindPlatform() {
    // The cast shares ownership with the asset in _data and copies nothing, so whoever changes the
    // object received from the container changes that one asset. The other instance bindings made
    // with this cast work alike.
    Bind<PlatformSettings>().AsSingle().FromInstance(
        std::const_pointer_cast<PlatformSettings>(_data._platformSettings));
}
void BootstrapInstaller::BindSoundsPlayer() {
    // Copies are captured, not the installer, so the factories do not depend on the installer or
    // its data being alive when they run.
    auto gameplay = _data._gameplayMusic, menu = _data._menuMusic, ui = _data._uiAudio;
    // Two players of one type live side by side and are told apart by id, so a consumer has to ask
    // for "GameplayMusic" or "MenuMusic". They differ in the music; the interface audio is the
    // same for both.
    Bind<Audio::SoundsPlayer>()
        .WithInterfaces<IDisposable>()
        .AsCached()
        .WithId("GameplayMusic")
        .FromFactory(
            [gameplay, ui](Resolver&) { return std::make_shared<Audio::SoundsPlayer>(gameplay, ui); });
    Bind<Audio::SoundsPlayer>()
        .WithInterfaces<IDisposable>()
        .AsCached()
        .WithId("MenuMusic")
        .FromFactory([menu, ui](Resolver&) { return std::make_shared<Audio::SoundsPlayer>(menu, ui); });
}

// The network is chosen by content; the manager starts its initialisation when built, so the eager
// Advertisement makes "OnAdvertisementInitialize" come at the same moment on every platform.
void BootstrapInstaller::BindAds() {
    // With no network in the content a default-constructed config takes its place, so the
    // factories below can dereference the pointer without a null check and Advertisement still
    // gets a manager.
    auto config = _data._adNetwork ? _data._adNetwork : std::make_shared<const engine::AdNetworkConfig>();
    Bind<engine::IAdNetwork>().AsSingle().FromFactory(
        [config](Resolver&) { return engine::CreateAdNetwork(*config); });
    // Advertisement asks for the manager as IAdsManager, so the interface has to be listed here;
    // bound under its own class alone it would not be found.
    Bind<::Ads::AdhubAdsManager>().WithInterfaces<::Ads::IAdsManager>().AsSingle().FromFactory(
        [config](Resolver& r) {
            return std::make_shared<::Ads::AdhubAdsManager>(r.Resolve<engine::IAdNetwork>(),
                                                            config->privacyPolicyUrl);
        });
    Bind<::Ads::Advertisement>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory(
        [](Resolver& r) {
            const auto& settings = *r.Resolve<Data::OtherGameSettings>();
            return std::make_shared<::Ads::Advertisement>(
                r.Resolve<::Ads::IAdsManager>(),
                ::Ads::AdsIntervals{settings.AdsTimeGap(), settings.AdsTimeGhost(),
                                    settings.AppOpenAdsTimeGap()},
                r.Resolve<PlatformSettings>());
        });
}

void BootstrapInstaller::BindSceneTransfer() {
    auto loadScreen = _data._loadScreen;
    // The scene list comes from the container and not from _data, so ScenesData has to be bound
    // elsewhere before the eager services are built.
    Bind<Scenes::SceneTransfer>().AsSingle().NonLazy().FromFactory([loadScreen](Resolver& r) {
        return std::make_shared<Scenes::SceneTransfer>(r.Resolve<Data::Scenes::ScenesData>(), loadScreen);
    });
}
void BootstrapInstaller::BindInput() {
    // The input installer runs immediately, on this same container, with the settings asset as its
    // argument.
    GetContainer().Install<MainGame::Input::InputInstaller>(_data._inputSettings);
}

void BootstrapInstaller::BindSerializers() {
    // One store for all who save: GameProgress and the serializers that take it in their factories
    // resolve this same object. If it were not single, each would write to a store of its own and
    // the saved data would fall apart.
    Bind<GeneralSerializationData>().AsSingle();
    // The condition hides this serializer from consumers that are not named. GameProgress has to
    // stay in the list, because it gathers its serializers and clearables through the container
    // and would otherwise not receive this one.
    Bind<StateSerializer>()
        .WithInterfaces<IProgressSerializer, ISerializer, IClearable>()
        .AsSingle()
        .WhenInjectedInto<SceneStatesSerializer<Interaction::DisposableState>,
                          SceneStatesSerializer<States::Opening::OpeningState>, GameEnder, GameProgress>();
    auto itemsData = _data._itemsData;
    // IProgressSerializer and IClearable are what put a service into the two lists GameProgress
    // gathers. Drop one of them from a binding and the service is still built on request, but it
    // silently leaves that list.
    Bind<ItemsTracking>()
        .WithInterfaces<IProgressSerializer, ISerializer, IClearable, IDisposable>()
        .AsSingle()
        .FromFactory([itemsData](Resolver& r) {
            return std::make_shared<ItemsTracking>(r.Resolve<Scenes::SceneTransfer>(), itemsData);
        });
    auto interactions = _data._interactionsData;
    Bind<ActiveCrossSceneInteractables>()
        .WithInterfaces<IProgressSerializer, ISerializer, IClearable>()
        .AsSingle()
        .FromFactory([interactions](Resolver&) {
            return std::make_shared<ActiveCrossSceneInteractables>(interactions);
        });
    Bind<TransportableTracking>().WithInterfaces<IProgressSerializer, ISerializer, IClearable>().AsSingle();
    // Registered as ISerializer but neither as IProgressSerializer nor as IClearable, so it is in
    // neither of GameProgress's lists. MiniGameRecord and Records are bound the same way.
    Bind<CompleteGameSerializer>().WithInterfaces<ISerializer, IDisposable>().AsSingle().FromFactory(
        [](Resolver& r) {
            return std::make_shared<CompleteGameSerializer>(r.Resolve<GeneralSerializationData>());
        });
    // Only the scene's collectables bridge and its state serializer record the trinkets.
    Bind<CollectableSerializer>()
        .AsSingle()
        .WhenInjectedInto<SceneStatesSerializer<CollectableState>, SceneCollectables>()
        .FromFactory([](Resolver& r) {
            // The settings are optional here and may reach the serializer as null, whereas
            // Advertisement requires the same type. The store is always required.
            auto settings = r.TryResolve<Data::OtherGameSettings>();
            auto store = r.Resolve<GeneralSerializationData>();
            return std::make_shared<CollectableSerializer>(std::move(settings), std::move(store));
        });
    auto hintsData = _data._hintsData;
    // Bound under its own type only, so GameProgress does not gather it; HintsSystem, which
    // resolves it, is the one registered with the saving interfaces.
    Bind<HintsSerializer>().AsSingle().FromFactory([hintsData](Resolver& r) {
        auto tracking = r.Resolve<ItemsTracking>();
        auto interactions = r.Resolve<ActiveCrossSceneInteractables>();
        auto store = r.Resolve<GeneralSerializationData>();
        return std::make_shared<HintsSerializer>(std::move(tracking), hintsData, std::move(interactions),
                                                 std::move(store));
    });
    // Eager and also in both of GameProgress's lists; as it is single, the instance gathered there
    // is the one the container starts by itself.
    Bind<CrossSceneProgress>()
        .WithInterfaces<IProgressSerializer, ISerializer, IClearable, IDisposable>()
        .AsSingle()
        .NonLazy()
        .FromFactory([](Resolver& r) {
            return std::make_shared<CrossSceneProgress>(r.Resolve<GeneralSerializationData>());
        });
    // Because this binding is eager and gathers whole lists, it also brings the lazy services
    // among them to life at start, such as WorkbenchModel or BoomboxModel. A gathered service must
    // not resolve GameProgress while it is being built, or it would ask for an object still under
    // construction. Plot::Update does need GameProgress and is registered only as IDisposable,
    // which keeps it out of the lists.
    Bind<GameProgress>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory([](Resolver& r) {
        // Dependencies first, in the order the original container built them.
        auto serializers = r.ResolveAll<IProgressSerializer>();
        auto clearables = r.ResolveAll<IClearable>();
        auto store = r.Resolve<GeneralSerializationData>();
        // GameState is itself an IProgressSerializer, so the first list has already built it; as a
        // single binding it is the same object here. GameEnder is in neither list and may be
        // created only by the next statement.
        auto gameState = r.Resolve<GameState>();
        auto gameEnder = r.Resolve<GameEnder>();
        return std::make_shared<GameProgress>(std::move(serializers), std::move(clearables), std::move(store),
                                              std::move(gameState), std::move(gameEnder));
    });
    Bind<Items::MiniGameRecord>().WithInterfaces<ISerializer, IDisposable>().AsSingle().FromFactory(
        [](Resolver& r) {
            return std::make_shared<Items::MiniGameRecord>(r.Resolve<GeneralSerializationData>());
        });
    auto workbench = _data._workbenchData;
    // The blueprints factory it needs is bound just below; that works because this lambda runs
    // only when the model is resolved.
    Bind<Items::WorkbenchModel>()
        .WithInterfaces<IProgressSerializer, ISerializer, IClearable>()
        .AsSingle()
        .FromFactory([workbench](Resolver& r) {
            return std::make_shared<Items::WorkbenchModel>(r.Resolve<Items::BlueprintsFactory>(), workbench);
        });
    auto blueprints = _data._blueprints;
    Bind<Items::BlueprintsFactory>().AsSingle().FromFactory(
        [blueprints](Resolver&) { return std::make_shared<Items::BlueprintsFactory>(blueprints); });
    auto phrases = _data._pickupPhrasesData;
    // The scene's pick-up lines read the same asset.
    Bind<Character::PickupPhrasesConfig>().AsSingle().FromInstance(
        std::const_pointer_cast<Character::PickupPhrasesConfig>(phrases));
    // The serializer captures the very asset bound above, so what it changes there is seen by the
    // scene's pick-up lines, and the other way round.
    Bind<Character::PickupPhrasesSerializer>()
        .WithInterfaces<IProgressSerializer, ISerializer, IClearable>()
        .AsSingle()
        .FromFactory(
            [phrases](Resolver&) { return std::make_shared<Character::PickupPhrasesSerializer>(phrases); });
    auto tapes = _data._tapes;
    Bind<Puzzles::BoomboxModel>()
        .WithInterfaces<IProgressSerializer, ISerializer, IClearable>()
        .AsSingle()
        .FromFactory([tapes](Resolver&) { return std::make_shared<Puzzles::BoomboxModel>(tapes); });
    // No factory is given, so the container constructs the model itself; it takes no asset from
    // _data.
    Bind<Items::BackpackModel>().WithInterfaces<IProgressSerializer, ISerializer, IClearable>().AsSingle();
}

void BootstrapInstaller::BindPlot() {
    using namespace States::GameProgress;
    // Besides the saving interfaces the plot answers as IEpisodeCompleteCondition, so a consumer
    // can ask whether an episode is complete without knowing the class.
    Bind<Plot>()
        .WithInterfaces<IProgressSerializer, ISerializer, IClearable, IEpisodeCompleteCondition>()
        .AsSingle()
        .NonLazy();
    // Resolving GameProgress here means that all gathered serializers and clearables exist before
    // the plot's update does. The analytics object is created on the spot and not bound, so nobody
    // else can get it from the container.
    Bind<Plot::Update>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory([](Resolver& r) {
        auto plot = r.Resolve<Plot>();
        auto farm = r.Resolve<FarmPlot>();
        auto lair = r.Resolve<LairPlot>();
        auto forest = r.Resolve<ForestPlot>();
        auto sewerage = r.Resolve<SeweragePlot>();
        auto circus = r.Resolve<CircusPlot>();
        auto progress = r.Resolve<Serialization::GameProgress>();
        return std::make_shared<Plot::Update>(plot, farm, lair, forest, sewerage, circus, progress,
                                              std::make_shared<PlotAnalytics>());
    });
    // Each location's plot reaches only its scenes' initializer and Plot.Update.
    Bind<FarmPlot>()
        .WithInterfaces<ScenePlot<FarmState>>()
        .AsSingle()
        .WhenInjectedInto<FarmInitializer, PlotInitializer<FarmState>, Plot::Update>()
        .FromFactory([](Resolver& r) { return std::make_shared<FarmPlot>(r.Resolve<Plot>()); });
    Bind<LairPlot>()
        .WithInterfaces<ScenePlot<LairState>>()
        .AsSingle()
        .WhenInjectedInto<LairInitializer, PlotInitializer<LairState>, Plot::Update>()
        .FromFactory([](Resolver& r) { return std::make_shared<LairPlot>(r.Resolve<Plot>()); });
    Bind<SeweragePlot>()
        .WithInterfaces<ScenePlot<SewerageState>>()
        .AsSingle()
        .WhenInjectedInto<SewerageInitializer, PlotInitializer<SewerageState>, Plot::Update>()
        .FromFactory([](Resolver& r) { return std::make_shared<SeweragePlot>(r.Resolve<Plot>()); });
    Bind<ForestPlot>()
        .WithInterfaces<ScenePlot<ForestState>>()
        .AsSingle()
        .WhenInjectedInto<ForestInitializer, PlotInitializer<ForestState>, Plot::Update>()
        .FromFactory([](Resolver& r) { return std::make_shared<ForestPlot>(r.Resolve<Plot>()); });
    Bind<CircusPlot>()
        .WithInterfaces<ScenePlot<CircusState>>()
        .AsSingle()
        .WhenInjectedInto<CircusInitializer, PlotInitializer<CircusState>, Plot::Update>()
        .FromFactory([](Resolver& r) { return std::make_shared<CircusPlot>(r.Resolve<Plot>()); });
}

void BootstrapInstaller::BindGameSettings() {
    auto difficulty = _data._difficultyData;
    auto graphics = _data._graphicsData;
    // Difficulty and graphics data go in as captured pointers, because nothing in these methods
    // binds them; only the platform settings come from the container.
    Bind<GameSettings>().AsSingle().NonLazy().FromFactory([difficulty, graphics](Resolver& r) {
        return std::make_shared<GameSettings>(difficulty, graphics, r.Resolve<PlatformSettings>());
    });
    // The visual settings come from the configuration installer; without it no material follows.
    Bind<Graphics::ChangeGraphicsQuality>().AsSingle().NonLazy().FromFactory([](Resolver& r) {
        return std::make_shared<Graphics::ChangeGraphicsQuality>(r.Resolve<GameSettings>(),
                                                                 r.TryResolve<VisualSettings>());
    });
    // The chain runs one way: the game state needs the settings and the scene transfer, and their
    // factories ask only for platform settings and the scene list. A dependency from either of
    // them back to GameState would close a loop.
    Bind<GameState>()
        .WithInterfaces<IProgressSerializer, ISerializer, IClearable, IDisposable>()
        .AsSingle()
        .NonLazy()
        .FromFactory([](Resolver& r) {
            auto settings = r.Resolve<GameSettings>();
            auto transfer = r.Resolve<Scenes::SceneTransfer>();
            auto scenes = r.Resolve<Data::Scenes::ScenesData>();
            return std::make_shared<GameState>(std::move(settings), std::move(transfer), std::move(scenes));
        });
    Bind<StatesExtension>()
        .WithInterfaces<IProgressSerializer, ISerializer, IClearable>()
        .AsSingle()
        .NonLazy();
    Bind<ChangeGraphics>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory(
        [](Resolver& r) { return std::make_shared<ChangeGraphics>(r.Resolve<GameSettings>()); });
    // GameEnder is built by the container without a factory. It is also one of the few types
    // allowed to receive StateSerializer, so renaming or splitting it means updating that
    // condition.
    Bind<GameEnder>().AsSingle().NonLazy();
}

void BootstrapInstaller::BindItemsRespawner() {
    auto respawn = _data._respawnDataSet;
    // Registered for clearing only, so GameProgress has it among the clearables and not among the
    // serializers. It is not marked eager, but gathering that list creates it.
    Bind<RespawnItems>().WithInterfaces<IClearable>().AsSingle().FromFactory([respawn](Resolver& r) {
        return std::make_shared<RespawnItems>(r.Resolve<ItemsTracking>(), respawn);
    });
}

void BootstrapInstaller::BindHints() {
    auto hintsData = _data._hintsData;
    auto hintCountSet = _data._hintCountSet;
    // The system gets the same hint set that HintsSerializer captured, so both work on the same
    // hint objects; giving them different sets would let the saved hints and the live ones drift
    // apart.
    Bind<Hints::HintsSystem>()
        .WithInterfaces<IProgressSerializer, ISerializer, IClearable, IDisposable>()
        .AsSingle()
        .NonLazy()
        .FromFactory([hintsData, hintCountSet](Resolver& r) {
            auto serializer = r.Resolve<HintsSerializer>();
            auto tracking = r.Resolve<ItemsTracking>();
            auto platform = r.Resolve<PlatformSettings>();
            auto gameState = r.Resolve<GameState>();
            return std::make_shared<Hints::HintsSystem>(std::move(serializer), std::move(tracking), hintsData,
                                                        hintCountSet, std::move(platform),
                                                        std::move(gameState));
        });
    auto lockData = _data._lockHintsData;
    // The locker has its own hint set and the shared system. It registers as IClearable alone, so
    // it takes part in a clear but adds nothing to the gathered serializers.
    Bind<Hints::HintsLocker>().WithInterfaces<IClearable>().AsSingle().NonLazy().FromFactory(
        [lockData](Resolver& r) {
            return std::make_shared<Hints::HintsLocker>(r.Resolve<Hints::HintsSystem>(), lockData);
        });
    Bind<Hints::TaskHintFactory>().AsSingle().FromFactory([](Resolver& r) {
        return std::make_shared<Hints::TaskHintFactory>(r.Resolve<Hints::HintsSystem>());
    });
    auto tasks = _data._tasks;
    // The task factory and the sequence each resolve HintsSystem, and since that is single they
    // act on one system; the hints made for tasks therefore belong to the system the sequence
    // holds.
    Bind<Hints::TasksSequence>()
        .WithInterfaces<IProgressSerializer, ISerializer, IClearable, IDisposable>()
        .AsSingle()
        .NonLazy()
        .FromFactory([tasks](Resolver& r) {
            auto factory = r.Resolve<Hints::TaskHintFactory>();
            auto hints = r.Resolve<Hints::HintsSystem>();
            return std::make_shared<Hints::TasksSequence>(std::move(factory), std::move(hints), tasks);
        });
}

void BootstrapInstaller::BindTime() {
    // Here SoundsData is resolved while bindings are still being entered, not inside a factory. No
    // binding in these methods provides it, so it has to be in the container before
    // InstallBindings is called; binding it afterwards would be too late.
    GetContainer().Install<TimersInstaller>(GetContainer().Resolve<Data::Sounds::SoundsData>());
    Bind<Records>().WithInterfaces<ISerializer, IDisposable>().AsSingle().FromFactory(
        [](Resolver& r) { return std::make_shared<Records>(r.Resolve<GeneralSerializationData>()); });
    // Unlike Records above, the counter is in both of GameProgress's lists, so it is handled
    // together with the running game's progress.
    Bind<ClearTimeCounter>().WithInterfaces<IProgressSerializer, ISerializer, IClearable>().AsSingle();
}

void BootstrapInstaller::BindMiniGameModel() {
    auto config = _data._miniGameConfig;
    // The model is lazy, but its saving interfaces make the eager GameProgress create it at start,
    // so the config has to be in place by then and not just when the puzzle opens.
    Bind<Puzzles::PipesMiniGameModel>()
        .WithInterfaces<IProgressSerializer, ISerializer, IClearable>()
        .AsSingle()
        .FromFactory([config](Resolver&) { return std::make_shared<Puzzles::PipesMiniGameModel>(config); });
}

// The game-wide data of the antagonist and of the traps and gadgets: one asset each for the whole game.
void BootstrapInstaller::BindGameData() {
    // This is the object that the antagonist's own installer resolves for SceneAntagonistStats, so
    // every location's antagonist reads the same stats asset.
    Bind<AntagonistBrain::SceneStatsData>().AsSingle().FromInstance(
        std::const_pointer_cast<AntagonistBrain::SceneStatsData>(_data._sceneStatsData));
    Bind<AntagonistBrain::PathTeleportConfig>().AsSingle().FromInstance(
        std::const_pointer_cast<AntagonistBrain::PathTeleportConfig>(_data._pathTeleportConfig));
    Bind<AntagonistBrain::AntagonistIndicatorsConfig>().AsSingle().FromInstance(
        std::const_pointer_cast<AntagonistBrain::AntagonistIndicatorsConfig>(
            _data._antagonistIndicatorsConfig));
    Bind<Character::SleepingSprayConfig>().AsSingle().FromInstance(
        std::const_pointer_cast<Character::SleepingSprayConfig>(_data._sleepingSprayConfig));
    Bind<Traps::TrapsConfig>().AsSingle().FromInstance(
        std::const_pointer_cast<Traps::TrapsConfig>(_data._trapsConfig));
    Bind<Character::PetardsConfig>().AsSingle().FromInstance(
        std::const_pointer_cast<Character::PetardsConfig>(_data._petardsConfig));
    Bind<Puzzles::ElectricTrapsConfig>().AsSingle().FromInstance(
        std::const_pointer_cast<Puzzles::ElectricTrapsConfig>(_data._electricTrapsConfig));
    Bind<Puzzles::PlayerWallsConfig>().AsSingle().FromInstance(
        std::const_pointer_cast<Puzzles::PlayerWallsConfig>(_data._playerWallsConfig));
    // These nine assets are bound as ready instances with no fallback such as BindAds has for its
    // config, so each has to be set in _data beforehand; BootstrapData::Defaults fills all nine.
    Bind<Puzzles::SymbolsConfig>().AsSingle().FromInstance(
        std::const_pointer_cast<Puzzles::SymbolsConfig>(_data._symbolsConfig));
}

}  // namespace CompositeRoot
