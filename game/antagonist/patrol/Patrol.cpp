/*
 * Turns sensor, body, state and stats events into one current target. Handlers and Tick pick a
 * candidate, check that it can be reached where that matters, set the interest and then go through
 * SetTargetPoint, the single place that stores the target and raises OnPositionChanged. Bare
 * positions, such as noises and link ends, are written into the one shared fake point first.
 * RecalculatePoint is the general fallback, trying its sources in a fixed order, while Distract
 * attentiveness holds back several of the other handlers.
 */
#include "game/antagonist/patrol/Patrol.h"

#include <limits>
#include <utility>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/AntagonistEarsSensor.h"
#include "game/antagonist/AntagonistEyesSensor.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/interest/GetInterest.h"
#include "game/antagonist/links/INavigationLink.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/antagonist/teleport/CheckNavmesh.h"
#include "game/core/ExtensionUtilities.h"
#include "game/game_state/HidePlayer.h"
#include "game/game_state/IShelter.h"
#include "game/player/Player.h"
#include "game/player/gadgets/DropPetard.h"

namespace MainGame::AntagonistBrain {

namespace {

// Passed to GetInterest by RecalculatePoint's searches; the crouch search in PlayerNavmeshChanged
// passes 0 instead.
constexpr float kMinDistance = 2.5f;
// Arrival uses a tighter snap than noises do: a noise 0.8 off the mesh may still be walked to,
// whereas a target that far off never counts as reached.
constexpr float kArrivalSnap = 0.25f;
constexpr float kNoiseSnap = 1.0f;

}  // namespace

Patrol::Patrol(std::shared_ptr<Character::Player> player, AntagonistBody& antagonist,
               std::shared_ptr<AntagonistBrain::GetInterest> getInterest,
               std::shared_ptr<MainGame::HidePlayer> hidePlayer,
               std::shared_ptr<AntagonistEyesSensor> antagonistEyes,
               std::shared_ptr<AntagonistEarsSensor> antagonistEars,
               std::shared_ptr<AntagonistBrain::CheckNavmesh> checkNavmesh,
               std::shared_ptr<States::AntagonistStateMachine> antagonistStateMachine,
               std::shared_ptr<AntagonistStats> stats, std::shared_ptr<Character::DropPetard> dropPetard,
               std::vector<engine::Ref<Links::INavigationLink>> links)
    : _player(std::move(player)),
      _antagonist(antagonist),
      _getInterest(std::move(getInterest)),
      _hidePlayer(std::move(hidePlayer)),
      _antagonistEyes(std::move(antagonistEyes)),
      _antagonistEars(std::move(antagonistEars)),
      _checkNavmesh(std::move(checkNavmesh)),
      _antagonistStateMachine(std::move(antagonistStateMachine)),
      _stats(std::move(stats)),
      _dropPetard(std::move(dropPetard)),
      _links(std::move(links)),
      _fakeWayPoint(std::make_shared<FakeWayPoint>()) {
    // Checked before the first subscription, because the lines below dereference most of these
    // services.
    if (!_player || !_getInterest || !_hidePlayer || !_antagonistEyes || !_antagonistEars || !_checkNavmesh ||
        !_antagonistStateMachine || !_stats || !_dropPetard) {
        throw engine::ArgumentNullException(
            "The patrol needs the player, GetInterest, hiding, the eyes, the ears, the navmesh check, the "
            "state machine, the stats and the petards");
    }
    _subscriptions.push_back(
        antagonist.OnLinkingStart.Connect([this](Links::INavigationLink& link) { LinkingStart(link); }));
    _subscriptions.push_back(antagonist.OnLinkingEnd.Connect([this] { LinkingEnd(); }));
    _subscriptions.push_back(antagonist.OnPathComplete.Connect([this] { PathComplete(); }));
    _subscriptions.push_back(_hidePlayer->OnEnter.Connect([this] { PlayerHided(); }));
    _subscriptions.push_back(_antagonistEyes->OnGetOutSight.Connect([this] { GetOutSight(); }));
    _subscriptions.push_back(
        _antagonistEars->OnHearSound.Connect([this](HearableSound s) { HeardSound(s); }));
    _subscriptions.push_back(
        _checkNavmesh->OnPositionAtNavmeshChanged.Connect([this] { PlayerNavmeshChanged(); }));
    _subscriptions.push_back(_antagonistStateMachine->OnStateChanged.Connect([this] { StateChanged(); }));
    _subscriptions.push_back(_getInterest->OnPointsChanged.Connect([this] { RecalculatePoint(); }));
    _subscriptions.push_back(_stats->OnAttentivenessChanged.Connect([this] { OnAttentivenessChanged(); }));
}

Patrol::~Patrol() = default;

void Patrol::Dispose() {
    // Destroying the handles disconnects the handlers, which all capture this; clearing an empty
    // list again is harmless.
    _subscriptions.clear();
}

std::string Patrol::WayPointText(const IWayPoint* wayPoint) const {
    if (!wayPoint) return {};
    if (wayPoint == _fakeWayPoint.get()) return FakeWayPointText;
    // The cast gives the player's address as an IWayPoint, so the two pointers compare as the same
    // type. TargetPoint checks elsewhere in the class do the same.
    if (wayPoint == static_cast<const IWayPoint*>(_player.get())) return "Player";
    return wayPoint->ToString();
}

void Patrol::SetTargetPoint(std::shared_ptr<IWayPoint> target) {
    // The fake point is rewritten in place, so setting it again is always a new position.
    const bool isNew = target.get() == _fakeWayPoint.get() || target.get() != _target.get();
    // Stored before the event is raised, so a listener reading TargetPoint sees the new value.
    // Setting null over null is not new and raises nothing.
    _target = std::move(target);
    engine::Log::Info(engine::Format("Way point: {0}, is new: {1}", WayPointText(_target.get()), isNew));
    if (isNew) OnPositionChanged.Invoke();
}

void Patrol::UsePoint(const std::shared_ptr<IPointOfInterest>& point) {
    // The interest goes first, because SetTargetPoint may raise the event and listeners can read
    // both values there.
    _interest = point;
    SetTargetPoint(point);
    engine::Log::Info("Point recalculated");
}

void Patrol::MoveFakePointTo(const engine::Vector3& position) {
    _fakeWayPoint->SetPosition(position);
}

void Patrol::TargetPlayer() {
    _interest = nullptr;
    SetTargetPoint(_player);
}

void Patrol::RecalculatePoint() {
    std::shared_ptr<IPointOfInterest> point;
    const AttentivenessType attentiveness = _stats->AttentivenessType();
    // With no point found near the last explosion, a distracted antagonist falls through to the
    // choices below.
    if (attentiveness == AttentivenessType::Distract &&
        _getInterest->TryGetDistractPoint(_dropPetard->LastExplodedPosition(), point, kMinDistance)) {
        UsePoint(point);
        return;
    }
    const bool targetIsPlayer = _target.get() == static_cast<IWayPoint*>(_player.get());
    engine::Vector3 linkEnd{0, 0, 0};
    // A climbing player is met at the far end of the nearest link, provided the antagonist can
    // walk there. There is nothing to search at that spot, so the interest is cleared.
    if (targetIsPlayer && TryGetClimbTarget(linkEnd)) {
        MoveFakePointTo(linkEnd);
        _interest = nullptr;
        SetTargetPoint(_fakeWayPoint);
        engine::Log::Info("Point recalculated");
        return;
    }
    // Applies when a chase holds a target other than the player that has become unavailable, while
    // the player is off the mesh and not hidden. Should any of these fail, or no point be found
    // around the player, the ordinary search follows.
    if (attentiveness == AttentivenessType::Chasing && _target && !targetIsPlayer && !_target->Available() &&
        !_checkNavmesh->PlayerAtNavmesh() && !_hidePlayer->IsHid() &&
        _getInterest->TryGetAroundPlayerBy(InterestType::Patrol, point, kMinDistance)) {
        UsePoint(point);
        return;
    }
    if (_getInterest->TryGetPointOfInterest(point, kMinDistance)) {
        UsePoint(point);
        return;
    }
    engine::Log::Error("Cannot get point");
}

bool Patrol::CheckPathCompleted(const IWayPoint& wayPoint) const {
    AntagonistBody* body = _antagonist.Get();
    if (!body) return false;
    engine::Vector3 closest = wayPoint.Position();
    if (!AntagonistBrain::CheckNavmesh::CheckPosition(wayPoint.Position(), kArrivalSnap, closest))
        return false;
    // Measured to the snapped point rather than the raw position. With a stopping distance of 1, a
    // gap of 0.8 counts as arrived and a gap of exactly 1 does not.
    return engine::Vector::Distance(body->Position(), closest) < body->StoppingDistance();
}

void Patrol::Tick() {
    // Distraction suspends the repath without ending it: _repath keeps its value and is looked at
    // again afterwards.
    if (_stats->AttentivenessType() == AttentivenessType::Distract) return;
    if (!_antagonist) return;
    const float distance = DistanceToPlayer();
    if (!_repath) {
        // Two distances keep the repath from flickering at a single border. With a start of 20 and
        // an end of 10, it begins at 21 if the player can be reached, still runs at 15, and at 10
        // gives way to a newly chosen point.
        if (_stats->UseRepath() && distance > _stats->RepathStartDistance() && CanMoveToPlayer()) {
            TargetPlayer();
            _repath = true;
        }
        return;
    }
    if (distance <= _stats->RepathEndDistance()) {
        RecalculatePoint();
        _repath = false;
    }
}

float Patrol::DistanceToPlayer() const {
    AntagonistBody* body = _antagonist.Get();
    // Infinity makes a destroyed antagonist count as far away, so it fails every "near enough"
    // comparison against a finite limit.
    if (!body) return std::numeric_limits<float>::infinity();
    return engine::Vector::Distance(body->Position(), _player->Position());
}

bool Patrol::CanMoveTo(const engine::Vector3& position) const {
    AntagonistBody* body = _antagonist.Get();
    return body && body->CanMoveTo(position);
}

bool Patrol::CanMoveToPlayer() const {
    // The mesh flag is tested first, which spares the path query while the player is off the mesh.
    return _checkNavmesh->PlayerAtNavmesh() && CanMoveTo(_player->Position());
}

Links::INavigationLink* Patrol::NearestLink() const {
    AntagonistBody* body = _antagonist.Get();
    if (!body) return nullptr;
    Links::INavigationLink* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& ref : _links) {
        Links::INavigationLink* link = ref.Get();
        if (!link || !link->StartPoint()) continue;
        const float distance = engine::Vector::Distance(link->StartPoint()->position(), body->Position());
        // The first usable link is taken whatever its distance; later ones must be strictly
        // closer, so a tie keeps the earlier link.
        if (!nearest || distance < best) {
            nearest = link;
            best = distance;
        }
    }
    return nearest;
}

bool Patrol::TryGetClimbTarget(engine::Vector3& target) const {
    if (!_player->IsClimbing() || _links.empty()) return false;
    Links::INavigationLink* link = NearestLink();
    if (!link || !link->EndPoint()) return false;
    const engine::Vector3 end = link->EndPoint()->position();
    if (!CanMoveTo(end)) return false;
    // Written only on success; on each false return the caller's value is left as it was.
    target = end;
    return true;
}

bool Patrol::IsReachableNoise(const engine::Vector3& position) const {
    // Reachable at the position itself: the path query snaps its ends within the agent's reach only.
    return AntagonistBrain::CheckNavmesh::CheckPosition(position, kNoiseSnap) && CanMoveTo(position);
}

void Patrol::LinkingStart(Links::INavigationLink&) {
    // Visibility is sampled as the crossing starts and used when it ends, so a player seen at the
    // start becomes the target even if out of sight by then.
    _linkingVisible = _antagonistEyes->IsPlayerVisible();
}

void Patrol::LinkingEnd() {
    if (_linkingVisible) TargetPlayer();
    _linkingVisible = false;
}

void Patrol::PathComplete() {
    if (_antagonistStateMachine->CurrentStateType() == States::EnemyState::Chase) return;
    // A target really reached is kept, so that its interest is still there to be searched; only a
    // walk that stopped short goes on to lose its target.
    if (!_target || CheckPathCompleted(*_target)) return;
    AntagonistBody* body = _antagonist.Get();
    if (!body) return;
    // The walk ended short of the target (the edge of the reachable mesh): drop it.
    engine::Log::Info(
        engine::Format("Distance {0}, ", engine::Vector::Distance(body->Position(), _target->Position())) +
        engine::Format("remaining {0}", body->StoppingDistance()));
    SetTargetPoint(nullptr);
}

void Patrol::PlayerHided() {
    // Within the spot distance the roll is certain. With a spot distance of 3 and a hide chance of
    // 40, a player 2 away gives 100 and one 5 away gives 40. Either way the antagonist must be
    // able to see the player at that moment.
    const int chance = DistanceToPlayer() <= _stats->SpotChanceDistance() ? 100 : _stats->ShelterHideChance();
    if (!_stats->CanSeePlayer() || !_antagonistEyes->IsPlayerVisible()) return;
    if (!Extensions::ExtensionUtilities::GetPercentageChance(chance)) return;
    IShelter* shelter = _hidePlayer->CurrentShelter();
    if (!shelter) return;
    // A handle that does not own the hiding place: a scene object of this scene.
    std::shared_ptr<IPointOfInterest> point(std::shared_ptr<void>(), shelter);
    // Copied here before the next line moves the handle away, so interest and target name the same
    // hiding place.
    _interest = point;
    SetTargetPoint(std::move(point));
}

void Patrol::GetOutSight() {
    // A player who has just hidden is left to PlayerHided, which decides by chance whether the
    // place was noticed.
    if (!_hidePlayer->IsHid() && CanMoveToPlayer()) TargetPlayer();
}

void Patrol::HeardSound(HearableSound sound) {
    const States::EnemyState state = _antagonistStateMachine->CurrentStateType();
    // While distracted, only a sound with a priority above 0 gets through: 0 is ignored, 1 goes on
    // to the state check.
    if (sound.Priority <= 0 && _stats->AttentivenessType() == AttentivenessType::Distract) return;
    if (state == States::EnemyState::Chase || state == States::EnemyState::Stun) return;
    engine::Vector3 target{0, 0, 0};
    // While the player climbs, any accepted noise sends the antagonist to the link's end instead
    // of to the sound. That end has already passed its path check, so only the noise position is
    // tested below.
    if (TryGetClimbTarget(target)) {
        MoveFakePointTo(target);
    } else {
        if (!IsReachableNoise(sound.Position)) return;
        MoveFakePointTo(sound.Position);
    }
    _interest = nullptr;
    SetTargetPoint(_fakeWayPoint);
}

void Patrol::OnAttentivenessChanged() {
    if (_stats->AttentivenessType() != AttentivenessType::Distract) return;
    const engine::Vector3 position = _dropPetard->LastExplodedPosition();
    // An explosion that cannot be reached leaves the current target and interest as they were.
    if (!IsReachableNoise(position)) return;
    MoveFakePointTo(position);
    _interest = nullptr;
    SetTargetPoint(_fakeWayPoint);
}

void Patrol::PlayerNavmeshChanged() {
    const AttentivenessType attentiveness = _stats->AttentivenessType();
    if (attentiveness == AttentivenessType::Distract) return;
    engine::Log::Info("PlayerNavmeshChanged");
    // From here on only a player who is off the mesh matters; one who is on it changes no target.
    if (_checkNavmesh->PlayerAtNavmesh()) return;
    const bool alert =
        attentiveness == AttentivenessType::Chasing || attentiveness == AttentivenessType::Searching;
    const bool headingForCrouch = _interest && _interest->InterestType() == InterestType::Crouch;
    std::shared_ptr<IPointOfInterest> point;
    // While chasing or searching, a crouch point is looked for even if one is already the goal.
    // Otherwise an antagonist already heading for a crouch point keeps it, and one with a
    // different interest or none is redirected.
    if ((alert || !headingForCrouch) && _getInterest->TryGetAroundPlayerBy(InterestType::Crouch, point, 0)) {
        _interest = point;
        SetTargetPoint(point);
        engine::Log::Info("Set CrouchInterest");
        return;
    }
    // Without a crouch point, a target that is the player has just become unreachable and needs
    // replacing; other targets are unaffected by the player leaving the mesh.
    if (_target.get() == static_cast<IWayPoint*>(_player.get())) RecalculatePoint();
}

void Patrol::StateChanged() {
    if (_antagonistStateMachine->CurrentStateType() == States::EnemyState::Chase) {
        TargetPlayer();
        _getInterest->ResetAvailable();
        return;
    }
    // A change to any state but Chase lets go of the player as target, while a spot, noise or
    // hiding place chosen meanwhile is kept.
    if (_target.get() == static_cast<IWayPoint*>(_player.get())) SetTargetPoint(nullptr);
}

}  // namespace MainGame::AntagonistBrain
