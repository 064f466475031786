/*
 * Runs the static helpers of ExtensionUtilities on small inputs: number mapping, random picks,
 * nearest searches and walks along paths. Most tests send a table of cases through one helper and
 * compare its return value and output arguments with worked results. Tests that repeat random
 * draws seed the engine's shared generator first, so their outcome can be repeated. Path tests
 * describe an agent with FakeAgent, and a LogCapture shows whether the helper reported an invalid
 * agent state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneManager.h"
#include "game/core/ExtensionUtilities.h"
#include "game/core/IPointOfInterest.h"

using engine::Vector3;
using Extensions::ExtensionUtilities;
using MainGame::AntagonistBrain::InterestType;
using MainGame::AntagonistBrain::IPointOfInterest;
using MainGame::AntagonistBrain::PathTeleportData;
using ::testing::ElementsAre;

namespace {

// Absolute tolerance for each coordinate. The coordinates compared here stay small, so float
// rounding fits well inside it.
constexpr float kEps = 1e-4f;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
    EXPECT_NEAR(actual.z, expected.z, kEps);
}

// Compares the angle between two rotations instead of their components, so the direction need not
// have unit length: {4, 3, 0} and {0, 0, 10} are both used. The direction is printed on failure
// because a bare angle would not tell which way was wanted.
void ExpectFacing(const engine::Quaternion& actual, const Vector3& direction) {
    EXPECT_LT(engine::Rotation::Angle(actual, engine::Rotation::LookRotation(direction)), 0.01f)
        << engine::Vector::ToString(direction);
}

// ---------------------------------------------------------------------------------------------------------
// Numbers

TEST(ExtensionUtilities, NumericMapping) {
    // The arguments are the value, the new range, then the old range: 5 is halfway through 0..10,
    // so it lands at 0.5 of 0..1.
    EXPECT_FLOAT_EQ(ExtensionUtilities::CalculateRatio(5, 0, 1, 0, 10), 0.5f);
    EXPECT_FLOAT_EQ(ExtensionUtilities::CalculateRatio(15, 0, 1, 0, 10), 1.5f);  // extrapolates
    // 10 + 0.25 * (20 - 10) = 12.5.
    EXPECT_FLOAT_EQ(ExtensionUtilities::CalculateRatio(0.25f, 10, 20), 12.5f);   // old range 0..1 by default
    // Unlike CalculateRatio, Normalize clamps: 15 in 0..10 would be 1.5 and becomes 1, and -3
    // becomes 0.
    EXPECT_FLOAT_EQ(ExtensionUtilities::Normalize(15, 0, 10), 1.0f);
    EXPECT_FLOAT_EQ(ExtensionUtilities::Normalize(-3, 0, 10), 0.0f);
    // The lower bound is subtracted first: (7 - 2) / (12 - 2) = 0.5.
    EXPECT_FLOAT_EQ(ExtensionUtilities::Normalize(7, 2, 12), 0.5f);
    EXPECT_TRUE(ExtensionUtilities::ToBool(1));
    EXPECT_FALSE(ExtensionUtilities::ToBool(0));
    // A negative number is false, which differs from the built-in conversion of int to bool.
    EXPECT_FALSE(ExtensionUtilities::ToBool(-1));
    EXPECT_EQ(ExtensionUtilities::ToInt(true), 1);
    EXPECT_EQ(ExtensionUtilities::ToInt(false), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Random choices

TEST(ExtensionUtilities, PercentageChanceClampsItsBounds) {
    engine::Random::InitState(7);
    // Repeated because a wrong comparison at a bound might fail only for a rare draw at the very
    // edge of the range.
    for (int i = 0; i < 500; ++i) {
        EXPECT_FALSE(ExtensionUtilities::GetPercentageChance(0));
        EXPECT_FALSE(ExtensionUtilities::GetPercentageChance(-5));
        EXPECT_TRUE(ExtensionUtilities::GetPercentageChance(100));
        EXPECT_TRUE(ExtensionUtilities::GetPercentageChance(250));
    }
    int hits = 0;
    for (int i = 0; i < 10000; ++i) hits += ExtensionUtilities::GetPercentageChance(37) ? 1 : 0;
    // With 10000 draws the standard deviation of the share is about 0.005, so 0.02 leaves roughly
    // four deviations of room.
    EXPECT_NEAR(hits / 10000.0, 0.37, 0.02);
}

TEST(ExtensionUtilities, RandomExceptValuesSkipsTheExcludedOnes) {
    struct Case {
        int min, max;
        std::vector<int> excluded;
        std::set<int> outcomes;
    };
    // The upper bound is normally exclusive: -2..2 offers -2, -1, 0 and 1, and excluding -2 and 0
    // leaves -1 and 1. It is returned only when nothing below it is left. The exclusions are
    // listed in ascending order.
    const Case cases[] = {
        {1, 6, {2, 4}, {1, 3, 5}},  // draws 1, 2, 3 map onto 1, 3, 5
        {1, 5, {1, 2, 3, 4}, {5}},  // every lower value excluded: max itself
        {0, 3, {}, {0, 1, 2}},      // max is not a candidate
        {0, 5, {0}, {1, 2, 3, 4}}, {0, 5, {3, 4}, {0, 1, 2}}, {-2, 2, {-2, 0}, {-1, 1}},
    };
    engine::Random::InitState(11);
    for (const auto& c : cases) {
        std::set<int> seen;
        // Comparing the whole set checks both directions: no excluded value turns up, and each
        // allowed one does. With at most four outcomes, 400 draws make a missing one practically
        // impossible.
        for (int i = 0; i < 400; ++i)
            seen.insert(ExtensionUtilities::RandomExceptValues(c.min, c.max, c.excluded));
        EXPECT_EQ(seen, c.outcomes) << c.min << ".." << c.max;
    }
    const std::array<int, 1> fixed{1};  // an array works as well as a list
    // 0..2 offers 0 and 1, and 1 is excluded, so a single draw can only give 0.
    EXPECT_EQ(ExtensionUtilities::RandomExceptValues(0, 2, fixed), 0);
}

TEST(ExtensionUtilities, InsertSortedDistinct) {
    struct Case {
        std::vector<int> source;
        int element;
        std::vector<int> expected;
    };
    // Each source is already in ascending order. The cases cover a gap in the middle, a duplicate
    // that changes nothing, both ends and an empty list.
    const Case cases[] = {
        {{1, 3, 5}, 4, {1, 3, 4, 5}},
        {{1, 3, 5}, 3, {1, 3, 5}},
        {{1, 3, 5}, 9, {1, 3, 5, 9}},
        {{1, 3, 5}, 0, {0, 1, 3, 5}},
        {{}, 2, {2}},
    };
    // Taken by value because the helper changes the vector in place and the table is const.
    for (auto c : cases) {
        ExtensionUtilities::InsertSortedDistinct(c.source, c.element);
        EXPECT_EQ(c.source, c.expected) << c.element;
    }
}

TEST(ExtensionUtilities, TryGetRandomCoversEveryElementOfAnyCollection) {
    engine::Random::InitState(3);
    int chosen = -1;
    EXPECT_FALSE(ExtensionUtilities::TryGetRandom(std::vector<int>{}, chosen));
    // A failed pick overwrites the output with the default value of its type, so -1 becomes 0 and
    // the shared pointer below becomes null. Callers cannot keep a stale choice.
    EXPECT_EQ(chosen, 0);
    auto pointer = std::make_shared<int>(1);
    EXPECT_FALSE(ExtensionUtilities::TryGetRandom(std::vector<std::shared_ptr<int>>{}, pointer));
    EXPECT_EQ(pointer, nullptr);

    // A list has no random access, so the helper may not rely on indexing with operator[].
    const std::list<int> list{4, 5, 6};  // not contiguous
    const std::array<int, 3> array{4, 5, 6};
    std::set<int> fromList, fromArray;
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(ExtensionUtilities::TryGetRandom(list, chosen));
        fromList.insert(chosen);
        ASSERT_TRUE(ExtensionUtilities::TryGetRandom(array, chosen));
        fromArray.insert(chosen);
    }
    // ElementsAre checks order too, which works because std::set iterates in ascending order.
    EXPECT_THAT(fromList, ElementsAre(4, 5, 6));
    EXPECT_THAT(fromArray, ElementsAre(4, 5, 6));
}

// A point of interest whose weight and availability are fixed at construction. Position and
// rotation are the same for all instances, so a pick can differ only through Weight, Available and
// the order of the points.
class Point final : public IPointOfInterest {
public:
    Point(float weight, bool available) : _weight(weight), _available(available) {}
    Vector3 Position() const override { return {}; }
    engine::Quaternion Rotation() const override { return engine::Rotation::identity; }
    // The enum is written with its full namespace because inside this class the plain name
    // InterestType finds the method.
    MainGame::AntagonistBrain::InterestType InterestType() const override {
        return MainGame::AntagonistBrain::InterestType::Patrol;
    }
    float Weight() const override { return _weight; }
    bool Available() const override { return _available; }
    void ResetAvailable() override {}
    // The co_return makes this a coroutine, which supplies the returned task without any work in
    // it.
    engine::Task<> Interact(engine::CancellationToken) override { co_return; }

private:
    float _weight;
    bool _available;
};

TEST(ExtensionUtilities, WeightedPickEdgeCases) {
    Point zeroA(0, true), zeroB(0, true), off(5, false), offToo(3, false);
    // Starts at a real point, so the null checks below prove that a failed pick writes its output.
    IPointOfInterest* picked = &off;

    EXPECT_FALSE(ExtensionUtilities::TryGetRandomElementByWeight(std::vector<IPointOfInterest*>{}, picked));
    EXPECT_EQ(picked, nullptr);

    struct Case {
        std::vector<IPointOfInterest*> points;
        IPointOfInterest* expected;  // null: the pick fails
    };
    // The pick keeps the greatest draw, and a tie goes to the later point. An unavailable or
    // missing point takes part with 0, which is why order matters when weights are 0: {zeroA, off}
    // ends on off and fails, while {off, zeroA} ends on zeroA and succeeds.
    const Case cases[] = {
        {{&zeroA, &zeroB}, &zeroB},  // equal draws: the later point wins
        {{&off, &offToo}, nullptr},  // nothing available
        {{&zeroA, &off}, nullptr},   // an unavailable point after draws of 0 wins the fold
        {{&off, &zeroA}, &zeroA},
        {{nullptr, &zeroA, nullptr}, nullptr},  // a missing point counts as unavailable
    };
    for (const auto& c : cases) {
        // Reset for each case so that a result left over from the previous one cannot pass.
        picked = &off;
        EXPECT_EQ(ExtensionUtilities::TryGetRandomElementByWeight(c.points, picked), c.expected != nullptr);
        EXPECT_EQ(picked, c.expected);
    }
}

TEST(ExtensionUtilities, WeightedPickKeepsTheGreatestDrawAndDrawsOnlyForAvailablePoints) {
    // A weight-3 point beats a weight-1 point when its draw of [0, 3] exceeds the other's of [0, 1]: 5 in 6.
    auto light = std::make_shared<Point>(1, true);
    auto heavy = std::make_shared<Point>(3, true);
    // Here the collection holds shared pointers, while the edge cases above use raw ones; the
    // helper takes both and writes an output of the same pointer type.
    const std::vector<std::shared_ptr<IPointOfInterest>> points{light, heavy};
    engine::Random::InitState(5);
    int heavyWins = 0;
    std::shared_ptr<IPointOfInterest> picked;
    for (int i = 0; i < 6000; ++i) {
        ASSERT_TRUE(ExtensionUtilities::TryGetRandomElementByWeight(points, picked));
        heavyWins += picked == heavy ? 1 : 0;
    }
    // The light point wins only if the heavy one draws below 1, a chance of 1 in 3, and then in
    // half of those cases: 1/6. Picking in proportion to weight would give 3/4 instead, well
    // outside the tolerance.
    EXPECT_NEAR(heavyWins / 6000.0, 5.0 / 6.0, 0.02);

    // Unavailable points take no draw from the shared generator.
    Point off(4, false), on(2, true);
    // The available point stands between two unavailable ones, so a draw wasted on either side
    // would shift the generator.
    const std::vector<IPointOfInterest*> mixed{&off, &on, &off};
    IPointOfInterest* one = nullptr;
    engine::Random::InitState(9);
    ASSERT_TRUE(ExtensionUtilities::TryGetRandomElementByWeight(mixed, one));
    // The next number after the pick shows how far the pick moved the generator.
    const float after = engine::Random::value();
    engine::Random::InitState(9);
    (void)engine::Random::Range(0.0f, 2.0f);
    // Exact equality is intended: after the same seed and one draw made by hand, the sequence must
    // stand at the same place, so the pick took exactly one draw.
    EXPECT_EQ(after, engine::Random::value());
}

// ---------------------------------------------------------------------------------------------------------
// Searches

TEST(ExtensionUtilities, NearestPoint) {
    int distanceCalls = 0;
    // Counts its calls to show that a single element is returned without measuring it.
    const auto distance = [&](int value) {
        ++distanceCalls;
        return static_cast<float>(value < 0 ? -value : value);
    };
    const auto rejectAll = [](int) { return false; };
    int nearest = -1;

    // One element comes back at once, even one the filter would reject.
    EXPECT_TRUE(ExtensionUtilities::TryGetNearestPoint(std::vector<int>{9}, distance, nearest, rejectAll));
    EXPECT_EQ(nearest, 9);
    EXPECT_EQ(distanceCalls, 0);

    EXPECT_TRUE(ExtensionUtilities::TryGetNearestPoint(std::vector<int>{5, 2, -2, 3}, distance, nearest));
    EXPECT_EQ(nearest, 2);  // the first of equal distances
    // Without 2 the candidates are 5, -2 and 3, with distances 5, 2 and 3.
    EXPECT_TRUE(ExtensionUtilities::TryGetNearestPoint(std::vector<int>{5, 2, -2, 3}, distance, nearest,
                                                       [](int v) { return v != 2; }));
    EXPECT_EQ(nearest, -2);

    // Set to a value other than 0, so that the check below proves the failed search reset it.
    nearest = 7;
    EXPECT_FALSE(ExtensionUtilities::TryGetNearestPoint(std::vector<int>{}, distance, nearest));
    EXPECT_EQ(nearest, 0);
    nearest = 7;
    // With two elements the filter does apply, so rejecting both fails, unlike the single element
    // above.
    EXPECT_FALSE(
        ExtensionUtilities::TryGetNearestPoint(std::vector<int>{1, 2}, distance, nearest, rejectAll));
    EXPECT_EQ(nearest, 0);
}

TEST(ExtensionUtilities, NearestTransform) {
    // Declared before the scene manager that is built on it, so it is destroyed after it.
    engine::Application app;
    engine::SceneManager scenes(app);
    std::vector<engine::Transform*> transforms;
    for (float x : {4.0f, -1.5f, 2.0f}) {
        auto& object = scenes.ActiveScene().CreateGameObject();
        object.transform().SetPosition({x, 0, 0});
        transforms.push_back(&object.transform());
    }
    engine::Transform* nearest = nullptr;
    // From (0, 1, 0) the distances are about 4.12, 1.80 and 2.24, so the object at x = -1.5 is
    // nearest.
    EXPECT_TRUE(ExtensionUtilities::TryGetNearestTransform(transforms, Vector3{0, 1, 0}, nearest));
    EXPECT_EQ(nearest, transforms[1]);
}

TEST(ExtensionUtilities, WhereMaxKeepsTheFirstOfEqualKeys) {
    const std::vector<std::pair<std::string, int>> items{{"a", 3}, {"b", 5}, {"c", 5}};
    EXPECT_EQ(ExtensionUtilities::WhereMax(items, [](const auto& item) { return item.second; }).first, "b");
    // Caught by hand because the message is checked as well as the type. Empty input is an error
    // here, whereas the TryGet helpers return false.
    try {
        (void)ExtensionUtilities::WhereMax(std::vector<int>{}, [](int v) { return v; });
        FAIL() << "no error";
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Empty input sequence");
    }
}

TEST(ExtensionUtilities, AlsoGivesBackTheSameValue) {
    std::vector<int> list;
    auto& same = ExtensionUtilities::Also(list, [](std::vector<int>& l) { l.push_back(1); });
    // Comparing addresses proves that a reference to the caller's own list comes back, not a copy.
    EXPECT_EQ(&same, &list);
    EXPECT_THAT(list, ElementsAre(1));
    EXPECT_EQ(ExtensionUtilities::Also(std::string("ab"), [](std::string& s) { s += "c"; }), "abc");
}

// ---------------------------------------------------------------------------------------------------------
// Paths

TEST(ExtensionUtilities, PolylineLength) {
    EXPECT_FLOAT_EQ(ExtensionUtilities::GetDistance({}), 0.0f);
    const std::vector<Vector3> one{{1, 2, 3}};
    EXPECT_FLOAT_EQ(ExtensionUtilities::GetDistance(one), 0.0f);
    const std::vector<Vector3> three{{0, 0, 0}, {3, 4, 0}, {3, 4, 12}};
    // 5 for the first stretch plus 12 for the second.
    EXPECT_FLOAT_EQ(ExtensionUtilities::GetDistance(three), 17.0f);
}

// Builds segments from their lengths alone, each a share of a whole path of length 1. The other
// two members stay at their defaults.
std::vector<Utils::PathSegment> Segments(std::initializer_list<float> lengths) {
    std::vector<Utils::PathSegment> segments;
    for (float length : lengths) segments.push_back({length, {}, {}});
    return segments;
}

TEST(ExtensionUtilities, IndexAndTimeOnSegments) {
    struct Case {
        std::vector<Utils::PathSegment> segments;
        float time;
        int index;
        float segmentTime;
    };
    // The segment time is the share of the segment already covered. For 0.9 the last segment
    // starts at 1 - 0.25 = 0.75, giving (0.9 - 0.75) / 0.25 = 0.6. With lengths 0.5 and 0.25 the
    // start is still 0.75, not the running sum 0.5, which would give 1.6.
    const Case cases[] = {
        {Segments({0.25f, 0.5f, 0.25f}), 0.5f, 1, 0.5f},
        {Segments({0.25f, 0.5f, 0.25f}), 0.25f, 0, 1.0f},  // a boundary belongs to the earlier segment
        {Segments({0.25f, 0.5f, 0.25f}), 0.0f, 0, 0.0f},
        {Segments({0.25f, 0.5f, 0.25f}), 0.9f, 2, 0.6f},
        {Segments({0.25f, 0.5f, 0.25f}), 1.02f, 2, 1.08f},  // past the sum: the last, from 1 - its length
        {Segments({0.5f, 0.25f}), 0.9f, 1, 0.6f},           // lengths short of 1: still from 1 - L_last
        {Segments({1.0f}), 0.4f, 0, 0.4f},
        {Segments({0.3f}), 0.9f, 0, 0.9f},  // one segment: the time as given
    };
    for (const auto& c : cases) {
        // No case expects -1, so an output that was never written is noticed.
        int index = -1;
        float segmentTime = -1;
        ExtensionUtilities::GetIndexAndTime(c.segments, c.time, index, segmentTime);
        EXPECT_EQ(index, c.index) << c.time;
        EXPECT_NEAR(segmentTime, c.segmentTime, 1e-5f) << c.time;
    }

    // Turns the outcome into text so that type and message are checked in one comparison. An
    // exception of another type is not caught and fails the test.
    const auto message = [](std::span<const Utils::PathSegment> segments, float time) {
        int index = 0;
        float segmentTime = 0;
        try {
            ExtensionUtilities::GetIndexAndTime(segments, time, index, segmentTime);
        } catch (const engine::ArgumentException& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message({}, 0.5f), "Segments not set");
    EXPECT_EQ(message({}, -1.0f), "Segments not set");  // the segments are checked first
    // Only negative times are rejected; the table above shows that 1.02 is accepted and
    // extrapolated.
    EXPECT_EQ(message(Segments({1.0f}), -0.1f), "Time cannot be less by zero");
}

// A navigation agent made of plain fields. Position, corners and destination are independent, so a
// test can place the agent away from the first corner or give it a path without corners.
class FakeAgent final : public Utils::INavigationPath {
public:
    bool enabled() const override { return isEnabled; }
    bool hasPath() const override { return pathSet; }
    bool isStopped() const override { return stopped; }
    Vector3 position() const override { return at; }
    Vector3 destination() const override { return target; }
    std::vector<Vector3> Corners() const override { return corners; }

    // The defaults form a valid state; changing any one of these flags makes the path helpers
    // report an error.
    bool isEnabled = true, pathSet = true, stopped = false;
    Vector3 at{0, 0, 0}, target{0, 0, 0};
    std::vector<Vector3> corners;
};

FakeAgent Agent(Vector3 at, std::vector<Vector3> corners, Vector3 target) {
    FakeAgent agent;
    agent.at = at;
    agent.corners = std::move(corners);
    agent.target = target;
    return agent;
}

TEST(ExtensionUtilities, PathDistance) {
    engine::LogCapture log;
    struct Case {
        FakeAgent agent;
        float expected;
    };
    // With fewer than two corners the distance starts at the agent: 5 to the single corner plus 6
    // to the destination is 11. With more, it starts at the first corner: 2 + 5 + 1 = 8, however
    // far away the agent is.
    const Case cases[] = {
        {Agent({0, 0, 0}, {}, {3, 0, 4}), 5.0f},
        {Agent({0, 0, 0}, {{3, 0, 4}}, {3, 0, 10}), 11.0f},
        // The first corner is the path's start: the agent's own position is not counted.
        {Agent({100, 0, 0}, {{0, 0, 0}, {0, 0, 2}, {3, 0, 6}}, {3, 0, 7}), 8.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ExtensionUtilities::PathDistance(c.agent), c.expected);
    // Checked before the invalid agents run, because they write to the same capture.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);

    // Three copies of an agent whose distance would be 5. Each breaks one condition only, so a
    // result of 0 shows that this condition is checked.
    FakeAgent disabled = Agent({0, 0, 0}, {}, {3, 0, 4}), noPath = disabled, stopped = disabled;
    disabled.isEnabled = false;
    noPath.pathSet = false;
    stopped.stopped = true;
    for (const FakeAgent* agent : {&disabled, &noPath, &stopped})
        EXPECT_EQ(ExtensionUtilities::PathDistance(*agent), 0.0f);
    EXPECT_THAT(
        log.Messages(engine::LogType::Error),
        ElementsAre("Agent state is not valid", "Agent state is not valid", "Agent state is not valid"));
}

TEST(ExtensionUtilities, TeleportPointAlongThePath) {
    engine::LogCapture log;
    const std::vector<Vector3> path{{0, 0, 0}, {0, 0, 4}, {4, 3, 4}, {4, 3, 10}};
    const FakeAgent agent = Agent({0, 0, 0}, path, {4, 3, 12});  // 4 + 5 + 6 + 2 = 17 in all
    const std::vector<Vector3> noLinks;

    struct Case {
        const char* what;
        std::vector<Vector3> links;
        float distance;
        Vector3 position;
        Vector3 facing;
    };
    // Distances run along the path. 6.5 is 2.5 into the second segment of length 5, so halfway:
    // (2, 1.5, 4). 16 is past the last corner at 15 but short of 17, and gives the destination,
    // facing there from that corner. The link at x = 4.2 lies 0.2 from a corner reached after 9,
    // so the walk to 12 ends there, facing from the previous corner with the height dropped.
    // Ignoring the link at the start, 12 is 3 into the third segment: (4, 3, 7).
    const Case cases[] = {
        {"past the whole path", {}, 20, {4, 3, 12}, {4, 0, 12}},
        {"inside the first segment", {}, 2, {0, 0, 2}, {0, 0, 4}},
        {"inside a sloped segment, facing along it", {}, 6.5f, {2, 1.5f, 4}, {4, 3, 0}},
        {"on a corner: the start of the next segment", {}, 4, {0, 0, 4}, {4, 3, 0}},
        {"beyond the last corner, within the whole path", {}, 16, {4, 3, 12}, {0, 0, 2}},
        {"a link near a corner before the distance", {{4.2f, 3, 4}}, 12, {4, 3, 4}, {4, 0, 0}},
        {"a link the agent stands at is ignored", {{0, 0, 0.5f}}, 12, {4, 3, 7}, {0, 0, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PathTeleportData data = ExtensionUtilities::GetTeleportPoint(agent, c.links, c.distance, 1.0f);
        ExpectNear(data.TargetPosition, c.position);
        ExpectFacing(data.TargetRotation, c.facing);
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST(ExtensionUtilities, TeleportPointEdges) {
    engine::LogCapture log;
    // An agent in an invalid state counts as no path: any positive distance gives the destination.
    FakeAgent stopped = Agent({0, 0, 0}, {{0, 0, 0}, {0, 0, 10}}, {0, 5, 10});
    stopped.stopped = true;
    PathTeleportData data = ExtensionUtilities::GetTeleportPoint(stopped, {}, 0.5f, 1.0f);
    ExpectNear(data.TargetPosition, {0, 5, 10});
    ExpectFacing(data.TargetRotation, {0, 0, 10});  // horizontal: the height difference is dropped
    EXPECT_TRUE(log.Contains("Agent state is not valid"));

    // A link near the first corner, away from the agent: that corner, facing from the agent.
    const FakeAgent offStart = Agent({-3, 0, 0}, {{0, 0, 0}, {0, 0, 10}}, {0, 0, 12});
    const std::vector<Vector3> link{{0, 0, 0.5f}};
    data = ExtensionUtilities::GetTeleportPoint(offStart, link, 5, 1.0f);
    ExpectNear(data.TargetPosition, {0, 0, 0});
    ExpectFacing(data.TargetRotation, {3, 0, 0});

    // A path without corners (the destination in a straight line) does not fail.
    const FakeAgent direct = Agent({0, 0, 0}, {}, {3, 0, 4});
    data = ExtensionUtilities::GetTeleportPoint(direct, {}, 2, 1.0f);
    ExpectNear(data.TargetPosition, {3, 0, 4});
    ExpectFacing(data.TargetRotation, {3, 0, 4});
}

// Keeps the order of the hops and drops their rotations, which are checked separately below.
std::vector<Vector3> Positions(const std::vector<PathTeleportData>& points) {
    std::vector<Vector3> positions;
    for (const auto& p : points) positions.push_back(p.TargetPosition);
    return positions;
}

TEST(ExtensionUtilities, IntermediatePoints) {
    struct Case {
        const char* what;
        std::vector<Vector3> corners;
        std::vector<Vector3> links;
        int steps;
        std::vector<Vector3> expected;
    };
    // The base step is 3. In the corner case 2 of it is used up to reach the corner, so the first
    // hop is 1 further on and the next follow at 4 and 7. Another hop would land exactly on the
    // last corner at 10 and is not added, although two steps are left.
    const Case cases[] = {
        {"even hops along one segment", {{0, 0, 0}, {10, 0, 0}}, {}, 5, {{3, 0, 0}, {6, 0, 0}, {9, 0, 0}}},
        {"never more than the steps", {{0, 0, 0}, {10, 0, 0}}, {}, 2, {{3, 0, 0}, {6, 0, 0}}},
        {"no steps", {{0, 0, 0}, {10, 0, 0}}, {}, 0, {}},
        {"only the start point", {{0, 0, 0}}, {}, 5, {}},
        {"a corner within the step: on with the base step less its distance",
         {{0, 0, 0}, {2, 0, 0}, {2, 0, 10}},
         {},
         5,
         {{2, 0, 1}, {2, 0, 4}, {2, 0, 7}}},
        // After the first corner 1 remains; passing the second (1 away) continues with 3 - 1 = 2, not 1 - 1.
        {"two corners within one step", {{0, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 0, 10}}, {}, 1, {{3, 0, 2}}},
        {"no hops at or beyond a corner near a link",
         {{0, 0, 0}, {4, 0, 0}, {4, 0, 10}},
         {{4, 0, 0.5f}},
         5,
         {{3, 0, 0}}},
        {"a link exactly at the proximity does not stop the walk",
         {{0, 0, 0}, {2, 0, 0}, {2, 0, 3}},
         {{2, 0, -1}},
         5,
         {{2, 0, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<PathTeleportData> points;
        // The walk starts at corner 0, so the 1 after the corners is the index of the first corner
        // to head for.
        ExtensionUtilities::GetIntermediatePoints(points, c.corners.front(), c.links, c.corners, 1, c.steps,
                                                  3, 3, 1.0f);
        const auto positions = Positions(points);
        // Stops the test on a size mismatch, because the loop below indexes both lists.
        ASSERT_EQ(positions.size(), c.expected.size());
        for (std::size_t i = 0; i < positions.size(); ++i) ExpectNear(positions[i], c.expected[i]);
    }

    // Each hop faces along the full direction from where it started to the corner.
    std::vector<PathTeleportData> points;
    // The slope is 5 long and the step is 2, so the hops lie at 2 and 4, and a third at 6 would
    // pass the end. The first is 2/5 of (0, 3, 4) = (0, 1.2, 1.6).
    const std::vector<Vector3> slope{{0, 0, 0}, {0, 3, 4}};
    ExtensionUtilities::GetIntermediatePoints(points, slope[0], {}, slope, 1, 5, 2, 2, 1.0f);
    ASSERT_EQ(points.size(), 2u);
    ExpectNear(points[0].TargetPosition, {0, 1.2f, 1.6f});
    ExpectFacing(points[0].TargetRotation, {0, 3, 4});
    // The height is kept in the facing here, unlike the horizontal facing used when a teleport
    // ends at the destination of an invalid agent.
    ExpectFacing(points[1].TargetRotation, {0, 3, 4});
}

}  // namespace
