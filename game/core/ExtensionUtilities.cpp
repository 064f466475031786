/*
 * Does the arithmetic, random draws, list handling and path walking behind the non-template
 * helpers. The path functions build on one another: GetTeleportPoint first measures the route with
 * PathDistance, which sums the corners through GetDistance, and then walks the corners itself.
 * GetIntermediatePoints also walks corners but can place several hops. The helpers keep no state
 * of their own between calls.
 */
#include "game/core/ExtensionUtilities.h"

#include "engine/core/Log.h"

namespace Extensions {

namespace {

using engine::Vector3;

// Facing along a direction, with world up.
engine::Quaternion Facing(const Vector3& direction) {
    return engine::Rotation::LookRotation(direction);
}

// Drops the height difference, so a facing made from it does not tilt up or down.
Vector3 Horizontal(const Vector3& from, const Vector3& to) {
    return {to.x - from.x, 0.0f, to.z - from.z};
}

bool NearAnyLink(const Vector3& point, std::span<const Vector3> linksPositions, float linkProximity) {
    for (const Vector3& link : linksPositions) {
        if (engine::Vector::Distance(point, link) < linkProximity) return true;
    }
    return false;
}

}  // namespace

float ExtensionUtilities::Normalize(float value, float min, float max) {
    const float clamped = value < min ? min : (value > max ? max : value);
    // The bounds must differ: equal ones give 0 / 0, which is NaN.
    return (clamped - min) / (max - min);
}

float ExtensionUtilities::CalculateRatio(float value, float newMin, float newMax, float oldMin,
                                         float oldMax) {
    // With the default old range this is linear interpolation: 0.25 mapped onto 10..20 gives 12.5.
    return newMin + (newMax - newMin) * (value - oldMin) / (oldMax - oldMin);
}

int ExtensionUtilities::RandomExceptValues(int min, int max, std::span<const int> excluded) {
    const int k = static_cast<int>(excluded.size());
    // The draw is a position among the allowed values, and each excluded value it reaches shifts
    // it up by one. For the range [0, 5) without 1 and 3, draws 0, 1 and 2 become 0, 2 and 4. This
    // works only while the excluded values are ascending.
    const int r = engine::Random::Range(min, max - k);
    int i = 0;
    while (i < k && r + i >= excluded[static_cast<std::size_t>(i)]) ++i;
    return r + i;
}

void ExtensionUtilities::InsertSortedDistinct(std::vector<int>& source, int element) {
    for (auto it = source.begin(); it != source.end(); ++it) {
        if (*it == element) return;
        if (*it > element) {
            // Inserting invalidates the loop's iterator, so the function must return at once.
            source.insert(it, element);
            return;
        }
    }
    source.push_back(element);
}

bool ExtensionUtilities::GetPercentageChance(int chancePercent) {
    const int chance = chancePercent < 0 ? 0 : (chancePercent > 100 ? 100 : chancePercent);
    // The draw is 0..99, so a chance of 0 never succeeds and 100 always does.
    return engine::Random::Range(0, 100) < chance;
}

float ExtensionUtilities::GetDistance(std::span<const Vector3> vactors) {
    float length = 0.0f;
    for (std::size_t i = 1; i < vactors.size(); ++i)
        length += engine::Vector::Distance(vactors[i - 1], vactors[i]);
    return length;
}

void ExtensionUtilities::Invoke(std::span<const std::shared_ptr<MainGame::Events::IEvent>> events) {
    if (events.empty()) return;
    // The span only points at the caller's storage. Copying the shared pointers keeps both the
    // list and its actions alive while they run.
    const std::vector<std::shared_ptr<MainGame::Events::IEvent>> snapshot(events.begin(), events.end());
    for (const auto& action : snapshot) {
        if (action) (void)action->TryInvoke();
    }
}

void ExtensionUtilities::GetIndexAndTime(std::span<const Utils::PathSegment> segments, float time, int& index,
                                         float& segmentTime) {
    if (segments.empty()) throw engine::ArgumentException("Segments not set");
    if (time < 0.0f) throw engine::ArgumentException("Time cannot be less by zero");
    index = 0;
    // A single segment gets the time unscaled, as its length is taken to be 1. Returning early for
    // time 0 also avoids 0 / 0 when the first segment has no length.
    if (time == 0.0f || segments.size() == 1) {
        segmentTime = time;
        return;
    }
    float start = 0.0f;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const float length = segments[i].Length;
        if (time <= start + length) {
            index = static_cast<int>(i);
            // With lengths 0.25 and 0.75, time 0.625 falls into the second segment at (0.625 -
            // 0.25) / 0.75 = 0.5.
            segmentTime = (time - start) / length;
            return;
        }
        start += length;
    }
    // Reached when time exceeds the sum, which can also happen at time 1 if rounding leaves the
    // lengths slightly short of 1.
    const float last = segments.back().Length;
    index = static_cast<int>(segments.size()) - 1;
    segmentTime = (time - (1.0f - last)) / last;
}

void ExtensionUtilities::GetIntermediatePoints(std::vector<PathTeleportData>& points, Vector3 startPoint,
                                               std::span<const Vector3> linksPositions,
                                               std::span<const Vector3> corners, int cornerIndex,
                                               int stepsNumber, float baseStepDistance,
                                               float currentStepDistance, float linkProximity) {
    if (cornerIndex < 0) throw engine::ArgumentOutOfRangeException("cornerIndex cannot be negative");
    // Each round places at most one hop or passes one corner, so the walk ends.
    while (static_cast<std::size_t>(cornerIndex) < corners.size() &&
           static_cast<long long>(points.size()) < static_cast<long long>(stepsNumber)) {
        const Vector3 corner = corners[static_cast<std::size_t>(cornerIndex)];
        const float distance = engine::Vector::Distance(startPoint, corner);
        if (distance > currentStepDistance) {
            const Vector3 delta = corner - startPoint;
            const Vector3 hop = startPoint + delta * engine::Mathf::Clamp01(currentStepDistance / distance);
            points.push_back({hop, Facing(delta)});
            startPoint = hop;
            currentStepDistance = baseStepDistance;
            continue;
        }
        // A corner is tested only once it is within the step, so hops short of it have already
        // been placed.
        if (NearAnyLink(corner, linksPositions, linkProximity)) return;
        startPoint = corner;
        ++cornerIndex;
        // With a base step of 5 and a corner 3 away, 2 remain, so the next hop lands 2 past the
        // corner unless another corner comes first.
        currentStepDistance = baseStepDistance - distance;
    }
}

float ExtensionUtilities::PathDistance(const Utils::INavigationPath& agent) {
    if (!agent.enabled() || !agent.hasPath() || agent.isStopped()) {
        engine::Log::Error("Agent state is not valid");
        return 0.0f;
    }
    const std::vector<Vector3> corners = agent.Corners();
    const Vector3 destination = agent.destination();
    // Without corners the straight line stands in for the route. From two corners on, the agent's
    // position is not added, because the first corner already marks the start.
    if (corners.empty()) return engine::Vector::Distance(agent.position(), destination);
    if (corners.size() == 1)
        return engine::Vector::Distance(agent.position(), corners[0]) +
               engine::Vector::Distance(corners[0], destination);
    return GetDistance(corners) + engine::Vector::Distance(corners.back(), destination);
}

ExtensionUtilities::PathTeleportData ExtensionUtilities::GetTeleportPoint(
    const Utils::INavigationPath& agent, std::span<const Vector3> linksPositions, float teleportDistance,
    float linkProximity) {
    const Vector3 position = agent.position();
    const Vector3 destination = agent.destination();
    // PathDistance gives 0 for an agent in an invalid state, so any positive teleportDistance then
    // leads straight to the destination.
    if (teleportDistance > PathDistance(agent))
        return {destination, Facing(Horizontal(position, destination))};

    const std::vector<Vector3> corners = agent.Corners();
    // Without corners the walk has no last corner to face from; the agent's own position stands in for it.
    if (corners.empty()) return {destination, Facing(Horizontal(position, destination))};

    const std::size_t n = corners.size();
    float covered = 0.0f;
    for (std::size_t i = 0;; ++i) {
        // Comes before the link test, so the last corner is not checked against links. It also
        // keeps corners[i + 1] below in range.
        if (i + 1 >= n) return {destination, Facing(Horizontal(corners[n - 1], destination))};
        for (const Vector3& link : linksPositions) {
            if (engine::Vector::Distance(link, corners[i]) < linkProximity &&
                engine::Vector::Distance(position, link) > linkProximity) {
                const Vector3 from = i == 0 ? position : corners[i - 1];
                return {corners[i], Facing(Horizontal(from, corners[i]))};
            }
        }
        const float segment = engine::Vector::Distance(corners[i], corners[i + 1]);
        // For corners at 0, 3 and 9 on a line and a teleportDistance of 5, the first segment
        // covers 3 and the second is entered by (5 - 3) / 6, a third of its length, which lands at
        // 5. The strict comparison means that, for a non-negative teleportDistance, a segment of
        // zero length is passed over and never used as the divisor.
        if (covered + segment > teleportDistance) {
            const Vector3 delta = corners[i + 1] - corners[i];
            return {corners[i] + delta * engine::Mathf::Clamp01((teleportDistance - covered) / segment),
                    Facing(delta)};
        }
        covered += segment;
    }
}

}  // namespace Extensions
