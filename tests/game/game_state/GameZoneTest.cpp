/*
 * Checks which world points a zone made of boxes contains. The fixture creates a zone object in a
 * test world and hands it its boxes; each table of probes then asks the zone about one point at a
 * time, so a failure carries the description of its probe. The cases run from an empty zone,
 * through several boxes and their edges, to a zone whose object is moved, scaled and turned.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Transform.h"
#include "game/game_state/zones/GameZone.h"
#include "support/World.h"

namespace game_zone_test {

using MainGame::Environment::BoxVolume;
using MainGame::Environment::GameZone;

struct Probe {
    const char* what;
    engine::Vector3 point;
    bool inside;
};

class GameZoneTest : public ::testing::Test {
protected:
    GameZone& Zone(std::vector<BoxVolume::Box> boxes) {
        auto& zone = world.Scene().CreateGameObject("Zone").AddComponent<GameZone>();
        zone.SetBounds(std::move(boxes));
        return zone;
    }
    static void ExpectProbes(const GameZone& zone, const std::vector<Probe>& probes) {
        for (const Probe& p : probes) {
            SCOPED_TRACE(p.what);
            EXPECT_EQ(zone.Contains(p.point), p.inside);
        }
    }

    hush_test::World world;
};

TEST_F(GameZoneTest, AZoneWithoutBoxesHoldsNothing) {
    GameZone& zone = Zone({});
    EXPECT_FALSE(zone.Contains({0, 0, 0}));
}

TEST_F(GameZoneTest, APointCountsInAnyOfTheBoxesEdgesIncluded) {
    // A box is a centre followed by full side lengths. The first spans -1 to 1 on each axis; the
    // second has height 4 around y 10, so it reaches from 8 to 12 and holds 11.9 but not 5.
    GameZone& zone = Zone({{{0, 0, 0}, {2, 2, 2}}, {{0, 10, 0}, {1, 4, 1}}, {{5, 0, 0}, {-2, 2, 2}}});
    ExpectProbes(zone, {
                           {"centre of the first box", {0, 0, 0}, true},
                           {"on a face of the first box", {1, 0, 0}, true},
                           {"just past that face", {1.01f, 0, 0}, false},
                           {"inside the second box only", {0, 11.9f, 0}, true},
                           {"between the boxes", {0, 5, 0}, false},
                           {"in a box of negative size", {5, 0, 0}, false},
                       });
}

// The point turns by the inverse of the object's rotation about the world origin: the object's position
// and scale play no part, and its rotation swings the boxes around the origin, not around the object.
TEST_F(GameZoneTest, BoxesTurnWithTheObjectAboutTheWorldOrigin) {
    // Sides of 2 around z 5 end at z 6, so the probe at 6.5 is outside. If the scale of 3 widened
    // the box, it would reach z 8 and take that probe in.
    GameZone& zone = Zone({{{0, 1, 5}, {2, 2, 2}}});
    zone.transform().SetPosition({100, 0, 0});
    zone.transform().SetLocalScale({3, 3, 3});
    ExpectProbes(zone, {
                           {"the box as written, the object moved and scaled", {0, 1, 5}, true},
                           {"the box around the object's position", {100, 1, 5}, false},
                           {"outside the unscaled box", {0, 1, 6.5f}, false},
                       });

    // The centre (0, 1, 5) lands on (5, 1, 0), so the box now spans x 4 to 6, y 0 to 2 and z -1 to
    // 1.
    zone.transform().SetRotation(engine::Rotation::Euler(0, 90, 0));  // +Z turns to +X
    ExpectProbes(zone, {
                           {"the turned box", {5, 1, 0}, true},
                           {"a corner region of the turned box", {5.9f, 1.9f, 0.9f}, true},
                           {"where the box was before the turn", {0, 1, 5}, false},
                           {"the turned box around the object", {105, 1, 0}, false},
                       });
}

}  // namespace game_zone_test
