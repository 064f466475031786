/*
 * Builds a group's list of interests from its transforms and placed points, and draws from it by
 * weight. BuildPoints runs once, from Start or the first query that needs it, and fills both the
 * full list and an index by type; a draw reads one of the two. Each plain spot works through a
 * cool-down timer, its own or one shared by the group, which a search of the spot restarts.
 * Construct has to come before that build, because the spots copy the stats and the animator then.
 */
#include "game/antagonist/interest/WayPoint.h"

#include <utility>

#include "engine/content/FieldReaders.h"
#include "engine/core/Exception.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/interest/TimeAvailable.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/core/ExtensionUtilities.h"

namespace MainGame::AntagonistBrain {

// ---- PatrolInterest

namespace {
// Either call overrides the timer's start at clock zero. With a cool-down of 10 at clock 200,
// InitTimer puts the last use at 190, so the timer is ready now; DropTimer puts it at 200, so it
// is ready at 210.
std::shared_ptr<TimeAvailable> MakeTimer(float availableTime, bool availableAtStart) {
    auto timer = std::make_shared<TimeAvailable>(availableTime);
    if (availableAtStart) {
        timer->InitTimer();
    } else {
        timer->DropTimer();
    }
    return timer;
}
}  // namespace

WayPoint::PatrolInterest::PatrolInterest(engine::Ref<engine::Transform> transform,
                                         std::shared_ptr<AntagonistStats> stats,
                                         engine::Ref<AgentAnimator> animator, float weight,
                                         float availableTime, bool availableAtStart)
    : PatrolInterest(transform, std::move(stats), animator, weight,
                     MakeTimer(availableTime, availableAtStart)) {}

WayPoint::PatrolInterest::PatrolInterest(engine::Ref<engine::Transform> transform,
                                         std::shared_ptr<AntagonistStats> stats,
                                         engine::Ref<AgentAnimator> animator, float weight,
                                         std::shared_ptr<TimeAvailable> timeAvailable)
    : _timeAvailable(std::move(timeAvailable)),
      _transform(transform),
      _stats(std::move(stats)),
      _animator(animator),
      _weight(weight) {}

engine::Vector3 WayPoint::PatrolInterest::Position() const {
    // Read from the transform on each call, so a spot that moves is searched at its new place.
    return _transform->position();
}

engine::Quaternion WayPoint::PatrolInterest::Rotation() const {
    return _transform->rotation();
}

bool WayPoint::PatrolInterest::Available() const {
    return _timeAvailable->Available();
}

std::string WayPoint::PatrolInterest::ToString() const {
    const engine::Transform* transform = _transform.Get();
    return transform ? transform->name() : std::string();
}

void WayPoint::PatrolInterest::ResetAvailable() {
    _timeAvailable->InitTimer();
}

engine::Task<> WayPoint::PatrolInterest::Interact(engine::CancellationToken token) {
    if (!_animator || !_stats) throw engine::InvalidOperationException("The way point was not constructed");
    // Dropped before the wait: the spot is already cooling down while the look-around plays, and
    // stays so when the token cancels it. With a shared timer this makes all the group's plain
    // spots unavailable together.
    _timeAvailable->DropTimer();
    const auto pose = _stats->AttentivenessType() == AttentivenessType::Searching
                          ? AgentAnimator::InteractionPose::LookAroundFast
                          : AgentAnimator::InteractionPose::LookAround;
    co_await _animator->Interaction(pose, token);
}

// ---- WayPoint

void WayPoint::Describe(engine::Fields<WayPoint>& f) {
    f.Ref("_points", &WayPoint::_points)
        .Ref("_pointsOfInterest", &WayPoint::_pointsOfInterest)
        .Field("_active", &WayPoint::_active)
        .Field("_generalSettingsForAllPoints", &WayPoint::_generalSettingsForAllPoints)
        .Field("_availableAtStart", &WayPoint::_availableAtStart)
        .Field("_availableTime", &WayPoint::_availableTime)
        .Field("_weight", &WayPoint::_weight);
}

WayPoint::WayPoint() = default;
WayPoint::~WayPoint() = default;

void WayPoint::Construct(std::shared_ptr<AntagonistStats> stats, AgentAnimator& animator) {
    _stats = std::move(stats);
    _animator = animator;
}

void WayPoint::Start() {
    BuildPoints();
}

void WayPoint::BuildPoints() {
    // A second run would append every point to the index again. It also means that weights, times
    // and lists changed after the first build have no effect on the points.
    if (_built) return;
    _built = true;
    std::vector<std::shared_ptr<IPointOfInterest>> patrol;
    patrol.reserve(_points.size());
    if (_generalSettingsForAllPoints) {
        _timeAvailable = MakeTimer(_availableTime, _availableAtStart);
        for (const auto& transform : _points)
            patrol.push_back(
                std::make_shared<PatrolInterest>(transform, _stats, _animator, _weight, _timeAvailable));
    } else {
        for (const auto& transform : _points)
            patrol.push_back(std::make_shared<PatrolInterest>(transform, _stats, _animator, _weight,
                                                              _availableTime, _availableAtStart));
    }
    _weights = std::move(patrol);
    // References that resolve to nothing are left out, so the list can be shorter than the two
    // content lists together.
    for (const auto& placed : _pointsOfInterest) {
        // Scene objects of this scene: the handle does not own them.
        if (IPointOfInterest* point = placed.Get())
            _weights.push_back(std::shared_ptr<IPointOfInterest>(std::shared_ptr<void>(), point));
    }
    for (const auto& point : _weights) _pointsCache[point->InterestType()].push_back(point);
}

const std::vector<std::shared_ptr<IPointOfInterest>>& WayPoint::Points() {
    BuildPoints();
    return _weights;
}

bool WayPoint::TryGetPoint(std::shared_ptr<IPointOfInterest>& point) {
    // Cleared first, so that no early return leaves the caller holding an old point.
    point.reset();
    if (!_active) return false;
    BuildPoints();
    return Extensions::ExtensionUtilities::TryGetRandomElementByWeight(_weights, point);
}

bool WayPoint::TryGetPointBy(::MainGame::AntagonistBrain::InterestType type,
                             std::shared_ptr<IPointOfInterest>& point) {
    point.reset();
    if (!_active) return false;
    BuildPoints();
    const auto found = _pointsCache.find(type);
    // A kind without points has no entry; looking it up with the index operator would add an empty
    // one.
    if (found == _pointsCache.end()) return false;
    return Extensions::ExtensionUtilities::TryGetRandomElementByWeight(found->second, point);
}

void WayPoint::ResetAvailable() {
    BuildPoints();
    // One reset covers all the plain spots here. The placed points do not use the shared timer and
    // are reset one by one.
    if (_generalSettingsForAllPoints && _timeAvailable) {
        _timeAvailable->InitTimer();
        for (const auto& placed : _pointsOfInterest) {
            if (IPointOfInterest* point = placed.Get()) point->ResetAvailable();
        }
        return;
    }
    for (const auto& point : _weights) point->ResetAvailable();
}

}  // namespace MainGame::AntagonistBrain
