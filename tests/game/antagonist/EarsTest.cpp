// The antagonist's ears: the player's steps by the hearing distance, the world's noises by their own radius.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SensesRig.h"

namespace ears_test {

using engine::Vector3;
using MainGame::Difficulty;
using MainGame::AntagonistBrain::HearableSound;
using MainGame::AntagonistBrain::SceneStatsData;
using MainGame::Environment::GameZone;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The body stands at the origin, its movement's object at (3, 0, 0); the hearing distance is 7.
class EarsTest : public ::testing::Test {
protected:
    // The default lets plain tests run without scene records, while a derived fixture can pass its
    // own.
    explicit EarsTest(std::vector<SceneStatsData::Entry> sceneRecords = {}) : rig(std::move(sceneRecords)) {
        rig.parts.PlaceAntagonist({0, 0, 0});
        // Drops whatever the set-up logged, so a test can require an empty log.
        rig.log.Clear();
    }

    // Subscribes to the ears that exist now, so MakeEars must come first, and ears made later need
    // another call.
    void Listen() {
        (void)rig.ears->OnHearSound.Subscribe([this](HearableSound sound) { heard.push_back(sound); });
    }
    // Whether a step of the player standing at `feet` is heard, at the player's position with priority 1.
    bool StepHeardAt(const Vector3& feet) {
        rig.parts.PlacePlayer(feet);
        heard.clear();
        // The step event is invoked directly, so only the position set above matters and the
        // player need not walk.
        rig.parts.player->OnStep.Invoke();
        if (heard.empty()) return false;
        EXPECT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].Priority, 1);
        EXPECT_EQ(heard[0].Position, feet);
        return true;
    }

    hush_test::SensesRig rig;
    std::vector<HearableSound> heard;
};

TEST_F(EarsTest, StepsAreHeardStrictlyInsideTheHearingDistanceOfTheBodysOwnPosition) {
    rig.MakeEars();
    Listen();
    struct Case {
        Vector3 feet;
        bool heard;
    };
    const Case cases[] = {
        {{0, 0, 6.99f}, true}, {{0, 0, 7}, false},  // strict
        {{0, 0, -6.5f}, true}, {{0, 7, 0}, false},
        {{-3, 0, 6}, true},     // 6.7 from the body, 8.5 from its movement
        {{9.5f, 0, 0}, false},  // 9.5 from the body, 6.5 from its movement
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StepHeardAt(c.feet), c.heard) << engine::Vector::ToString(c.feet);
    }

    // A climbing step is a step.
    rig.parts.PlacePlayer({0, 0, 3});
    // The climbing step is invoked without StepHeardAt, which would otherwise have cleared the
    // list.
    heard.clear();
    rig.parts.player->OnClimbStep.Invoke(
        MainGame::Character::ClimbingData(nullptr, {0, 0, -1}, {0, 0, 1}, {0, 1, 0}));
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_THAT(rig.log.Messages(), IsEmpty()) << "steps are not logged";
}

TEST_F(EarsTest, TheLevelsHearingMultiplierWidensTheDistance) {
    rig.MakeEars();
    Listen();
    // The first value multiplies the hearing distance: 7 x 2 = 14, so 13.9 is heard and 14 itself
    // is not.
    rig.parts.SetLevel(2, 1, 1);  // 14
    EXPECT_TRUE(StepHeardAt({0, 0, 13.9f}));
    EXPECT_FALSE(StepHeardAt({0, 0, 14}));
}

class ScenedEarsTest : public EarsTest {
protected:
    ScenedEarsTest()
        : EarsTest({{engine::SceneReference{"Barn"}, SceneStatsData::Data(1, 3, 1, 1, true)},
                    {engine::SceneReference{"Farm"}, SceneStatsData::Data(1, 1.5f, 1, 1, true)}}) {}
};

TEST_F(ScenedEarsTest, TheScenesHearingMultiplierAppliesOnTopOfTheLevels) {
    rig.MakeEars();
    Listen();
    rig.parts.SetLevel(2, 1, 1);  // 7 x 2 x 1.5 = 21
    EXPECT_TRUE(StepHeardAt({0, 0, 20.9f}));
    EXPECT_FALSE(StepHeardAt({0, 0, 21}));
}

TEST_F(EarsTest, ACrouchingPlayersStepsAreNeverHeard) {
    rig.MakeEars();
    Listen();
    rig.parts.player->ToggleCrouch();
    // Stops the test if the toggle did not crouch, since the second toggle would then no longer
    // make the player stand.
    ASSERT_TRUE(rig.parts.player->IsCrouching());
    EXPECT_FALSE(StepHeardAt({0, 0, 1}));
    rig.parts.player->ToggleCrouch();
    EXPECT_TRUE(StepHeardAt({0, 0, 1}));
}

TEST_F(EarsTest, StepsInsideAMuteStepsZoneAreNeverHeard) {
    auto zone = [this](const char* name, GameZone::Type type, const Vector3& center) {
        auto& gameZone = rig.Scene().CreateGameObject(name).AddComponent<GameZone>();
        gameZone.SetVolumeType(type);
        // The second vector is the full size: around (0, 1, 4) the box spans z from 3 to 5, so a
        // step at 5.5 is outside. It spans y from 0 to 2, so feet at y = 0 lie on its lower face
        // and are still muted.
        gameZone.SetBounds({{center, {2, 2, 2}}});
        return &gameZone;
    };
    auto& ears = rig.MakeEars({zone("Quiet", GameZone::Type::MuteSteps, {0, 1, 4}),
                               zone("NoPhrases", GameZone::Type::MutePatrolPhrases, {0, 1, -4})});
    Listen();
    EXPECT_FALSE(StepHeardAt({0, 0, 4}));
    EXPECT_TRUE(StepHeardAt({0, 0, 5.5f}));  // just outside
    EXPECT_TRUE(StepHeardAt({0, 0, -4})) << "another kind of zone";
    EXPECT_TRUE(ears.CheckMuted({0.5f, 1.5f, 3.5f}));
    // This point is the centre of the other zone, so it is the zone's type that keeps it from
    // muting.
    EXPECT_FALSE(ears.CheckMuted({0, 1, -4}));
}

TEST_F(EarsTest, StepsAreNotHeardWhileThePlayerMayNotBeSeen) {
    rig.MakeEars();
    Listen();
    rig.game.NewGame(Difficulty::Ghost);
    EXPECT_FALSE(StepHeardAt({0, 0, 1})) << "Ghost";
    // Leaves Ghost first, so that the killed player is the only reason left for silence.
    rig.game.NewGame(Difficulty::Low);
    rig.game.state->SetPlayerKilled(true);
    EXPECT_FALSE(StepHeardAt({0, 0, 1})) << "a dead player";
    // Undone before the next switch, so each condition is tested alone.
    rig.game.state->SetPlayerKilled(false);
    rig.game.state->SetCanSeePlayer(false);
    EXPECT_FALSE(StepHeardAt({0, 0, 1})) << "seeing switched off";
    // Seeing is still switched off here: permanent visibility overrides it.
    rig.parts.stats->SetPermanentVisible(true);
    EXPECT_TRUE(StepHeardAt({0, 0, 1})) << "seen everywhere";
}

// Measured from the movement's object at (3, 0, 0).
TEST_F(EarsTest, AWorldNoiseIsHeardStrictlyInsideItsRadiusWhateverThePlayerDoes) {
    auto& ears = rig.MakeEars();
    Listen();
    struct Case {
        float radius;
        Vector3 at;
        bool heard;
    };
    const Case cases[] = {
        {5, {3, 0, 5}, false},  // exactly 5 away
        {5.01f, {3, 0, 5}, true},
        {5, {0, 0, 4.5f}, false},  // 4.5 from the body, 5.4 from its movement
        {50, {3, 0, 40}, true},    // far beyond the hearing distance
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Vector::ToString(c.at));
        heard.clear();
        rig.log.Clear();
        ears.HearSound(c.radius, 2, c.at);
        // An unheard noise must leave no log line either, which is why the log is cleared for each
        // case.
        if (!c.heard) {
            EXPECT_THAT(heard, IsEmpty());
            EXPECT_THAT(rig.log.Messages(), IsEmpty());
            continue;
        }
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].Priority, 2);
        EXPECT_EQ(heard[0].Position, c.at);
    }

    // Ghost, crouching, far from the player: heard all the same.
    rig.game.NewGame(Difficulty::Ghost);
    rig.parts.player->ToggleCrouch();
    rig.parts.PlacePlayer({100, 0, 100});
    heard.clear();
    rig.log.Clear();
    // Only 1.25 from the movement's object, well inside the radius of 5.
    ears.HearSound(5, 3, {3, 0, 1.25f});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Priority, 3);
    EXPECT_THAT(rig.log.Messages(),
                ElementsAre("soundRadius = 5, priority = 3, soundPos = (3.00, 0.00, 1.25)"));
    // Ghost and the crouch are both still in force, so the same state silences steps but not
    // noises.
    EXPECT_FALSE(StepHeardAt({0, 0, 1})) << "while steps are not";
}

TEST_F(EarsTest, NothingIsHeardOnceDisposedOrOnceTheBodyIsGone) {
    auto& ears = rig.MakeEars();
    Listen();
    ears.Dispose();
    // Dispose must remove the ears' handlers from both step events, leaving them without
    // subscribers.
    EXPECT_TRUE(rig.parts.player->OnStep.Empty() && rig.parts.player->OnClimbStep.Empty());
    EXPECT_FALSE(StepHeardAt({0, 0, 1}));

    auto& again = rig.MakeEars();
    Listen();
    // These ears are not disposed, so the step still reaches them and they have to cope with a
    // missing body.
    engine::DestroyImmediate(&rig.parts.body->gameObject());
    EXPECT_FALSE(StepHeardAt({0, 0, 1}));
    // The origin is 3 from where the movement's object stood, far inside a radius of 50, so only
    // the missing body explains the silence.
    again.HearSound(50, 1, {0, 0, 0});
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace ears_test
