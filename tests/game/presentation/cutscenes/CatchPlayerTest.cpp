// The catch as the player's death, over the catch world's cutscenes (1.5 s each, the barrel's clip 1 s),
// a state machine of stand-in states over the world's antagonist and the death road's services.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "game/antagonist/navigation/AgentMovement.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/states/CatchState.h"
#include "game/antagonist/states/ChaseState.h"
#include "game/game_state/HidePlayer.h"
#include "game/game_state/VisualSettings.h"
#include "game/game_state/data/OtherGameSettings.h"
#include "game/presentation/cutscenes/CatchPlayer.h"
#include "game/presentation/cutscenes/CatchWorld.h"
#include "support/DeathParts.h"

namespace catch_player_test {

using catch_test::CatchPose;
using MainGame::AntagonistBrain::States::AntagonistStateMachine;

// Any state: the catch only reads which one is current.
class StandInState final : public MainGame::AntagonistBrain::States::IAntagonistState,
                           public MainGame::AntagonistBrain::States::IEnterAntagonistState<>,
                           public MainGame::AntagonistBrain::States::IEnterAntagonistState<
                               MainGame::AntagonistBrain::States::EnemyStunType> {
public:
    // There is one Init for each way of entering, without an argument and with a stun type. Both
    // are empty, so entering a state does nothing beyond what the machine itself does.
    void Init() override {}
    void Init(MainGame::AntagonistBrain::States::EnemyStunType) override {}
    void Update() override {}
    void Dispose() override {}
};

// Puts a CatchPlayer between a state machine and the cutscene manager and writes what happens into
// one trace. A test enters the catch state, steps the world and reads the order of the entries.
class CatchPlayerTest : public ::testing::Test {
protected:
    CatchPlayerTest() {
        // An open catch draws its pose at random, so the seed keeps runs alike.
        engine::Random::InitState(5);
        world.MakeManager();
        // The same factory fills all seven places of the machine, and each call makes a separate
        // state.
        auto standIn = [](AntagonistStateMachine&) { return std::make_shared<StandInState>(); };
        machine = std::make_shared<AntagonistStateMachine>(
            Body(),
            AntagonistStateMachine::Factories{standIn, standIn, standIn, standIn, standIn, standIn, standIn});
        machine->Initialize();
        death = std::make_unique<hush_test::DeathParts>(world.Scene(), world.player, world.state);
        // Built last because it takes the kill service, the machine and the manager made above.
        // The manager in particular is null until MakeManager has run.
        catchPlayer = std::make_shared<MainGame::Presentation::CatchPlayer>(
            death->kill, Body(), world.player, machine, death->camera, world.manager,
            std::make_shared<MainGame::VisualSettings>(),
            std::make_shared<MainGame::Data::OtherGameSettings>(), hide);
        catchPlayer->OnCatch.Subscribe([this] { trace.push_back("catch"); });
        death->kill->OnDeath.Subscribe(
            [this](MainGame::DeathType t) { trace.push_back("death " + std::string(EnumName(t))); });
        death->kill->OnDeathAnimationEnded.Subscribe(
            [this](MainGame::DeathType t) { trace.push_back("ended " + std::string(EnumName(t))); });
        world.manager->OnCatch.Subscribe([this](CatchPose pose) {
            trace.push_back("cutscene " + std::string(EnumName(pose)));
            // The pose is announced before its cutscene starts, so this is the antagonist's
            // rotation after any turn towards the player and before the cutscene.
            rotationAtCutscene = Body().Rotation();
        });
        Body().OnLinkingEnd.Subscribe([this] { trace.push_back("link end"); });
    }
    // The catch player goes first, as it was built on the death services and the machine. One test
    // has already disposed of it by then, so Dispose must bear a second call.
    ~CatchPlayerTest() override {
        catchPlayer->Dispose();
        death.reset();
        machine->Dispose();
    }

    MainGame::AntagonistBrain::AntagonistBody& Body() { return world.bindings->Body(); }
    // Takes no step, so whatever a test finds in the trace right after it happened within the
    // change of state.
    void EnterCatch() { machine->MoveToState<MainGame::AntagonistBrain::States::CatchState>(); }
    engine::NavAgent& Agent() {
        return *world.bindings->gameObject().GetComponentInChildren<engine::NavAgent>(true);
    }
    // The antagonist on a link, its agent held so that nothing finds it off the link meanwhile.
    void OnALink() {
        Body().ActiveAgentUpdating(false);
        world.bindings->gameObject()
            .GetComponentInChildren<MainGame::AntagonistBrain::Movement::AgentMovement>(true)
            ->SetLinking(true);
    }
    // Looks at the last entry only: anything traced after the end of the catch makes this false.
    [[nodiscard]] bool Ended() const { return !trace.empty() && trace.back() == "ended Catch"; }

    // Declared first and so destroyed last: the handlers of the members below write into it.
    std::vector<std::string> trace;
    catch_test::CatchWorld world;
    std::shared_ptr<AntagonistStateMachine> machine;
    std::unique_ptr<hush_test::DeathParts> death;
    std::shared_ptr<MainGame::HidePlayer> hide = std::make_shared<MainGame::HidePlayer>();
    std::shared_ptr<MainGame::Presentation::CatchPlayer> catchPlayer;
    // Means something only once the trace holds a "cutscene" entry.
    engine::Quaternion rotationAtCutscene;
};

TEST_F(CatchPlayerTest, OnlyTheCatchStateKillsUntilDisposed) {
    machine->MoveToState<MainGame::AntagonistBrain::States::ChaseState>();
    EXPECT_TRUE(trace.empty());
    EnterCatch();
    // Only a lower bound, because the cutscene's entry may already follow these two.
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[0], "catch");
    EXPECT_EQ(trace[1], "death Catch");
    // 1.6 s is just over the 1.5 s of a cutscene.
    world.StepSeconds(1.6);
    EXPECT_TRUE(Ended());

    catchPlayer->Dispose();
    trace.clear();
    // Leaves the catch state first, so that the EnterCatch after it is a real change of state for
    // a listener to notice.
    machine->MoveToState<MainGame::AntagonistBrain::States::ChaseState>();
    EnterCatch();
    EXPECT_TRUE(trace.empty()) << "disposed, it no longer listens";
}

// The camera already at the player's camera point: no turn before the cutscene.
TEST_F(CatchPlayerTest, InTheOpenWithTheCameraInPlaceTheCutsceneStartsAtOnce) {
    const engine::Quaternion before = Body().Rotation();
    EnterCatch();
    ASSERT_EQ(trace.size(), 3u);
    // A test for the prefix only, as the pose after it is drawn at random.
    EXPECT_EQ(trace[2].rfind("cutscene ", 0), 0u) << "straight to the cutscene";
    EXPECT_LT(engine::Rotation::Angle(rotationAtCutscene, before), 0.1f);
    world.StepSeconds(1.6);
    EXPECT_TRUE(Ended());
}

TEST_F(CatchPlayerTest, InTheOpenTheCameraComesBackAndTheAntagonistTurnsToThePlayerFirst) {
    // At (3, 0, 0) without rotation the antagonist does not face the player, who was placed at (0,
    // 0, -2), so there is a turn to make.
    Body().transform().SetPositionAndRotation({3, 0, 0}, engine::Rotation::Euler(0, 0, 0));
    // Moves the camera rig off the player's camera point, so that it has a way to come back.
    death->rig->SetPosition(world.player->CameraPoint()->position() + engine::Vector3(0, 0.5f, 1));
    EnterCatch();
    EXPECT_EQ(trace, (std::vector<std::string>{"catch", "death Catch"})) << "the turn first";
    world.StepSeconds(0.6);  // the camera's return, 0.5 s, is the longer of the two
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_LT(engine::Vector::Distance(death->rig->localPosition(), engine::Vectors::zero), 1e-3f);
    EXPECT_EQ(death->rig->parent(), world.player->CameraPoint());
    // The height is dropped because the antagonist turns on the level and does not tilt towards
    // the player.
    engine::Vector3 toPlayer = world.player->Position() - Body().Position();
    toPlayer.y = 0;
    EXPECT_LT(engine::Rotation::Angle(rotationAtCutscene, engine::Rotation::LookRotation(toPlayer)), 1.0f);
    world.StepSeconds(1.6);
    EXPECT_TRUE(Ended());
}

TEST_F(CatchPlayerTest, AHiddenPlayerIsCaughtByTheHidingPlaceWhileTheAntagonistMovesOntoIt) {
    catch_test::CatchTestShelter barrel = world.Barrel();
    // Keeps the address of the local barrel, which therefore has to live through the whole catch.
    hide->ShelterEnter(&barrel);
    // The test shelter reports its position as (0, 0, 0), so the antagonist has 3 units to cover
    // along x.
    Body().transform().SetPosition({3, 0, 0});
    EnterCatch();
    EXPECT_EQ(trace, (std::vector<std::string>{"catch", "death Catch", "cutscene Barrel"}))
        << "the hiding place's catch starts with the move";
    world.StepSeconds(0.25);
    // The wide range from 0.5 to 2.5 only tells a gradual move from a jump: a body still at 3 or
    // already at 0 would fail.
    const float halfway = Body().Position().x;
    EXPECT_GT(halfway, 0.5f);
    EXPECT_LT(halfway, 2.5f);
    EXPECT_FALSE(Agent().enabled()) << "the agent does not drive the body meanwhile";
    // Brings the time to 2.25 s, past both the move and the 1.5 s cutscene.
    world.StepSeconds(2);
    EXPECT_LT(engine::Vector::Distance(Body().Position(), barrel.Position()), 1e-3f);
    EXPECT_TRUE(Ended());
    EXPECT_TRUE(Agent().enabled());
}

TEST_F(CatchPlayerTest, OnALinkTheLookAtCutscenePlaysAndTheLinkIsBrokenAfterIt) {
    OnALink();
    EnterCatch();
    // The cutscene is there without a step: on a link no camera return or turn comes before it.
    EXPECT_EQ(trace, (std::vector<std::string>{"catch", "death Catch", "cutscene Linking"}));
    world.StepSeconds(1.6);
    ASSERT_GE(trace.size(), 5u);
    // Entries 3 and 4 follow the three checked above. The link has to be broken before the death
    // animation is reported as ended.
    EXPECT_EQ(std::vector<std::string>(trace.begin() + 3, trace.begin() + 5),
              (std::vector<std::string>{"link end", "ended Catch"}));
    // OnALink had stopped the agent, so finding it enabled shows that the sequence ran to its last
    // part.
    EXPECT_TRUE(Agent().enabled()) << "the agent drives the body again";
}

// A kill replacing the catch cancels what is left of the sequence: no broken link, no agent back.
TEST_F(CatchPlayerTest, ACatchReplacedByAnotherKillSkipsTheRestOfItsSequence) {
    OnALink();
    EnterCatch();
    // Left pending through the steps below, so the second kill cannot end and add an entry of its
    // own to the trace.
    engine::TaskCompletionSource<> steam;
    death->kill->Kill(MainGame::DeathType::Steam,
                      [&steam](engine::CancellationToken) { return steam.GetTask(); });
    // By 1.6 s an undisturbed catch would have added "link end" and "ended Catch". The exact trace
    // below shows that neither came.
    world.StepSeconds(1.6);
    EXPECT_EQ(trace, (std::vector<std::string>{"catch", "death Catch", "cutscene Linking", "death Steam"}));
    EXPECT_FALSE(Agent().enabled());
    // Completes the second kill while its source still exists, so that nothing is left waiting on
    // it at teardown.
    steam.SetResult();
}

}  // namespace catch_player_test
