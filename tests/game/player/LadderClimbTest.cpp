// Climbing a ladder up a 3 m ledge (tests/content/scenes/player/ladder.json): the ladder's trigger starts and
// stops the climb with its directions, the climbing-peak volume at the top carries the player over the edge.

#include <gtest/gtest.h>

#include "PlayerRig.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "game/player/Ladder.h"

namespace {

using engine::Vector3;
using MainGame::Environment::Ladder;

void ExpectVector(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TriggersAndZones : public ::testing::Test {
protected:
    // The scene supplies the ladder's object and its four marker children, and the component is
    // added here. The climbing events are connected before any step, so the first start is
    // counted.
    TriggersAndZones() {
        engine::GameObject* object = rig.scenes.ActiveScene().Find("Ladder");
        engine::Transform& t = object->transform();
        ladder = &object->AddComponent<Ladder>();
        ladder->SetPoints(t.Find("Zero"), t.Find("Normal"), t.Find("Forward"), t.Find("Up"));
        starts = rig.climbing->OnClimbingStart.Connect([this] { ++started; });
        stops = rig.climbing->OnClimbingStop.Connect([this] { ++stopped; });
    }

    [[nodiscard]] engine::Collider& PlayerCollider() const {
        return *rig.body->gameObject().GetComponent<engine::Collider>();
    }

    hush_test::PlayerRig rig{"player/ladder"};
    Ladder* ladder = nullptr;
    int started = 0;
    int stopped = 0;
    // The subscriptions are declared last and so are destroyed first, while the counters their
    // callbacks write to still exist.
    engine::Subscription starts;
    engine::Subscription stops;
};

TEST_F(TriggersAndZones, ALadderClimbWithPeaks) {
    rig.PlaceAt({0, 0, 6});
    rig.camera->SetLocalRotation(engine::Rotation::Euler(-45, 0, 0));  // looking up the ladder
    rig.Stick(1, 0);

    bool peakWhileClimbing = false;
    float highest = 0;
    // The player walks until the ladder's trigger starts the climb. The limit of 300 frames turns
    // a missed ladder into a failed assertion, not an endless loop.
    for (int frame = 0; frame < 300 && !rig.climbing->IsClimbing(); ++frame) rig.StepSeconds(rig.kFrame);
    ASSERT_TRUE(rig.climbing->IsClimbing());
    EXPECT_EQ(started, 1);
    const auto& data = *rig.climbing->GetClimbingData();
    ExpectVector(data.Normal, {1, 0, 0});
    ExpectVector(data.Forward, {0, 0, -1});
    ExpectVector(data.Up, {0, 1, 0});
    // Compared by address: the body must use the very data object the climbing holds, not a copy
    // of it.
    EXPECT_EQ(rig.body->GetClimbingData(), &data);

    // The climb and the peak may end on different frames, so the loop runs until both are over.
    for (int frame = 0; frame < 300 && (rig.climbing->IsClimbing() || rig.climbing->IsClimbingPeak());
         ++frame) {
        // Sampled before each step, this needs at least one frame where both hold: the peak has to
        // take over before the ladder lets go.
        peakWhileClimbing |= rig.climbing->IsClimbing() && rig.climbing->IsClimbingPeak();
        highest = std::max(highest, rig.Feet().y);
        rig.StepSeconds(rig.kFrame);
    }
    EXPECT_TRUE(peakWhileClimbing);
    EXPECT_GT(highest, 2.9f) << "the climb went up the ledge";
    EXPECT_FALSE(rig.climbing->IsClimbing());
    EXPECT_FALSE(rig.climbing->IsClimbingPeak());
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(rig.climbing->GetClimbingData());

    // With the stick at rest for half a second the player settles, so the height measured is that
    // of standing on the 3 m ledge.
    rig.Stick(0, 0);
    rig.StepSeconds(0.5);
    EXPECT_NEAR(rig.Feet().y, 3, 0.05f) << "standing on the ledge";
    EXPECT_GT(rig.Feet().z, 9.5f);
    EXPECT_TRUE(rig.movement->IsGrounded());
}

TEST_F(TriggersAndZones, PeakVolumesCountPerObjectAndALadderKeepsTheDirectionsOfTheEntry) {
    const int peakLayer = engine::LayerMask::NameToLayer("ClimbingPeak");
    auto& scene = rig.scenes.ActiveScene();
    auto& twoColliders = scene.CreateGameObject("PeakA");
    twoColliders.SetLayer(peakLayer);
    auto& a1 = twoColliders.AddComponent<engine::BoxCollider>();
    auto& a2 = twoColliders.AddComponent<engine::BoxCollider>();
    auto& other = scene.CreateGameObject("PeakB");
    other.SetLayer(peakLayer);
    auto& b = other.AddComponent<engine::BoxCollider>();
    auto& wall = scene.CreateGameObject("Wall").AddComponent<engine::BoxCollider>();
    for (auto* collider : {&a1, &a2, &b, &wall}) collider->SetIsTrigger(true);

    // The trigger handlers are called directly with no physics step, so the order of entries and
    // exits is exactly the one written here.
    rig.climbing->OnTriggerEnter(wall);
    EXPECT_FALSE(rig.climbing->IsClimbingPeak()) << "only the \"ClimbingPeak\" layer is a peak";
    rig.climbing->OnTriggerEnter(a1);
    rig.climbing->OnTriggerEnter(a2);
    rig.climbing->OnTriggerEnter(b);
    // PeakA entered through two colliders but is held once. This exit removes it and leaves PeakB,
    // whose own exit then empties the set though a2 hasn't left yet.
    rig.climbing->OnTriggerExit(a1);
    EXPECT_TRUE(rig.climbing->IsClimbingPeak()) << "the other peak is still around the player";
    rig.climbing->OnTriggerExit(b);
    EXPECT_FALSE(rig.climbing->IsClimbingPeak()) << "PeakA counted once, gone with its first exit";
    // An exit for an object already gone must change nothing.
    rig.climbing->OnTriggerExit(a2);
    EXPECT_FALSE(rig.climbing->IsClimbingPeak());

    ladder->OnTriggerEnter(wall);
    EXPECT_FALSE(rig.climbing->IsClimbing()) << "a collider without a climber starts nothing";
    ladder->OnTriggerEnter(PlayerCollider());
    // The ladder turns during the climb, yet Forward stays (0, 0, -1), because the directions are
    // taken on entry.
    ladder->transform().SetRotation(engine::Rotation::Euler(0, 90, 0));
    ExpectVector(rig.climbing->GetClimbingData()->Forward, {0, 0, -1});
    ladder->OnTriggerExit(PlayerCollider());
    EXPECT_FALSE(rig.climbing->IsClimbing());
    ladder->OnTriggerEnter(PlayerCollider());
    // The new entry reads the turned ladder: a yaw of 90 degrees takes (0, 0, -1) to (-1, 0, 0)
    // and the normal (1, 0, 0) to (0, 0, -1).
    ExpectVector(rig.climbing->GetClimbingData()->Forward, {-1, 0, 0});
    ExpectVector(rig.climbing->GetClimbingData()->Normal, {0, 0, -1});
    // The second climb is still running at the end, hence two starts and one stop.
    EXPECT_EQ(started, 2);
    EXPECT_EQ(stopped, 1);
}

}  // namespace
