// The navigation mesh over a two-room test level (content/scenes/TwoRooms.json): room 1 (x -5..0) and room 2
// (x 0..5) joined by a doorway at x 0, |z| < 0.8, where a carving door obstacle can stand; a platform at
// y 1.5 beyond room 2 that only an off-mesh link ("Jump" area) reaches; and colliders of every kind that
// the bake must leave out.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/SceneContext.h"
#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneManager.h"

namespace navmesh_test {

using engine::NavMesh;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::Vector3;

// The two room points lie 6 m apart on z = 0, so the straight line between them runs through the
// middle of the doorway.
const Vector3 kRoom1(-3, 0, 0);
const Vector3 kRoom2(3, 0, 0);
const Vector3 kPlatform(7.5f, 1.5f, 0);

// Drops the bool that CalculatePath returns; callers read the outcome from the path's status,
// which also tells Partial from Complete.
NavMeshPath PathBetween(const Vector3& from, const Vector3& to, int mask = NavMesh::AllAreas) {
    NavMeshPath path;
    NavMesh::CalculatePath(from, to, mask, path);
    return path;
}

NavMeshPathStatus StatusBetween(const Vector3& from, const Vector3& to, int mask = NavMesh::AllAreas) {
    return PathBetween(from, to, mask).status();
}

// The short reach matters: with a larger one, a spot inside a carved hole would still find the
// mesh at the hole's rim and count as on it.
bool OnMesh(const Vector3& point, float within = 0.15f) {
    NavMeshHit hit;
    return NavMesh::SamplePosition(point, hit, within);
}

// What the scene's eager services find when the container is built, before any object wakes.
struct StartUp {
    bool hadMesh = false;
    NavMeshPathStatus roomToRoom = NavMeshPathStatus::Invalid;
    NavMeshPathStatus toPlatform = NavMeshPathStatus::Invalid;
};
// Written by the factory below while a scene loads and read by the tests afterwards. It stays null
// if the scene has no such installer.
std::shared_ptr<StartUp> g_startUp;

class StartUpInstaller : public engine::MonoInstaller {
public:
    static void Describe(engine::Fields<StartUpInstaller>&) {}
    void InstallBindings() override {
        // NonLazy makes the container run the factory though nothing asks for a StartUp. That is
        // what lets the probe record the mesh as an eager service would see it.
        Bind<StartUp>().AsSingle().NonLazy().FromFactory([](engine::Resolver&) {
            auto probe = std::make_shared<StartUp>();
            probe->hadMesh = NavMesh::HasMesh();
            probe->roomToRoom = StatusBetween(kRoom1, kRoom2);
            probe->toPlatform = StatusBetween(kRoom2, kPlatform);
            g_startUp = probe;
            return probe;
        });
    }
};

class NavMeshTest : public ::testing::Test {
protected:
    // Component types are registered under their content names and the root is set before a test
    // loads a scene. The project container is static state, so it is set to null here for every
    // test.
    NavMeshTest() {
        engine::Physics::RegisterContent();
        engine::SceneContext::RegisterContent();
        engine::Navigation::RegisterContent();
        engine::Content::RegisterComponent<StartUpInstaller>("TestStartUpInstaller");
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/navigation/content");
        engine::SceneContext::SetProjectContainer(nullptr);
        engine::SceneContext::InstallSceneSource(scenes);
    }
    // Clears the global probe, so a later test cannot pass on the results of an earlier load.
    ~NavMeshTest() override { g_startUp.reset(); }

    engine::Scene& LoadTwoRooms() { return scenes.LoadScene("TwoRooms"); }
    // Throws with the path when the object is missing, so a mismatch between test and scene
    // content shows up as a named error instead of a null dereference.
    engine::GameObject& Object(const char* path) {
        engine::GameObject* found = scenes.ActiveScene().Find(path);
        if (!found) throw engine::ArgumentException(std::string("no object ") + path);
        return *found;
    }
    // Returns a copy, so a test can spoil its settings without touching the loaded asset.
    engine::NavMeshSettings Settings() {
        return *engine::Content::LoadAsset<engine::NavMeshSettings>("Navigation/TwoRooms");
    }

    engine::Application app;
    engine::SceneManager scenes{app};
};

// True when the path crosses x = 0 through the doorway.
bool CrossesTheDoorway(const NavMeshPath& path) {
    const auto& c = path.corners();
    for (size_t i = 1; i < c.size(); ++i) {
        // Both ends on the same side of x = 0 means no crossing in this segment. A corner exactly
        // at x = 0 counts as room 2's side.
        if ((c[i - 1].x < 0) == (c[i].x < 0)) continue;
        // The fraction of the segment at which x reaches 0. From (-3, 0, 0) to (1, 0, 0.4) it is
        // -3 / -4 = 0.75, which gives z = 0.3, inside the doorway. The divisor cannot be 0, since
        // the ends lie on different sides. The first crossing decides the result.
        const float t = c[i - 1].x / (c[i - 1].x - c[i].x);
        return std::abs(c[i - 1].z + (c[i].z - c[i - 1].z) * t) < 0.8f;
    }
    return false;
}

TEST_F(NavMeshTest, ASceneBakesAtLoadBeforeItsServicesStart) {
    LoadTwoRooms();
    ASSERT_NE(g_startUp, nullptr);
    // The probe ran during the load, so these values show that both the mesh and its link were in
    // place before the container was built.
    EXPECT_TRUE(g_startUp->hadMesh);
    EXPECT_EQ(g_startUp->roomToRoom, NavMeshPathStatus::Complete);
    EXPECT_EQ(g_startUp->toPlatform, NavMeshPathStatus::Complete);  // the link is there already

    NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath(kRoom1, kRoom2, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::Complete);
    ASSERT_GE(path.corners().size(), 2u);
    EXPECT_NEAR(glm::distance(path.corners().front(), kRoom1), 0, 0.06f);
    EXPECT_NEAR(glm::distance(path.corners().back(), kRoom2), 0, 0.06f);
    EXPECT_TRUE(CrossesTheDoorway(path));
    // The direct way is 6 m. The slack allows for small detours at the doorway but not for a route
    // of another shape.
    EXPECT_NEAR(path.Length(), 6, 0.5f);

    EXPECT_EQ(NavMesh::GetAreaFromName("Walkable"), 0);
    EXPECT_EQ(NavMesh::GetAreaFromName("Jump"), 2);
    // An unknown name gives -1, which must not be used as a shift count when building a mask.
    EXPECT_EQ(NavMesh::GetAreaFromName("Lava"), -1);
}

TEST_F(NavMeshTest, OnlyStaticSolidBoxesAndMeshesAreBaked) {
    LoadTwoRooms();
    struct Case {
        const char* what;
        Vector3 spot;
        bool ground;  // the floor is walkable there: nothing was baked on it
    };
    const Case cases[] = {
        {"a static box", {1.5f, 0, -2}, false},
        {"a box with a rigidbody", {2.5f, 0, -2}, true},
        {"a trigger", {3.5f, 0, -2}, true},
        {"a layer outside the mask", {1.5f, 0, 2}, true},
        {"an inactive object", {2.5f, 0, 2}, true},
        {"a disabled collider", {3.5f, 0, 2}, true},
        {"a box under a character mover", {-4, 0, -2}, true},
        {"a door leaf with a NavMeshModifier", {0, 0, 0}, true},
        {"a mesh wound face down", kPlatform, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshHit hit;
        // The reach is short enough that a spot in the middle of a baked box finds no mesh beside
        // it.
        EXPECT_EQ(NavMesh::SamplePosition(c.spot, hit, 0.15f), c.ground);
        if (c.ground) {
            // Guards against a hit at another height: a collider that was baked by mistake could
            // offer its own top as walkable ground.
            EXPECT_NEAR(hit.position.y, c.spot.y, 0.06f);
        }
    }
}

TEST_F(NavMeshTest, SamplePositionMeasuresAStraightLineWithinTheAreaMask) {
    LoadTwoRooms();
    // The walkable edge along the north side of room 1, found from beyond it.
    NavMeshHit edge;
    // The edge is expected near z = 2.5, about 0.4 m from this point, so a reach of 1 finds it.
    const Vector3 beyond(-3, 0, 2.9f);
    ASSERT_TRUE(NavMesh::SamplePosition(beyond, edge, 1));
    EXPECT_NEAR(edge.position.z, 2.5f, 0.15f);
    EXPECT_NEAR(edge.distance, glm::distance(beyond, edge.position), 1e-5f);

    // 0.4 beyond the edge and 0.4 above it: inside a 0.5 box, but 0.57 away.
    const Vector3 beside = edge.position + Vector3(0, 0.4f, 0.4f);
    NavMeshHit hit;
    // The offset is 0.4 up and 0.4 out, so the distance is sqrt(0.16 + 0.16) = 0.566. A reach of
    // 0.5 must miss it and 0.6 must find it; a search that only compared each axis would accept
    // both.
    EXPECT_FALSE(NavMesh::SamplePosition(beside, hit, 0.5f));
    EXPECT_FALSE(hit.hit);
    ASSERT_TRUE(NavMesh::SamplePosition(beside, hit, 0.6f));
    EXPECT_NEAR(hit.distance, glm::distance(beside, hit.position), 1e-5f);
    EXPECT_NEAR(hit.distance, std::sqrt(0.32f), 0.02f);
    // The hit's mask is a bit per area, not an index: Walkable is area 0, so its bit is 1 << 0 =
    // 1.
    EXPECT_EQ(hit.mask, 1);

    // Jump is area 2, so the mask is 4. Room 1's floor is Walkable, and a mask without that bit
    // finds nothing even right on the mesh.
    const int jump = 1 << NavMesh::GetAreaFromName("Jump");
    EXPECT_FALSE(NavMesh::SamplePosition(kRoom1, hit, 0.5f, jump));
    EXPECT_TRUE(NavMesh::SamplePosition(kRoom1, hit, 0.5f, 1 << NavMesh::GetAreaFromName("Walkable")));

    // A negative reach and a NaN coordinate give a plain false, not an exception.
    EXPECT_FALSE(NavMesh::SamplePosition(kRoom1, hit, -1));
    EXPECT_FALSE(NavMesh::SamplePosition({std::numeric_limits<float>::quiet_NaN(), 0, 0}, hit, 1));
}

TEST_F(NavMeshTest, AnEndFarFromTheMeshGivesAnInvalidPath) {
    LoadTwoRooms();
    // One point is far above the level and the other far to its side, so both height and
    // horizontal distance are tried.
    for (const Vector3& far : {Vector3(0, 10, 0), Vector3(30, 0, 0)}) {
        // Starts from a complete path on purpose: the failing call must then overwrite the old
        // status and empty the old corners, not leave them for a caller to follow.
        NavMeshPath path = PathBetween(kRoom1, kRoom2);
        EXPECT_FALSE(NavMesh::CalculatePath(far, kRoom2, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status(), NavMeshPathStatus::Invalid);
        EXPECT_TRUE(path.corners().empty());
        EXPECT_FALSE(NavMesh::CalculatePath(kRoom1, far, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status(), NavMeshPathStatus::Invalid);
    }
}

TEST_F(NavMeshTest, ACarvingDoorCutsTheFarRoomOffFromTheMomentItBlocks) {
    LoadTwoRooms();
    // The door is disabled in this scene, so the rooms start out connected.
    auto& door = *Object("Door").GetComponent<engine::NavMeshObstacle>();

    door.SetEnabled(true);  // no step in between: carving is at once
    NavMeshPath path = PathBetween(kRoom1, kRoom2);
    EXPECT_EQ(path.status(), NavMeshPathStatus::Partial);
    ASSERT_FALSE(path.corners().empty());
    EXPECT_LT(path.corners().back().x, 0);  // as near as room 1 gets
    // The doorway's centre itself is cut out of the mesh, not just closed to path finding.
    EXPECT_FALSE(OnMesh({0, 0, 0}));

    door.SetEnabled(false);
    EXPECT_EQ(StatusBetween(kRoom1, kRoom2), NavMeshPathStatus::Complete);

    door.SetEnabled(true);
    // Still enabled, but its object is inactive, so the hole closes. Activating the object again
    // brings it back without another SetEnabled.
    door.gameObject().SetActive(false);
    EXPECT_EQ(StatusBetween(kRoom1, kRoom2), NavMeshPathStatus::Complete);
    door.gameObject().SetActive(true);
    EXPECT_EQ(StatusBetween(kRoom1, kRoom2), NavMeshPathStatus::Partial);

    // Moved out of the doorway: the mesh follows at the navigation step.
    door.transform().SetPosition({-2, 0, -1.5f});
    // Moving is handled differently from switching: until the step runs, the hole is still in the
    // doorway and the path stays Partial.
    EXPECT_EQ(StatusBetween(kRoom1, kRoom2), NavMeshPathStatus::Partial);
    app.Step(1.0 / 60);
    EXPECT_EQ(StatusBetween(kRoom1, kRoom2), NavMeshPathStatus::Complete);
    // The hole has moved with the door. It now stands inside room 1, where paths can go round it.
    EXPECT_FALSE(OnMesh({-2, 0, -1.5f}));
}

TEST_F(NavMeshTest, AnObstacleThatBlocksAtLoadIsCarvedBeforeServicesStart) {
    scenes.LoadScene("ClosedDoor");
    ASSERT_NE(g_startUp, nullptr);
    EXPECT_EQ(g_startUp->roomToRoom, NavMeshPathStatus::Partial);
    app.Step(1.0 / 60);
    // The first step must leave the load-time hole in place, and disabling the door afterwards
    // must still remove it.
    EXPECT_EQ(StatusBetween(kRoom1, kRoom2), NavMeshPathStatus::Partial);
    Object("Door").GetComponent<engine::NavMeshObstacle>()->SetEnabled(false);
    EXPECT_EQ(StatusBetween(kRoom1, kRoom2), NavMeshPathStatus::Complete);
}

// The plank (0.2 x 3, along its local Z) stands at `center`; two spots 1.2 m from it, one along +X+Z and
// one along -X+Z, tell which way it turned.
TEST_F(NavMeshTest, AnObstacleTurnsWithItsYawAndChangesShapeAtTheStep) {
    LoadTwoRooms();
    auto& plank = *Object("Plank").GetComponent<engine::NavMeshObstacle>();
    const Vector3 center(-2.5f, 0, 0.8f);
    // 1.2 * sqrt(0.5) is about 0.85, so each spot is offset by 0.85 in X and in Z and lies 1.2 m
    // from the centre. That is within the plank's half length of 1.5, so a spot is covered when
    // the plank points at it.
    const float d = 1.2f * std::sqrt(0.5f);
    const Vector3 alongPlusX = center + Vector3(d, 0, d);
    const Vector3 alongMinusX = center + Vector3(-d, 0, d);
    plank.SetEnabled(true);

    struct Case {
        float yaw;
        bool plusXFree;
        bool minusXFree;
    };
    // At yaw 45 the plank's +Z end swings towards +X and covers the first spot; at -45 it covers
    // the other. At 0 it lies along Z, and both spots are 0.85 m to its side, well clear of its
    // 0.1 half width. A yaw applied with the wrong sign would swap the first two rows.
    for (const Case& c : {Case{45, false, true}, Case{-45, true, false}, Case{0, true, true}}) {
        SCOPED_TRACE(c.yaw);
        plank.transform().SetRotation(engine::Rotation::Euler(0, c.yaw, 0));
        app.Step(1.0 / 60);
        EXPECT_EQ(OnMesh(alongPlusX), c.plusXFree);
        EXPECT_EQ(OnMesh(alongMinusX), c.minusXFree);
        // The plank turns about its centre, so this spot stays covered at every yaw.
        EXPECT_FALSE(OnMesh(center));
    }

    // An upright cylinder 0.2 across: the plank's far ends come free.
    plank.SetShape(engine::NavMeshObstacleShape::Capsule);
    // The last case left the yaw at 0, so this spot lies along the plank. It is still covered
    // because a new shape, like a new pose, reaches the mesh at the step.
    EXPECT_FALSE(OnMesh(center + Vector3(0, 0, 1.2f)));
    app.Step(1.0 / 60);
    EXPECT_TRUE(OnMesh(center + Vector3(0, 0, 1.2f)));
    EXPECT_FALSE(OnMesh(center));

    // The obstacle stays enabled here; without carving it leaves no hole in the mesh.
    plank.SetCarving(false);
    app.Step(1.0 / 60);
    EXPECT_TRUE(OnMesh(center));
}

TEST_F(NavMeshTest, TheLinkReachesThePlatformWhileItIsOnAndInTheMask) {
    LoadTwoRooms();
    const NavMeshPath path = PathBetween(kRoom2, kPlatform);
    EXPECT_EQ(path.status(), NavMeshPathStatus::Complete);
    // The corners step across the link, from its start to its end.
    const auto near = [&](const Vector3& p) {
        // A corner within 0.1 m of the point counts. Corners at both ends of the link show that
        // the path really uses it.
        for (const Vector3& c : path.corners())
            if (glm::distance(c, p) < 0.1f) return true;
        return false;
    };
    EXPECT_TRUE(near({4.2f, 0, 0}));
    EXPECT_TRUE(near({7, 1.5f, 0}));
    EXPECT_EQ(StatusBetween(kPlatform, kRoom2), NavMeshPathStatus::Complete);  // both ways
    // With only Walkable in the mask the Jump link is closed, so the path ends on the room's side
    // as Partial.
    EXPECT_EQ(StatusBetween(kRoom2, kPlatform, 1 << NavMesh::GetAreaFromName("Walkable")),
              NavMeshPathStatus::Partial);

    auto& link = *Object("Link").GetComponent<engine::OffMeshLink>();
    // Three independent ways to turn the link off. Each one alone has to break the route, and each
    // is turned on again so that the next starts from a working link.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> switches = {
        {"activated", [&](bool on) { link.SetActivated(on); }},
        {"enabled", [&](bool on) { link.SetEnabled(on); }},
        {"active", [&](bool on) { link.gameObject().SetActive(on); }},
    };
    for (const auto& [what, turn] : switches) {
        SCOPED_TRACE(what);
        turn(false);
        app.Step(1.0 / 60);
        EXPECT_EQ(StatusBetween(kRoom2, kPlatform), NavMeshPathStatus::Partial);
        turn(true);
        app.Step(1.0 / 60);
        EXPECT_EQ(StatusBetween(kRoom2, kPlatform), NavMeshPathStatus::Complete);
    }

    // An end moved off the platform's reach leaves it unlinked.
    Object("Link/End").transform().SetPosition({7, 4, 0});
    // The end now hangs at y = 4, 2.5 m above the platform, too far to be joined to it.
    app.Step(1.0 / 60);
    EXPECT_EQ(StatusBetween(kRoom2, kPlatform), NavMeshPathStatus::Partial);
}

struct Captured final : engine::ILogSink {
    // Keeps only the message text, which is all the test compares.
    void Write(const engine::LogEntry& entry) override { lines.push_back(entry.message); }
    std::vector<std::string> lines;
};

// Detour joins a link's ends only within neighbouring tiles: a longer one says so instead of failing quietly.
TEST_F(NavMeshTest, ALinkLongerThanATileIsReported) {
    LoadTwoRooms();
    auto captured = std::make_shared<Captured>();
    // Added after the load, so messages from loading are not captured. ElementsAre then demands
    // exactly one line from the step.
    const auto sink = engine::Log::AddSink(captured);
    // The link's end stays near x = 7, so from x = -4 it now spans about 11 m.
    Object("Link/Start").transform().SetPosition({-4, 0, 0});
    app.Step(1.0 / 60);
    EXPECT_THAT(captured->lines,
                ::testing::ElementsAre(::testing::HasSubstr("OffMeshLink 'Link' cannot be crossed")));
    // The reported link is not crossed either, so the platform is out of reach.
    EXPECT_EQ(StatusBetween(kRoom1, kPlatform), NavMeshPathStatus::Partial);
}

TEST_F(NavMeshTest, BakingAgainGivesTheSameCorners) {
    engine::Scene& scene = LoadTwoRooms();
    const std::vector<Vector3> atLoad = PathBetween(kRoom1, kPlatform).corners();
    // Start, link start, link end and goal make four corners, so the comparison covers the link as
    // well as the floor.
    ASSERT_GE(atLoad.size(), 4u);
    for (int i = 0; i < 2; ++i) {
        NavMesh::Bake(scene, Settings());
        // Compared exactly, with no tolerance: the bake must give identical results for the same
        // scene and settings, and baking over an existing mesh must leave nothing of it behind.
        EXPECT_EQ(PathBetween(kRoom1, kPlatform).corners(), atLoad);
    }
}

TEST_F(NavMeshTest, BadSettingsThrowAndKeepTheMesh) {
    engine::Scene& scene = LoadTwoRooms();
    using Change = std::function<void(engine::NavMeshSettings&)>;
    // Each row spoils one setting and names the word that the error must contain, so a bake that
    // throws for some other reason fails the row.
    const std::vector<std::pair<const char*, Change>> cases = {
        {"agentRadius", [](auto& s) { s.agentRadius = 0; }},
        {"agentHeight", [](auto& s) { s.agentHeight = -2; }},
        {"agentClimb", [](auto& s) { s.agentClimb = -0.1f; }},
        {"agentSlope", [](auto& s) { s.agentSlope = 90; }},
        {"cellSize", [](auto& s) { s.cellSize = 0; }},
        {"cellHeight", [](auto& s) { s.cellHeight = std::numeric_limits<float>::quiet_NaN(); }},
        {"tileSize", [](auto& s) { s.tileSize = 0; }},
        {"tileSize", [](auto& s) { s.tileSize = 250; }},  // with its border, wider than a tile layer holds
        {"areas",
         [](auto& s) {
             // Both names are known, but Walkable is not first. The loaded settings have it at
             // index 0.
             s.areas = {"Jump", "Walkable"};
         }},
        {"areas", [](auto& s) { s.areas.assign(17, "Walkable"); }},
        {"tiles",
         [](auto& s) {  // 14 m of 5 mm cells in tiles of 8
             // 14 m in 5 mm cells is 2800 cells, and at 8 cells a tile that makes 350 tiles along
             // one side. Each value may pass by itself; it is the resulting tile count that is
             // refused.
             s.cellSize = 0.005f;
             s.tileSize = 8;
         }},
    };
    for (const auto& [field, change] : cases) {
        SCOPED_TRACE(field);
        // Loaded afresh for each row, so a row's error comes from its own change alone.
        engine::NavMeshSettings settings = Settings();
        change(settings);
        try {
            NavMesh::Bake(scene, settings);
            ADD_FAILURE() << "no error";
        } catch (const engine::ArgumentException& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(field));
        }
    }
    // After all the refused bakes the mesh from the load still answers, link included, and the
    // area names are unchanged too.
    EXPECT_EQ(StatusBetween(kRoom2, kPlatform), NavMeshPathStatus::Complete);
    EXPECT_EQ(NavMesh::GetAreaFromName("Jump"), 2);
}

TEST_F(NavMeshTest, BadSettingsInASceneFailItsLoadNamingTheFile) {
    try {
        engine::Content::LoadSceneInto("BadSettings", scenes.ActiveScene());
        FAIL() << "no error";
    } catch (const engine::ContentException& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("BadSettings.json"));
        EXPECT_THAT(error.what(), ::testing::HasSubstr("agentRadius"));
    }
    // The failed load must leave nothing half done: no objects in the scene and no mesh.
    EXPECT_EQ(scenes.ActiveScene().rootCount(), 0);
    EXPECT_FALSE(NavMesh::HasMesh());
}

TEST_F(NavMeshTest, ASceneWithoutAnActiveSurfaceBakesNothingAndAnUnloadedSceneTakesItsMesh) {
    for (const char* scene : {"NoSurface", "AsleepSurface"}) {
        SCOPED_TRACE(scene);
        // One scene has no surface and the other has one that is not active; neither may produce a
        // mesh.
        scenes.LoadScene(scene);
        EXPECT_FALSE(NavMesh::HasMesh());
        NavMeshHit hit;
        // Queries without a mesh return false and an Invalid path, so callers need not check
        // HasMesh first.
        EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 1));
        NavMeshPath path;
        EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 0}, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status(), NavMeshPathStatus::Invalid);
    }
    LoadTwoRooms();
    EXPECT_TRUE(NavMesh::HasMesh());
    // The new scene bakes nothing that could replace the old mesh, so it is the unloading of
    // TwoRooms that has to remove it.
    scenes.LoadScene("NoSurface");
    EXPECT_FALSE(NavMesh::HasMesh());
}

}  // namespace navmesh_test
