#include "game/antagonist/AntagonistEyesSensor.h"

#include <limits>
#include <utility>

#include "engine/core/NotNull.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/antagonist/body/AntagonistBindings.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/game_state/data/AntagonistEyesData.h"
#include "game/player/Player.h"

namespace MainGame::AntagonistBrain {

namespace {
constexpr float Pi = 3.14159265358979f;
}

AntagonistEyesSensor::AntagonistEyesSensor(
    std::shared_ptr<AntagonistStats> stats, std::shared_ptr<Character::Player> player,
    std::shared_ptr<const Data::Characters::AntagonistEyesData> eyesData, const AntagonistBindings& bindings)
    : _stats(engine::NotNull(std::move(stats), "stats")),
      _player(engine::NotNull(std::move(player), "player")),
      _eyesData(engine::NotNull(std::move(eyesData), "eyesData")),
      _raycastPoint(bindings.RaycastPoint()),
      _aimPoint(bindings.AimPoint()),
      _defaultAimPoint(bindings.DefaultAimPoint()) {
    _permanentVisibleChanged =
        _stats->OnPermanentVisibleChanged.Connect([this] { PermanentVisibleChanged(); });
}

AntagonistEyesSensor::~AntagonistEyesSensor() = default;

void AntagonistEyesSensor::Dispose() {
    _permanentVisibleChanged.Reset();
}

bool AntagonistEyesSensor::IsPlayerVisible() const {
    return (_isPlayerVisible && _stats->CanSeePlayer()) || _stats->PermanentVisible();
}

void AntagonistEyesSensor::PermanentVisibleChanged() {
    // Either way: switching it off tells the listeners to look again.
    OnGetInSight.Invoke();
}

// Once a frame after the per-frame ticks:
//   permanent visibility - only the aim point follows; the player counts as seen without any test.
//   may see the player   - the aim point follows, then the cone and the rays decide (CheckVisibility).
//   may not see          - a sighting is lost at once; its progress is kept for when seeing resumes.
void AntagonistEyesSensor::LateTick() {
    if (_stats->PermanentVisible()) {
        PlaceAimPoint();
        return;
    }
    if (!_stats->CanSeePlayer()) {
        if (_isPlayerVisible) {
            OnGetOutSight.Invoke();
            _isPlayerVisible = false;
        }
        return;
    }
    PlaceAimPoint();
    engine::Transform* eyes = _raycastPoint.Get();
    if (!eyes) return;  // the antagonist's object is gone with its scene
    _playerDirection = _player->Position() - eyes->position();
    const engine::Vector3 forward = eyes->forward();
    const engine::Vector3 flatDirection{_playerDirection.x, forward.y, _playerDirection.z};
    _angleToPlayer = engine::Vector::Angle(flatDirection, forward);
    CheckVisibility();
}

void AntagonistEyesSensor::PlaceAimPoint() {
    engine::Transform* aim = _aimPoint.Get();
    if (!aim) return;
    engine::Vector3 target;
    if (IsPlayerVisible()) {
        target = _player->HeadPosition();
    } else if (engine::Transform* rest = _defaultAimPoint.Get()) {
        target = rest->position();
    } else {
        return;
    }
    aim->SetPosition(
        engine::Vector::SmoothDamp(aim->position(), target, _velocity, _eyesData->SmoothAimTime(),
                                   std::numeric_limits<float>::infinity(), engine::Time::deltaTime()));
}

// A sighting builds up while the player is in the cone and hit by a ray, and holds its progress while not;
// a seen player is lost on the first failed test, and the next sighting starts over.
void AntagonistEyesSensor::CheckVisibility() {
    const bool looking = LookingAtPlayer();
    const bool visible = IsPlayerVisible();
    if (!looking || visible) {
        if (visible && !looking) {
            OnGetOutSight.Invoke();
            _isPlayerVisible = false;
            _timer = 0;
        }
        return;
    }
    _timer = engine::Mathf::Clamp01(_timer + engine::Time::deltaTime() * _stats->SightSpeed());
    if (_timer >= 1) {
        SeePlayer();
    } else if (engine::Vector::Magnitude(_playerDirection) < _stats->DelaySeeDistance()) {
        SeePlayer();
    }
}

void AntagonistEyesSensor::SeePlayer() {
    _timer = 0;
    _isPlayerVisible = true;
    OnGetInSight.Invoke();
}

bool AntagonistEyesSensor::LookingAtPlayer() const {
    if (!(engine::Vector::Magnitude(_playerDirection) < _stats->LookDistance())) return false;
    if (!(_stats->LookAngle() >= 2 * _angleToPlayer)) return false;  // LookAngle is the cone's full opening
    return RaysHitPlayer();
}

// The fan aims DeltaRayY above the player's body: for each step i = -(n-1)..n-1 but 0, a ray turned
// sideways and one raised by i steps. The side spread divides by the distance to the player, so it stays
// about the same width around the player; at distance 0 those directions are not finite and hit nothing.
bool AntagonistEyesSensor::RaysHitPlayer() const {
    const engine::Transform* eyes = _raycastPoint.Get();
    if (!eyes) return false;
    const engine::Vector3 origin = eyes->position();
    engine::Vector3 direction = _playerDirection;
    direction.y += _eyesData->DeltaRayY();
    const float h = _eyesData->DeltaRayH() * Pi / 180 / engine::Vector::Magnitude(_playerDirection);
    const engine::Vector3 side = engine::Vector::Cross(direction, engine::Vectors::up);
    const int n = _eyesData->LookRays();
    for (int i = -(n - 1); i <= n - 1; ++i) {
        if (i == 0) continue;
        const float step = static_cast<float>(i);
        if (RayHitsPlayer(origin, direction + side * (step * h))) return true;
        if (RayHitsPlayer(origin, direction + engine::Vector3(0, step * _eyesData->DeltaRayV(), 0)))
            return true;
    }
    return false;
}

bool AntagonistEyesSensor::RayHitsPlayer(const engine::Vector3& origin,
                                         const engine::Vector3& direction) const {
    const auto hit = engine::Physics::Raycast(origin, direction, _stats->LookDistance(), _eyesData->Mask());
    return hit && hit->collider->gameObject().CompareTag("Player");
}

}  // namespace MainGame::AntagonistBrain
