/*
 * Checks ray, line, sphere and box queries against a fixed row of boxes, mostly by comparing the
 * names of the colliders found. Distances are worked out from box faces, so moving or resizing a
 * box in the fixture changes the expected numbers in many tests. Later tests move the colliders,
 * add other shapes away from the row, and change which layers collide. Queries read the world as
 * last synchronised, which is why some tests step or sync before asking again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/Exception.h"

namespace {

using engine::LayerMask;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::Vector3;
using ::testing::ElementsAre;

// Along +Z from the origin: a trigger zone, a wall, a door, and a box on "Ignore Raycast".
class QueriesTest : public hush_test::PhysicsTest {
protected:
    QueriesTest() {
        // Box takes full sizes, so the wall spans z 4.9 to 5.1, the zone 2.5 to 3.5, the door 9.9
        // to 10.1 and the last box 14.9 to 15.1.
        wall = &Box("Wall", {0, 0, 5}, {2, 2, 0.2f});
        zone = &Box("Zone", {0, 0, 3}, {2, 2, 1}, "Default", true);
        door = &Box("Door", {0, 0, 10}, {2, 2, 0.2f}, "Door");
        Box("Ignored", {0, 0, 15}, {2, 2, 0.2f}, "Ignore Raycast");
    }

    engine::BoxCollider* wall;
    engine::BoxCollider* zone;
    engine::BoxCollider* door;
};

// Keeps the order of the hits, so a comparison with ElementsAre checks sorting as well as content.
std::vector<std::string> Names(const std::vector<engine::RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const auto& hit : hits) names.push_back(hit.collider->name());
    return names;
}

// Overlap queries return colliders rather than hits, hence this second overload.
std::vector<std::string> Names(const std::vector<engine::Collider*>& colliders) {
    std::vector<std::string> names;
    for (const auto* collider : colliders) names.push_back(collider->name());
    return names;
}

TEST_F(QueriesTest, RayHitsByMaskAndTriggerChoice) {
    struct Case {
        const char* what;
        int mask;
        QueryTriggerInteraction triggers;
        bool globalHitsTriggers;
        float maxDistance;
        const char* expected;
    };
    const int all = Physics::AllLayers;
    const int def = LayerMask::GetMask({"Default"});
    // The rows vary mask, trigger choice, global switch and length. With Default and Door taken
    // out of the default mask, the box behind them would show up if its layer were part of that
    // mask. The last two rows bracket the wall's front face at 4.9: a ray of 4.8 stops short, one
    // of 4.95 reaches it.
    const Case cases[] = {
        {"default mask takes triggers", Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal,
         true, Physics::Infinity, "Zone"},
        {"triggers ignored", Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, true,
         Physics::Infinity, "Wall"},
        {"global choice off", Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, false,
         Physics::Infinity, "Wall"},
        {"collide overrides the global choice", Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::Collide, false, Physics::Infinity, "Zone"},
        {"door layer only", LayerMask::GetMask({"Door"}), QueryTriggerInteraction::UseGlobal, true,
         Physics::Infinity, "Door"},
        {"all but default", ~def, QueryTriggerInteraction::UseGlobal, true, Physics::Infinity, "Door"},
        {"ignore raycast left out by default",
         ~(def | LayerMask::GetMask({"Door"})) & Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::UseGlobal, true, Physics::Infinity, "(none)"},
        {"ignore raycast when asked", LayerMask::GetMask({"Ignore Raycast"}),
         QueryTriggerInteraction::UseGlobal, true, Physics::Infinity, "Ignored"},
        {"empty mask", 0, QueryTriggerInteraction::UseGlobal, true, Physics::Infinity, "(none)"},
        {"too short", all, QueryTriggerInteraction::Ignore, true, 4.8f, "(none)"},
        {"just long enough", all, QueryTriggerInteraction::Ignore, true, 4.95f, "Wall"},
    };
    for (const Case& c : cases) {
        // Set anew for each row, so no row depends on the switch left by the one before.
        Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        EXPECT_EQ(
            hush_test::NameOf(Physics::Raycast({0, 0, 0}, {0, 0, 1}, c.maxDistance, c.mask, c.triggers)),
            c.expected)
            << c.what;
    }
}

TEST_F(QueriesTest, RayHitReportsPointNormalDistanceAndCollider) {
    // The direction has length 2, yet the distance below is 4.9: it is measured in world units,
    // not in multiples of the direction. The sideways offset shows that the point keeps the ray's
    // x and y.
    const auto hit = Physics::Raycast({0.5f, 0.3f, 0}, {0, 0, 2}, Physics::Infinity, Physics::AllLayers,
                                      QueryTriggerInteraction::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, wall);
    EXPECT_EQ(hit->rigidbody, nullptr);
    EXPECT_EQ(hit->transform(), &wall->transform());
    EXPECT_NEAR(hit->distance, 4.9f, 1e-3f);
    EXPECT_NEAR(hit->point.x, 0.5f, 1e-3f);
    EXPECT_NEAR(hit->point.y, 0.3f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 4.9f, 1e-3f);
    // The normal points back towards the ray's origin.
    EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
    // A box has no triangles, which is reported as -1.
    EXPECT_EQ(hit->triangleIndex, -1);
}

TEST_F(QueriesTest, DegenerateRaysHitNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        Vector3 origin;
        Vector3 direction;
        float maxDistance;
    };
    // The last row is a well-formed ray with nothing behind the origin. The others have a zero,
    // negative or non-finite input, which must give a plain miss rather than an error.
    const Case cases[] = {
        {"zero direction", {0, 0, 0}, {0, 0, 0}, 100},       {"NaN direction", {0, 0, 0}, {0, nan, 1}, 100},
        {"infinite direction", {0, 0, 0}, {0, 0, inf}, 100}, {"NaN origin", {nan, 0, 0}, {0, 0, 1}, 100},
        {"NaN distance", {0, 0, 0}, {0, 0, 1}, nan},         {"zero distance", {0, 0, 0}, {0, 0, 1}, 0},
        {"negative distance", {0, 0, 0}, {0, 0, 1}, -5},     {"pointing away", {0, 0, 0}, {0, 0, -1}, 100},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Physics::Raycast(c.origin, c.direction, c.maxDistance, Physics::AllLayers)) << c.what;
        EXPECT_TRUE(Physics::RaycastAll(c.origin, c.direction, c.maxDistance, Physics::AllLayers).empty())
            << c.what;
        // The small radius keeps the sphere clear of the zone, which begins at z 2.5, so no hit
        // can come from the starting place.
        EXPECT_FALSE(Physics::SphereCast(c.origin, 0.1f, c.direction, c.maxDistance, Physics::AllLayers))
            << c.what;
    }
}

TEST_F(QueriesTest, RayStartingInsideAColliderPassesOutOfIt) {
    // The origin is at the wall's centre. The wall's far face at 5.1 is not reported, so the next
    // collider on the way is the door.
    const auto hit =
        Physics::Raycast({0, 0, 5}, {0, 0, 1}, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore);
    EXPECT_EQ(hush_test::NameOf(hit), "Door");
}

TEST_F(QueriesTest, RaycastAllAndLinecast) {
    // Hits come sorted by distance. The default mask leaves out "Ignored", though the ray has no
    // shorter limit.
    EXPECT_THAT(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1})), ElementsAre("Zone", "Wall", "Door"));
    // Cast from the far end, the same row comes back reversed, and AllLayers brings in "Ignored".
    EXPECT_THAT(Names(Physics::RaycastAll({0, 0, 20}, {0, 0, -1}, 100, Physics::AllLayers,
                                          QueryTriggerInteraction::Ignore)),
                ElementsAre("Ignored", "Door", "Wall"));
    const auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    // The zone's front face: 3 - 0.5 = 2.5.
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-3f);

    // The second argument is an end point, not a direction. The line stops at z 4, inside the
    // reach of the zone but before the wall's face at 4.9.
    EXPECT_EQ(hush_test::NameOf(Physics::Linecast({0, 0, 0}, {0, 0, 4})), "Zone");
    EXPECT_EQ(hush_test::NameOf(Physics::Linecast({0, 0, 0}, {0, 0, 4}, Physics::DefaultRaycastLayers,
                                                  QueryTriggerInteraction::Ignore)),
              "(none)");
    // Going from z 12 back to 0, the line meets the door at 10.1 before the wall at 5.1.
    EXPECT_EQ(hush_test::NameOf(Physics::Linecast({0, 0, 12}, {0, 0, 0}, Physics::DefaultRaycastLayers,
                                                  QueryTriggerInteraction::Ignore)),
              "Door");
}

TEST_F(QueriesTest, SphereAndBoxCasts) {
    const auto sphere = Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, Physics::Infinity, Physics::AllLayers,
                                            QueryTriggerInteraction::Ignore);
    ASSERT_TRUE(sphere);
    EXPECT_EQ(sphere->collider, wall);
    // Distance is how far the sphere's centre travels, 4.9 - 0.5 = 4.4, while the point lies on
    // the wall's surface at 4.9.
    EXPECT_NEAR(sphere->distance, 4.4f, 2e-3f);
    EXPECT_NEAR(sphere->point.z, 4.9f, 2e-3f);
    EXPECT_NEAR(sphere->normal.z, -1, 1e-3f);

    // A sphere starting inside the zone does not report it.
    EXPECT_EQ(hush_test::NameOf(Physics::SphereCast({0, 0, 3}, 0.2f, {0, 0, 1}, 100, Physics::AllLayers,
                                                    QueryTriggerInteraction::Collide)),
              "Wall");
    // Passing beside the wall.
    EXPECT_EQ(hush_test::NameOf(Physics::SphereCast({1.6f, 0, 0}, 0.5f, {0, 0, 1}, 100, Physics::AllLayers)),
              "(none)");
    // The wall's side is at x 1. From x 1.4 the sphere of radius 0.5 reaches in to 0.9 and touches
    // it; from 1.6 above it reaches 1.1 and passes.
    EXPECT_EQ(hush_test::NameOf(Physics::SphereCast({1.4f, 0, 0}, 0.5f, {0, 0, 1}, 100, Physics::AllLayers,
                                                    QueryTriggerInteraction::Ignore)),
              "Wall");

    // A box turned 45 degrees about Y leads with its edge, 0.707 ahead of its centre.
    const auto box =
        Physics::BoxCast({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, engine::Rotation::Euler(0, 45, 0), 100,
                         Physics::AllLayers, QueryTriggerInteraction::Ignore);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->collider, wall);
    // The centre stops when the leading edge meets the wall: 4.9 - 0.707 = 4.193.
    EXPECT_NEAR(box->distance, 4.9f - std::sqrt(0.5f), 5e-3f);
}

TEST_F(QueriesTest, BoxCastAllReportsInitialOverlapsFirst) {
    // The cast takes half extents, unlike the fixture's Box, so this box is 0.4 wide and starts
    // wholly inside the zone. Unlike SphereCast, BoxCastAll reports a collider it overlaps at the
    // start.
    const auto hits = Physics::BoxCastAll({0, 0, 3}, {0.2f, 0.2f, 0.2f}, {0, 0, 2}, {1, 0, 0, 0}, 100,
                                          Physics::AllLayers, QueryTriggerInteraction::Collide);
    ASSERT_THAT(Names(hits), ElementsAre("Zone", "Wall", "Door", "Ignored"));
    EXPECT_EQ(hits[0].distance, 0);
    // An initial overlap has no contact point: the point is the zero vector and must not be read
    // as a place. The normal is the reversed unit direction, (0, 0, 2) giving (0, 0, -1).
    EXPECT_EQ(hits[0].point, Vector3(0, 0, 0));
    EXPECT_EQ(hits[0].normal, Vector3(0, 0, -1));
    // The box's front starts at 3 + 0.2 = 3.2, so the wall is 4.9 - 3.2 = 1.7 away and the door
    // 9.9 - 3.2 = 6.7.
    EXPECT_NEAR(hits[1].distance, 1.7f, 2e-3f);
    EXPECT_NEAR(hits[2].distance, 6.7f, 2e-3f);
    EXPECT_NEAR(hits[1].normal.z, -1, 1e-3f);
}

TEST_F(QueriesTest, OverlapSphereAndBox) {
    // The sphere reaches z 5.0, past the wall's face at 4.9; the next one, centred at 4.6, ends at
    // 4.8 and touches nothing.
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 4.8f}, 0.2f)), ElementsAre("Wall"));
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 4.6f}, 0.2f)), ElementsAre());
    // With a half depth of 1 the box covers z 3 to 5 and so meets both. The wall is listed first
    // although the zone is nearer the centre, so this order is not by distance.
    EXPECT_THAT(Names(Physics::OverlapBox({0, 0, 4}, {0.5f, 0.5f, 1})), ElementsAre("Wall", "Zone"));
    EXPECT_THAT(Names(Physics::OverlapBox({0, 0, 4}, {0.5f, 0.5f, 1}, {1, 0, 0, 0}, Physics::AllLayers,
                                          QueryTriggerInteraction::Ignore)),
                ElementsAre("Wall"));
    EXPECT_THAT(
        Names(Physics::OverlapBox({0, 0, 4}, {0.5f, 0.5f, 1}, {1, 0, 0, 0}, LayerMask::GetMask({"Door"}))),
        ElementsAre());
    // Turned 90 degrees, the long side reaches along X instead and misses the wall.
    EXPECT_THAT(Names(Physics::OverlapBox({0, 0, 4.1f}, {0.5f, 0.5f, 1}, engine::Rotation::Euler(0, 90, 0))),
                ElementsAre());
}

TEST_F(QueriesTest, CollidersFollowTheirObjects) {
    // Moved: seen where the last sync put it, until the next sync.
    wall->transform().SetPosition({0, 0, 7});
    EXPECT_NEAR(
        Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore)
            ->distance,
        4.9f, 1e-3f);
    // Publishes the moved transform without a step; the face is now at 7 - 0.1 = 6.9.
    Physics::SyncTransforms();
    EXPECT_NEAR(
        Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore)
            ->distance,
        6.9f, 1e-3f);
    wall->transform().SetPosition({0, 0, 6});
    // A step also takes up moved transforms, so no explicit sync is needed here.
    Step();
    EXPECT_NEAR(
        Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore)
            ->distance,
        5.9f, 1e-3f);
    // Scaled: the shape grows with the object.
    wall->transform().SetLocalScale({1, 1, 10});
    // Depth 0.2 times 10 is 2, so the wall around z 6 now spans 5 to 7 and its front is at 5.0.
    Step();
    EXPECT_NEAR(
        Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore)
            ->distance,
        5.0f, 1e-3f);

    // A layer change counts at once; disabling or deactivating takes the collider out.
    wall->gameObject().SetLayer(LayerMask::NameToLayer("Door"));
    EXPECT_EQ(hush_test::NameOf(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerMask::GetMask({"Default"}))),
              "Zone");
    // Two ways out of the world, by component and by object. With both gone and triggers ignored,
    // the box at z 15 is the first left.
    wall->SetEnabled(false);
    door->gameObject().SetActive(false);
    EXPECT_EQ(hush_test::NameOf(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::AllLayers,
                                                 QueryTriggerInteraction::Ignore)),
              "Ignored");
    // Enabling brings the collider back for the very next query, with no step or sync between.
    wall->SetEnabled(true);
    EXPECT_EQ(hush_test::NameOf(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::AllLayers,
                                                 QueryTriggerInteraction::Ignore)),
              "Wall");
}

TEST_F(QueriesTest, OtherShapesAndMeshTriangles) {
    auto& sphereObject = Object("Ball", {10, 0, 0});
    sphereObject.AddComponent<engine::SphereCollider>().SetRadius(1);
    auto& capsuleObject = Object("Pill", {20, 0, 0});
    auto& capsule = capsuleObject.AddComponent<engine::CapsuleCollider>();
    capsule.SetDirection(0);  // lying along X: 4 long, radius 0.5
    capsule.SetHeight(4);
    // From y 5 down to the top of the ball at y 1 is 4.
    EXPECT_NEAR(Physics::Raycast({10, 5, 0}, {0, -1, 0})->distance, 4, 1e-3f);
    // The height counts the round caps, so the pill spans x 18 to 22 and the ray from 15 travels
    // 3.
    EXPECT_NEAR(Physics::Raycast({15, 0, 0}, {1, 0, 0})->distance, 3, 1e-3f);
    // At x 21.4 the ray still meets the straight part, which ends at 21.5, so the surface is a
    // full radius up: 5 - 0.5 = 4.5.
    EXPECT_NEAR(Physics::Raycast({21.4f, 5, 0}, {0, -1, 0})->distance, 4.5f, 1e-3f);

    // Two triangles of a 2 x 2 floor at y = 0 around x = 30.
    auto& floor = Object("Floor", {30, 0, 0});
    auto& mesh = floor.AddComponent<engine::MeshCollider>();
    // Vertices are relative to the object. The triangles share the diagonal from (-1, -1) to (1,
    // 1) in x and z: the first ray falls at (-0.5, 0.5), on the side of vertex 1, the second at
    // (0.5, -0.5), on the side of vertex 3.
    mesh.SetMesh({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}, {0, 1, 2, 0, 2, 3});
    const auto first = Physics::Raycast({29.5f, 1, 0.5f}, {0, -1, 0});
    const auto second = Physics::Raycast({30.5f, 1, -0.5f}, {0, -1, 0});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->collider, &mesh);
    EXPECT_EQ(first->triangleIndex, 0);
    EXPECT_EQ(second->triangleIndex, 1);
    EXPECT_NEAR(first->distance, 1, 1e-4f);
    EXPECT_NEAR(first->normal.y, 1, 1e-4f);
    // From below the normal still faces the ray.
    EXPECT_NEAR(Physics::Raycast({30, -1, 0.2f}, {0, 1, 0})->normal.y, -1, 1e-4f);

    // The third index is 2, but two vertices allow just 0 and 1. The faulty mesh is logged and
    // replaces the good one, so the ray below finds nothing where it hit before.
    mesh.SetMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2});
    EXPECT_TRUE(
        log.Contains("MeshCollider on 'Floor' has no shape: triangle index 2 is 2, outside the 2 vertices"));
    EXPECT_FALSE(Physics::Raycast({30.5f, 1, -0.5f}, {0, -1, 0}));
}

TEST_F(QueriesTest, LayerCollisionMatrix) {
    const int player = LayerMask::NameToLayer("Player");
    const int push = LayerMask::NameToLayer("Push");
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(player, push));
    Physics::IgnoreLayerCollision(player, push);
    // Set as (player, push) and read as (push, player): the matrix is symmetric.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(push, player));
    Physics::IgnoreLayerCollision(player, push, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(player, push));
    // Layers run from 0 to 31, so 32 is the first invalid one.
    EXPECT_THROW(Physics::IgnoreLayerCollision(32, 0), engine::ArgumentOutOfRangeException);

    engine::PhysicsSettings settings;
    // One good pair, one with an unknown name and one with a single name. The bad entries are
    // logged and skipped, and the good pair still takes effect.
    settings.ignoredCollisions = {{"Player", "Push"}, {"Player", "Nowhere"}, {"Door"}};
    Physics::ApplySettings(settings);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(player, push));
    EXPECT_TRUE(log.Contains("PhysicsSettings: ignoredCollisions names the unknown layer \"Nowhere\""));
    EXPECT_TRUE(log.Contains("PhysicsSettings: an entry of ignoredCollisions names 1 layers, not 2"));
    EXPECT_EQ(LayerMask::NameToLayer("LadderGeometry"), 20);
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 19);
}

}  // namespace
