/*
 * Drives the antagonist's state machine by direct moves and ticks and checks what it does to the
 * states, the body and its listeners. Most transition tests fill the machine's factories with
 * probes that write their calls to a journal, while the catch, disabled and navmesh tests use the
 * real states over a small physics scene. A rig owns the player, the antagonist, the stats and the
 * machine, and each test builds its own. The usual order is to choose the factories, make the
 * machine, call Initialize, which enters the disabled state, and then move or tick. The last test
 * has the container build the machine and its states instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AntagonistTestWorld.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/antagonist/AntagonistContent.h"
#include "game/antagonist/AntagonistEarsSensor.h"
#include "game/antagonist/AntagonistEyesSensor.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/patrol/Patrol.h"
#include "game/antagonist/states/AntagonistState.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/states/CatchState.h"
#include "game/antagonist/states/ChaseState.h"
#include "game/antagonist/states/DisabledState.h"
#include "game/antagonist/states/LinkingState.h"
#include "game/antagonist/states/LookAroundState.h"
#include "game/antagonist/states/MoveToPointState.h"
#include "game/antagonist/states/StateHandlers.h"
#include "game/antagonist/states/StunState.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/antagonist/stats/SceneAntagonistStats.h"
#include "game/antagonist/stats/SceneStatsData.h"
#include "game/antagonist/teleport/CheckNavmesh.h"
#include "game/game_state/GameSettings.h"
#include "game/game_state/GameState.h"
#include "game/game_state/GameStateContent.h"
#include "game/game_state/HidePlayer.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/AntagonistEyesData.h"
#include "game/game_state/data/DifficultyData.h"
#include "game/game_state/data/ScenesData.h"
#include "game/interaction/InteractionContent.h"
#include "game/player/CameraShake.h"
#include "game/player/CharacterClimbing.h"
#include "game/player/InputSystem.h"
#include "game/player/MovementContent.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "game/player/PlayerBindings.h"
#include "game/player/PlayerBody.h"
#include "support/TempFolder.h"

// A named namespace: the other files of this test program share the unity build's anonymous one.
namespace machine_test {

using MainGame::AntagonistBrain::AgentAnimator;
using MainGame::AntagonistBrain::AntagonistBody;
using MainGame::AntagonistBrain::CheckNavmesh;
using MainGame::AntagonistBrain::States::AntagonistState;
using MainGame::AntagonistBrain::States::AntagonistStateMachine;
using MainGame::AntagonistBrain::States::CatchState;
using MainGame::AntagonistBrain::States::ChaseState;
using MainGame::AntagonistBrain::States::DisabledState;
using MainGame::AntagonistBrain::States::EnemyState;
using MainGame::AntagonistBrain::States::EnemyStunType;
using MainGame::AntagonistBrain::States::IAntagonistState;
using MainGame::AntagonistBrain::States::IEnterAntagonistState;
using MainGame::AntagonistBrain::States::LinkingState;
using MainGame::AntagonistBrain::States::LookAroundState;
using MainGame::AntagonistBrain::States::MoveToPointState;
using MainGame::AntagonistBrain::States::StateHandlers;
using MainGame::AntagonistBrain::States::StunState;
using Machine = AntagonistStateMachine;
using engine::Vector3;

// A stand-in for any of the seven states: it writes what the machine does with it to a journal and notes
// whether the body was switched on when it was made and when it was entered. `onInit` runs inside Init,
// before the "entered" line, so a state whose Init moves on still touches itself afterwards.
class ProbeState final : public IAntagonistState,
                         public IEnterAntagonistState<>,
                         public IEnterAntagonistState<EnemyStunType> {
public:
    // Runs inside the machine's factory call, before Init. `enabledWhenMade` is therefore the
    // body's state at creation, and together with `enabledAtInit` it shows on which side of the
    // switch-on each call falls.
    ProbeState(std::string name, std::vector<std::string>& journal, Machine& machine,
               const AntagonistBody& body)
        : name(std::move(name)),
          handlers(machine),
          _journal(journal),
          _body(body),
          enabledWhenMade(body.Enabled()) {}

    // The two journal lines bracket `onInit`. When `onInit` moves the machine on, the lines of the
    // inner transition land between them, and the last line touches this object after it has been
    // disposed.
    void Init() override {
        enabledAtInit = _body.Enabled();
        _journal.push_back("init " + name);
        if (onInit) onInit();
        _journal.push_back("entered " + name);
    }
    // The entry with an argument keeps it and then shares the plain Init, so both ways in leave
    // the same journal lines. `stunType` stays empty after an entry without one.
    void Init(EnemyStunType type) override {
        stunType = type;
        Init();
    }
    void Update() override { _journal.push_back("update " + name); }
    // Releases the handlers as a real state does, so an event that is raised later no longer
    // reaches this probe.
    void Dispose() override {
        ++disposals;
        _journal.push_back("dispose " + name);
        handlers.Dispose();
    }
    // Lets an event handler leave a line of its own, as in "poked LookAroundState".
    void Note(const std::string& line) { _journal.push_back(line + " " + name); }

    const std::string name;
    StateHandlers handlers;
    std::function<void()> onInit;
    std::optional<EnemyStunType> stunType;
    int disposals = 0;

private:
    // References to the rig's own journal and body: a probe must be gone before the rig's members
    // are.
    std::vector<std::string>& _journal;
    const AntagonistBody& _body;

public:
    const bool enabledWhenMade;
    bool enabledAtInit = false;
};

// A moving state that counts the ticks its catch check passed on, standing in for the look-around state.
class WatchState final : public AntagonistState {
public:
    // The machine finds a state's factory and its enum value through this name. With the
    // look-around key, MoveToState<WatchState> uses the look-around factory and the machine
    // reports LookAround.
    static constexpr std::string_view Name = Machine::LookAroundStateHash;
    // The base's members carry their types' names: the types are written in full here.
    WatchState(Machine& machine, MainGame::AntagonistBrain::AntagonistBody& body,
               std::shared_ptr<MainGame::Character::Player> player,
               std::shared_ptr<MainGame::AntagonistBrain::AntagonistStats> stats,
               std::shared_ptr<MainGame::HidePlayer> hidePlayer,
               std::shared_ptr<MainGame::AntagonistBrain::CheckNavmesh> checkNavmesh)
        : AntagonistState(machine, body, std::move(player), std::move(stats), nullptr, std::move(hidePlayer),
                          std::move(checkNavmesh)) {}
    using AntagonistState::CanMoveToPlayer;
    // Outside the state, which a catch frees.
    int* updates = nullptr;

protected:
    // The base class runs its catch check first and calls this only when nothing was caught. The
    // pointer stays null in tests that do not count.
    void OnUpdate() override {
        if (updates) ++*updates;
    }
};

// Moves the player's body by a still stick every physics step, as the input does: that is what lets it fall
// and land.
class StandingDriver final : public engine::Behaviour {
public:
    // Set only after the component has been added, hence the null check in FixedUpdate.
    MainGame::Character::PlayerBody* body = nullptr;

protected:
    void FixedUpdate() override {
        if (body) body->Move(0, 0);
    }
};

// The antagonist's parts over the content of tests/game/antagonist/content/machine, stepped at the physics
// step: a floor 40 wide with a baked mesh, a game state in "Farm" (Low sees, Ghost does not), the stats, a
// real player (with a kinematic body, so the catch area sees it) and the antagonist's template at the
// origin: its catch area a trigger box 6 wide and 4 high, its catch rays from 1.4 (ray 1) and 0.5 (ray 2)
// against "Default".
class MachineRig : public antagonist_test::World {
public:
    // Equal to the physics step, so one stepped frame stands for one physics step and 50 frames
    // make a second.
    static constexpr double kFrame = 0.02;

    // The order matters: the mesh is baked from the floor, so the floor comes first, and the stats
    // and the player build on the game made before them. The navmesh check is created but not
    // started, so the player does not count as on the mesh until a test calls its Initialize.
    MachineRig() {
        using namespace MainGame;
        antagonist_test::RegisterContent("machine", true);
        MakeGame(scenes, Difficulty::Low);

        // Centred at -0.5 and 1 high, so the top of the floor lies at y = 0, the height used for
        // the feet below.
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        engine::NavMesh::Bake(scenes.ActiveScene());

        MakeStats(state, transfer);
        MakePlayer(scenes.ActiveScene(), [this](engine::GameObject& playerObject) {
            climbing = playerObject.GetComponent<Character::CharacterClimbing>();
            scenes.ActiveScene().CreateGameObject("Driver").AddComponent<StandingDriver>().body = playerBody;
        });

        engine::GameObject& antagonist =
            engine::Content::Instantiate(*engine::Content::LoadTemplate("Antagonist"));
        body = antagonist.GetComponent<AntagonistBody>();
        animator = antagonist.GetComponent<AgentAnimator>();
        hidePlayer = std::make_shared<HidePlayer>();
        checkNavmesh = std::make_shared<CheckNavmesh>(player);
        // Starts the player out of reach, so that a test is not caught before it has set its
        // scene.
        PlacePlayer(Outside);
    }
    // The machine goes first because it is declared before `journal` and would otherwise be
    // destroyed after it, leaving a probe that is still held with a dead journal. The content
    // cache and the physics settings are shared by the whole program, so they are put back for the
    // next test.
    ~MachineRig() {
        machine.reset();
        checkNavmesh->Dispose();
        player->Dispose();
        engine::Content::ClearCache();
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
    }
    MachineRig(const MachineRig&) = delete;
    MachineRig& operator=(const MachineRig&) = delete;

    // The catch area is 6 wide around the origin and so ends at x = 3: 2 is inside it and 10 well
    // outside.
    static constexpr Vector3 Inside{2, 0, 0};  // in the catch area
    static constexpr Vector3 Outside{10, 0, 0};

    // Puts the feet there and lets the body settle.
    void PlacePlayer(const Vector3& feet) {
        // Ten steps are 0.2 seconds, in which the driver's still moves let the body land and the
        // physics notice the player in or out of the catch area.
        player->SetPosition(feet);
        Step(10);
    }
    // The object is off while it gets its collider and size, so that when it is switched on the
    // box already has its final shape and place.
    void Box(const std::string& name, const Vector3& center, const Vector3& size) {
        engine::GameObject& object = scenes.ActiveScene().CreateGameObject(name);
        object.transform().SetPosition(center);
        object.SetActive(false);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        object.SetActive(true);
    }
    // Steps the application only. A machine from MakeMachine is not part of it, so tests call Tick
    // themselves and decide exactly when a state updates.
    void Step(int frames = 1) { app.StepFrames(frames, kFrame); }
    // On a ladder facing +X, where it stands.
    void Climb() {
        climbing->StartClimb(MainGame::Character::ClimbingData(nullptr, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    }

    // The seven real states over this rig's parts (no eyes, ears or patrol: the catch check needs none).
    Machine::Factories RealStates() {
        // Positional: the order must follow the members of Factories, look-around, move-to-point,
        // chase, catch, disabled, stun, linking. The catch and disabled states get no machine,
        // since they never move on by themselves.
        return {
            [this](Machine& m) {
                return std::make_shared<LookAroundState>(m, *body, player, stats, nullptr, *animator,
                                                         hidePlayer, checkNavmesh, nullptr, nullptr);
            },
            [this](Machine& m) {
                return std::make_shared<MoveToPointState>(m, *body, player, stats, nullptr, *animator,
                                                          hidePlayer, checkNavmesh, nullptr);
            },
            [this](Machine& m) {
                return std::make_shared<ChaseState>(m, *body, player, stats, nullptr, *animator, hidePlayer,
                                                    checkNavmesh);
            },
            [this](Machine&) { return std::make_shared<CatchState>(*body); },
            [this](Machine&) { return std::make_shared<DisabledState>(*body, *animator); },
            [this](Machine& m) { return std::make_shared<StunState>(m, *body, stats, *animator, nullptr); },
            [this](Machine& m) { return std::make_shared<LinkingState>(m, *body, nullptr, stats, player); },
        };
    }
    // A probe under every key, named after its key; `configure` sees each probe as it is made.
    Machine::Factories Probes() {
        // Gives each slot a factory that knows its own key. The rig records a weak pointer only,
        // so a test can see when the machine lets a state go. `configure` runs before the state is
        // returned and therefore before its Init, in time to set `onInit` or add handlers.
        auto probe = [this](std::string_view key) {
            return [this, key](Machine& m) {
                auto state = std::make_shared<ProbeState>(std::string(key), journal, m, *body);
                made.push_back(state);
                if (configure) configure(*state);
                return state;
            };
        };
        return {probe(Machine::LookAroundStateHash), probe(Machine::MoveToPointStateHash),
                probe(Machine::ChaseStateHash),      probe(Machine::CatchStateHash),
                probe(Machine::DisabledStateHash),   probe(Machine::StunStateHash),
                probe(Machine::LinkingStateHash)};
    }
    Machine& MakeMachine(Machine::Factories factories) {
        // Subscribed before Initialize, so `notified` also holds the first move into Disabled.
        // Each entry is the type read at the time of the notification, not the type that the
        // transition asked for.
        machine = std::make_unique<Machine>(*body, std::move(factories));
        machine->OnStateChanged.Subscribe([this] { notified.push_back(machine->CurrentStateType()); });
        return *machine;
    }
    // Needs an initialised machine made from Probes(): before Initialize there is no state to
    // dereference, and a real state makes the cast throw std::bad_cast.
    [[nodiscard]] ProbeState& Current() const { return dynamic_cast<ProbeState&>(*machine->CurrentState()); }

    MainGame::Character::CharacterClimbing* climbing = nullptr;

    AntagonistBody* body = nullptr;
    AgentAnimator* animator = nullptr;
    std::shared_ptr<MainGame::HidePlayer> hidePlayer;
    std::shared_ptr<CheckNavmesh> checkNavmesh;

    std::unique_ptr<Machine> machine;
    std::vector<EnemyState> notified;
    std::vector<std::string> journal;
    // Weak on purpose: strong pointers here would keep old states alive and make the checks with
    // expired() meaningless.
    std::vector<std::weak_ptr<ProbeState>> made;
    std::function<void(ProbeState&)> configure;
};

// ---- Transitions.

TEST(StateMachineTest, StartsDisabledWithoutSwitchingTheBodyOn) {
    MachineRig rig;
    Machine& machine = rig.MakeMachine(rig.Probes());
    // Before Initialize there is no state, yet the type already reads LookAround. The type alone
    // therefore does not tell whether the machine has started.
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_EQ(machine.CurrentStateType(), EnemyState::LookAround);

    machine.Initialize();

    EXPECT_EQ(machine.CurrentStateType(), EnemyState::Disabled);
    EXPECT_EQ(rig.Current().name, "DisabledState");
    EXPECT_FALSE(rig.Current().enabledAtInit) << "the first move, from the initial LookAround, is no leave";
    EXPECT_FALSE(rig.body->Enabled());
    EXPECT_THAT(rig.notified, testing::ElementsAre(EnemyState::Disabled));
}

// Runs through the six states other than Disabled, with the stun entered both with and without its
// argument. Each case gets a new rig, because only the first move away from Disabled switches the
// body on.
TEST(StateMachineTest, LeavingDisabledSwitchesTheBodyOnBeforeTheNewStateIsEntered) {
    struct Case {
        const char* key;
        std::function<void(Machine&)> move;
        EnemyState type;
    };
    const std::vector<Case> cases = {
        {"LookAroundState", [](Machine& m) { m.MoveToState<LookAroundState>(); }, EnemyState::LookAround},
        {"MoveToPointState", [](Machine& m) { m.MoveToState<MoveToPointState>(); }, EnemyState::MoveToPoint},
        {"ChaseState", [](Machine& m) { m.MoveToState<ChaseState>(); }, EnemyState::Chase},
        {"CatchState", [](Machine& m) { m.MoveToState<CatchState>(); }, EnemyState::CatchPlayer},
        {"StunState", [](Machine& m) { m.MoveToState<StunState>(EnemyStunType::SleepingSpray); },
         EnemyState::Stun},
        {"StunState", [](Machine& m) { m.MoveToState<StunState>(); }, EnemyState::Stun},
        {"LinkingState", [](Machine& m) { m.MoveToState<LinkingState>(); }, EnemyState::Linking},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        MachineRig rig;
        Machine& machine = rig.MakeMachine(rig.Probes());
        machine.Initialize();

        c.move(machine);

        EXPECT_EQ(machine.CurrentStateType(), c.type);
        ProbeState& entered = rig.Current();
        EXPECT_EQ(entered.name, c.key);
        // This pair pins the order inside a transition: the factory runs, then the body is
        // switched on, then Init. A state must therefore not expect a working body in its
        // constructor, but may use it in Init.
        EXPECT_FALSE(entered.enabledWhenMade) << "made before the body is switched on";
        EXPECT_TRUE(entered.enabledAtInit);
        EXPECT_THAT(rig.notified, testing::ElementsAre(EnemyState::Disabled, c.type));
    }
}

// The switch-on depends on where the machine goes as well as on where it comes from: Disabled to
// Disabled must leave the body off.
TEST(StateMachineTest, ReenteringDisabledKeepsTheBodyOff) {
    MachineRig rig;
    Machine& machine = rig.MakeMachine(rig.Probes());
    machine.Initialize();
    machine.MoveToState<DisabledState>();
    EXPECT_FALSE(rig.Current().enabledAtInit);
    EXPECT_FALSE(rig.body->Enabled());
}

TEST(StateMachineTest, EveryTransitionMakesAFreshStateAndLetsTheOldOneGo) {
    MachineRig rig;
    Machine& machine = rig.MakeMachine(rig.Probes());
    machine.Initialize();
    machine.MoveToState<LookAroundState>();
    // Taken before the second move, while the first look-around state is still the last one made.
    const std::weak_ptr<ProbeState> first = rig.made.back();
    rig.journal.clear();

    machine.MoveToState<LookAroundState>();

    // One Disabled and two look-around states.
    ASSERT_EQ(rig.made.size(), 3u);
    EXPECT_TRUE(first.expired()) << "nothing is pooled or kept";
    EXPECT_EQ(rig.Current().disposals, 0);
    // The old state is disposed before the new one is entered, so the two never hold their
    // handlers at the same time, even when both are of the same class.
    EXPECT_THAT(rig.journal, testing::ElementsAre("dispose LookAroundState", "init LookAroundState",
                                                  "entered LookAroundState"));
    // Moving to the state the machine is already in is a full transition and notifies again.
    EXPECT_THAT(rig.notified,
                testing::ElementsAre(EnemyState::Disabled, EnemyState::LookAround, EnemyState::LookAround));

    rig.journal.clear();
    machine.Tick();
    EXPECT_THAT(rig.journal, testing::ElementsAre("update LookAroundState"));
}

TEST(StateMachineTest, AStateWhoseInitMovesOnIsKeptUntilTheOuterTransitionEnds) {
    MachineRig rig;
    // The lambda reads `rig.machine` only when a chase probe is entered, so it can be set up
    // before the machine exists.
    rig.configure = [&rig](ProbeState& probe) {
        if (probe.name == "ChaseState")
            probe.onInit = [&rig] { rig.machine->MoveToState<LookAroundState>(); };
    };
    Machine& machine = rig.MakeMachine(rig.Probes());
    machine.Initialize();
    rig.journal.clear();

    // Two transitions run nested here. The outer one enters the chase, whose Init starts the inner
    // one. That disposes the chase, enters look-around and notifies, and only then does the outer
    // call finish and notify too. Both notifications therefore read LookAround, and Chase is never
    // reported.
    machine.MoveToState<ChaseState>();

    // The chase's own Init goes on after the inner transition (its "entered" line), so it was still alive.
    EXPECT_THAT(rig.journal, testing::ElementsAre("dispose DisabledState", "init ChaseState",
                                                  "dispose ChaseState", "init LookAroundState",
                                                  "entered LookAroundState", "entered ChaseState"));
    EXPECT_THAT(rig.notified,
                testing::ElementsAre(EnemyState::Disabled, EnemyState::LookAround, EnemyState::LookAround))
        << "one notification per transition, each reading the state at that time";
    EXPECT_EQ(rig.Current().name, "LookAroundState");
    // Disabled, chase and look-around, in that order, so index 1 is the chase probe.
    ASSERT_EQ(rig.made.size(), 3u);
    EXPECT_TRUE(rig.made[1].expired()) << "released once the outer transition returned";

    rig.journal.clear();
    machine.Tick();
    EXPECT_THAT(rig.journal, testing::ElementsAre("update LookAroundState"));
}

TEST(StateMachineTest, ADisposedStateStillInADispatchDoesNothing) {
    MachineRig rig;
    // Stands in for a game event that both the test and a state listen to.
    engine::Event<> poke;
    // An earlier listener of the same event moves the machine on; the look-around state's handler, in the
    // dispatch's snapshot, then finds its state disposed (and already freed).
    poke.Subscribe([&rig] { rig.machine->MoveToState<MoveToPointState>(); });
    // The test's listener was subscribed first, so it runs before the probe's. Only the
    // look-around probe listens; the move-to-point probe that replaces it adds nothing.
    rig.configure = [&poke](ProbeState& probe) {
        if (probe.name == "LookAroundState") probe.handlers.Add(poke, [&probe] { probe.Note("poked"); });
    };
    Machine& machine = rig.MakeMachine(rig.Probes());
    machine.Initialize();
    machine.MoveToState<LookAroundState>();
    rig.journal.clear();

    poke.Invoke();

    // No "poked" line: a handler already picked up by the running dispatch is skipped once its
    // state has been disposed. Without that, it would run on a probe that no longer exists.
    EXPECT_THAT(rig.journal, testing::ElementsAre("dispose LookAroundState", "init MoveToPointState",
                                                  "entered MoveToPointState"));
    EXPECT_EQ(poke.Count(), 1u) << "the disposed state's handler is gone";
}

TEST(StateMachineTest, AHandlerWhoseOwnTransitionDisposesItsStateRunsToItsEnd) {
    MachineRig rig;
    engine::Event<int> poke;
    rig.configure = [&rig, &poke](ProbeState& probe) {
        if (probe.name != "LookAroundState") return;
        // The handler captures the probe by reference and uses it after the move that disposes it.
        // That works only because the state is kept alive until its own handler has returned.
        probe.handlers.Add(poke, [&rig, &probe](int times) {
            rig.machine->MoveToState<MoveToPointState>();
            probe.Note("handled " + std::to_string(times));  // after its own disposal
        });
    };
    Machine& machine = rig.MakeMachine(rig.Probes());
    machine.Initialize();
    machine.MoveToState<LookAroundState>();
    const std::weak_ptr<ProbeState> lookAround = rig.made.back();
    rig.journal.clear();

    poke.Invoke(1);

    // The handler's line comes last, after the new state has been fully entered, since the
    // transition runs to its end inside the handler.
    EXPECT_THAT(rig.journal, testing::ElementsAre("dispose LookAroundState", "init MoveToPointState",
                                                  "entered MoveToPointState", "handled 1 LookAroundState"));
    EXPECT_TRUE(lookAround.expired()) << "released when the handler returned";
    poke.Invoke(2);
    EXPECT_EQ(rig.Current().name, "MoveToPointState");
}

// The seven names map one to one to the enum. The rejected names differ in the case of one letter,
// a trailing space or a missing ending, or are the base class's name or empty, so neither trimming
// nor partial matching may creep in.
TEST(StateMachineTest, GetEnumStateMatchesTheClassNamesExactly) {
    const std::vector<std::pair<std::string_view, EnemyState>> names = {
        {"LookAroundState", EnemyState::LookAround},   {"ChaseState", EnemyState::Chase},
        {"MoveToPointState", EnemyState::MoveToPoint}, {"CatchState", EnemyState::CatchPlayer},
        {"DisabledState", EnemyState::Disabled},       {"StunState", EnemyState::Stun},
        {"LinkingState", EnemyState::Linking},
    };
    for (const auto& [name, type] : names) EXPECT_EQ(Machine::GetEnumState(name), type) << name;
    for (std::string_view name :
         {"lookAroundState", "LookAroundState ", "LookAround", "AntagonistState", ""}) {
        EXPECT_THROW((void)Machine::GetEnumState(name), engine::NotImplementedException)
            << '"' << name << '"';
    }
}

TEST(StateMachineTest, AStateWithoutFactoryFailsAndTheDisposedStateNeverRunsAgain) {
    MachineRig rig;
    Machine::Factories factories = rig.Probes();
    // An empty factory is found only when the chase is asked for; making and initialising the
    // machine still succeed.
    factories.chase = nullptr;
    Machine& machine = rig.MakeMachine(std::move(factories));
    machine.Initialize();
    rig.journal.clear();

    try {
        machine.MoveToState<ChaseState>();
        // Reached only if the move did not throw, so the test cannot pass by skipping the catch
        // block.
        ADD_FAILURE() << "no factory, no chase";
    } catch (const engine::KeyNotFoundException& error) {
        EXPECT_STREQ(error.what(), "The given key 'ChaseState' was not present in the dictionary.");
    }
    // The move disposed the old state before it looked for the factory. The machine still reports
    // Disabled, but Tick must not update the state that was already disposed.
    machine.Tick();
    EXPECT_THAT(rig.journal, testing::ElementsAre("dispose DisabledState"));
    EXPECT_EQ(machine.CurrentStateType(), EnemyState::Disabled);

    // The failed move does not end the machine. Because the type still reads Disabled, this move
    // counts as leaving it and switches the body on.
    machine.MoveToState<LookAroundState>();
    EXPECT_EQ(rig.Current().name, "LookAroundState");
    EXPECT_TRUE(rig.body->Enabled()) << "still leaving Disabled";
}

TEST(StateMachineTest, DisposeEndsTheCurrentStateOnceAndEveryLaterMove) {
    MachineRig rig;
    Machine& machine = rig.MakeMachine(rig.Probes());
    machine.Initialize();
    machine.MoveToState<LookAroundState>();
    rig.journal.clear();
    // The number of states made so far, to show that moves after Dispose do not even call a
    // factory.
    const std::size_t made = rig.made.size();

    // The second Dispose must not dispose the state again, and the moves, Initialize and Tick that
    // follow must do nothing and must not throw. The type stays at the last state entered, and the
    // two notifications are those from before the Dispose.
    machine.Dispose();
    machine.Dispose();
    machine.MoveToState<ChaseState>();
    machine.MoveToState<StunState>(EnemyStunType::Brick);
    machine.Initialize();
    machine.Tick();

    EXPECT_THAT(rig.journal, testing::ElementsAre("dispose LookAroundState"));
    EXPECT_EQ(rig.made.size(), made);
    EXPECT_EQ(machine.CurrentStateType(), EnemyState::LookAround);
    EXPECT_EQ(rig.notified.size(), 2u);
}

// Uses the real stun state, so this covers the whole way from MoveToState through Init to what
// StunType returns.
TEST(StateMachineTest, TheStunsArgumentReachesItsInit) {
    MachineRig rig;
    Machine& machine = rig.MakeMachine(rig.RealStates());
    machine.Initialize();
    machine.MoveToState<StunState>(EnemyStunType::StickyTrap);
    EXPECT_EQ(dynamic_cast<StunState&>(*machine.CurrentState()).StunType(), EnemyStunType::StickyTrap);
}

// ---- The catch check.

TEST(StateMachineTest, TheCatchCheckRunsOnEveryTickOfAMovingState) {
    enum class Wall { None, High, Low };
    struct Case {
        const char* name;
        bool hidden;
        Vector3 feet;
        bool ghost;
        bool climbing;
        Wall wall;
        bool caught;
    };
    const Vector3 inside = MachineRig::Inside;
    // The hidden, outside and Ghost refusals are each tried with a climbing player. Climbing needs
    // neither ground nor a free ray, so in those rows the refusal can come only from the condition
    // named.
    const std::vector<Case> cases = {
        {"a free line to a grounded player", false, inside, false, false, Wall::None, true},
        {"a hidden player", true, inside, false, false, Wall::None, false},
        {"a hidden climbing player", true, inside, false, true, Wall::None, false},
        {"a player outside the catch area", false, MachineRig::Outside, false, true, Wall::None, false},
        {"on Ghost, never", false, inside, true, true, Wall::None, false},
        {"a climbing player behind a wall, without rays", false, inside, false, true, Wall::High, true},
        {"ray 1 blocked (ray 2 free, not asked for)", false, inside, false, false, Wall::High, false},
        {"only ray 2 blocked", false, inside, false, false, Wall::Low, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MachineRig rig;
        // Between the chest (1.4) and the catch point (1.6, 2 away): the high wall stops ray 1 and lets ray
        // 2 pass below; the low wall, near the antagonist, stops ray 2 only.
        if (c.wall == Wall::High) rig.Box("High wall", {1, 2, 0}, {0.2f, 1.4f, 2});
        // Ray 2 climbs from 0.5 to 1.6 over 2 units and is at about 0.67 where it meets this wall,
        // just under its top at 0.7. Ray 1 is already above 1.4 there and passes over it.
        if (c.wall == Wall::Low) rig.Box("Low wall", {0.3f, 0.35f, 0}, {0.1f, 0.7f, 2});
        // Placed after the wall is up and then settled for ten steps, because the rays are only
        // tried for a player on the ground.
        rig.PlacePlayer(c.feet);
        if (c.ghost) rig.NewGame(MainGame::Difficulty::Ghost);
        if (c.hidden) rig.hidePlayer->ShelterEnter();
        // Done last, with no step between it and the tick, so the player is still climbing where
        // it was placed when the check runs.
        if (c.climbing) rig.Climb();
        Machine::Factories factories = rig.RealStates();
        int updates = 0;
        // Swaps only the look-around slot and keeps the real catch state, so a catch goes through
        // the normal transition. The counter lives in the test because a catch frees the state
        // before it could be read.
        factories.lookAround = [&rig, &updates](Machine& m) {
            auto state = std::make_shared<WatchState>(m, *rig.body, rig.player, rig.stats, rig.hidePlayer,
                                                      rig.checkNavmesh);
            state->updates = &updates;
            return state;
        };
        Machine& machine = rig.MakeMachine(std::move(factories));
        machine.Initialize();
        machine.MoveToState<WatchState>();
        // Guards the setup: a player that failed to climb or to land would give "not caught" for
        // the wrong reason.
        ASSERT_EQ(rig.player->IsClimbing(), c.climbing);
        if (!c.climbing) {
            ASSERT_TRUE(rig.player->IsGrounded());
        }

        machine.Tick();

        EXPECT_EQ(machine.CurrentStateType(), c.caught ? EnemyState::CatchPlayer : EnemyState::LookAround);
        EXPECT_EQ(updates, c.caught ? 0 : 1) << "OnUpdate runs on the ticks that do not catch";
    }
}

TEST(StateMachineTest, AnAirbornePlayerIsNotCaughtByTheRays) {
    MachineRig rig;
    Machine& machine = rig.MakeMachine(rig.RealStates());
    machine.Initialize();
    machine.MoveToState<LookAroundState>();
    // Over the spot where a grounded player is caught, but 2 units up. Three steps are 0.06
    // seconds, too short to reach the floor.
    rig.player->SetPosition({2, 2, 0});
    rig.Step(3);
    ASSERT_FALSE(rig.player->IsGrounded());

    machine.Tick();
    EXPECT_EQ(machine.CurrentStateType(), EnemyState::LookAround);

    // 60 steps are 1.2 seconds, enough to land. The same machine in the same state then catches,
    // so being in the air was the only thing in the way.
    rig.Step(60);
    ASSERT_TRUE(rig.player->IsGrounded());
    machine.Tick();
    EXPECT_EQ(machine.CurrentStateType(), EnemyState::CatchPlayer);
}

TEST(StateMachineTest, AClimbingPlayerIsCaughtFromEachMovingStateOnly) {
    struct Case {
        const char* name;
        std::function<void(Machine&)> move;
        bool caught;
    };
    const std::vector<Case> cases = {
        {"look-around", [](Machine& m) { m.MoveToState<LookAroundState>(); }, true},
        {"move-to-point", [](Machine& m) { m.MoveToState<MoveToPointState>(); }, true},
        {"chase", [](Machine& m) { m.MoveToState<ChaseState>(); }, true},
        {"stun", [](Machine& m) { m.MoveToState<StunState>(EnemyStunType::Brick); }, false},
        {"linking", [](Machine& m) { m.MoveToState<LinkingState>(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MachineRig rig;
        // This wall spans y from 1.3 to 2.7, and ray 1 passes x = 1 at a height of 1.5, so a
        // player on the ground here would not be caught. A catch in this test therefore comes from
        // the climbing alone.
        rig.Box("High wall", {1, 2, 0}, {0.2f, 1.4f, 2});
        rig.PlacePlayer(MachineRig::Inside);
        rig.Climb();
        Machine& machine = rig.MakeMachine(rig.RealStates());
        machine.Initialize();
        c.move(machine);
        // The expected state of the cases that are not caught, read before the tick because it
        // differs from case to case.
        const EnemyState before = machine.CurrentStateType();
        // Drops what the setup wrote, so a ray message found below can come only from this one
        // tick.
        rig.log.Clear();

        machine.Tick();

        EXPECT_EQ(machine.CurrentStateType(), c.caught ? EnemyState::CatchPlayer : before);
        EXPECT_FALSE(rig.log.Contains("isHitted1")) << "no ray is cast for a climbing player";
    }
}

// ---- The disabled and the catch state.

TEST(StateMachineTest, DisabledStopsAndHidesTheAntagonistAndFreezesItsAnimator) {
    MachineRig rig;
    Machine& machine = rig.MakeMachine(rig.RealStates());
    const engine::NavAgent& agent = *rig.body->Agent();
    const engine::Animator& animator = *rig.body->gameObject().GetComponent<engine::Animator>();
    // The message, the body going off and the frozen animator all come from entering the state, so
    // Initialize alone is enough to see them.
    machine.Initialize();
    EXPECT_TRUE(rig.log.Contains("Antagonist Disabled"));
    EXPECT_FALSE(rig.body->Enabled());
    EXPECT_EQ(animator.speed(), 0);

    machine.MoveToState<LookAroundState>();
    EXPECT_TRUE(rig.body->Enabled());
    EXPECT_EQ(animator.speed(), 1);
    // Gives the agent a path, so that the checks after the next move show a path that was really
    // dropped and not one that never existed.
    rig.body->MoveTo(Vector3{8, 0, 8});
    ASSERT_TRUE(agent.hasPath());
    // Initialize already wrote "Antagonist Disabled" once. Without this, the check below would
    // pass on the old line.
    rig.log.Clear();

    machine.MoveToState<DisabledState>();

    EXPECT_THAT(rig.log.Messages(), testing::Contains("Antagonist Disabled"));
    EXPECT_TRUE(agent.isStopped()) << "stopped before it is switched off (which drops a stop)";
    EXPECT_FALSE(agent.hasPath());
    EXPECT_FALSE(rig.body->Enabled());
    EXPECT_EQ(animator.speed(), 0);
    machine.Tick();
    EXPECT_EQ(machine.CurrentStateType(), EnemyState::Disabled);

    // Leaving by another state must unfreeze the animator too: the disabled state restores it on
    // its way out, whichever state comes next.
    machine.MoveToState<StunState>(EnemyStunType::Brick);
    EXPECT_EQ(animator.speed(), 1);
    EXPECT_TRUE(rig.body->Enabled());
}

TEST(StateMachineTest, CatchStopsTheAntagonistAndHoldsUntilMovedOn) {
    MachineRig rig;
    Machine& machine = rig.MakeMachine(rig.RealStates());
    const engine::NavAgent& agent = *rig.body->Agent();
    int linkEnds = 0;
    // Counts link endings to show that passing through the catch state does not report one when
    // the antagonist was on no link.
    rig.body->OnLinkingEnd.Subscribe([&linkEnds] { ++linkEnds; });
    machine.Initialize();
    machine.MoveToState<ChaseState>();
    // A walking antagonist, so that the stop checked below is the catch state's doing.
    rig.body->MoveTo(Vector3{8, 0, 8});
    ASSERT_TRUE(agent.hasPath());
    // The steps taken here do not tick the machine, so the chase goes on until the Tick below
    // finds the player in reach.
    rig.PlacePlayer(MachineRig::Inside);

    machine.Tick();

    ASSERT_EQ(machine.CurrentStateType(), EnemyState::CatchPlayer);
    EXPECT_TRUE(rig.log.Contains("Enter Catch"));
    EXPECT_TRUE(agent.isStopped());
    // The player is still within reach, but the catch state has no catch check and no way on.
    // Whoever handles the catch has to move the machine.
    rig.Step(10);
    machine.Tick();
    EXPECT_EQ(machine.CurrentStateType(), EnemyState::CatchPlayer) << "no transitions of its own";

    machine.MoveToState<LookAroundState>();
    EXPECT_EQ(linkEnds, 0) << "no link to break";
}

// ---- Reaching the player.

TEST(StateMachineTest, TheNavmeshCheckFollowsThePlayerAndGatesTheWayToThePlayer) {
    MachineRig rig;
    int changes = 0;
    // Subscribed before the check starts, so the change from the initial false to the first true
    // counts as number one.
    rig.checkNavmesh->OnPositionAtNavmeshChanged.Subscribe([&changes] { ++changes; });
    Machine::Factories factories = rig.RealStates();
    WatchState* watch = nullptr;
    factories.lookAround = [&rig, &watch](Machine& m) {
        auto state = std::make_shared<WatchState>(m, *rig.body, rig.player, rig.stats, rig.hidePlayer,
                                                  rig.checkNavmesh);
        // A plain pointer is enough because the machine stays in this state to the end of the
        // test: it is never ticked, so no catch can replace the state.
        watch = state.get();
        return state;
    };
    Machine& machine = rig.MakeMachine(std::move(factories));
    machine.Initialize();
    machine.MoveToState<WatchState>();
    // Otherwise the driver's moves would let the player fall back to the floor, and the heights of
    // 1 and 0.2 below would not last.
    rig.playerBody->SetMovementEnabled(false);  // it stands exactly where it is put
    rig.PlacePlayer({6, 0, 6});
    EXPECT_FALSE(watch->CanMoveToPlayer()) << "not known to be on the mesh before the watch starts";

    rig.checkNavmesh->Initialize();
    EXPECT_TRUE(rig.checkNavmesh->PlayerAtNavmesh()) << "the first check runs at once";
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(watch->CanMoveToPlayer());

    // One unit above the mesh, outside the 0.25 that still counts. The check does not run on every
    // frame, so the test allows it five.
    rig.player->SetPosition({6, 1, 6});
    rig.app.StepFrames(5, MachineRig::kFrame);
    EXPECT_FALSE(rig.checkNavmesh->PlayerAtNavmesh()) << "noticed within five frames";
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(watch->CanMoveToPlayer());

    rig.player->SetPosition({6, 0.2f, 6});
    rig.Step(5);
    EXPECT_TRUE(rig.checkNavmesh->PlayerAtNavmesh()) << "within 0.25 of the mesh counts";
    EXPECT_EQ(changes, 3);

    // The last answer stays true although the player is then put 3 units up. The rig's destructor
    // disposes the check once more, so a second Dispose must do no harm.
    rig.checkNavmesh->Dispose();
    rig.player->SetPosition({6, 3, 6});
    rig.Step(10);
    EXPECT_TRUE(rig.checkNavmesh->PlayerAtNavmesh()) << "no checks after Dispose";
    EXPECT_EQ(changes, 3);
}

// ---- The container's way of making states.

TEST(StateMachineTest, TheContainerMakesAFreshStateOfItsFactoryPerTransition) {
    MachineRig rig;
    engine::Container container;
    // The parts come from the rig as ready instances, so the container makes only the machine and
    // its states.
    container.Bind<AntagonistBody>().AsSingle().FromInstance(*rig.body);
    container.Bind<AgentAnimator>().AsSingle().FromInstance(*rig.animator);
    container.Bind<MainGame::Character::Player>().AsSingle().FromInstance(rig.player);
    container.Bind<MainGame::AntagonistBrain::AntagonistStats>().AsSingle().FromInstance(rig.stats);
    // The eyes, the ears and the patrol are bound as null, matching the null arguments in
    // RealStates: the moves in this test need none of them.
    container.Bind<MainGame::AntagonistBrain::AntagonistEyesSensor>().AsSingle().FromInstance(nullptr);
    container.Bind<MainGame::HidePlayer>().AsSingle().FromInstance(rig.hidePlayer);
    container.Bind<CheckNavmesh>().AsSingle().FromInstance(rig.checkNavmesh);
    container.Bind<MainGame::AntagonistBrain::AntagonistEarsSensor>().AsSingle().FromInstance(nullptr);
    container.Bind<MainGame::AntagonistBrain::Patrol>().AsSingle().FromInstance(nullptr);
    // Each state class has its own factory that takes the machine as an argument. Passing it in at
    // the time of the move avoids a circle, since the machine itself is built from these
    // factories.
    container.BindFactory<LookAroundState, Machine&>().FromMethod(&LookAroundState::Create);
    container.BindFactory<MoveToPointState, Machine&>().FromMethod(&MoveToPointState::Create);
    container.BindFactory<ChaseState, Machine&>().FromMethod(&ChaseState::Create);
    container.BindFactory<CatchState, Machine&>().FromMethod(&CatchState::Create);
    container.BindFactory<DisabledState, Machine&>().FromMethod(&DisabledState::Create);
    container.BindFactory<StunState, Machine&>().FromMethod(&StunState::Create);
    container.BindFactory<LinkingState, Machine&>().FromMethod(&LinkingState::Create);
    // NonLazy makes Build create the machine without anyone asking for it, and the interfaces are
    // how the container initialises and later disposes it. The factory types are listed in the
    // order of the machine's constructor.
    container.Bind<Machine>()
        .WithInterfaces<engine::IInitializable, engine::ITickable, engine::IDisposable>()
        .AsSingle()
        .NonLazy()
        .FromNew<AntagonistBody&, std::shared_ptr<LookAroundState::Factory>,
                 std::shared_ptr<MoveToPointState::Factory>, std::shared_ptr<ChaseState::Factory>,
                 std::shared_ptr<CatchState::Factory>, std::shared_ptr<DisabledState::Factory>,
                 std::shared_ptr<StunState::Factory>, std::shared_ptr<LinkingState::Factory>>();

    container.Build();
    rig.checkNavmesh->Initialize();  // a player the chase can reach, so it stays
    auto machine = container.Resolve<Machine>();
    EXPECT_EQ(machine->CurrentStateType(), EnemyState::Disabled) << "initialised by the container";
    EXPECT_NE(dynamic_cast<DisabledState*>(machine->CurrentState()), nullptr);

    // The catch state appears twice in a row, so the loop also sees a move from a state to itself
    // make a new object.
    const std::vector<std::pair<std::function<void()>, EnemyState>> moves = {
        {[&] { machine->MoveToState<LookAroundState>(); }, EnemyState::LookAround},
        {[&] { machine->MoveToState<MoveToPointState>(); }, EnemyState::MoveToPoint},
        {[&] { machine->MoveToState<ChaseState>(); }, EnemyState::Chase},
        {[&] { machine->MoveToState<StunState>(EnemyStunType::Brick); }, EnemyState::Stun},
        {[&] { machine->MoveToState<LinkingState>(); }, EnemyState::Linking},
        {[&] { machine->MoveToState<CatchState>(); }, EnemyState::CatchPlayer},
        {[&] { machine->MoveToState<CatchState>(); }, EnemyState::CatchPlayer},
    };
    // Only compared, never dereferenced: after a move, the state it points to may already be
    // freed.
    const IAntagonistState* previous = machine->CurrentState();
    for (const auto& [move, type] : moves) {
        move();
        EXPECT_EQ(machine->CurrentStateType(), type);
        EXPECT_NE(machine->CurrentState(), previous);
        previous = machine->CurrentState();
    }
    // Disposing the container disposes the machine through its interface. The test's own shared
    // pointer keeps the object alive, so that Disposed can still be read.
    container.Dispose();
    EXPECT_TRUE(machine->Disposed());
}

}  // namespace machine_test
