// Props sliding along way points (tests/content/scenes/movers/ladder.json): the ladder used, cut short and
// restored from its saved state; the mover's end pose against its path; the player moved by an animation.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../player/PlayerRig.h"
#include "engine/content/Content.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "game/core/animation/RecordingAnimation.h"
#include "game/core/events/IEvent.h"
#include "game/environment/EnvironmentContent.h"
#include "game/environment/movers/MovableBehaviour.h"
#include "game/environment/movers/MovableLadder.h"
#include "game/environment/movers/MovePlayerInteration.h"
#include "game/interaction/SerializeState.h"
#include "game/interaction/StateContent.h"
#include "game/player/CameraShake.h"
#include "game/player/InputSystem.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "support/RecordEvent.h"

namespace movers_test {

using MainGame::Interaction::DisposableState;
using MainGame::Interaction::MovableBehaviour;
using MainGame::Interaction::MovableLadder;
using MainGame::Interaction::MovePlayerInteration;
using ::testing::ElementsAre;

// Events made from the scene's content write here through a static pointer, not through the
// fixture, so the list lives at namespace scope and each fixture empties it before its scene
// loads.
std::vector<std::string> g_trace;

// Compares a pose within tolerances, since one reached by stepped movement need not match to the
// last bit. Both checks are EXPECTs, so a wrong position does not hide a wrong rotation.
void ExpectAt(const engine::Transform& transform, const engine::Vector3& position,
              const engine::Quaternion& rotation) {
    EXPECT_LT(engine::Vector::Distance(transform.position(), position), 1e-3f)
        << engine::Vector::ToString(transform.position());
    EXPECT_LT(engine::Rotation::Angle(transform.rotation(), rotation), 0.1f);
}

// Loads the ladder scene into the player rig's world and builds a player to use the props with. A
// test calls Interact or a mover's method, steps the rig's time, then reads three witnesses: the
// target's transform, the event trace and the count of disposals.
class MoversAndTargets : public ::testing::Test {
protected:
    // The order matters: the content types and the trace event are registered, and the sink is
    // set, before the scene that names them is loaded.
    MoversAndTargets() {
        g_trace.clear();
        MainGame::Environment::RegisterEnvironmentContent();
        MainGame::Serialization::RegisterStateContent();
        engine::Content::RegisterValue<hush_test::TraceEvent, MainGame::Events::IEvent>("TraceEvent");
        // The sink is static, so it has to be pointed at the list before any event of this scene
        // can run.
        hush_test::TraceEvent::sink = &g_trace;
        engine::Content::LoadSceneInto("movers/ladder", scene());
        // The object that slides and the object that is used are two different ones, which lets a
        // test destroy the second and still watch the first.
        ladderTarget = &Find("Ladder").transform();
        auto& use = Find("LadderUse");
        ladder = use.GetComponent<MovableLadder>();
        state = use.GetComponent<MainGame::Serialization::SerializeDisposableState>();
        ladder->Construct();
        // Subscribed before any test uses or restores the ladder, so the count starts from zero
        // disposals. The lambda holds this fixture, whose rig also owns the ladder's scene.
        ladder->OnDisposed().Subscribe([this] { ++disposed; });
        shake = &scene().CreateGameObject("Shake").AddComponent<MainGame::Character::CameraShake>();
        player = std::make_unique<MainGame::Character::Player>(input, *rig.bindings, hands, nullptr, *shake,
                                                               sound, phrases);
    }
    // Runs before any member is destroyed, so the player is disposed while the rig, input and
    // services it was built from still exist.
    ~MoversAndTargets() override { player->Dispose(); }

    engine::Scene& scene() { return rig.scenes.ActiveScene(); }
    // The name must be in the scene, because the result is dereferenced without a check.
    engine::GameObject& Find(const std::string& name) { return *scene().Find(name); }
    void StepSeconds(double seconds) { rig.StepSeconds(seconds); }

    // Members are destroyed in reverse order: the player goes first, then the services handed to
    // it, and the rig last.
    hush_test::PlayerRig rig;
    MainGame::Input::InputSystem input{nullptr, nullptr, nullptr};
    MainGame::Character::EmptyHands hands;
    MainGame::Character::SilentPlayer sound;
    MainGame::Character::NoPickupPhrases phrases;
    MainGame::Character::CameraShake* shake = nullptr;
    std::unique_ptr<MainGame::Character::Player> player;

    engine::Transform* ladderTarget = nullptr;
    // Borrowed from the scene, as are the target and the state component. Once a test destroys the
    // use object, this pointer must not be followed again.
    MovableLadder* ladder = nullptr;
    MainGame::Serialization::SerializeDisposableState* state = nullptr;
    // Counts the disposals announced by OnDisposed. A real use raises it to 1, while a restore has
    // to leave it at 0.
    int disposed = 0;
};

// The ladder's pose at its last way point, expected both after a full slide and after restoring
// the used state.
const engine::Vector3 kWall{0, 2, 1};
const engine::Quaternion kWallRotation = engine::Rotation::Euler(30, 0, 0);

TEST_F(MoversAndTargets, ALadderUsedSnapsToItsStartSlidesThroughItsWayPointsAndIsUsedUp) {
    // Displaced and turned first, so finding it at the origin after the use can come only from the
    // snap to the start.
    ladderTarget->SetPositionAndRotation({5, 5, 5},
                                         engine::Rotation::Euler(0, 45, 0));  // moved by other means

    ladder->Interact(*player);
    // No time has been stepped yet: the ladder counts as used from the call itself, while its
    // slide is still to come.
    EXPECT_TRUE(ladder->IsDisposed());
    EXPECT_FALSE(ladder->IsAvailable());
    EXPECT_EQ(disposed, 1);
    ExpectAt(*ladderTarget, {0, 0, 0}, engine::Rotation::identity);
    EXPECT_THAT(g_trace, ElementsAre("start"));

    // Half a metre in a quarter second is about 2 m/s, so the tolerance of 0.05 m allows some
    // 0.025 s of difference in frame timing.
    StepSeconds(0.25);
    EXPECT_NEAR(ladderTarget->position().y, 0.5f, 0.05f) << "half way to the first stop";
    EXPECT_THAT(g_trace, ElementsAre("start"));
    // 1.25 s in all, more than the whole path takes, so the end event must have run by now.
    StepSeconds(1);
    ExpectAt(*ladderTarget, kWall, kWallRotation);
    EXPECT_THAT(g_trace, ElementsAre("start", "end"));

    ladder->Interact(*player);
    EXPECT_THAT(g_trace, ElementsAre("start", "end")) << "a used ladder cannot be used again";
    EXPECT_EQ(disposed, 1);
}

TEST_F(MoversAndTargets, ALadderGoneMidwayStopsItsPathWhereItIsAndSkipsTheEndEvents) {
    ladder->Interact(*player);
    StepSeconds(0.3);
    const engine::Vector3 stoppedNear = ladderTarget->position();
    // Without this the later checks would also pass for a ladder that never left its start.
    ASSERT_GT(stoppedNear.y, 0.3f);
    // Destroys the object that was used, not the ladder being moved, whose transform stays valid
    // for the checks below.
    engine::Destroy(ladder->gameObject());
    StepSeconds(1);
    // The slack covers a last frame of movement before the stop. A slide that went on for the
    // whole second would have left it far behind.
    EXPECT_LT(engine::Vector::Distance(ladderTarget->position(), stoppedNear), 0.1f);
    EXPECT_LT(ladderTarget->position().y, 1.0f);
    EXPECT_THAT(g_trace, ElementsAre("start"));
}

// The saved state goes through the object's state component, as a loaded scene restores it.
TEST_F(MoversAndTargets, ALadderRestoredFromItsSavedStateShowsThatStatesPose) {
    struct Case {
        DisposableState saved;
        engine::Vector3 position;
        engine::Quaternion rotation;
        bool available;
    };
    // Available first: that restore leaves the availability to the editor.
    for (const Case& c : {Case{DisposableState::Available, {0, 0, 0}, engine::Rotation::identity, true},
                          Case{DisposableState::Disposed, kWall, kWallRotation, false}}) {
        SCOPED_TRACE(EnumName(c.saved));
        // Moved away before each of the two restores, so the expected pose must have been set
        // again by the call that follows.
        ladderTarget->SetPosition({3, 3, 3});
        state->MoveToState(c.saved);
        ExpectAt(*ladderTarget, c.position, c.rotation);
        ladderTarget->SetPosition({3, 3, 3});
        // MoveToState has already applied the pose once. Initialize must apply the stored state
        // again after the second displacement.
        state->Initialize();
        ExpectAt(*ladderTarget, c.position, c.rotation);
        EXPECT_EQ(ladder->IsAvailable(), c.available);
        EXPECT_EQ(state->GetEnumState(), c.saved);
        EXPECT_EQ(disposed, 0) << "a restore replays nothing";
    }
    state->MoveToState(DisposableState::Disposed);
    state->Initialize();
    // The trace has been empty since the fixture was built, so this one check covers the use and
    // all the restores before it.
    ladder->Interact(*player);
    EXPECT_TRUE(g_trace.empty()) << "restored as used, it offers no use";
}

// The plank's only way point sits under a shelf moved 10 m along x: the move reaches the point's world pose,
// the end snap copies its local pose.
TEST_F(MoversAndTargets, TheEndSnapCopiesTheLastWayPointsLocalPoseWhileTheMoveReachesItsWorldPose) {
    auto& plank = Find("Plank");
    auto* plankMover = plank.GetComponent<MovableBehaviour>();
    const engine::Quaternion turned = engine::Rotation::Euler(0, 90, 0);
    // Forget lets the move run on its own as time is stepped, so its result is read from the
    // transform afterwards.
    plankMover->Move({}).Forget();
    StepSeconds(1.2);
    // The shelf's 10 m along x are included: a local x of 0 under the shelf is 10 in the world.
    ExpectAt(plank.transform(), {10, 3, 0}, turned);

    plankMover->ToEndPoint();
    // The same point's local position, (0, 3, 0), is now taken as it stands, so x falls from 10 to
    // 0. The rotation agrees either way because the shelf is only shifted.
    ExpectAt(plank.transform(), {0, 3, 0}, turned);
    plankMover->ToStartPoint();
    ExpectAt(plank.transform(), {0, 0, 0}, engine::Rotation::identity);

    engine::CancellationTokenSource cancelled;
    // Cancelled before the move begins, so the plank must not leave the start pose it was just
    // given.
    cancelled.Cancel();
    plankMover->Move(cancelled.Token()).Forget();
    StepSeconds(0.5);
    ExpectAt(plank.transform(), {0, 0, 0}, engine::Rotation::identity);
}

TEST_F(MoversAndTargets, MovingThePlayerRunsTheStartEventsBeforePlacingAndTheEndEventsAfterTheAnimation) {
    hush_test::RecordingAnimation::Trace animations;
    auto& window = scene().CreateGameObject("Window");
    auto& animation = window.AddComponent<hush_test::RecordingAnimation>();
    animation.Record("climb", animations);
    auto& inside = scene().CreateGameObject("Inside").transform();
    inside.SetPositionAndRotation({4, 0, 6}, engine::Rotation::Euler(0, 180, 0));
    std::vector<std::string> trace;
    std::vector<engine::Vector3> placedAtStart;
    auto& body = *rig.body;
    // Notes where the body stands at the moment the start events run. After Interact returns the
    // body has already been placed, so the order could not be told from outside.
    struct AtStart final : MainGame::Events::IEvent {
        AtStart(std::vector<engine::Vector3>& seen, MainGame::Character::PlayerBody& body)
            : seen(seen), body(body) {}
        bool TryInvoke() override {
            seen.push_back(body.Position());
            return true;
        }
        std::vector<engine::Vector3>& seen;
        MainGame::Character::PlayerBody& body;
    };
    // The settings hold the animation, the destination, the start events and the end events, in
    // that order. The events keep references to this test's local lists.
    auto& move = window.AddComponent<MovePlayerInteration>(
        MovePlayerInteration::Settings{&animation,
                                       &inside,
                                       {std::make_shared<AtStart>(placedAtStart, body),
                                        std::make_shared<hush_test::RecordEvent>(trace, "start")},
                                       {std::make_shared<hush_test::RecordEvent>(trace, "end")}});
    move.Construct();
    const engine::Vector3 before = body.Position();

    move.Interact(*player);
    // An ASSERT, because the next line reads the first element.
    ASSERT_EQ(placedAtStart.size(), 1u);
    EXPECT_LT(engine::Vector::Distance(placedAtStart[0], before), 1e-3f) << "not yet placed";
    EXPECT_LT(engine::Vector::Distance(body.Position(), inside.position()), 1e-3f);
    EXPECT_THAT(trace, ElementsAre("start"));
    StepSeconds(0.5);
    EXPECT_THAT(trace, ElementsAre("start")) << "the animation still plays";
    // The recording animation goes on until it is told to finish, however much time passes. The
    // step after it lets the waiting interaction resume and run its end events.
    animation.Finish();
    StepSeconds(0.1);
    EXPECT_THAT(trace, ElementsAre("start", "end"));
    EXPECT_THAT(animations, ElementsAre("climb:start", "climb:play", "climb:end"));
    engine::Destroy(window);  // while the traces it writes to still live
    StepSeconds(0.1);
}

}  // namespace movers_test
