/*
 * Places a sticky trap and plays its throw. PlaceTrap records where the loose elements lie, finds
 * a spot for the trap by ray casts, then starts MoveMockup, which flies the mock-up from the
 * item's pose to the launch point. When the flight ends, the mock-up is hidden and the elements
 * burst out from its position. Initialize has to run before PlaceTrap, because the flight uses the
 * movement object created there. _token belongs to the current flight and is cancelled by a new
 * placement or by destruction.
 */
#include "game/items/traps/StickyTrapBehaviour.h"

#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

namespace MainGame::Traps {

namespace {

const engine::Vector3 kUp{0, 1, 0};

engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0;
    return v;
}

}  // namespace

// The movement, trap data and token are not copied, so a copy needs its own Initialize before it
// can be placed.
StickyTrapBehaviour::StickyTrapBehaviour(const StickyTrapBehaviour& other)
    : engine::Behaviour(other),
      _mockup(other._mockup),
      _launchPoint(other._launchPoint),
      _stunTrigger(other._stunTrigger),
      _bodies(other._bodies),
      _force(other._force),
      _upForce(other._upForce),
      _dropElementsOffset(other._dropElementsOffset),
      _interactionColliderOffset(other._interactionColliderOffset),
      _downCastDistance(other._downCastDistance),
      _colliderDownCastDistance(other._colliderDownCastDistance),
      _forwardCastDistance(other._forwardCastDistance),
      _distanceToObstacle(other._distanceToObstacle),
      _mockupAnimationDuration(other._mockupAnimationDuration),
      _timeToActivate(other._timeToActivate),
      _canStun(other._canStun) {}

// The copied references still point at the source's objects; remapping turns them to the clone's
// counterparts.
void StickyTrapBehaviour::OnCloned(const engine::CloneMap& map) {
    map.Remap(_mockup);
    map.Remap(_launchPoint);
    map.Remap(_stunTrigger);
    for (auto& body : _bodies) map.Remap(body);
}

void StickyTrapBehaviour::Describe(engine::Fields<StickyTrapBehaviour>& f) {
    f.Ref("_mockup", &StickyTrapBehaviour::_mockup)
        .Ref("_launchPoint", &StickyTrapBehaviour::_launchPoint)
        .Ref("_stunTrigger", &StickyTrapBehaviour::_stunTrigger)
        .Ref("_bodies", &StickyTrapBehaviour::_bodies)
        .Field("_force", &StickyTrapBehaviour::_force)
        .Field("_upForce", &StickyTrapBehaviour::_upForce)
        .Field("_dropElementsOffset", &StickyTrapBehaviour::_dropElementsOffset)
        .Field("_interactionColliderOffset", &StickyTrapBehaviour::_interactionColliderOffset)
        .Field("_downCastDistance", &StickyTrapBehaviour::_downCastDistance)
        .Field("_colliderDownCastDistance", &StickyTrapBehaviour::_colliderDownCastDistance)
        .Field("_forwardCastDistance", &StickyTrapBehaviour::_forwardCastDistance)
        .Field("_distanceToObstacle", &StickyTrapBehaviour::_distanceToObstacle)
        .Field("_mockupAnimationDuration", &StickyTrapBehaviour::_mockupAnimationDuration)
        .Field("_timeToActivate", &StickyTrapBehaviour::_timeToActivate);
}

void StickyTrapBehaviour::Initialize(TrapData trapData) {
    _movement = std::make_unique<Presentation::TransformMovement>(
        engine::Required(_mockup, "StickyTrapBehaviour", "_mockup"));
    _trapData = std::move(trapData);
}

void StickyTrapBehaviour::PlaceTrap(const engine::Vector3& itemPointForward,
                                    const engine::Vector3& itemPosition,
                                    const engine::Quaternion& itemRotation,
                                    const engine::Vector3& itemScale) {
    // Poses are recorded before the trap moves, since elements parented to it would move along.
    // Missing bodies are skipped, so indices in this list can differ from those in _bodies.
    _trapData.ElementsPositions.clear();
    for (const auto& body : _bodies) {
        if (!body) continue;
        _trapData.ElementsPositions.emplace_back(body->transform().position(), body->transform().rotation());
    }
    SetElementsActive(false);
    SetSelfPosition(itemPointForward, itemPosition);
    // Stops a flight still in progress, so that two tasks never drive the same mock-up.
    if (_token) {
        _token->Cancel();
        _token->Dispose();
    }
    _token = std::make_unique<engine::CancellationTokenSource>();
    MoveMockup(itemPosition, itemRotation, itemScale, _token->Token()).Forget();
}

void StickyTrapBehaviour::SetSelfPosition(const engine::Vector3& itemPointForward,
                                          const engine::Vector3& itemPosition) {
    const int ground = engine::LayerMask::GetMask({"Default", "LadderGeometry"});
    const int obstacles = engine::LayerMask::GetMask({"Default", "Door", "LadderGeometry"});
    engine::Transform& self = transform();
    // Drops the trap to the ground below, raised by the collider offset. With no ground in range
    // it keeps its height.
    if (auto hit = engine::Physics::Raycast(self.position(), -kUp, _downCastDistance, ground))
        self.SetPosition(hit->point + kUp * _interactionColliderOffset);

    engine::Vector3 direction = Flat(itemPointForward);
    const float length = engine::Vector::Magnitude(direction);
    // Normalises by hand so that a forward pointing straight up or down gives a zero direction
    // instead of a division by zero. For example, (3, 5, 4) flattens to length 5 and becomes (0.6,
    // 0, 0.8).
    direction = length > 0.00001f ? direction / length : engine::Vector3(0, 0, 0);
    // The ray starts at the item, not at the trap. If it hits a wall 2 units ahead and the
    // obstacle distance is 0.5, the trap ends 1.5 units from the item at its own height. Without a
    // hit it moves the full cast distance from its own position.
    if (auto hit = engine::Physics::Raycast(itemPosition, direction, _forwardCastDistance, obstacles)) {
        engine::Vector3 point = hit->point;
        point.y = self.position().y;
        self.SetPosition(point - direction * _distanceToObstacle);
    } else {
        self.SetPosition(self.position() + direction * _forwardCastDistance);
    }
    self.SetRotation(engine::Rotation::identity);
    // The final pose goes into the trap data, so this has to stay after all the moves above.
    _trapData.SelfPosition = self.position();
    _trapData.SelfRotation = self.rotation();

    // Cast from the final position, so the stun trigger lies on the ground under the trap; without
    // a hit it is not repositioned.
    if (auto hit = engine::Physics::Raycast(self.position(), -kUp, _colliderDownCastDistance, ground)) {
        if (auto* trigger = _stunTrigger.Get()) trigger->SetPosition(hit->point);
    }
}

// Parameters are taken by value because the task is not awaited and can outlive the references
// passed to PlaceTrap.
engine::Task<> StickyTrapBehaviour::MoveMockup(engine::Vector3 itemPosition, engine::Quaternion itemRotation,
                                               engine::Vector3 itemScale, engine::CancellationToken token) {
    engine::Transform& mockup = engine::Required(_mockup, "StickyTrapBehaviour", "_mockup");
    engine::Transform& launchPoint = engine::Required(_launchPoint, "StickyTrapBehaviour", "_launchPoint");
    mockup.gameObject().SetActive(true);
    mockup.SetPosition(itemPosition);
    mockup.SetRotation(itemRotation);
    // Read before it is overwritten: the mock-up starts at the item's scale and grows or shrinks
    // to this one during the flight.
    const engine::Vector3 scale = mockup.localScale();
    mockup.SetLocalScale(itemScale);

    const engine::Vector3 launchEuler = engine::Rotation::EulerAngles(launchPoint.rotation());
    const engine::Vector3 ownEuler = engine::Rotation::EulerAngles(mockup.rotation());
    // Pitch and roll come from the launch point, while yaw stays the item's own. Launch angles
    // (30, 90, 0) with an item yaw of 45 give a target of (30, 45, 0).
    co_await _movement->SimpleMove(_mockupAnimationDuration, launchPoint.position(),
                                   engine::Rotation::Euler(launchEuler.x, ownEuler.y, launchEuler.z), scale,
                                   engine::Ease::InSine, token);
    // A cancelled flight ends here, before the trap can stun or the elements are released.
    if (token.IsCancellationRequested()) co_return;

    _canStun = true;
    mockup.gameObject().SetActive(false);
    SetElementsActive(true);
    SetElementsPositions();
    try {
        co_await engine::Delay(_timeToActivate, token);
    } catch (const engine::OperationCanceledException&) {
    }
}

void StickyTrapBehaviour::SetElementsPositions() {
    const engine::Transform& mockup = *_mockup;
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        engine::Rigidbody* body = _bodies[i].Get();
        if (!body) continue;
        // Must be read before the body is moved, as it gives the direction of the throw.
        const engine::Vector3 origin = body->transform().position();
        // Stacks the elements downwards so they don't start in one spot: with an offset of 0.1,
        // the body at index 2 starts 0.2 below the mock-up.
        const engine::Vector3 position =
            mockup.position() - kUp * (static_cast<float>(i) * _dropElementsOffset);
        body->transform().SetPosition(position);
        body->transform().SetRotation(mockup.rotation());
        body->SetPosition(position);
        body->SetRotation(mockup.rotation());
        // Clears leftover speed so that the impulse alone sets the throw.
        body->SetVelocity({0, 0, 0});
        const engine::Vector3 away = Flat(origin - position);
        // The horizontal part is not normalised, so elements that lay farther away are pushed
        // harder. An origin 2 units away along x, with an up force of 1 and a force of 3, gives
        // the impulse (6, 3, 0).
        body->AddForce((away + kUp * _upForce) * _force, engine::ForceMode::Impulse);
        const float spin = engine::Random::Range(-25.0f, 25.0f);
        body->SetAngularVelocity(body->angularVelocity() + engine::Vector3(0, spin, 0));
    }
}

void StickyTrapBehaviour::SetElementsActive(bool active) {
    for (const auto& body : _bodies)
        if (body) body->gameObject().SetActive(active);
}

// Cancels the flight, which would otherwise go on using this object. Resetting the pointer makes a
// second call do nothing.
void StickyTrapBehaviour::OnDestroy() {
    if (!_token) return;
    _token->Cancel();
    _token->Dispose();
    _token.reset();
}

}  // namespace MainGame::Traps
