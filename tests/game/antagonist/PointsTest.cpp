/*
 * Tests how points of interest are handed out at three levels: a single group with its cool-downs,
 * the geometric filters that pick groups by position, and the selection that combines both with
 * patrol zones. A world fixture loads a small scene, wires its groups by hand and keeps them by
 * object name, and a derived fixture adds fixed player and agent positions plus the selector.
 * Choices are random, so most tests seed the generator, repeat a query and compare the set of
 * names that came back. Cool-downs are started by a search whose token is already cancelled, and
 * end by stepping the world's time or by a reset.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SensesRig.h"
#include "engine/async/Cancellation.h"
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/PlayerAbduction.h"
#include "game/antagonist/interest/GetInterest.h"
#include "game/antagonist/interest/Navigation.h"
#include "game/antagonist/interest/PatrolZone.h"
#include "game/antagonist/interest/WayPoint.h"
#include "game/interaction/InteractionContent.h"
#include "support/World.h"

namespace points_test {

using engine::Vector3;
using MainGame::AntagonistBrain::AttentivenessType;
using MainGame::AntagonistBrain::GetInterest;
using MainGame::AntagonistBrain::InterestType;
using MainGame::AntagonistBrain::IPointOfInterest;
using MainGame::AntagonistBrain::Navigation;
using MainGame::AntagonistBrain::PatrolZone;
using MainGame::AntagonistBrain::WayPoint;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// A placed special point of a group: a crouch spot whose availability the test sets.
class PointsTestSpot final : public engine::Behaviour, public IPointOfInterest {
public:
    // Declares no fields, so both members start from their initialisers and change only through
    // the methods below or a test's direct write.
    static void Describe(engine::Fields<PointsTestSpot>&) {}

    Vector3 Position() const override { return transform().position(); }
    engine::Quaternion Rotation() const override { return transform().rotation(); }
    ::MainGame::AntagonistBrain::InterestType InterestType() const override {
        return ::MainGame::AntagonistBrain::InterestType::Crouch;
    }
    float Weight() const override { return 1; }
    bool Available() const override { return available; }
    std::string ToString() const override { return name(); }
    // Counts its calls as well as restoring the spot, so a test can tell how often a group passed
    // the reset on and not just that the spot is free again.
    void ResetAvailable() override {
        available = true;
        ++resets;
    }
    // Ignores the token and never suspends: the spot becomes unavailable even for a cancelled
    // search. There is no timer here, so it stays that way until a reset or a direct write.
    engine::Task<> Interact(engine::CancellationToken) override {
        available = false;
        co_return;
    }

    bool available = true;
    int resets = 0;
};

// The senses rig (player, antagonist, stats) with stats of this content: patrol sphere 10, distraction sphere
// 12, the eyes' frustum addition 2; and the groups and zones of scenes/Points.
struct PointsWorld {
    // The order matters: the content root must be set before an asset or scene is loaded, the
    // component name must be registered before the scene that places it, and settings, state and
    // stats each need the one before.
    PointsWorld() {
        using namespace MainGame;
        // A fixed seed makes the random draws of each test repeatable, so the sets of names
        // collected later do not vary from run to run.
        engine::Random::InitState(7);
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/antagonist/content/points");
        Interaction::RegisterInteractionContent();
        engine::Content::RegisterComponent<PointsTestSpot>("PointsTestSpot");
        settings = std::make_shared<GameSettings>(
            engine::Content::LoadAsset<Data::DifficultyData>("pointsdifficulty/Data"));
        state = std::make_shared<GameState>(settings, rig.game.transfer, rig.game.scenesData);
        settings->ChangeDifficulty(Difficulty::Low);
        state->Clear();
        // Built without places and with a null second argument, as the tests use this object only
        // for its animation-end event, which the selector reacts to.
        abduction = std::make_shared<PlayerAbduction>(rig.parts.player, nullptr, state,
                                                      std::vector<engine::Ref<PlayerAbduction::Place>>{});
        stats = std::make_shared<AntagonistBrain::AntagonistStats>(
            state, engine::Content::LoadAsset<Data::Characters::AntagonistEyesData>("PointsEyes"),
            rig.parts.sceneStats);
        // A group is looked up on the root object itself, zones in the root's whole subtree. Both
        // maps are keyed by object name, so of two objects with one name the later would replace
        // the earlier.
        for (engine::GameObject* root : engine::Content::LoadSceneInto("Points", rig.Scene())) {
            if (auto* group = root->GetComponent<WayPoint>()) {
                // Hands the group its dependencies here, before a test asks it for a point. No
                // frame has been stepped yet at this stage.
                group->Construct(stats, *animator());
                groups[root->name()] = group;
            }
            for (auto* zone : root->GetComponentsInChildren<PatrolZone>()) zones[zone->name()] = zone;
        }
    }
    // The destructor body runs before the members are destroyed, so the selector lets go while the
    // zones and the abduction still exist. It is null in tests that never call MakeInterest, and
    // one test disposes it earlier, so Dispose has to bear a second call.
    ~PointsWorld() {
        if (interest) interest->Dispose();
    }

    // Relies on the rig having put at least one animator in the scene: front() on an empty result
    // would be undefined.
    MainGame::AntagonistBrain::AgentAnimator* animator() {
        return rig.Scene().FindObjectsOfType<MainGame::AntagonistBrain::AgentAnimator>(true).front();
    }

    // GetInterest over the start zone "Near" and the zones "Near" and "Away".
    GetInterest& MakeInterest() {
        // The start zone is also in the list of zones to listen to. The scene's zone "Rooms" is
        // left out, which the zone switching test depends on. A name missing from the scene makes
        // at() throw.
        interest = std::make_shared<GetInterest>(
            *rig.parts.body, rig.parts.player, stats, abduction, zones.at("Near"),
            std::vector<engine::Ref<PatrolZone>>{zones.at("Near"), zones.at("Away")});
        return *interest;
    }

    // The names of the groups that `query` answers with over `draws` seeded runs (points are named after
    // their group's object in this content, but for Hall's and Shared's).
    template <class Query>
    std::set<std::string> Answers(Query query, int draws = 40) {
        // A set drops order and frequency, so only which names can occur is tested. If four points
        // are equally likely, 40 draws miss one of them with a chance of about 4 * 0.75^40, or
        // 0.00004, and the seed makes the outcome repeatable.
        std::set<std::string> seen;
        for (int i = 0; i < draws; ++i) {
            // A fresh null pointer for each draw keeps an earlier answer from leaking into a later
            // one.
            std::shared_ptr<IPointOfInterest> point;
            seen.insert(query(point) ? point->ToString() : std::string("none"));
        }
        return seen;
    }

    // Cancelling before the call means no time has to be stepped for the search itself, yet the
    // point still starts its cool-down, which is the state the tests want.
    static void SearchWithCancelledToken(IPointOfInterest& point) {
        engine::CancellationTokenSource source;
        source.Cancel();
        point.Interact(source.Token()).Forget();
    }

    // Declared first and so destroyed last: the raw pointers in the two maps below refer to
    // objects in the rig's scene and must not be used beyond its life.
    hush_test::SensesRig rig;
    std::shared_ptr<MainGame::GameSettings> settings;
    std::shared_ptr<MainGame::GameState> state;
    std::shared_ptr<MainGame::AntagonistBrain::AntagonistStats> stats;
    std::shared_ptr<MainGame::PlayerAbduction> abduction;
    std::map<std::string, WayPoint*> groups;
    std::map<std::string, PatrolZone*> zones;
    std::shared_ptr<GetInterest> interest;
};

// Keeps the order of the points, unlike Answers, so it suits checks on how a group lists them.
std::vector<std::string> Names(const std::vector<std::shared_ptr<IPointOfInterest>>& points) {
    std::vector<std::string> names;
    for (const auto& point : points) names.push_back(point->ToString());
    return names;
}

// ---- Groups

TEST(PointGroups, BuildTheirPointsAtFirstUseEvenBeforeTheSceneStarts) {
    PointsWorld world;  // no frame stepped: no group has started
    std::shared_ptr<IPointOfInterest> point;
    EXPECT_TRUE(world.groups.at("Ahead")->TryGetPoint(point));
    EXPECT_EQ(point->ToString(), "Ahead");
    EXPECT_EQ(point->InterestType(), InterestType::Patrol);
    // The order is part of the check: plain spots come first, special points after them. Other
    // tests index into this list, for example element 0 for A.
    EXPECT_THAT(Names(world.groups.at("Hall")->Points()), ElementsAre("A", "B", "C", "Crouch"));
    world.rig.Step();  // the start-up builds nothing twice
    EXPECT_EQ(world.groups.at("Hall")->Points().size(), 4u);
}

TEST(PointGroups, ADrawSkipsPointsOnCoolDownUntilItEnds) {
    PointsWorld world;
    WayPoint& hall = *world.groups.at("Hall");
    const auto draw = [&hall](std::shared_ptr<IPointOfInterest>& point) { return hall.TryGetPoint(point); };
    // All four names turn up over 40 draws, so drawing a point does not by itself start a
    // cool-down; only a search does.
    EXPECT_EQ(world.Answers(draw), (std::set<std::string>{"A", "B", "C", "Crouch"}));

    PointsWorld::SearchWithCancelledToken(*hall.Points()[0]);  // A: its own timer of 10 s
    EXPECT_EQ(world.Answers(draw), (std::set<std::string>{"B", "C", "Crouch"}));
    // Stops 0.1 s short of the 10 s timer, and the next step brings the total to 10.1 s. The
    // margins keep the test from depending on how time is cut into frames.
    world.rig.StepSeconds(9.9);
    EXPECT_EQ(world.Answers(draw), (std::set<std::string>{"B", "C", "Crouch"}));
    world.rig.StepSeconds(0.2);
    EXPECT_EQ(world.Answers(draw), (std::set<std::string>{"A", "B", "C", "Crouch"}));

    for (const auto& point : hall.Points()) PointsWorld::SearchWithCancelledToken(*point);
    // Starts out non-null on purpose, so the null check below proves that a failed draw clears its
    // output.
    std::shared_ptr<IPointOfInterest> none = hall.Points()[0];
    EXPECT_FALSE(hall.TryGetPoint(none));
    EXPECT_EQ(none, nullptr);
    hall.ResetAvailable();
    EXPECT_EQ(world.Answers(draw), (std::set<std::string>{"A", "B", "C", "Crouch"}));
}

// The plain spots A and B share one timer here, so searching B also takes A out. The special
// crouch spot keeps its own availability and remains the only answer.
TEST(PointGroups, OneSearchCoolsDownEveryPlainSpotOfAGroupInGeneralMode) {
    PointsWorld world;
    WayPoint& shared = *world.groups.at("Shared");
    // The special spot follows the two plain ones, hence index 2. The cast to a reference throws
    // if another kind of point stands there.
    auto& crouch = dynamic_cast<PointsTestSpot&>(*shared.Points()[2]);
    PointsWorld::SearchWithCancelledToken(*shared.Points()[1]);
    EXPECT_EQ(world.Answers([&](auto& point) { return shared.TryGetPoint(point); }),
              (std::set<std::string>{"Crouch"}));
    EXPECT_EQ(world.Answers([&](auto& point) { return shared.TryGetPointBy(InterestType::Patrol, point); }),
              (std::set<std::string>{"none"}));
    EXPECT_EQ(world.Answers([&](auto& point) { return shared.TryGetPointBy(InterestType::Crouch, point); }),
              (std::set<std::string>{"Crouch"}));
    // The group has no point of this kind at all, which gives the same answer as having one that
    // is cooling down.
    EXPECT_EQ(
        world.Answers([&](auto& point) { return shared.TryGetPointBy(InterestType::LookOutLeft, point); }),
        (std::set<std::string>{"none"}));

    // Nothing has searched the crouch spot, so it is made unavailable by hand; otherwise its
    // return after the reset would prove nothing.
    crouch.available = false;
    shared.ResetAvailable();  // the shared timer and each special point
    EXPECT_EQ(crouch.resets, 1);
    EXPECT_EQ(world.Answers([&](auto& point) { return shared.TryGetPoint(point); }),
              (std::set<std::string>{"A", "B", "Crouch"}));
}

TEST(PointGroups, InactiveOrNotYetAvailableGroupsGiveNothing) {
    PointsWorld world;
    WayPoint& hall = *world.groups.at("Hall");
    std::shared_ptr<IPointOfInterest> point;
    // No point has been searched, so the refusals below come from the inactive group alone, and
    // switching it back on makes it answer at once.
    hall.SetActive(false);
    EXPECT_FALSE(hall.TryGetPoint(point));
    EXPECT_FALSE(hall.TryGetPointBy(InterestType::Crouch, point));
    hall.SetActive(true);
    EXPECT_TRUE(hall.TryGetPoint(point));

    WayPoint& late = *world.groups.at("Late");  // cooling down for 3 s from the start
    EXPECT_FALSE(late.TryGetPoint(point));
    world.rig.StepSeconds(3.1);
    EXPECT_TRUE(late.TryGetPoint(point));
}

TEST(PointGroups, ASeedGivesTheSameDraws) {
    PointsWorld world;
    WayPoint& hall = *world.groups.at("Hall");
    const auto run = [&hall] {
        // Seeding inside the lambda gives both runs the same start. Seeded once outside, the
        // second run would carry on from where the first left the generator.
        engine::Random::InitState(42);
        std::vector<std::string> names;
        for (int i = 0; i < 20; ++i) {
            std::shared_ptr<IPointOfInterest> point;
            EXPECT_TRUE(hall.TryGetPoint(point));
            names.push_back(point->ToString());
        }
        return names;
    };
    // The two calls may be evaluated in either order, which is harmless because each seeds for
    // itself and draws leave the points available.
    EXPECT_EQ(run(), run());
}

// ---- Filters

struct FilterCase {
    // Goes into the failure trace, so a failing row of the table can be told from the others.
    const char* name;
    Vector3 group;
    bool kept;
};

// One group at `at`, filtered alone.
class FilterWorld {
public:
    // The group gets no Construct call and no points, as the filters look only at its position.
    // Earlier groups stay in the scene without effect, because each call is given its own list of
    // candidates.
    WayPoint& At(Vector3 at) {
        engine::GameObject& object = world.Scene().CreateGameObject("Group");
        object.transform().SetPosition(at);
        return object.AddComponent<WayPoint>();
    }

    hush_test::World world;
    Navigation navigation;
};

TEST(PointFilters, SphereKeepsGroupsWithinTheRadiusAndBeyondTheMinimumDistance) {
    // Around (0, 0, 0) with radius 5, at least 2.5 from the reference (10, 0, 0).
    const FilterCase cases[] = {
        {"centre", {0, 0, 0}, true},
        {"on the radius", {5, 0, 0}, true},
        {"diagonal on the radius", {3, 4, 0}, true},
        {"above the radius", {0, 5.1f, 0}, false},
        {"beyond the radius", {0, 0, -5.01f}, false},
        {"near the reference", {9, 0, 0}, false},
        {"on the minimum distance", {7.5f, 0, 0}, false},  // but outside the radius
        {"just outside the minimum", {4.9f, 0, 0}, true},
    };
    FilterWorld filters;
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        WayPoint* group = &filters.At(c.group);
        // Filled with two stale entries so the size check shows that the filter replaces the
        // output: 1 entry when the group is kept, 0 when it is not.
        std::vector<WayPoint*> found{group, group};
        // The arguments after the groups are the centre, the reference, the minimum distance and
        // the radius. For (3, 4, 0) the distance to the centre is sqrt(9 + 16) = 5, which still
        // counts as inside.
        const bool kept = filters.navigation.TryGetPointsInSphere(std::vector<WayPoint*>{group}, {0, 0, 0},
                                                                  {10, 0, 0}, 2.5f, 5, found);
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(found.size(), c.kept ? 1u : 0u);
    }
    WayPoint& exact = filters.At({2.5f, 0, 0});  // exactly the minimum distance from (0, 0, 0) counts
    std::vector<WayPoint*> found;
    EXPECT_TRUE(filters.navigation.TryGetPointsInSphere(std::vector<WayPoint*>{&exact}, {0, 0, 0}, {0, 0, 0},
                                                        2.5f, 5, found));
}

// The half-width grows from 0 at z = -1 to 2.5 at z = 9, so it is 0.25 * (z + 1). At z = 8 that is
// 2.25, which keeps x = 2 and drops x = 2.4.
TEST(PointFilters, WedgeKeepsGroupsInsideTheTriangleAndTheHeightBand) {
    // From (0, 0, 0) along +z, 10 long: apex (0, 0, -1), far corners (±2.5, 0, 9); heights -4..4.
    const FilterCase cases[] = {
        {"on the axis", {0, 0, 5}, true},
        {"near the far edge", {0, 0, 8.9f}, true},
        {"inside a side", {2, 0, 8}, true},
        {"outside a side", {2.4f, 0, 8}, false},
        {"beyond the far edge", {0, 0, 9.5f}, false},
        {"behind the apex", {0, 0, -1.5f}, false},
        {"high in the band", {0, 3.9f, 5}, true},
        {"above the band", {0, 4.1f, 5}, false},
        {"on the band's floor", {0, -4, 5}, true},
        {"too near the reference", {0, 0, 2.9f}, false},
    };
    FilterWorld filters;
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        WayPoint* group = &filters.At(c.group);
        std::vector<WayPoint*> found;
        // The direction has length 3 while the wedge stays 10 long, so only its heading counts.
        // The next arguments are the reference and the minimum distance, here 3, which rules out
        // the group at 2.9.
        EXPECT_EQ(filters.navigation.TryGetPointsFrustum(std::vector<WayPoint*>{group}, found, {0, 0, 0},
                                                         {0, 0, 3}, {0, 0, 0}, 3, 10),
                  c.kept);
    }

    std::vector<WayPoint*> found;
    WayPoint& ahead = filters.At({0, 0, 5});
    WayPoint& right = filters.At({5, 0, 0});
    const std::vector<WayPoint*> both{&ahead, &right};
    // Turned toward +x, the wedge swaps the answer: the group on the z axis falls out and the one
    // on the x axis is kept. A minimum distance of 0 leaves the decision to the shape alone.
    EXPECT_TRUE(filters.navigation.TryGetPointsFrustum(both, found, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, 0, 10));
    EXPECT_THAT(found, ElementsAre(&right));
    // A zero direction degenerates the wedge to its apex: nothing is inside.
    EXPECT_FALSE(filters.navigation.TryGetPointsFrustum(both, found, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0, 10));
    // The output still held the group from the call before, so this also shows that an
    // unsuccessful filter empties it.
    EXPECT_TRUE(found.empty());
}

// ---- Selection

// Player at (0, 0, 6), antagonist's agent at (0, 0, 0): "Ahead" (0, 0, 4) lies in the wedge and the half
// sphere, "Behind" (0, 0, 9) only in the half sphere, "Far" (0, 0, 14) only in the whole sphere, "Remote" in
// none.
struct SelectionWorld : PointsWorld {
    // The base constructor has already loaded the scene. Tests may move the agent afterwards,
    // since the selector works from the positions at the time of each query.
    SelectionWorld() {
        rig.parts.PlacePlayer({0, 0, 6});
        rig.parts.PlaceAgent({0, 0, 0});
        MakeInterest();
    }
};

TEST(PointSelection, OrdinaryPointsComeFromTheSphereAroundThePlayerThenFromAnyGroup) {
    SelectionWorld world;
    GetInterest& interest = *world.interest;
    const auto ordinary = [&interest](auto& point) { return interest.TryGetPointOfInterest(point, 2.5f); };
    // From the player at z = 6 the distances are 2, 3 and 8, all within the patrol sphere of 10,
    // and Ahead is 4 from the agent, more than the 2.5 asked for.
    EXPECT_EQ(world.Answers(ordinary), (std::set<std::string>{"Ahead", "Behind", "Far"}));

    world.rig.parts.PlaceAgent({0, 0, 3.5f});  // within 2.5 of Ahead: no candidate any more
    EXPECT_EQ(world.Answers(ordinary), (std::set<std::string>{"Behind", "Far"}));

    world.groups.at("Behind")->SetActive(false);  // a group that gives nothing: the next candidate
    world.groups.at("Far")->SetActive(false);
    // The agent still stands 0.5 from Ahead, closer than the 2.5 asked for, so the last resort of
    // taking any group does not apply the minimum distance.
    EXPECT_EQ(world.Answers(ordinary), (std::set<std::string>{"Ahead"}));  // any group, nearest the player

    world.groups.at("Ahead")->SetActive(false);
    // Remote is still active but belongs to the other zone, so the last resort covers only the
    // groups of the current zone.
    EXPECT_EQ(world.Answers(ordinary), (std::set<std::string>{"none"}));
}

TEST(PointSelection, WhileSearchingTheWedgeTowardThePlayerDecides) {
    SelectionWorld world;
    GetInterest& interest = *world.interest;
    // This mode brings in the wedge from the antagonist toward the player; the same queries look
    // at spheres around the player in the other mode tested below.
    world.stats->SetAttentivenessType(AttentivenessType::Searching);
    const auto ordinary = [&interest](auto& point) { return interest.TryGetPointOfInterest(point, 2.5f); };
    const auto patrol = [&interest](auto& point) {
        return interest.TryGetAroundPlayerBy(InterestType::Patrol, point, 0);
    };
    EXPECT_EQ(world.Answers(ordinary), (std::set<std::string>{"Ahead"}));
    EXPECT_EQ(world.Answers(patrol), (std::set<std::string>{"Ahead"}));

    // The wedge keeps Ahead, which gives nothing: the kind query ends there, the ordinary one falls back to
    // the nearest remaining group.
    world.groups.at("Ahead")->SetActive(false);
    EXPECT_EQ(world.Answers(patrol), (std::set<std::string>{"none"}));
    // Ahead, 2 from the player, gives nothing, so the next nearest answers: Behind at 3. Far at 8
    // is never reached, which is why the set holds a single name.
    EXPECT_EQ(world.Answers(ordinary), (std::set<std::string>{"Behind"}));
    world.groups.at("Ahead")->SetActive(true);

    // On the player the direction is zero: the half sphere decides.
    world.rig.parts.PlaceAgent({0, 0, 6});
    // Half the patrol sphere is 5, so the groups at 2 and 3 from the player qualify and Far at 8
    // does not.
    EXPECT_EQ(world.Answers(patrol), (std::set<std::string>{"Ahead", "Behind"}));
    // Not searching: the half sphere only.
    world.rig.parts.PlaceAgent({0, 0, 0});
    world.stats->SetAttentivenessType(AttentivenessType::Low);
    EXPECT_EQ(world.Answers(patrol), (std::set<std::string>{"Ahead", "Behind"}));
    // A query by kind does not settle for another kind: the groups around the player have points
    // to give, but no crouch spot.
    EXPECT_EQ(world.Answers([&interest](auto& point) {
        return interest.TryGetAroundPlayerBy(InterestType::Crouch, point, 0);
    }),
              (std::set<std::string>{"none"}));
}

TEST(PointSelection, ADistractionReachesGroupsOfEveryZone) {
    SelectionWorld world;
    GetInterest& interest = *world.interest;
    // The returned lambda copies the position, because the parameter is gone by the time Answers
    // calls it. The selector is held by reference and outlives it.
    const auto near = [&interest](Vector3 at) {
        return [&interest, at](auto& point) { return interest.TryGetDistractPoint(at, point, 2.5f); };
    };
    // Remote belongs to "Away" while "Near" is the current zone, so distractions are not limited
    // to the current groups.
    EXPECT_EQ(world.Answers(near({40, 0, 2})), (std::set<std::string>{"Remote"}));   // half the sphere
    EXPECT_EQ(world.Answers(near({40, 0, 10})), (std::set<std::string>{"Remote"}));  // the whole sphere
    // Half the distraction sphere is 6. Ahead is 3 away and Behind 8, so Behind would fit the
    // whole sphere of 12, but that is not tried once the half has given an answer.
    EXPECT_EQ(world.Answers(near({0, 0, 1})), (std::set<std::string>{"Ahead"}));     // half: Ahead only
    // Nothing around it: any group, nearest the player.
    EXPECT_EQ(world.Answers(near({500, 0, 0})), (std::set<std::string>{"Ahead"}));
}

// ---- Zones

TEST(PatrolZones, EnteringAnotherZoneSwitchesTheGroupsOnce) {
    SelectionWorld world;
    GetInterest& interest = *world.interest;
    int changes = 0;
    auto counting = interest.OnPointsChanged.Connect([&changes] { ++changes; });
    const auto current = [&interest] {
        std::vector<std::string> names;
        for (const auto& group : interest.PatrolPoints()) names.push_back(group->name());
        return names;
    };
    // Ahead appears twice because the zone's list is taken over as it stands, with its order and
    // its duplicates.
    EXPECT_THAT(current(), ElementsAre("Ahead", "Behind", "Far", "Ahead"));  // the start zone's

    world.zones.at("Away")->Trigger();
    EXPECT_THAT(current(), ElementsAre("Remote"));
    EXPECT_EQ(changes, 1);
    world.zones.at("Away")->Trigger();  // already current
    EXPECT_EQ(changes, 1);

    world.abduction->OnAbductAnimationEnd.Invoke();  // the start zone again, silently
    EXPECT_THAT(current(), ElementsAre("Ahead", "Behind", "Far", "Ahead"));
    EXPECT_EQ(changes, 1);
    world.zones.at("Away")->Trigger();  // still the remembered zone: no switch back
    EXPECT_THAT(current(), ElementsAre("Ahead", "Behind", "Far", "Ahead"));
    // Counts as a change although the Near groups are already in use: the comparison is with the
    // remembered zone, which is still Away.
    world.zones.at("Near")->Trigger();
    EXPECT_EQ(changes, 2);

    world.zones.at("Rooms")->Trigger();  // not one of the zones given: ignored
    EXPECT_EQ(changes, 2);

    // The remembered zone is now Near, so triggering Away would raise the count to 3 if the
    // selector were still listening.
    interest.Dispose();
    world.zones.at("Away")->Trigger();
    EXPECT_EQ(changes, 2);
}

TEST(PatrolZones, ThePlayersBodyInATriggerRaisesTheZoneOnlyWhileItIsEnabled) {
    SelectionWorld world;
    std::vector<PatrolZone*> entered;
    auto listening = world.zones.at("Away")->OnPlayerEnter.Connect(
        [&entered](PatrolZone& zone) { entered.push_back(&zone); });
    // Raising the trigger's event by hand stands for the player's body walking in, so no physics
    // step is needed.
    auto& trigger = *world.zones.at("Away")->GetComponent<MainGame::Interaction::PlayerTrigger>();
    trigger.OnEnter.Invoke(*world.rig.parts.playerBody);
    EXPECT_THAT(entered, ElementsAre(world.zones.at("Away")));
    // The selector listens to the same zone event as the test, so one entry both notifies the test
    // and switches the groups.
    EXPECT_THAT(world.interest->PatrolPoints(), ElementsAre(world.groups.at("Remote")));

    // The trigger still fires while the zone is disabled; it is the zone that does not pass the
    // event on, so the count stays at 1.
    world.zones.at("Away")->SetEnabled(false);
    trigger.OnEnter.Invoke(*world.rig.parts.playerBody);
    EXPECT_EQ(entered.size(), 1u);
}

TEST(PatrolZones, ResetAvailableEndsTheCoolDownsOfTheCurrentGroups) {
    SelectionWorld world;
    GetInterest& interest = *world.interest;
    for (const char* name : {"Ahead", "Behind", "Far"})
        PointsWorld::SearchWithCancelledToken(*world.groups.at(name)->Points()[0]);
    const auto ordinary = [&interest](auto& point) { return interest.TryGetPointOfInterest(point, 2.5f); };
    // Even the last resort of any group respects cool-downs, so with every current group searched
    // nothing is left to offer.
    EXPECT_EQ(world.Answers(ordinary), (std::set<std::string>{"none"}));
    // No time is stepped between the searches and this call, so the points can only have come back
    // through the reset.
    interest.ResetAvailable();
    EXPECT_EQ(world.Answers(ordinary), (std::set<std::string>{"Ahead", "Behind", "Far"}));
}

}  // namespace points_test
