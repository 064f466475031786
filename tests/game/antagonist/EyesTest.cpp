// The antagonist's eyes against a real player: the view cone, the ray fan, the sighting that builds up and
// the ways a sighting is lost.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SensesRig.h"

namespace eyes_test {

using engine::Vector3;
using MainGame::Difficulty;

class EyesTest : public ::testing::Test {
protected:
    EyesTest() {
        rig.parts.PlaceEyes({0, 0, 0});  // looking along +z; the player's feet at eye height
        rig.MakeEyes();
        (void)rig.eyes->OnGetInSight.Subscribe([this] { ++inSight; });
        (void)rig.eyes->OnGetOutSight.Subscribe([this] { ++outSight; });
    }

    // Frames until the player is seen, at most `limit`; -1 when not seen by then.
    int FramesUntilSeen(int limit = 300) {
        for (int frame = 1; frame <= limit; ++frame) {
            rig.Step();
            if (rig.eyes->IsPlayerVisible()) return frame;
        }
        return -1;
    }

    hush_test::SensesRig rig;
    int inSight = 0;
    int outSight = 0;
};

// Sight speed 0.5 a second (times the level's multiplier), one frame is 0.02 s.
TEST_F(EyesTest, TheSightingBuildsUpAtTheLevelsSpeedAndAtOnceInsideTheDelaySeeDistance) {
    struct Case {
        float distance;
        float sightSpeedMultiplier;
        int earliest, latest;  // frames
    };
    const Case cases[] = {
        {8, 1, 100, 101},     // 2 s
        {8, 2, 50, 51},       // 1 s
        {2.4f, 1, 1, 1},      // inside the delay-see distance (2.5)
        {2.4f, 0, 1, 1},      // whatever the sight speed
        {2.5f, 1, 100, 101},  // at it: the comparison is strict
        {11.9f, 1, 100, 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " x" << c.sightSpeedMultiplier);
        rig.game.NewGame(Difficulty::Low);
        rig.parts.PlacePlayer({0, 0, 20});
        rig.Step();
        ASSERT_FALSE(rig.eyes->IsPlayerVisible());
        rig.parts.SetLevel(1, 1, c.sightSpeedMultiplier);
        rig.parts.PlacePlayer({0, 0, c.distance});
        inSight = 0;
        const int frames = FramesUntilSeen();
        EXPECT_GE(frames, c.earliest);
        EXPECT_LE(frames, c.latest);
        EXPECT_EQ(inSight, 1);
    }
}

TEST_F(EyesTest, TheConeIsTheLookDistanceStrictlyAndHalfTheLookAngleEachSide) {
    struct Case {
        const char* name;
        Vector3 feet;
        float lookMultiplier;
        bool seen;
    };
    const float d = 8;
    const auto at = [d](float degrees) {
        const float radians = degrees * engine::Deg2Rad;
        return Vector3(d * std::sin(radians), 0, d * std::cos(radians));
    };
    const Case cases[] = {
        {"at the look distance", {0, 0, 12}, 1, false},
        {"at a longer look distance", {0, 0, 12}, 1.1f, true},
        {"45 degrees to the right", at(45), 1, true},
        {"45 degrees to the left", at(-45), 1, true},
        {"55 degrees to the right", at(55), 1, false},
        {"behind", {0, 0, -4}, 1, false},
        {"high above: only the flat angle counts", {0, 9, 6}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.parts.PlacePlayer({0, 0, 30});
        rig.Step();
        rig.parts.SetLevel(1, c.lookMultiplier, 1);
        rig.parts.PlacePlayer(c.feet);
        EXPECT_EQ(FramesUntilSeen(150) != -1, c.seen);
    }
}

TEST_F(EyesTest, ARayCountsOnlyWhenItsFirstHitIsThePlayer) {
    struct Case {
        const char* name;
        Vector3 center, size;
        const char* layer;
        bool seen;
    };
    const Case cases[] = {
        {"a wall between", {0, 0, 4}, {4, 6, 0.2f}, "Default", false},
        {"a wall on a layer the rays do not hit", {0, 0, 4}, {4, 6, 0.2f}, "Transparent", true},
        {"a wall behind the player", {0, 0, 10}, {4, 6, 0.2f}, "Default", true},
        // No ray of the fan follows the line of sight: a thin post on it hides only the raised rays.
        {"a thin post on the line of sight", {0, 0, 4}, {0.1f, 6, 0.1f}, "Default", true},
        {"a wide post on the line of sight", {0, 0, 4}, {0.6f, 6, 0.1f}, "Default", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& box = rig.parts.Box(c.name, c.center, c.size, c.layer);
        rig.parts.PlacePlayer({0, 0, 8});
        EXPECT_EQ(FramesUntilSeen(150) != -1, c.seen);
        engine::Destroy(box.gameObject());
        rig.parts.PlacePlayer({0, 0, 30});
        rig.Step();
        ASSERT_FALSE(rig.eyes->IsPlayerVisible());
    }

    // An untagged collider where the player stands is not the player.
    rig.parts.player->SetActive(false);
    rig.parts.Box("Dummy", {0, 0.9f, 8}, {0.8f, 1.8f, 0.8f}, "Player");
    rig.parts.PlacePlayer({0, 0, 8});
    EXPECT_EQ(FramesUntilSeen(150), -1);
}

TEST_F(EyesTest, ProgressSurvivesAFailedTestButNotALostSighting) {
    auto& cover = rig.parts.Box("Cover", {0, 0, 4}, {4, 6, 0.2f});
    cover.gameObject().SetActive(false);
    rig.parts.PlacePlayer({0, 0, 8});

    rig.StepSeconds(1);  // half the sighting
    cover.gameObject().SetActive(true);
    rig.StepSeconds(3);
    cover.gameObject().SetActive(false);
    const int remaining = FramesUntilSeen();
    EXPECT_GE(remaining, 48);
    EXPECT_LE(remaining, 52);
    EXPECT_EQ(inSight, 1);

    // Lost through a failed test: the next sighting starts from nothing.
    cover.gameObject().SetActive(true);
    rig.Step();
    EXPECT_FALSE(rig.eyes->IsPlayerVisible());
    EXPECT_EQ(outSight, 1);
    rig.StepSeconds(1);
    cover.gameObject().SetActive(false);
    const int again = FramesUntilSeen();
    EXPECT_GE(again, 100);
    EXPECT_LE(again, 101);
}

TEST_F(EyesTest, SeeingSwitchedOffLosesTheSightingAtOnceAndKeepsTheProgress) {
    rig.parts.PlacePlayer({0, 0, 8});
    rig.StepSeconds(1);
    rig.game.state->SetCanSeePlayer(false);
    rig.StepSeconds(2);
    rig.game.state->SetCanSeePlayer(true);
    const int remaining = FramesUntilSeen();
    EXPECT_GE(remaining, 48);
    EXPECT_LE(remaining, 52);

    rig.game.state->SetPlayerKilled(true);
    EXPECT_FALSE(rig.eyes->IsPlayerVisible()) << "at once, before the next check";
    EXPECT_EQ(outSight, 0);
    rig.Step();
    EXPECT_EQ(outSight, 1);
    rig.Step();
    EXPECT_EQ(outSight, 1);
}

TEST_F(EyesTest, PermanentVisibilityNeedsNoRayAndAnnouncesEveryChange) {
    rig.parts.Box("Wall", {0, 0, 4}, {4, 6, 0.2f});
    rig.parts.PlacePlayer({0, 0, 8});
    rig.parts.stats->SetPermanentVisible(true);
    EXPECT_EQ(inSight, 1);
    EXPECT_TRUE(rig.eyes->IsPlayerVisible());
    rig.game.NewGame(Difficulty::Ghost);
    rig.StepSeconds(1);
    EXPECT_TRUE(rig.eyes->IsPlayerVisible()) << "even where the player may not be seen";

    rig.parts.stats->SetPermanentVisible(false);
    EXPECT_EQ(inSight, 2) << "switching it off is announced the same way";
    EXPECT_FALSE(rig.eyes->IsPlayerVisible());
    rig.parts.stats->SetPermanentVisible(false);
    EXPECT_EQ(inSight, 2);
    EXPECT_EQ(outSight, 0);

    rig.eyes->Dispose();
    rig.parts.stats->SetPermanentVisible(true);
    EXPECT_EQ(inSight, 2);
}

// The side rays spread by an angle over the distance to the player: at distance 0 their directions are not
// finite and they hit nothing, while the raised rays point straight up.
TEST_F(EyesTest, AtDistanceZeroTheSideRaysHitNothing) {
    rig.parts.PlacePlayer({0, 0, 0});
    rig.StepSeconds(3);
    EXPECT_FALSE(rig.eyes->IsPlayerVisible());
    EXPECT_EQ(inSight, 0);

    const Vector3 aim = rig.parts.antagonist->AimPoint().position();
    EXPECT_TRUE(std::isfinite(aim.x) && std::isfinite(aim.y) && std::isfinite(aim.z));

    // Nothing of it stays behind: a step away, the sighting builds up as ever.
    rig.parts.PlacePlayer({0, 0, 8});
    const int frames = FramesUntilSeen();
    EXPECT_GE(frames, 100);
    EXPECT_LE(frames, 101);
}

TEST_F(EyesTest, TheAimPointFollowsTheHeadWhileThePlayerIsSeen) {
    engine::Transform& aim = rig.parts.antagonist->AimPoint();
    const Vector3 rest = rig.parts.antagonist->DefaultAimPoint().position();
    aim.SetPosition({0, 5, 0});
    rig.parts.PlacePlayer({0, 0, 8});
    rig.StepSeconds(1.5);
    EXPECT_LT(engine::Vector::Distance(aim.position(), rest), 0.05f) << "resting while not seen yet";

    rig.StepSeconds(3);
    ASSERT_TRUE(rig.eyes->IsPlayerVisible());
    EXPECT_LT(engine::Vector::Distance(aim.position(), rig.parts.player->HeadPosition()), 0.05f);
}

}  // namespace eyes_test
