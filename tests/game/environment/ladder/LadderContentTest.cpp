// A ladder as a scene file writes it (tests/content/scenes/player/ladder_content.json): its directions come
// from the placed points in world space, and its surface gives the climbing steps their clips.

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "engine/physics/Physics.h"
#include "game/environment/EnvironmentContent.h"
#include "game/player/Ladder.h"
#include "support/World.h"

namespace ladder_content_test {

using MainGame::Environment::Ladder;

void ExpectVector(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Ladder, AScenesLadderGivesItsWorldDirectionsAndItsSurfacesStepClips) {
    hush_test::World world;
    engine::Physics::RegisterContent();
    engine::Audio::RegisterContent();
    MainGame::Environment::RegisterEnvironmentContent();
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    engine::Content::LoadSceneInto("player/ladder_content", world.Scene());

    const Ladder* ladder = world.Scene().Find("Ladder")->GetComponent<Ladder>();
    ASSERT_NE(ladder, nullptr);
    const auto data = ladder->CurrentData();
    // The ladder is turned 90 degrees about y: local +x points to world -z, local -z to world -x.
    ExpectVector(data.Normal, {0, 0, -1});
    ExpectVector(data.Forward, {-1, 0, 0});
    ExpectVector(data.Up, {0, 2, 0});
    std::shared_ptr<const engine::AudioClip> clip;
    ASSERT_TRUE(data.TryGetRandomStepSound(clip));
    EXPECT_EQ(clip->name(), "LadderRung");

    const auto bare = world.Scene().Find("BareLadder")->GetComponent<Ladder>()->CurrentData();
    ExpectVector(bare.Up, {0, 0, 0});
    EXPECT_FALSE(bare.TryGetRandomStepSound(clip)) << "a ladder without a surface climbs silently";
    EXPECT_EQ(clip->name(), "LadderRung");
}

}  // namespace ladder_content_test
