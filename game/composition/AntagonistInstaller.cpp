/*
 * Tells the container how to build the antagonist's services. Parts that already exist on the
 * scene's antagonist are bound as given instances; the others come from factories that resolve
 * what they need by type and take the body, sound sources and surface manager from the bindings
 * object. The stats feed the eyes, the ears and the ticking update, while the state machine feeds
 * the facade, the voice and that same update. The player, the game state, the scene stats data and
 * the attentiveness levels are resolved but not bound here, so other installers have to provide
 * them.
 */
#include "game/composition/AntagonistInstaller.h"

#include <memory>
#include <vector>

#include "engine/di/Lifecycle.h"
#include "game/antagonist/Antagonist.h"
#include "game/antagonist/AntagonistEarsSensor.h"
#include "game/antagonist/AntagonistEyesSensor.h"
#include "game/antagonist/AntagonistSound.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/body/AgentGrab.h"
#include "game/antagonist/body/AntagonistBindings.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/states/CatchState.h"
#include "game/antagonist/states/ChaseState.h"
#include "game/antagonist/states/DisabledState.h"
#include "game/antagonist/states/LinkingState.h"
#include "game/antagonist/states/LookAroundState.h"
#include "game/antagonist/states/MoveToPointState.h"
#include "game/antagonist/states/StunState.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/antagonist/stats/AntagonistStatsUpdate.h"
#include "game/antagonist/stats/SceneAntagonistStats.h"
#include "game/antagonist/teleport/CheckNavmesh.h"
#include "game/antagonist/voice/IPlayerLostPhrase.h"
#include "game/composition/SceneObjects.h"
#include "game/game_state/Chase.h"
#include "game/game_state/GameState.h"
#include "game/game_state/IDialogue.h"
#include "game/game_state/IMessenger.h"
#include "game/game_state/IRadioCall.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/AntagonistEyesData.h"
#include "game/game_state/data/SoundsData.h"
#include "game/game_state/zones/CheckVolume.h"
#include "game/player/CameraMotion.h"
#include "game/player/Player.h"
#include "game/player/gadgets/DropPetard.h"

namespace CompositeRoot {

using engine::Resolver;
using MainGame::AntagonistBrain::States::AntagonistStateMachine;
using MainGame::AntagonistBrain::States::CatchState;
using MainGame::AntagonistBrain::States::ChaseState;
using MainGame::AntagonistBrain::States::DisabledState;
using MainGame::AntagonistBrain::States::LinkingState;
using MainGame::AntagonistBrain::States::LookAroundState;
using MainGame::AntagonistBrain::States::MoveToPointState;
using MainGame::AntagonistBrain::States::StunState;

namespace {

// Every lost-player line of the scene, inactive ones too, in scene order.
std::vector<engine::Ref<MainGame::AntagonistBrain::IPlayerLostPhrase>> LostPhrasesOf(
    const engine::Scene& scene) {
    // The list is taken once, while the voice is being built, so a line added to the scene later
    // is not in it.
    std::vector<engine::Ref<MainGame::AntagonistBrain::IPlayerLostPhrase>> found;
    for (auto* phrase : scene.FindObjectsOfType<MainGame::AntagonistBrain::IPlayerLostPhrase>(true))
        found.emplace_back(phrase);
    return found;
}

}  // namespace

void AntagonistInstaller::InstallBindings() {
    using namespace MainGame;
    using namespace MainGame::AntagonistBrain;
    // The factories capture this pointer by value instead of the installer's `this`, so they do
    // not need the installer to be alive when the container runs them. The bindings object itself
    // has to outlive them.
    AntagonistBindings* bindings = &_bindings;
    Bind<AntagonistBody>().AsSingle().FromInstance(Given(&bindings->Body()));
    Bind<AntagonistEyesSensor>()
        .WithInterfaces<engine::ILateTickable, engine::IDisposable>()
        .AsSingle()
        .NonLazy()
        .FromFactory([bindings](Resolver& r) {
            // Each dependency is resolved in its own statement because C++ leaves the evaluation
            // order of call arguments open; resolving inside the call would let the compiler
            // choose the order in which services are built. The other factories here do the same.
            auto stats = r.Resolve<AntagonistStats>();
            auto player = r.Resolve<Character::Player>();
            auto eyesData = r.Resolve<Data::Characters::AntagonistEyesData>();
            return std::make_shared<AntagonistEyesSensor>(std::move(stats), std::move(player),
                                                          std::move(eyesData), *bindings);
        });
    // Unlike the eyes, the ears register no tick interface; the container holds them for disposal
    // only.
    Bind<AntagonistEarsSensor>().WithInterfaces<engine::IDisposable>().AsSingle().NonLazy().FromFactory(
        [bindings](Resolver& r) {
            auto player = r.Resolve<Character::Player>();
            auto stats = r.Resolve<AntagonistStats>();
            auto volumes = r.Resolve<CheckVolume>();
            return std::make_shared<AntagonistEarsSensor>(std::move(player), bindings->Body(),
                                                          std::move(stats), std::move(volumes));
        });
    Bind<AntagonistBrain::AgentAnimator>().AsSingle().FromInstance(Given(&bindings->Animator()));
    Bind<Body::AgentGrab>().AsSingle().FromInstance(Given(&bindings->Grab()));

    // The states are not bound themselves, only factories that take the state machine as a
    // run-time argument. The machine receives these factories in its constructor and each state is
    // created with the machine, so binding the states directly would make the two sides wait for
    // each other.
    BindFactory<LookAroundState, AntagonistStateMachine&>().FromMethod(&LookAroundState::Create);
    BindFactory<MoveToPointState, AntagonistStateMachine&>().FromMethod(&MoveToPointState::Create);
    BindFactory<ChaseState, AntagonistStateMachine&>().FromMethod(&ChaseState::Create);
    BindFactory<CatchState, AntagonistStateMachine&>().FromMethod(&CatchState::Create);
    BindFactory<DisabledState, AntagonistStateMachine&>().FromMethod(&DisabledState::Create);
    BindFactory<StunState, AntagonistStateMachine&>().FromMethod(&StunState::Create);
    BindFactory<LinkingState, AntagonistStateMachine&>().FromMethod(&LinkingState::Create);
    // The listed types are what the machine is constructed from, so a further state needs both a
    // BindFactory above and an entry in this list, at the place its constructor parameter has.
    Bind<AntagonistStateMachine>()
        .WithInterfaces<engine::IInitializable, engine::ITickable, engine::IDisposable>()
        .AsSingle()
        .NonLazy()
        .FromNew<AntagonistBody&, std::shared_ptr<LookAroundState::Factory>,
                 std::shared_ptr<MoveToPointState::Factory>, std::shared_ptr<ChaseState::Factory>,
                 std::shared_ptr<CatchState::Factory>, std::shared_ptr<DisabledState::Factory>,
                 std::shared_ptr<StunState::Factory>, std::shared_ptr<LinkingState::Factory>>();

    // The facade is not eager: it is built when something first resolves it. The ears, the machine
    // and the voice are eager, so it normally joins objects that already exist.
    Bind<Antagonist>().WithInterfaces<engine::IDisposable>().AsSingle().FromFactory([bindings](Resolver& r) {
        auto ears = r.Resolve<AntagonistEarsSensor>();
        auto machine = r.Resolve<AntagonistStateMachine>();
        auto sound = r.Resolve<AntagonistSound>();
        return std::make_shared<Antagonist>(Given(bindings), std::move(ears), std::move(machine),
                                            std::move(sound));
    });

    // The subtitles, the radio, the dialogues and the camera are optional: without them no subtitle is
    // shown and nothing counts as running. A project without sounds data gives the antagonist steps only.
    Bind<AntagonistSound>().WithInterfaces<engine::IDisposable>().AsSingle().NonLazy().FromFactory(
        [bindings](Resolver& r) -> std::shared_ptr<AntagonistSound> {
            // Without sounds data the factory returns before it asks for anything else, so Chase,
            // CheckNavmesh and CheckVolume are not required by the voice on that path.
            auto soundsData = r.TryResolve<Data::Sounds::SoundsData>();
            if (!soundsData)
                return std::make_shared<AntagonistSound>(&bindings->StepSource(), bindings->SurfaceManager(),
                                                         &bindings->Body());
            // The voice depends on the state machine, so the machine must not take the voice in
            // its constructor; the facade above is where the two meet.
            auto machine = r.Resolve<AntagonistStateMachine>();
            auto gameState = r.Resolve<GameState>();
            auto chase = r.Resolve<Chase>();
            auto checkNavmesh = r.Resolve<CheckNavmesh>();
            // TryResolve yields null for a service that is not bound, and the four optional
            // pointers are passed on as they are. The services fetched with Resolve are required.
            auto messenger = r.TryResolve<UI::IMessenger>();
            auto cameraMotion = r.TryResolve<Character::CameraMotion>();
            auto radio = r.TryResolve<Presentation::IRadioCall>();
            auto dialogue = r.TryResolve<Presentation::IDialogue>();
            auto player = r.Resolve<Character::Player>();
            auto checkVolume = r.Resolve<CheckVolume>();
            return std::make_shared<AntagonistSound>(
                std::move(soundsData), &bindings->VoiceSource(), &bindings->StepSource(), bindings->Body(),
                std::move(machine), std::move(gameState), bindings->SurfaceManager(), std::move(chase),
                std::move(checkNavmesh), std::move(messenger), std::move(cameraMotion), std::move(radio),
                std::move(dialogue), std::move(player), std::move(checkVolume),
                LostPhrasesOf(bindings->gameObject().scene()));
        });
    // Both inputs are bound by BootstrapInstaller. This binding is not eager, but the eager
    // AntagonistStats below resolves it, so it is built with the container's eager services all
    // the same.
    Bind<SceneAntagonistStats>().AsSingle().FromFactory([](Resolver& r) {
        auto data = r.Resolve<SceneStatsData>();
        auto transfer = r.Resolve<Scenes::SceneTransfer>();
        return std::make_shared<SceneAntagonistStats>(std::move(data), std::move(transfer));
    });
    // The eyes and ears above already resolve these stats although they are bound only here; the
    // order of the bindings does not matter as long as no factory runs before this method has
    // finished.
    Bind<AntagonistStats>().AsSingle().NonLazy().FromFactory([](Resolver& r) {
        auto gameState = r.Resolve<GameState>();
        auto eyesData = r.Resolve<Data::Characters::AntagonistEyesData>();
        auto scene = r.Resolve<SceneAntagonistStats>();
        return std::make_shared<AntagonistStats>(std::move(gameState), std::move(eyesData), std::move(scene));
    });
    // The stats object registers no tick interface; this separate object is the one that ticks and
    // works on it.
    Bind<AntagonistStats::Update>()
        .WithInterfaces<engine::ITickable, engine::IDisposable>()
        .AsSingle()
        .NonLazy()
        .FromFactory([](Resolver& r) {
            auto stats = r.Resolve<AntagonistStats>();
            // The levels come from AttentivenessInstaller. As this binding is eager they are
            // needed as soon as the container builds its eager services, which is why that
            // installer has to come first.
            auto states = r.Resolve<AttentivenessStates>();
            auto machine = r.Resolve<AntagonistStateMachine>();
            auto petard = r.Resolve<Character::DropPetard>();
            return std::make_shared<AntagonistStats::Update>(std::move(stats), std::move(states),
                                                             std::move(machine), std::move(petard));
        });
}

}  // namespace CompositeRoot
