/*
 * Loads a small scene of mute zones and asks CheckVolume whether a point lies in a zone of a given
 * kind. The fixture registers the content types, sets the content root and loads the scene, in
 * that order, before each test. The tests then hand the scene's zones, a filtered list, an empty
 * list or a null entry to CheckVolume and probe fixed points.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/content/Content.h"
#include "engine/scene/Object.h"
#include "game/game_state/GameStateContent.h"
#include "game/game_state/zones/CheckVolume.h"
#include "game/game_state/zones/GameZone.h"
#include "support/World.h"

namespace check_volume_test {

using MainGame::CheckVolume;
using MainGame::Environment::GameZone;
using Type = GameZone::Type;

// tests/content/scenes/zones/Zones.json: two MuteSteps zones (one turned 90 degrees about Y, one of two
// boxes) and one MutePatrolPhrases zone.
class CheckVolumeTest : public ::testing::Test {
protected:
    CheckVolumeTest() {
        MainGame::RegisterGameStateContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        engine::Content::LoadSceneInto("zones/Zones", world.Scene());
    }
    std::vector<GameZone*> Zones() { return world.Scene().FindObjectsOfType<GameZone>(); }

    hush_test::World world;
};

TEST_F(CheckVolumeTest, AskingForAKindAsksEachZoneOfThatKind) {
    const CheckVolume volumes(Zones());
    struct Probe {
        const char* what;
        Type type;
        engine::Vector3 point;
        bool inside;
    };
    // The same two points are asked for under both kinds. The cellar point {5, 1, 0} is inside for
    // MuteSteps and outside for MutePatrolPhrases, so a hit needs the kind and the place to match.
    const std::vector<Probe> probes = {
        {"in the turned cellar", Type::MuteSteps, {5, 1, 0}, true},
        {"in the attic's second box", Type::MuteSteps, {0, 8.4f, 0}, true},
        {"in the yard, asked for steps", Type::MuteSteps, {-10, 0, -10}, false},
        {"in the yard", Type::MutePatrolPhrases, {-10, 0, -10}, true},
        {"in the cellar, asked for phrases", Type::MutePatrolPhrases, {5, 1, 0}, false},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(volumes.Contains(p.type, p.point), p.inside);
    }
}

TEST_F(CheckVolumeTest, AKindWithoutZonesHoldsNothing) {
    // Keeps only the MuteSteps zones, so the yard point has no zone of its kind left to match.
    std::vector<GameZone*> steps;
    for (GameZone* zone : Zones()) {
        if (zone->VolumeType() == Type::MuteSteps) steps.push_back(zone);
    }
    const CheckVolume none({});
    EXPECT_FALSE(none.Contains(Type::MuteSteps, {5, 1, 0}));
    CheckVolume volumes(steps);
    EXPECT_FALSE(volumes.Contains(Type::MutePatrolPhrases, {-10, 0, -10}));
    // A null entry must be passed over without a crash, and the answer stays false.
    volumes.SetVolumes({nullptr});
    EXPECT_FALSE(volumes.Contains(Type::MutePatrolPhrases, {-10, 0, -10}));
}

// Zones are only added; one destroyed since holds nothing and the others still answer.
TEST_F(CheckVolumeTest, ZonesAddUpAndADestroyedOneHoldsNothing) {
    CheckVolume volumes({});
    volumes.SetVolumes(Zones());
    EXPECT_TRUE(volumes.Contains(Type::MuteSteps, {5, 1, 0}));
    // The zone is gone at once, while volumes still has it in its list and is not told. The next
    // query therefore meets a dead entry and must get past it to reach the zone around {0, 5, 0}.
    engine::DestroyImmediate(world.Scene().Find("Cellar"));
    EXPECT_FALSE(volumes.Contains(Type::MuteSteps, {5, 1, 0}));
    EXPECT_TRUE(volumes.Contains(Type::MuteSteps, {0, 5, 0}));
}

}  // namespace check_volume_test
