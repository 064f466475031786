#pragma once
// Stateless helpers the whole game calls: numeric mapping, the game's random choices, nearest and greatest
// element searches, polyline and navigation-path lengths, timed-path lookup, teleport points along a path and
// the running of scene event action lists.
//
// Random draws go to the engine's shared generator: integers from the lower bound inclusive to the upper
// bound exclusive, floats with both bounds inclusive. Collections are taken as ranges; an empty one stands
// for a missing one.

#include <concepts>
#include <cstddef>
#include <iterator>
#include <limits>
#include <memory>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/math/Types.h"
#include "game/core/IWayPoint.h"
#include "game/core/NavigationPath.h"
#include "game/core/PathSegment.h"
#include "game/core/PathTeleportData.h"
#include "game/core/events/IEvent.h"

namespace Extensions {

namespace extension_detail {
// A raw pointer, shared pointer or Ref to a way point (or to a point of interest).
template <class P>
concept WayPointHandle = requires(const P& handle) {
    static_cast<bool>(handle);
    requires std::derived_from<std::remove_cvref_t<decltype(*handle)>, MainGame::AntagonistBrain::IWayPoint>;
};

// A pointer or Ref to a component (or a Transform) whose object's position is read.
template <class P>
concept TransformHandle = requires(const P& handle) {
    { (*handle).transform().position() } -> std::convertible_to<engine::Vector3>;
};
}  // namespace extension_detail

class ExtensionUtilities {
public:
    using PathTeleportData = MainGame::AntagonistBrain::PathTeleportData;

    // `value` clamped into [min, max], then mapped onto 0..1.
    [[nodiscard]] static float Normalize(float value, float min, float max);
    // `value` mapped from the old range onto the new one, without clamping. The new range comes first.
    [[nodiscard]] static float CalculateRatio(float value, float newMin, float newMax, float oldMin = 0,
                                              float oldMax = 1);

    // A uniformly drawn integer of [min, max) that is not in `excluded`, which must be ascending, without
    // repeats and inside the range. One integer draw of [min, max - k) for k excluded values, mapped over the
    // excluded ones; so `max` itself comes out only when every lower value is excluded.
    [[nodiscard]] static int RandomExceptValues(int min, int max, std::span<const int> excluded);
    // Inserts `element` into the ascending `source` before its first larger value (appends when none is
    // larger); an equal value leaves `source` unchanged.
    static void InsertSortedDistinct(std::vector<int>& source, int element);

    // One integer draw of [0, 100) against `chancePercent` clamped into [0, 100].
    [[nodiscard]] static bool GetPercentageChance(int chancePercent);

    // An element chosen by one integer draw of [0, count). Empty: false and a value-initialised `random`.
    template <std::ranges::forward_range R>
    static bool TryGetRandom(const R& items, std::ranges::range_value_t<R>& random);

    // Weighted pick among way points (raw, shared or Ref handles). Each available point, in order, draws a
    // float of [0, Weight]; unavailable (and null) points count 0 without drawing. The running winner stays
    // only while its draw is strictly greater than the next one's, so the later point wins a tie. False (and
    // a null `element`) when the sequence is empty or the winner is not available.
    template <std::ranges::forward_range R>
        requires extension_detail::WayPointHandle<std::ranges::range_value_t<R>>
    static bool TryGetRandomElementByWeight(const R& sequence, std::ranges::range_value_t<R>& element);

    // The element with the least `getDistance(element)` among those `validate` accepts (all when it is
    // nullptr); the first wins a tie. A collection of exactly one element gives it at once, asking neither
    // function. False and a value-initialised `nearest` when nothing was chosen.
    template <std::ranges::forward_range R, class DistanceOf, class Validate = std::nullptr_t>
    static bool TryGetNearestPoint(const R& points, DistanceOf getDistance,
                                   std::ranges::range_value_t<R>& nearest, Validate validate = nullptr);
    // TryGetNearestPoint by the straight-line distance from `target` to each element's object.
    template <std::ranges::forward_range R>
        requires extension_detail::TransformHandle<std::ranges::range_value_t<R>>
    static bool TryGetNearestTransform(const R& points, engine::Vector3 target,
                                       std::ranges::range_value_t<R>& nearest);

    // The length of the polyline through the points in order; fewer than two points give 0.
    [[nodiscard]] static float GetDistance(std::span<const engine::Vector3> vactors);

    [[nodiscard]] static bool ToBool(int value) { return value > 0; }
    [[nodiscard]] static int ToInt(bool value) { return value ? 1 : 0; }

    // Calls TryInvoke on every entry in order and ignores the answers; empty entries are skipped. The list as
    // it stood when the call began is run, even if an action changes or destroys its owner.
    static void Invoke(std::span<const std::shared_ptr<MainGame::Events::IEvent>> events);

    // The segment that `time` (0..1 over segments whose lengths add up to 1) falls into and the time inside
    // it. A time on a boundary belongs to the earlier segment (local time 1); a time past the sum belongs to
    // the last, taken to start at 1 - its length. Throws ArgumentException "Segments not set" for no segments
    // and "Time cannot be less by zero" for a negative time.
    static void GetIndexAndTime(std::span<const Utils::PathSegment> segments, float time, int& index,
                                float& segmentTime);

    // The item whose `selector` key is greatest; a later item replaces the best only with a strictly greater
    // key. Throws InvalidOperationException "Empty input sequence" for an empty range.
    template <std::ranges::input_range R, class Selector>
    [[nodiscard]] static std::ranges::range_value_t<R> WhereMax(const R& items, Selector selector);

    // Evenly spaced hops along path corners, appended to `points`.
    //   points (in/out)       hops so far; never grows beyond `stepsNumber`
    //   startPoint            where the walk stands
    //   linksPositions        off-mesh link ends: no hop is placed at or beyond a corner strictly closer than
    //                         `linkProximity` to one
    //   corners, cornerIndex  the path and the corner walked towards (the path teleport starts at 1)
    //   baseStepDistance      the length of one hop; currentStepDistance what is left of the hop under way
    // A corner within the current step is passed, and the walk goes on from it with the base step less the
    // distance to that corner (not the step that remained less it).
    static void GetIntermediatePoints(std::vector<PathTeleportData>& points, engine::Vector3 startPoint,
                                      std::span<const engine::Vector3> linksPositions,
                                      std::span<const engine::Vector3> corners, int cornerIndex,
                                      int stepsNumber, float baseStepDistance, float currentStepDistance,
                                      float linkProximity);

    // The length of the agent's remaining path: along its corners (the first is the path's start) and on to
    // the destination. A disabled or stopped agent, or one without a path, logs "Agent state is not valid"
    // as an error and counts 0.
    [[nodiscard]] static float PathDistance(const Utils::INavigationPath& agent);

    // The place `teleportDistance` ahead along the agent's path, and the facing there. Past the whole path:
    // the destination. A corner near a link end (one the agent does not already stand at) stops the walk at
    // that corner.
    [[nodiscard]] static PathTeleportData GetTeleportPoint(const Utils::INavigationPath& agent,
                                                           std::span<const engine::Vector3> linksPositions,
                                                           float teleportDistance, float linkProximity);

    // Runs `block(self)` and gives `self` back (a reference for an lvalue, the value for an rvalue).
    template <class T, class Block>
    static T Also(T&& self, Block&& block) {
        std::forward<Block>(block)(self);
        return std::forward<T>(self);
    }
};

template <std::ranges::forward_range R>
bool ExtensionUtilities::TryGetRandom(const R& items, std::ranges::range_value_t<R>& random) {
    const auto count = std::ranges::distance(items);
    if (count <= 0) {
        random = std::ranges::range_value_t<R>{};
        return false;
    }
    const int index = engine::Random::Range(0, static_cast<int>(count));
    random = *std::ranges::next(std::ranges::begin(items), index);
    return true;
}

template <std::ranges::forward_range R>
    requires extension_detail::WayPointHandle<std::ranges::range_value_t<R>>
bool ExtensionUtilities::TryGetRandomElementByWeight(const R& sequence,
                                                     std::ranges::range_value_t<R>& element) {
    using Handle = std::ranges::range_value_t<R>;
    auto it = std::ranges::begin(sequence);
    const auto end = std::ranges::end(sequence);
    if (it == end) {
        element = Handle{};
        return false;
    }
    const auto draw = [](const Handle& point, bool& available) {
        available = static_cast<bool>(point) && (*point).Available();
        return available ? engine::Random::Range(0.0f, (*point).Weight()) : 0.0f;
    };
    auto winner = it;
    bool winnerAvailable = false;
    float winnerDraw = draw(*it, winnerAvailable);
    for (++it; it != end; ++it) {
        bool available = false;
        const float next = draw(*it, available);
        if (winnerDraw > next) continue;
        winner = it;
        winnerDraw = next;
        winnerAvailable = available;
    }
    if (!winnerAvailable) {
        element = Handle{};
        return false;
    }
    element = *winner;
    return true;
}

template <std::ranges::forward_range R, class DistanceOf, class Validate>
bool ExtensionUtilities::TryGetNearestPoint(const R& points, DistanceOf getDistance,
                                            std::ranges::range_value_t<R>& nearest, Validate validate) {
    using Element = std::ranges::range_value_t<R>;
    if (std::ranges::distance(points) == 1) {
        nearest = *std::ranges::begin(points);
        return true;
    }
    nearest = Element{};
    bool found = false;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& point : points) {
        if constexpr (!std::is_same_v<Validate, std::nullptr_t>) {
            if (!validate(point)) continue;
        }
        const float distance = static_cast<float>(getDistance(point));
        if (distance < best) {
            best = distance;
            nearest = point;
            found = true;
        }
    }
    return found;
}

template <std::ranges::forward_range R>
    requires extension_detail::TransformHandle<std::ranges::range_value_t<R>>
bool ExtensionUtilities::TryGetNearestTransform(const R& points, engine::Vector3 target,
                                                std::ranges::range_value_t<R>& nearest) {
    return TryGetNearestPoint(
        points,
        [&target](const auto& point) {
            return engine::Vector::Distance(target, (*point).transform().position());
        },
        nearest);
}

template <std::ranges::input_range R, class Selector>
std::ranges::range_value_t<R> ExtensionUtilities::WhereMax(const R& items, Selector selector) {
    auto it = std::ranges::begin(items);
    const auto end = std::ranges::end(items);
    if (it == end) throw engine::InvalidOperationException("Empty input sequence");
    std::ranges::range_value_t<R> best = *it;
    auto bestKey = selector(best);
    for (++it; it != end; ++it) {
        auto key = selector(*it);
        if (bestKey < key) {
            best = *it;
            bestKey = std::move(key);
        }
    }
    return best;
}

}  // namespace Extensions
