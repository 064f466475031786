/*
 * Answers where the antagonist should go next, by choosing a group of points and letting that
 * group give one. A query first copies the live groups into a local working set, has Navigation
 * narrow and shuffle them, then walks the result until a draw succeeds. Groups whose draw failed
 * are struck from the working set, so that a later fall-back over the same set does not ask them
 * again. The list behind the ordinary queries is swapped by zone entries and by the end of the
 * abduction animation, and a swap takes effect at the next query.
 */
#include "game/antagonist/interest/GetInterest.h"

#include <algorithm>
#include <utility>

#include "engine/math/Math.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/PlayerAbduction.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/interest/PatrolZone.h"
#include "game/antagonist/interest/WayPoint.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/player/Player.h"

namespace MainGame::AntagonistBrain {

namespace {
// The patrol's own minimum distance from the antagonist for the sphere queries.
constexpr float SphereMinDistance = 2.5f;

// Appends to what `set` already holds, so several zones can be gathered by repeated calls. A group
// listed in two zones enters once, at its first place; otherwise it would get two keys in the
// shuffle and come up early more often.
void AppendLive(std::vector<WayPoint*>& set, const std::vector<engine::Ref<WayPoint>>& groups) {
    for (const auto& ref : groups) {
        WayPoint* group = ref.Get();
        if (group && std::ranges::find(set, group) == set.end()) set.push_back(group);
    }
}
}  // namespace

GetInterest::GetInterest(AntagonistBody& antagonistBody, std::shared_ptr<Character::Player> player,
                         std::shared_ptr<AntagonistStats> stats, std::shared_ptr<PlayerAbduction> abduction,
                         engine::Ref<PatrolZone> startZone,
                         std::vector<engine::Ref<PatrolZone>> patrolTriggers)
    : _antagonistBody(antagonistBody),
      _player(std::move(player)),
      _stats(std::move(stats)),
      _abduction(std::move(abduction)),
      _startZone(startZone),
      _patrolZones(std::move(patrolTriggers)) {
    // Makes queries work before any zone is entered. `_currentTrigger` stays empty, so a first
    // entry into the start zone itself still counts as a change and raises OnPointsChanged.
    if (_startZone) _patrolPoints = _startZone->Points();
    if (_abduction)
        _subscriptions.push_back(_abduction->OnAbductAnimationEnd.Connect([this] { SetFirstZone(); }));
    for (const auto& zone : _patrolZones) {
        if (!zone) continue;
        // The handler captures `this`, so the subscription must not outlive the object; the
        // destructor sees to that through Dispose.
        _subscriptions.push_back(
            zone->OnPlayerEnter.Connect([this](PatrolZone& entered) { ChangePoints(entered); }));
    }
}

GetInterest::~GetInterest() {
    Dispose();
}

void GetInterest::Dispose() {
    _subscriptions.clear();
}

void GetInterest::ChangePoints(PatrolZone& zone) {
    // A zone can have several triggers, so the player may enter the current one again; listeners
    // hear nothing then.
    if (_currentTrigger.Get() == &zone) return;
    _currentTrigger = zone;
    // The new groups are in place before the event is raised, so a listener that queries from its
    // handler already draws from the new zone.
    _patrolPoints = zone.Points();
    OnPointsChanged.Invoke();
}

// Without a start zone the list becomes empty, and the queries over the current zone then answer
// false.
void GetInterest::SetFirstZone() {
    _patrolPoints = _startZone ? _startZone->Points() : std::vector<engine::Ref<WayPoint>>{};
}

std::vector<WayPoint*> GetInterest::CurrentSet() const {
    std::vector<WayPoint*> set;
    AppendLive(set, _patrolPoints);
    return set;
}

void GetInterest::ResetAvailable() {
    for (WayPoint* group : CurrentSet()) group->ResetAvailable();
}

// `candidates` and `set` must be different vectors, because `set` shrinks during the walk. With
// set {A, B, C} and candidates {C, A}, a failing C leaves {A, B}; if A then gives a point, the
// walk ends with true.
template <class Draw>
bool GetInterest::WalkCandidates(const std::vector<WayPoint*>& candidates, std::vector<WayPoint*>& set,
                                 std::shared_ptr<IPointOfInterest>& interest, Draw draw) {
    for (WayPoint* group : candidates) {
        if (draw(*group, interest)) return true;
        std::erase(set, group);
    }
    // Whatever the failed draws left in `interest`, a false answer carries a null point.
    interest.reset();
    return false;
}

// The last resort: no radius and no minimum distance from the antagonist apply, and the order is
// by distance instead of random. Groups equally far from the player keep their order in `set`,
// which itself is not reordered.
bool GetInterest::TryGetAnyPoint(std::vector<WayPoint*>& set,
                                 std::shared_ptr<IPointOfInterest>& interest) const {
    interest.reset();
    if (set.empty()) return false;
    const engine::Vector3 player = _player->Position();
    std::vector<WayPoint*> byDistance = set;
    std::ranges::stable_sort(byDistance, {}, [&player](const WayPoint* group) {
        return engine::Vector::Distance(group->transform().position(), player);
    });
    for (WayPoint* group : byDistance) {
        if (group->TryGetPoint(interest)) return true;
    }
    interest.reset();
    return false;
}

bool GetInterest::TryGetPointInSphere(std::vector<WayPoint*>& set, float radius, engine::Vector3 centre,
                                      std::shared_ptr<IPointOfInterest>& interest) const {
    interest.reset();
    if (set.empty()) return false;
    std::vector<WayPoint*> candidates;
    // When the sphere holds no group, `set` is left whole for the caller's fall-back.
    if (!_navigation.TryGetPointsInSphere(set, centre, _antagonistBody->Position(), SphereMinDistance, radius,
                                          candidates))
        return false;
    return WalkCandidates(
        candidates, set, interest,
        [](WayPoint& group, std::shared_ptr<IPointOfInterest>& point) { return group.TryGetPoint(point); });
}

bool GetInterest::ChooseByRadius(std::vector<WayPoint*>& set, engine::Vector3 centre,
                                 std::shared_ptr<IPointOfInterest>& interest) const {
    return TryGetPointInSphere(set, _stats->SphereRadius(), centre, interest);
}

bool GetInterest::TryGetPointsAroundPlayer(std::span<WayPoint* const> groups, std::vector<WayPoint*>& found,
                                           float minDistance) const {
    const engine::Vector3 antagonist = _antagonistBody->Position();
    const engine::Vector3 player = _player->Position();
    const AttentivenessType attentiveness = _stats->AttentivenessType();
    if (attentiveness == AttentivenessType::Chasing || attentiveness == AttentivenessType::Searching) {
        // The length counts from the wedge's apex, which lies 1 behind the antagonist. With the
        // player 8 away and an addition of 3 it is 11, so the far edge lies 10 from the
        // antagonist, 2 beyond the player.
        const float length = engine::Vector::Distance(player, antagonist) + _stats->FrustumAddition();
        if (_navigation.TryGetPointsFrustum(groups, found, antagonist, player - antagonist, antagonist,
                                            minDistance, length))
            return true;
    }
    // Reached in the other moods, and also when the wedge kept nothing. A sphere radius of 12
    // gives 6 here.
    return _navigation.TryGetPointsInSphere(groups, player, antagonist, minDistance,
                                            _stats->SphereRadius() * 0.5f, found);
}

bool GetInterest::TryGetPointOfInterest(std::shared_ptr<IPointOfInterest>& interest, float minDistance) {
    std::vector<WayPoint*> set = CurrentSet();
    // Chasing takes this branch too, so `minDistance` matters only while Searching; the wedge
    // serves a chase only through TryGetAroundPlayerBy.
    if (_stats->AttentivenessType() != AttentivenessType::Searching) {
        if (ChooseByRadius(set, _player->Position(), interest)) return true;
        return TryGetAnyPoint(set, interest);
    }
    std::vector<WayPoint*> candidates;
    if (TryGetPointsAroundPlayer(set, candidates, minDistance) &&
        WalkCandidates(candidates, set, interest,
                       [](WayPoint& group, std::shared_ptr<IPointOfInterest>& point) {
                           return group.TryGetPoint(point);
                       }))
        return true;
    return TryGetAnyPoint(set, interest);
}

bool GetInterest::TryGetAroundPlayerBy(::MainGame::AntagonistBrain::InterestType type,
                                       std::shared_ptr<IPointOfInterest>& interest, float minDistance) {
    interest.reset();
    std::vector<WayPoint*> set = CurrentSet();
    std::vector<WayPoint*> candidates;
    if (!TryGetPointsAroundPlayer(set, candidates, minDistance)) return false;
    // The walk strikes failed groups from `set` here as well, but with no fall-back to follow,
    // that has no effect.
    return WalkCandidates(candidates, set, interest,
                          [type](WayPoint& group, std::shared_ptr<IPointOfInterest>& point) {
                              return group.TryGetPointBy(type, point);
                          });
}

bool GetInterest::TryGetDistractPoint(engine::Vector3 distractPoint,
                                      std::shared_ptr<IPointOfInterest>& interest, float minDistance) {
    interest.reset();
    std::vector<WayPoint*> set;
    // The start zone's groups count here only if that zone is also among the patrol triggers.
    for (const auto& zone : _patrolZones) {
        if (zone) AppendLive(set, zone->Points());
    }
    const engine::Vector3 antagonist = _antagonistBody->Position();
    const float sphere = _stats->DistractSphere();
    std::vector<WayPoint*> candidates;
    // The wider query runs only when the narrow one keeps no group: a sphere of 20 tries 10 first,
    // then 20. Each call clears `candidates`, so the two results never mix.
    if (!_navigation.TryGetPointsInSphere(set, distractPoint, antagonist, minDistance, sphere * 0.5f,
                                          candidates) &&
        !_navigation.TryGetPointsInSphere(set, distractPoint, antagonist, minDistance, sphere, candidates))
        return TryGetAnyPoint(set, interest);
    if (WalkCandidates(candidates, set, interest,
                       [](WayPoint& group, std::shared_ptr<IPointOfInterest>& point) {
                           return group.TryGetPoint(point);
                       }))
        return true;
    return TryGetAnyPoint(set, interest);
}

}  // namespace MainGame::AntagonistBrain
