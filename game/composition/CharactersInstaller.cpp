/*
 * Registers the services of one playable scene with the dependency container: player, antagonist,
 * obstacles, input, end of game, screen effects, buttons and hints. InstallBindings runs the
 * groups in a fixed order; most rows only record a factory, which asks the resolver for its
 * dependencies when the object is made, so a row may name a service bound further down. Scene
 * references are copied into the factories, not reached through the installer. Two things do
 * happen during installation itself: the antagonist is instantiated from its template, and its
 * stats update is resolved. Services that depend on a part the scene may lack are either not bound
 * or receive null through TryResolve.
 */
#include "game/composition/CharactersInstaller.h"

#include "engine/content/Content.h"
#include "engine/content/FieldReaders.h"
#include "engine/core/Exception.h"
#include "engine/di/Lifecycle.h"
#include "game/antagonist/Antagonist.h"
#include "game/antagonist/AntagonistAbilities.h"
#include "game/antagonist/AntagonistEarsSensor.h"
#include "game/antagonist/AntagonistEyesSensor.h"
#include "game/antagonist/DropItems.h"
#include "game/antagonist/KillPlayer.h"
#include "game/antagonist/PlayerAbduction.h"
#include "game/antagonist/RestorePlayer.h"
#include "game/antagonist/body/AntagonistBindings.h"
#include "game/antagonist/indicator/AntagonistIndicator.h"
#include "game/antagonist/indicator/AntagonistIndicatorsConfig.h"
#include "game/antagonist/interest/GetInterest.h"
#include "game/antagonist/interest/PatrolZone.h"
#include "game/antagonist/links/INavigationLink.h"
#include "game/antagonist/obstacles/ElectricTrapActivator.h"
#include "game/antagonist/obstacles/ElectricTrapFactory.h"
#include "game/antagonist/obstacles/PlayerWall.h"
#include "game/antagonist/obstacles/PlayerWallsActivator.h"
#include "game/antagonist/obstacles/PlayerWallsRepel.h"
#include "game/antagonist/obstacles/PlayerWallsTouch.h"
#include "game/antagonist/patrol/Patrol.h"
#include "game/antagonist/restore/IRestorePlayer.h"
#include "game/antagonist/speed/ChangeAntagonistSpeed.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/stats/AntagonistStatsUpdate.h"
#include "game/antagonist/stun/AntagonistSprayTarget.h"
#include "game/antagonist/teleport/CheckNavmesh.h"
#include "game/antagonist/teleport/PathTeleport.h"
#include "game/antagonist/teleport/PathTeleportConfig.h"
#include "game/composition/AntagonistInstaller.h"
#include "game/composition/FinalInstaller.h"
#include "game/composition/GameStateSetters.h"
#include "game/composition/PlayerInstaller.h"
#include "game/composition/SceneObjects.h"
#include "game/core/PlatformSettings.h"
#include "game/core/spawn/DefaultFactory.h"
#include "game/game_state/Chase.h"
#include "game/game_state/CompleteGame.h"
#include "game/game_state/ContiniousPermissions.h"
#include "game/game_state/ContinuousCameraActivation.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/ExitScene.h"
#include "game/game_state/GameEnder.h"
#include "game/game_state/GameState.h"
#include "game/game_state/HidePlayer.h"
#include "game/game_state/IDialogue.h"
#include "game/game_state/IMessenger.h"
#include "game/game_state/INote.h"
#include "game/game_state/IRadioCall.h"
#include "game/game_state/IShelter.h"
#include "game/game_state/IVisualizationService.h"
#include "game/game_state/OpenNotes.h"
#include "game/game_state/Pause.h"
#include "game/game_state/Plot.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/cutscenes/Travel.h"
#include "game/game_state/data/AntagonistEyesData.h"
#include "game/game_state/data/CameraSettings.h"
#include "game/game_state/data/ElectricTrapsConfig.h"
#include "game/game_state/data/FinalSettings.h"
#include "game/game_state/data/OtherGameSettings.h"
#include "game/game_state/data/PlayerData.h"
#include "game/game_state/data/PlayerWallsConfig.h"
#include "game/game_state/data/ScenesData.h"
#include "game/game_state/save/CrossSceneProgress.h"
#include "game/game_state/save/GameProgress.h"
#include "game/game_state/save/ItemsTracking.h"
#include "game/interaction/InteractableSensor.h"
#include "game/interaction/Interactor.h"
#include "game/items/Backpack.h"
#include "game/player/CameraMotion.h"
#include "game/player/CameraRotation.h"
#include "game/player/CameraShake.h"
#include "game/player/InputSystem.h"
#include "game/player/PickupPhrases.h"
#include "game/player/PickupPhrasesConfig.h"
#include "game/player/PickupPhrasesSerializer.h"
#include "game/player/Player.h"
#include "game/player/PlayerBindings.h"
#include "game/player/PlayerInput.h"
#include "game/player/TransformRotation.h"
#include "game/player/gadgets/DropPetard.h"
#include "game/player/gadgets/SleepingSprayHandler.h"
#include "game/presentation/animation/AnimationsEnder.h"
#include "game/presentation/cutscenes/AntagonistContinuousChanger.h"
#include "game/presentation/cutscenes/CatchCutsceneManager.h"
#include "game/presentation/cutscenes/CatchPlayer.h"
#include "game/presentation/dialogue/Dialogue.h"
#include "game/presentation/dialogue/RadioCall.h"
#include "game/presentation/puzzles/IHintCompleting.h"
#include "game/save/GeneralSerializationData.h"
#include "game/services/ads/Advertisement.h"
#include "game/ui/EndGameVariants.h"
#include "game/ui/Messenger.h"
#include "game/ui/PhrasePlayer.h"
#include "game/ui/ads/AdsVisualizer.h"
#include "game/ui/buttons/SwitchButtonControllers.h"
#include "game/ui/hints/HintEntitysHandler.h"
#include "game/ui/hints/HintView.h"
#include "game/ui/hints/HintsSystem.h"
#include "game/ui/hints/HintsUpdate.h"
#include "game/ui/hints/HintsVisualizer.h"
#include "game/ui/hints/TasksSequence.h"
#include "game/ui/hud/VisualizationService.h"

namespace CompositeRoot {

using namespace MainGame;
using namespace MainGame::Character;
using engine::IDisposable;
using engine::IFixedTickable;
using engine::IInitializable;
using engine::ITickable;
using engine::Resolver;

namespace {

// The hints update as the scene puzzles see it.
class HintCompleting final : public Puzzles::IHintCompleting {
public:
    // The pointer is used without a check on every call, so it must not be null; the binding in
    // BindHints passes the result of a Resolve. Ownership is shared, so the hints update lives at
    // least as long as this adapter.
    explicit HintCompleting(std::shared_ptr<Hints::HintsUpdate> hints) : _hints(std::move(hints)) {}
    // Forwards to the hints update and keeps no state of its own, so the puzzles and the rest of
    // the scene see one and the same progress of hints.
    void SetHintCompleted(const Interaction::IInteractable& interactable) override {
        _hints->SetHintCompleted(interactable);
    }

private:
    std::shared_ptr<Hints::HintsUpdate> _hints;
};

}  // namespace

// Pairs each serialized name with the member it fills: Ref for objects of the scene, single or in
// a list, Asset for shared assets, Field for the list of key and cutscene entries. The strings are
// the names the values are found under, so renaming a member does not call for renaming its
// string, and changing a string separates it from the stored data.
void CharactersInstaller::Describe(engine::Fields<CharactersInstaller>& f) {
    f.Ref("_playerBindings", &CharactersInstaller::_playerBindings)
        .Ref("_sensor", &CharactersInstaller::_sensor)
        .Ref("_cameraRotation", &CharactersInstaller::_cameraRotation)
        .Ref("_cameraShake", &CharactersInstaller::_cameraShake)
        .Ref("_sprayAnimator", &CharactersInstaller::_sprayAnimator)
        .Ref("_petardsLauncher", &CharactersInstaller::_petardsLauncher)
        .Asset("_antagonistEyesData", &CharactersInstaller::_antagonistEyesData)
        .Asset("_antagonistBindings", &CharactersInstaller::_antagonistBindings)
        .Ref("_startPatrolZone", &CharactersInstaller::_startPatrolZone)
        .Ref("_patrolZones", &CharactersInstaller::_patrolZones)
        .Ref("_lookAtCutscene", &CharactersInstaller::_lookAtCutscene)
        .Field("_abductionCutscenes", &CharactersInstaller::_abductionCutscenes)
        .Ref("_gameOver", &CharactersInstaller::_gameOver)
        .Ref("_confirmation", &CharactersInstaller::_confirmation)
        .Ref("_viewCamera", &CharactersInstaller::_viewCamera)
        .Ref("_vignetteAnimator", &CharactersInstaller::_vignetteAnimator)
        .Ref("_messageBehaviour", &CharactersInstaller::_messageBehaviour)
        .Ref("_playerHUD", &CharactersInstaller::_playerHUD)
        .Ref("_switchApply", &CharactersInstaller::_switchApply)
        .Ref("_switchCrouch", &CharactersInstaller::_switchCrouch)
        .Ref("_switchDrop", &CharactersInstaller::_switchDrop)
        .Ref("_switchMove", &CharactersInstaller::_switchMove)
        .Ref("_switchReturn", &CharactersInstaller::_switchReturn)
        .Ref("_hintsTable", &CharactersInstaller::_hintsTable)
        .Asset("_hintTemplate", &CharactersInstaller::_hintTemplate)
        .Asset("_hintRowTemplate", &CharactersInstaller::_hintRowTemplate);
}

// The order matters in two places. BindPlayerObstacles collects the walls before BindAntagonist
// adds the antagonist to the scene, so walls that came with the template would not be in its list.
// BindAntagonist also resolves an object straight away, so whatever that object needs has to be
// bound by then; it cannot count on the groups that follow. The other rows wait for their
// factories to run, and their order shows in lists such as those of IStopable and IRestorePlayer.
void CharactersInstaller::InstallBindings() {
    BindContinuousControl();
    BindPlayer();
    BindPickupPhrases();
    BindPlayerObstacles();
    BindAntagonist();
    BindInput();
    BindHidePlayer();
    BindContinious();
    BindGameEnders();
    BindVisualization();
    BindButtons();
    BindHints();
    BindAdsVisualization();
    BindGameStats();
}

void CharactersInstaller::BindContinuousControl() {
    // There is no factory here, so the container constructs the object by itself. As a single it
    // is one shared state: the updater below, the input classes, the camera, the buttons and
    // KillPlayer all receive this same instance.
    Bind<ContinuousControl>().WithInterfaces<IMovable>().AsSingle();
    const engine::Scene* scene = &gameObject().scene();
    // Holds the scene by plain pointer, which does not keep it alive, so the scene must still
    // exist when the factory runs. The same holds for the other factories that capture the scene.
    Bind<ContinuousUpdater>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory(
        [scene](Resolver& r) {
            // The dependencies are resolved into locals, one statement each, because C++ leaves
            // the evaluation order of function arguments open. Written this way, the order in
            // which missing singles are created is fixed; folding the calls into the make_shared
            // line would give that up.
            auto continuous = r.Resolve<ContinuousControl>();
            auto state = r.Resolve<GameState>();
            auto input = r.Resolve<Input::InputSystem>();
            // The scene is searched when the factory runs and not when the row is bound, so
            // objects added during installation, such as those of the antagonist, can be found as
            // well.
            return std::make_shared<ContinuousUpdater>(std::move(continuous), std::move(state),
                                                       std::move(input), SceneObjectsOf<IContinuous>(*scene));
        });
}

void CharactersInstaller::BindPlayer() {
    auto rotation = _cameraRotation;
    // Without a camera rotation neither CameraMotion nor CameraRotation is bound. The test is made
    // now but the reference is dereferenced later, inside the factories, so the component has to
    // survive until both have run.
    if (rotation) {
        // Binding it as IStopable is what puts the camera motion into the list that
        // AnimationsEnder collects. Drop the interface and it would still work for KillPlayer and
        // the others that ask for it by type, but would no longer be in that list.
        Bind<CameraMotion>().WithInterfaces<IStopable>().AsSingle().FromFactory([rotation](Resolver& r) {
            auto settings = r.Resolve<Data::CameraSettings>();
            // Resolve can succeed and still hand back a null pointer, because a contract may be
            // bound to an asset that was not set. The check turns that into an error naming the
            // type, ahead of the dereference on the next line.
            if (!settings) r.ThrowNull(typeid(Data::CameraSettings));
            // The motion is built from the dereferenced settings, so the owning pointer is handed
            // to Holding along with it. The Interactor below is made in the same way with the
            // player's data.
            return Holding(std::make_shared<CameraMotion>(*rotation, *settings), settings);
        });
        // Ticked by the container and disposed with it, unlike CameraMotion, which has neither
        // interface.
        Bind<CameraRotation>().WithInterfaces<ITickable, IDisposable>().AsSingle().FromFactory(
            [rotation](Resolver& r) {
                auto input = r.Resolve<Input::InputSystem>();
                auto state = r.Resolve<GameState>();
                auto continuous = r.Resolve<ContinuousControl>();
                return std::make_shared<CameraRotation>(std::move(input), *rotation, std::move(state),
                                                        std::move(continuous));
            });
    }
    // Bound outside the check above, so the shake does not depend on the camera rotation being
    // set. The walls' repel and the electric traps resolve it.
    Bind<CameraShake>().AsSingle().FromInstance(Given(_cameraShake));
    auto sensor = _sensor;
    Bind<Interaction::Interactor>().WithInterfaces<IInitializable, IDisposable>().AsSingle().FromFactory(
        [sensor](Resolver& r) {
            // Unlike the camera rows, this one is bound even when the sensor is unset, and the
            // missing sensor is reported when the Interactor is first resolved. The sensor is
            // tested before the data, so with both missing the error names the sensor.
            if (!sensor) r.ThrowNull(typeid(Interaction::InteractableSensor));
            auto data = r.Resolve<Data::Characters::PlayerData>();
            if (!data) r.ThrowNull(typeid(Data::Characters::PlayerData));
            return Holding(std::make_shared<Interaction::Interactor>(*sensor, *data), data);
        });
    Bind<PlayerBindings>().AsSingle().FromInstance(Given(_playerBindings));
    // The nested installer takes the player's bindings by reference, so it can run only when they
    // are set. The spray animator and the petard launcher go in as plain pointers, with no test
    // here.
    if (_playerBindings)
        GetContainer().Install<PlayerInstaller>(*_playerBindings, _sprayAnimator.Get(),
                                                _petardsLauncher.Get());
}

void CharactersInstaller::BindPickupPhrases() {
    // The phrase player is bound later, in BindVisualization; that is fine because the three
    // dependencies are looked up when the phrases are first asked for, not here.
    Bind<IPickupPhrases>().AsSingle().FromFactory([](Resolver& r) {
        return std::make_shared<PickupPhrases>(r.Resolve<PickupPhrasesConfig>(),
                                               r.Resolve<UI::IPhrasePlayer>(),
                                               r.Resolve<PickupPhrasesSerializer>());
    });
}

void CharactersInstaller::BindAntagonist() {
    using namespace MainGame::AntagonistBrain;
    // The asset is held as const while the contract is bound as non-const, so the cast is needed
    // for the types to match. No copy is made: whoever resolves it and writes to it changes the
    // shared asset itself.
    Bind<Data::Characters::AntagonistEyesData>().AsSingle().FromInstance(
        std::const_pointer_cast<Data::Characters::AntagonistEyesData>(_antagonistEyesData));
    // Stands before the early return on purpose of the flow: it needs the player alone, so a scene
    // without an antagonist has it too.
    Bind<CheckNavmesh>().WithInterfaces<IInitializable, IDisposable>().AsSingle().NonLazy().FromFactory(
        [](Resolver& r) { return std::make_shared<CheckNavmesh>(r.Resolve<Player>()); });
    // From here on everything belongs to the antagonist, so a scene without a template gets none
    // of it: no Patrol, Chase, abilities or CatchPlayer. Code that runs in both kinds of scene has
    // to ask with TryResolve and accept null, as KillPlayer does for Chase.
    if (!_antagonistBindings) return;
    const engine::Scene* scene = &gameObject().scene();
    // Patrol is bound before GetInterest but created after it, because its factory resolves
    // GetInterest first. NonLazy has it made without anyone asking for it.
    Bind<Patrol>().WithInterfaces<ITickable, IDisposable>().AsSingle().NonLazy().FromFactory(
        [scene](Resolver& r) {
            auto player = r.Resolve<Player>();
            auto body = r.Resolve<AntagonistBody>();
            auto interest = r.Resolve<GetInterest>();
            auto hide = r.Resolve<HidePlayer>();
            auto eyes = r.Resolve<AntagonistEyesSensor>();
            auto ears = r.Resolve<AntagonistEarsSensor>();
            auto navmesh = r.Resolve<CheckNavmesh>();
            auto machine = r.Resolve<MainGame::AntagonistBrain::States::AntagonistStateMachine>();
            auto stats = r.Resolve<AntagonistStats>();
            auto petard = r.Resolve<DropPetard>();
            // The links are gathered when the factory runs, after the antagonist has been put into
            // the scene, and are kept as Refs rather than as plain pointers.
            std::vector<engine::Ref<Links::INavigationLink>> links;
            for (auto* link : scene->FindObjectsOfType<Links::INavigationLink>(true))
                links.emplace_back(link);
            // The body is passed by dereference while the local pointer ends with the lambda, so
            // the body's own binding has to keep it alive, not Patrol.
            return std::make_shared<Patrol>(std::move(player), *body, std::move(interest), std::move(hide),
                                            std::move(eyes), std::move(ears), std::move(navmesh),
                                            std::move(machine), std::move(stats), std::move(petard),
                                            std::move(links));
        });
    engine::Ref<PatrolZone> startZone = _startPatrolZone;
    std::vector<engine::Ref<PatrolZone>> zones = _patrolZones;
    // The start zone and the list of zones are copied into the factory, so changes to the
    // installer's fields after this row have no effect on it. The factory also pulls in
    // PlayerAbduction, which is bound only later in BindGameEnders.
    Bind<GetInterest>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory(
        [startZone, zones](Resolver& r) {
            auto body = r.Resolve<AntagonistBody>();
            auto player = r.Resolve<Player>();
            auto stats = r.Resolve<AntagonistStats>();
            auto abduction = r.Resolve<PlayerAbduction>();
            return std::make_shared<GetInterest>(*body, std::move(player), std::move(stats),
                                                 std::move(abduction), startZone, zones);
        });
    // The scene's antagonist, made before anything resolves it; the scene owns it.
    engine::GameObject& antagonist = engine::Content::Instantiate(*_antagonistBindings);
    // The component is the way into everything on the new object: the nested installer and several
    // factories below take their parts from it. A template without it stops the installation with
    // an exception that names the template, instead of failing later in one of those factories.
    auto* bindings = antagonist.GetComponent<AntagonistBindings>();
    if (!bindings)
        throw engine::InvalidOperationException("The antagonist template \"" + antagonist.name() +
                                                "\" has no AntagonistBindings");
    // Must come after the instantiation, since it binds the component of the object just made and
    // not that of the template. CatchCutsceneManager resolves it to reach the animator and the
    // grab.
    Bind<AntagonistBindings>().AsSingle().FromInstance(Given(bindings));
    // Runs at once, with a reference to the live component, and comes before the resolve below.
    GetContainer().Install<AntagonistInstaller>(*bindings);
    // Made now, so that it is the first to hear the state machine's changes.
    GetContainer().Resolve<AntagonistStats::Update>();
    // What the player's sleeping spray aims at.
    Bind<Character::ISprayTarget>().AsSingle().FromFactory(
        [](Resolver& r) { return std::make_shared<AntagonistSprayTarget>(r.Resolve<Antagonist>()); });
    // Bound only with an antagonist, since it is built on the state machine. KillPlayer, which
    // exists in both kinds of scene, therefore looks it up with TryResolve.
    Bind<Chase>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory([](Resolver& r) {
        return std::make_shared<Chase>(r.Resolve<MainGame::AntagonistBrain::States::AntagonistStateMachine>(),
                                       r.Resolve<Data::OtherGameSettings>());
    });
    // The factory captures the bindings as a plain pointer and asks for the body when it runs, so
    // the antagonist object must still be in the scene at that time. The path teleport, the
    // abilities and CatchPlayer rely on the same condition.
    Bind<ChangeAntagonistSpeed>()
        .WithInterfaces<IInitializable, IDisposable>()
        .AsSingle()
        .NonLazy()
        .FromFactory([bindings](Resolver& r) {
            auto stats = r.Resolve<AntagonistStats>();
            auto chase = r.Resolve<Chase>();
            auto finalSettings = r.Resolve<Data::FinalSettings>();
            return std::make_shared<ChangeAntagonistSpeed>(bindings->Body(), std::move(stats),
                                                           std::move(chase), std::move(finalSettings));
        });
    // The scene's proximity sound, on the scene or on the antagonist just made; a location without one has
    // no indicator, and the abilities find none to switch.
    engine::Ref<AntagonistSoundIndicator> soundIndicator(
        scene->FindObjectOfType<AntagonistSoundIndicator>(true));
    // The search has to stay below the instantiation, or a sound carried by the antagonist would
    // be missed. Its result is settled now: a sound added to the scene after this point does not
    // bring the indicator into being.
    if (soundIndicator) {
        Bind<AntagonistIndicator>().WithInterfaces<ITickable, IDisposable>().AsSingle().NonLazy().FromFactory(
            [soundIndicator](Resolver& r) {
                auto config = r.Resolve<AntagonistIndicatorsConfig>();
                // A configuration that was left unset is bound as null, so the resolve above does
                // not fail by itself; this check reports the missing type before the indicator is
                // built.
                if (!config) r.ThrowNull(typeid(AntagonistIndicatorsConfig));
                return std::make_shared<AntagonistIndicator>(
                    r.Resolve<Player>(), r.Resolve<Antagonist>(), std::move(config), soundIndicator,
                    r.Resolve<KillPlayer>(), r.Resolve<RestorePlayer>(), r.Resolve<Travel>());
            });
    }
    // The positions of the links are read from the scene once, as the teleport is created, and
    // handed over as a finished set.
    Bind<PathTeleport>().WithInterfaces<ITickable, IDisposable>().AsSingle().NonLazy().FromFactory(
        [bindings, scene](Resolver& r) {
            auto config = r.Resolve<PathTeleportConfig>();
            auto machine = r.Resolve<MainGame::AntagonistBrain::States::AntagonistStateMachine>();
            return std::make_shared<PathTeleport>(std::move(config), bindings->Body(), std::move(machine),
                                                  PathTeleport::LinksPositionsOf(*scene));
        });
    // Brings together what the abilities switch. The indicator is the one part asked for with
    // TryResolve, because its row exists only when the scene has a proximity sound. Building this
    // object also builds the electric trap activator, and through it KillPlayer.
    Bind<AntagonistAbilities>().WithInterfaces<IInitializable>().AsSingle().NonLazy().FromFactory(
        [bindings](Resolver& r) {
            return std::make_shared<AntagonistAbilities>(
                r.Resolve<Traps::PlayerWallsActivator>(), r.Resolve<Traps::ElectricTrapActivator>(),
                r.Resolve<PathTeleport>(), r.Resolve<AntagonistSound>(), r.TryResolve<AntagonistIndicator>(),
                bindings->Body(), r.Resolve<Serialization::CrossSceneProgress>());
        });
    // Links the player's death to the catch cutscene. Its manager needs the abilities, which need
    // the electric traps, which need KillPlayer; so KillPlayer must not come to depend on the
    // manager or on this class, or the singles would wait for one another in a circle.
    Bind<Presentation::CatchPlayer>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory(
        [bindings](Resolver& r) {
            auto kill = r.Resolve<KillPlayer>();
            auto player = r.Resolve<Player>();
            auto machine = r.Resolve<MainGame::AntagonistBrain::States::AntagonistStateMachine>();
            auto camera = r.Resolve<CameraMotion>();
            auto manager = r.Resolve<Presentation::CatchCutsceneManager>();
            auto visual = r.Resolve<VisualSettings>();
            auto other = r.Resolve<Data::OtherGameSettings>();
            auto hide = r.Resolve<HidePlayer>();
            return std::make_shared<Presentation::CatchPlayer>(
                std::move(kill), bindings->Body(), std::move(player), std::move(machine), std::move(camera),
                std::move(manager), std::move(visual), std::move(other), std::move(hide));
        });
}

// The gadgets and obstacles the antagonist's abilities switch. The electric traps come with an antagonist
// only: they are laid at its pose.
void CharactersInstaller::BindPlayerObstacles() {
    // Gathered once, at installation, and copied into both factories below, so the activator and
    // the touch handler work on the same walls in the same order.
    std::vector<engine::Ref<Traps::PlayerWall>> walls;
    for (auto* wall : gameObject().scene().FindObjectsOfType<Traps::PlayerWall>(true))
        walls.emplace_back(wall);
    // Not marked NonLazy, but made at the start all the same, because PlayerWallsTouch is NonLazy
    // and resolves it. As a single it is shared with the electric traps.
    Bind<Traps::PlayerWallsRepel>().WithInterfaces<IDisposable>().AsSingle().FromFactory([](Resolver& r) {
        return std::make_shared<Traps::PlayerWallsRepel>(r.Resolve<CameraShake>(), r.Resolve<KillPlayer>(),
                                                         r.Resolve<UI::IVisualizationService>());
    });
    Bind<Traps::PlayerWallsActivator>().WithInterfaces<ITickable>().AsSingle().FromFactory(
        [walls](Resolver& r) {
            auto config = r.Resolve<Puzzles::PlayerWallsConfig>();
            // An unset asset arrives here as a bound null, so it is tested before the activator
            // receives it.
            if (!config) r.ThrowNull(typeid(Puzzles::PlayerWallsConfig));
            // The state machine comes with an antagonist, so it may be null here: the walls are
            // bound in every scene, with or without one.
            return std::make_shared<Traps::PlayerWallsActivator>(
                std::move(config), r.TryResolve<MainGame::AntagonistBrain::States::AntagonistStateMachine>(),
                r.Resolve<Scenes::SceneTransfer>(), walls);
        });
    // Nothing else in these bindings asks for this object, so NonLazy is what gets it created;
    // with it come the repel and the activator it connects to the walls.
    Bind<Traps::PlayerWallsTouch>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory(
        [walls](Resolver& r) {
            return std::make_shared<Traps::PlayerWallsTouch>(r.Resolve<Traps::PlayerWallsRepel>(),
                                                             r.Resolve<Traps::PlayerWallsActivator>(), walls);
        });
    if (_antagonistBindings) {
        // Runs through Antagonist and ElectricTrapFactory although neither is bound yet at this
        // point; the factory is called later, when both are known. The condition around it is the
        // template itself, because the antagonist has not been made yet.
        Bind<Traps::ElectricTrapActivator>()
            .WithInterfaces<ITickable, IDisposable>()
            .AsSingle()
            .NonLazy()
            .FromFactory([](Resolver& r) {
                return std::make_shared<Traps::ElectricTrapActivator>(
                    r.Resolve<Traps::ElectricTrapFactory>(), r.Resolve<GameState>(),
                    r.Resolve<AntagonistBrain::Antagonist>(), r.Resolve<PlayerBody>(),
                    r.Resolve<Traps::PlayerWallsRepel>(), r.Resolve<CameraShake>(), r.Resolve<KillPlayer>(),
                    r.Resolve<UI::IVisualizationService>());
            });
        // Receives the container itself and not only resolved services, so it can create objects
        // through it after the installation is over.
        Bind<Traps::ElectricTrapFactory>().AsSingle().FromFactory([](Resolver& r) {
            return std::make_shared<Traps::ElectricTrapFactory>(r.GetContainer(),
                                                                r.Resolve<Puzzles::ElectricTrapsConfig>(),
                                                                r.Resolve<AntagonistBrain::Antagonist>());
        });
    }
}

void CharactersInstaller::BindInput() {
    // Driven by the fixed tick, while the camera rotation uses the ordinary one. It shares the
    // player, the Interactor and the ContinuousControl with PlayerInput, so both act on the same
    // state.
    Bind<InputMover>().WithInterfaces<IFixedTickable, IDisposable>().AsSingle().NonLazy().FromFactory(
        [](Resolver& r) {
            auto input = r.Resolve<Input::InputSystem>();
            auto player = r.Resolve<Player>();
            auto interactor = r.Resolve<Interaction::Interactor>();
            auto continuous = r.Resolve<ContinuousControl>();
            return std::make_shared<InputMover>(std::move(input), std::move(player), std::move(interactor),
                                                std::move(continuous));
        });
    // Has no tick of its own and is NonLazy, since nothing in these bindings resolves it.
    Bind<PlayerInput>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory([](Resolver& r) {
        auto input = r.Resolve<Input::InputSystem>();
        auto player = r.Resolve<Player>();
        auto pause = r.Resolve<Pause>();
        auto interactor = r.Resolve<Interaction::Interactor>();
        auto continuous = r.Resolve<ContinuousControl>();
        auto backpack = r.Resolve<Items::Backpack>();
        return std::make_shared<PlayerInput>(std::move(input), std::move(player), std::move(pause),
                                             std::move(interactor), std::move(continuous),
                                             std::move(backpack));
    });
}

void CharactersInstaller::BindHidePlayer() {
    const engine::Scene* scene = &gameObject().scene();
    // Needs RestorePlayer, which in turn collects every bound IRestorePlayer. An implementation of
    // that interface must therefore not ask for HidePlayer: HidePlayer, RestorePlayer, the
    // implementation and HidePlayer again would be a circle that cannot be built.
    Bind<HidePlayer>().WithInterfaces<IDisposable>().AsSingle().FromFactory([scene](Resolver& r) {
        auto restore = r.Resolve<RestorePlayer>();
        return std::make_shared<HidePlayer>(std::move(restore), SceneObjectsOf<IShelter>(*scene));
    });
}

void CharactersInstaller::BindContinious() {
    // Copied to a local so that the lambda captures the reference and not the installer.
    engine::Ref<engine::GameObject> viewCamera = _viewCamera;
    Bind<ContinuousCameraActivation>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory(
        [viewCamera](Resolver& r) {
            return std::make_shared<ContinuousCameraActivation>(viewCamera, r.Resolve<ContinuousControl>(),
                                                                r.Resolve<Travel>());
        });
    // Without an antagonist the location has nothing to switch.
    if (!_antagonistBindings) return;
    // Reached only with an antagonist template, so the plain Resolve of the antagonist is right
    // here, where PlayerAbduction has to use TryResolve.
    Bind<Presentation::AntagonistContinuousChanger>()
        .WithInterfaces<IDisposable>()
        .AsSingle()
        .NonLazy()
        .FromFactory([](Resolver& r) {
            auto antagonist = r.Resolve<AntagonistBrain::Antagonist>();
            auto continuous = r.Resolve<ContinuousControl>();
            auto travel = r.Resolve<Travel>();
            return std::make_shared<Presentation::AntagonistContinuousChanger>(
                std::move(antagonist), std::move(continuous), std::move(travel));
        });
}

// Turns the list of entries from the scene into a lookup by key, called once when the cutscene
// manager is bound.
Presentation::CatchCutsceneManager::CutsceneDictionary CharactersInstaller::AbductionCutscenes() const {
    Presentation::CatchCutsceneManager::CutsceneDictionary cutscenes;
    for (const auto& entry : _abductionCutscenes) {
        // Entries without a cutscene are left out, so a key that is present leads to a set
        // reference. Emplace keeps the first value of a key: entries (k, a) and (k, b) give a,
        // while (k, unset) and (k, b) give b, because the unset one is skipped before it can take
        // the key.
        if (entry.Value) cutscenes.emplace(entry.Key, entry.Value);
    }
    return cutscenes;
}

void CharactersInstaller::BindGameEnders() {
    engine::Ref<Cutscenes::LookAtCutscene> lookAt = _lookAtCutscene;
    // The dictionary is built at this line, in the capture, and the factory keeps its own copy;
    // the look-at cutscene is copied the same way and may be unset.
    Bind<Presentation::CatchCutsceneManager>().AsSingle().FromFactory(
        [lookAt, cutscenes = AbductionCutscenes()](Resolver& r) {
            using namespace MainGame::AntagonistBrain;
            auto bindings = r.Resolve<AntagonistBindings>();
            // Tested before the bindings are dereferenced for the manager and asked for their
            // animator and grab.
            if (!bindings) r.ThrowNull(typeid(AntagonistBindings));
            auto player = r.Resolve<Player>();
            auto abilities = r.Resolve<AntagonistAbilities>();
            return std::make_shared<Presentation::CatchCutsceneManager>(
                *bindings, bindings->Animator(), std::move(player), bindings->Grab(), std::move(abilities),
                lookAt, cutscenes);
        });
    // Not NonLazy, but many objects here depend on it, so it is made with the first of them. Its
    // own dependencies have to stay at the bottom of the graph: the visualization service, the
    // walls' repel and the cutscene manager all need KillPlayer, directly or through others, and
    // so must not be asked for here.
    Bind<KillPlayer>().WithInterfaces<IDisposable>().AsSingle().FromFactory([](Resolver& r) {
        auto interactor = r.Resolve<Interaction::Interactor>();
        auto camera = r.Resolve<CameraMotion>();
        auto player = r.Resolve<Player>();
        auto continuous = r.Resolve<ContinuousControl>();
        auto chase = r.TryResolve<Chase>();  // none without an antagonist
        auto phrases = r.Resolve<UI::IPhrasePlayer>();
        return std::make_shared<KillPlayer>(std::move(interactor), std::move(camera), std::move(player),
                                            std::move(continuous), std::move(chase), std::move(phrases));
    });
    const engine::Scene* scene = &gameObject().scene();
    // Bound under its own type for GetInterest and GameplaySetter, and as IRestorePlayer so that
    // RestorePlayer finds it in its list. Both ways lead to the same instance.
    Bind<PlayerAbduction>().WithInterfaces<IRestorePlayer>().AsSingle().NonLazy().FromFactory(
        [scene](Resolver& r) {
            auto player = r.Resolve<Player>();
            // Null in a scene without an antagonist; the abduction is bound there too.
            auto antagonist = r.TryResolve<AntagonistBrain::Antagonist>();
            auto state = r.Resolve<GameState>();
            // The places are looked up when the abduction is created and wrapped one by one, in
            // the order the scene returns them.
            std::vector<engine::Ref<PlayerAbduction::Place>> places;
            for (auto* place : scene->FindObjectsOfType<PlayerAbduction::Place>(true))
                places.emplace_back(place);
            return std::make_shared<PlayerAbduction>(std::move(player), std::move(antagonist),
                                                     std::move(state), std::move(places));
        });
    Bind<RestorePlayer>().WithInterfaces<IPlayerRestore, IDisposable>().AsSingle().FromFactory(
        [](Resolver& r) {
            auto player = r.Resolve<Player>();
            auto antagonist = r.TryResolve<AntagonistBrain::Antagonist>();
            auto camera = r.Resolve<CameraMotion>();
            auto progress = r.Resolve<Serialization::GameProgress>();
            auto ender = r.Resolve<GameEnder>();
            auto scenes = r.Resolve<Data::Scenes::ScenesData>();
            // The abduction and the scene's wake-ups of its stun installer.
            auto restores = r.ResolveAll<IRestorePlayer>();
            // The restores are passed on in binding order, so the order of the installers decides
            // the place of the abduction among the others. The list is taken once; an
            // implementation bound after this object was made would not be in it.
            return std::make_shared<RestorePlayer>(std::move(player), std::move(antagonist),
                                                   std::move(camera), std::move(progress), std::move(ender),
                                                   std::move(scenes), std::move(restores));
        });
    engine::Ref<UI::GameOverSwitcher> gameOver = _gameOver;
    engine::Ref<UI::Confirmation> confirmation = _confirmation;
    // Joins the choices at the end of a game to the services that carry them out. The ExitScene it
    // receives is the one AdsVisualizer holds as well, both being singles, and the progress is the
    // same that RestorePlayer uses.
    Bind<EndGameVariants>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory(
        [gameOver, confirmation](Resolver& r) {
            auto restore = r.Resolve<RestorePlayer>();
            auto exit = r.Resolve<ExitScene>();
            auto kill = r.Resolve<KillPlayer>();
            auto state = r.Resolve<GameState>();
            auto ads = r.Resolve<MainGame::Ads::AdsVisualizer>();
            auto progress = r.Resolve<Serialization::GameProgress>();
            auto store = r.Resolve<Serialization::GeneralSerializationData>();
            return std::make_shared<EndGameVariants>(std::move(restore), std::move(exit), std::move(kill),
                                                     std::move(state), gameOver, confirmation, std::move(ads),
                                                     std::move(progress), std::move(store));
        });
    // Stops what is registered as IStopable, a list taken when this object is made. A new
    // animation has to be bound with that interface, not merely by its type, to be included.
    Bind<AnimationsEnder>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory([](Resolver& r) {
        auto stopables = r.ResolveAll<IStopable>();
        auto travel = r.Resolve<Travel>();
        auto kill = r.Resolve<KillPlayer>();
        return std::make_shared<AnimationsEnder>(std::move(stopables), std::move(travel), std::move(kill));
    });
    // Takes travel, death and restoring along with the player, and is NonLazy because no other
    // binding here asks for it.
    Bind<Items::DropItems>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory([](Resolver& r) {
        auto travel = r.Resolve<Travel>();
        auto kill = r.Resolve<KillPlayer>();
        auto restore = r.Resolve<RestorePlayer>();
        auto player = r.Resolve<Player>();
        return std::make_shared<Items::DropItems>(std::move(travel), std::move(kill), std::move(restore),
                                                  std::move(player));
    });
    // Shares the GameEnder with RestorePlayer, which resolves the same type.
    Bind<ExitScene>().AsSingle().NonLazy().FromFactory(
        [](Resolver& r) { return std::make_shared<ExitScene>(r.Resolve<GameEnder>()); });
    // Made on demand by a free function instead of a lambda, as nothing of this installer has to
    // be captured.
    Bind<CompleteGame>().AsSingle().FromFactory(&MakeCompleteGame);
}

void CharactersInstaller::BindVisualization() {
    const engine::Scene* scene = &gameObject().scene();
    // Bound under the concrete type and the interface; KillPlayer and the pickup phrases know the
    // interface only. It needs nothing but Pause, which lets KillPlayer depend on it without a
    // circle.
    Bind<UI::PhrasePlayer>().WithInterfaces<UI::IPhrasePlayer>().AsSingle().NonLazy().FromFactory(
        [](Resolver& r) { return std::make_shared<UI::PhrasePlayer>(r.Resolve<Pause>()); });
    // Collects the notes of the scene when it is created; the resolver is not used, hence the
    // unnamed parameter.
    Bind<OpenNotes>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory(
        [scene](Resolver&) { return std::make_shared<OpenNotes>(SceneObjectsOf<UI::INote>(*scene)); });
    engine::Ref<UI::MessageBehaviour> messages = _messageBehaviour;
    // The behaviour is passed on as it is, set or not. The visualization service resolves this
    // object by its concrete type.
    Bind<UI::Messenger>().WithInterfaces<UI::IMessenger, IDisposable>().AsSingle().FromFactory(
        [messages](Resolver&) { return std::make_shared<UI::Messenger>(messages); });
    engine::Ref<UI::PlayerHUD> hud = _playerHUD;
    engine::Ref<engine::Animator> vignette = _vignetteAnimator;
    // A scene without a HUD keeps the screen effects only.
    Bind<UI::VisualizationService>()
        .WithInterfaces<UI::IVisualizationService, IDisposable>()
        .AsSingle()
        .NonLazy()
        .FromFactory([hud, vignette](Resolver& r) {
            // Returns before any resolve, so in a scene without a HUD this binding does not
            // require the player, the backpack or the progress to be available. Both branches
            // return the same pointer type, which the lambda needs to deduce its result.
            if (!hud) return std::make_shared<UI::VisualizationService>(vignette);
            // The hints visualizer is asked for with TryResolve because BindHints binds it only
            // when the scene has a hints table. KillPlayer is a dependency here, so it cannot
            // itself use the visualization service.
            return std::make_shared<UI::VisualizationService>(
                r.Resolve<Player>(), r.Resolve<Interaction::Interactor>(), r.Resolve<UI::Messenger>(),
                r.Resolve<KillPlayer>(), r.Resolve<ContinuousControl>(), r.Resolve<Data::OtherGameSettings>(),
                r.TryResolve<Hints::HintsVisualizer>(), r.Resolve<Items::Backpack>(), hud,
                r.Resolve<Serialization::GameProgress>());
        });
    Bind<Presentation::RadioCall>().WithInterfaces<Presentation::IRadioCall>().AsSingle();
    Bind<Presentation::Dialogue>().WithInterfaces<Presentation::IDialogue>().AsSingle();
}

// Every view may be unset: its controller then listens and shows nothing.
void CharactersInstaller::BindButtons() {
    // The views are copied to locals for the lambdas. No binding here resolves the controllers, so
    // each is NonLazy; the return and move buttons are built on ContinuousControl, the drop, apply
    // and crouch buttons on the player.
    engine::Ref<UI::SwitchButtons<UI::SwitchReturnButton::ButtonType>> back = _switchReturn;
    engine::Ref<UI::SwitchButtons<UI::SwitchDropButton::ButtonType>> drop = _switchDrop;
    engine::Ref<UI::SwitchApplyBehaviour> apply = _switchApply;
    engine::Ref<UI::SwitchCrouchBehaviour> crouch = _switchCrouch;
    engine::Ref<UI::SwitchButtons<UI::SwitchMoveUI::ButtonType>> move = _switchMove;
    Bind<UI::SwitchReturnButton>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory(
        [back](Resolver& r) {
            // The one controller that also takes the platform's settings.
            return std::make_shared<UI::SwitchReturnButton>(back, r.Resolve<ContinuousControl>(),
                                                            r.Resolve<PlatformSettings>());
        });
    Bind<UI::SwitchDropButton>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory(
        [drop](Resolver& r) { return std::make_shared<UI::SwitchDropButton>(r.Resolve<Player>(), drop); });
    Bind<UI::SwitchApplyButton>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory(
        [apply](Resolver& r) { return std::make_shared<UI::SwitchApplyButton>(r.Resolve<Player>(), apply); });
    Bind<UI::SwitchCrouchButton>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory(
        [crouch](Resolver& r) {
            return std::make_shared<UI::SwitchCrouchButton>(r.Resolve<Player>(), crouch);
        });
    Bind<UI::SwitchMoveUI>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory(
        [move](Resolver& r) {
            return std::make_shared<UI::SwitchMoveUI>(move, r.Resolve<ContinuousControl>());
        });
}

// The icons are made when the scene starts, after the registry was loaded or cleared for the run.
void CharactersInstaller::BindHints() {
    // Gives the visualizer a factory instead of finished views, so it can make as many icons as it
    // needs while the game runs. The container is handed over for that purpose.
    Bind<CompositeRoot::IRuntimeFactory<Hints::HintView>>().AsSingle().FromFactory([](Resolver& r) {
        return std::make_shared<Spawn::DefaultFactory<Hints::HintView>>(r.GetContainer());
    });
    // Works without the items tracking and without the entities handler: both come through
    // TryResolve and may be null, while the hints system is required.
    Bind<Hints::HintsUpdate>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory(
        [](Resolver& r) {
            return std::make_shared<Hints::HintsUpdate>(r.Resolve<Hints::HintsSystem>(),
                                                        r.TryResolve<Serialization::ItemsTracking>(),
                                                        r.TryResolve<HintEntitysHandler>());
        });
    // The scene puzzles complete hints through this view of the hints update.
    Bind<Puzzles::IHintCompleting>().AsSingle().FromFactory(
        [](Resolver& r) -> std::shared_ptr<Puzzles::IHintCompleting> {
            // The lambda states its return type because it makes the local adapter but has to
            // return a pointer to the interface. The adapter wraps the single hints update bound
            // just above.
            return std::make_shared<HintCompleting>(r.Resolve<Hints::HintsUpdate>());
        });
    engine::Ref<Hints::HintsTable> table = _hintsTable;
    auto hintTemplate = _hintTemplate, rowTemplate = _hintRowTemplate;
    // Without a table only the display is left out. The update and the puzzles' view of it stay
    // bound, so hints can still be completed in a scene that shows none, and the visualization
    // service gets null for the visualizer.
    if (!table) return;
    Bind<Hints::HintsVisualizer>()
        .WithInterfaces<IInitializable, IDisposable>()
        .AsSingle()
        .NonLazy()
        .FromFactory([table, hintTemplate, rowTemplate](Resolver& r) {
            // Both the Interactor and the player are optional for the display, unlike the hints
            // system and the sequence of tasks.
            return std::make_shared<Hints::HintsVisualizer>(
                r.Resolve<CompositeRoot::IRuntimeFactory<Hints::HintView>>(), r.Resolve<Hints::HintsSystem>(),
                r.Resolve<Hints::TasksSequence>(), table, hintTemplate, rowTemplate,
                r.TryResolve<Interaction::Interactor>(), r.TryResolve<Character::Player>());
        });
}

void CharactersInstaller::BindAdsVisualization() {
    // The advertisement may be missing, in which case null is passed; ExitScene is required.
    // EndGameVariants resolves this object, so it exists whether or not advertisements do.
    Bind<MainGame::Ads::AdsVisualizer>().AsSingle().NonLazy().FromFactory([](Resolver& r) {
        return std::make_shared<MainGame::Ads::AdsVisualizer>(r.Resolve<ExitScene>(),
                                                              r.TryResolve<::Ads::Advertisement>());
    });
}

void CharactersInstaller::BindGameStats() {
    // Ties the game's state to the services whose events can change it, and is itself bound last.
    // Being NonLazy, it also brings into being services that are not, such as HidePlayer and
    // RestorePlayer.
    Bind<GameState::GameplaySetter>().WithInterfaces<IDisposable>().AsSingle().NonLazy().FromFactory(
        [](Resolver& r) {
            auto state = r.Resolve<GameState>();
            // Creates RestorePlayer too if it does not exist yet, since HidePlayer is built from
            // it; the resolve two lines below then returns that same single. The order of these
            // locals is thus also an order of creation.
            auto hide = r.Resolve<HidePlayer>();
            auto continuous = r.Resolve<ContinuousControl>();
            auto restore = r.Resolve<RestorePlayer>();
            auto abduction = r.Resolve<PlayerAbduction>();
            auto kill = r.Resolve<KillPlayer>();
            auto endGame = r.Resolve<EndGameVariants>();
            auto pause = r.Resolve<Pause>();
            auto plot = r.Resolve<States::GameProgress::Plot>();
            auto eyes = r.Resolve<AntagonistBrain::AntagonistEyesSensor>();
            auto catchCutscene = r.Resolve<Presentation::CatchCutsceneManager>();
            auto store = r.Resolve<Serialization::GeneralSerializationData>();
            return std::make_shared<GameState::GameplaySetter>(
                std::move(state), std::move(hide), std::move(continuous), std::move(restore),
                std::move(abduction), std::move(kill), std::move(endGame), std::move(pause), std::move(plot),
                std::move(eyes), std::move(catchCutscene), std::move(store));
        });
}

}  // namespace CompositeRoot
