/*
 * Gives other code one object through which to command, query and listen to the antagonist, and
 * passes the work on to its movement, link traversal, skin and trigger components. Between
 * OnEnable and OnDisable it relays their events as its own. Orders to walk, chase or stop pass
 * only while _enabled is set, and SetActive switches that flag together with collisions and skin.
 * Scripted turns and shifts run as tweens on the movement's transform, with one handle kept for
 * each kind, and their callers wait in Await.
 */
#include "game/antagonist/body/AntagonistBody.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/async/Cancellation.h"
#include "engine/content/FieldReaders.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

namespace MainGame::AntagonistBrain {

namespace {

// Below this a catch ray has no direction (and hits nothing).
constexpr float ShortestRay = 1e-5f;

// For references the body cannot work without: an unset one throws and names its field. Optional
// parts, such as the rush sound, are tested with Get() and skipped instead.
template <class T>
T& Required(const engine::Ref<T>& ref, std::string_view field) {
    return engine::Required(ref, "AntagonistBody", field);
}

// The ray stops at the catch point, so nothing behind that point counts as a hit. From (0, 1, 0)
// to (3, 1, 4) the difference is (3, 0, 4), the length 5 and the direction (0.6, 0, 0.8). The
// length test also keeps the division away from zero when both points coincide.
std::optional<engine::RaycastHit> CatchRay(const engine::Transform& from, const engine::Vector3& catchPoint,
                                           int mask) {
    const engine::Vector3 origin = from.position();
    const engine::Vector3 difference = catchPoint - origin;
    const float length = glm::length(difference);
    const engine::Vector3 direction = length > ShortestRay ? difference / length : engine::Vector3(0, 0, 0);
    return engine::Physics::Raycast(origin, direction, length, mask);
}

// Empty when there is no hit or the hit has no collider, so the log lines can be built in either
// case.
std::string HitName(const std::optional<engine::RaycastHit>& hit) {
    return hit && hit->collider ? hit->collider->gameObject().name() : std::string();
}

}  // namespace

void AntagonistBody::Describe(engine::Fields<AntagonistBody>& f) {
    f.Ref("_movement", &AntagonistBody::_movement)
        .Ref("_playerTrigger", &AntagonistBody::_playerTrigger)
        .Ref("_linking", &AntagonistBody::_linking)
        .Ref("_agent", &AntagonistBody::_agent)
        .Ref("_body", &AntagonistBody::_body)
        .Ref("_changeSkin", &AntagonistBody::_changeSkin)
        .Ref("_rushSound", &AntagonistBody::_rushSound)
        .Ref("_stunTriggers", &AntagonistBody::_stunTriggers)
        .Field("_catchAreaRadius", &AntagonistBody::_catchAreaRadius)
        .Field("_checkCathWithRay", &AntagonistBody::_checkCathWithRay)
        .Ref("_catchRayPoint1", &AntagonistBody::_catchRayPoint1)
        .Ref("_catchRayPoint2", &AntagonistBody::_catchRayPoint2)
        .Field("_catchLayerMask", &AntagonistBody::_catchLayerMask);
}

// Copies just the fields that Describe reads. Subscriptions, running tweens, the speed and the
// enabled flag are left to their initial values, so a copy made in mid-move does not hold the
// original's tween. A new content field must be added both here and in Describe, and in OnCloned
// too if it refers to a scene object.
AntagonistBody::AntagonistBody(const AntagonistBody& other)
    : engine::Behaviour(other),
      Interaction::IDoorsOpening(other),
      Movement::IChangableTransform(other),
      IAgentSpeed(other),
      _movement(other._movement),
      _playerTrigger(other._playerTrigger),
      _linking(other._linking),
      _agent(other._agent),
      _body(other._body),
      _changeSkin(other._changeSkin),
      _rushSound(other._rushSound),
      _stunTriggers(other._stunTriggers),
      _catchAreaRadius(other._catchAreaRadius),
      _checkCathWithRay(other._checkCathWithRay),
      _catchRayPoint1(other._catchRayPoint1),
      _catchRayPoint2(other._catchRayPoint2),
      _catchLayerMask(other._catchLayerMask) {}

AntagonistBody::~AntagonistBody() = default;

std::unique_ptr<engine::Component> AntagonistBody::CloneInto(engine::GameObject&) const {
    return std::make_unique<AntagonistBody>(*this);
}

void AntagonistBody::OnCloned(const engine::CloneMap& map) {
    map.Remap(_movement);
    map.Remap(_playerTrigger);
    map.Remap(_linking);
    map.Remap(_agent);
    map.Remap(_body);
    map.Remap(_changeSkin);
    map.Remap(_rushSound);
    // The stun triggers are a list, so each entry is remapped in place.
    for (auto& trigger : _stunTriggers) map.Remap(trigger);
    map.Remap(_catchRayPoint1);
    map.Remap(_catchRayPoint2);
}

// ---- Relayed events.

void AntagonistBody::OnEnable() {
    // Starting from an empty list keeps a repeated enable from relaying the same event twice.
    _subscriptions.clear();
    if (auto* trigger = _playerTrigger.Get()) {
        _subscriptions.push_back(trigger->OnEnter.Connect([this](auto&) { OnPlayerTouch.Invoke(); }));
    }
    if (auto* movement = _movement.Get()) {
        _subscriptions.push_back(movement->OnPathComplete.Connect([this] { OnPathComplete.Invoke(); }));
        _subscriptions.push_back(movement->OnLinkingStart.Connect(
            [this](Links::INavigationLink& link) { OnLinkingStart.Invoke(link); }));
        _subscriptions.push_back(movement->OnLinkingEnd.Connect([this] { OnLinkingEnd.Invoke(); }));
    }
    for (const auto& ref : _stunTriggers) {
        if (auto* trigger = ref.Get()) {
            _subscriptions.push_back(trigger->OnTrigger.Connect(
                [this](Stun::IEnemyStun& stun) { OnProjectileEnter.Invoke(stun); }));
        }
    }
}

void AntagonistBody::OnDisable() {
    _subscriptions.clear();
    KillMoves();
}

void AntagonistBody::KillMoves() {
    // Copies: a killed move's caller may resume inside Kill and start the next one.
    engine::Tween rotation = _moveRotation;
    // Taken before the first Kill: if code resumed by the rotation's end starts a new position
    // move, _movePosition changes, while this copy still names the old move and the new one
    // survives.
    engine::Tween position = _movePosition;
    rotation.Kill();
    position.Kill();
}

// ---- Queries.

Movement::AgentMovement& AntagonistBody::Movement() const {
    return Required(_movement, "_movement");
}

engine::NavAgent* AntagonistBody::Agent() const {
    return Movement().Agent();
}

Links::LinkType AntagonistBody::LinkingType() const {
    return Required(_linking, "_linking").LinkType();
}

bool AntagonistBody::IsPlayerInCatchArea() const {
    return Required(_playerTrigger, "_playerTrigger").IsPlayerInTrigger();
}

bool AntagonistBody::Linking() const {
    return Movement().Linking();
}

bool AntagonistBody::IsOnNavMesh() const {
    return Movement().IsOnNavMesh();
}

float AntagonistBody::RemainingDistance() const {
    return Movement().RemainingDistance();
}

float AntagonistBody::StoppingDistance() const {
    return Movement().StoppingDistance();
}

bool AntagonistBody::AgentEnabled() const {
    return Movement().AgentEnabled();
}

bool AntagonistBody::PathTeleportReady() const {
    return Movement().PathTeleportReady();
}

engine::Vector3 AntagonistBody::LastPoint() const {
    return Movement().LastPoint();
}

engine::Vector3 AntagonistBody::Position() const {
    return Movement().Position();
}

engine::Quaternion AntagonistBody::Rotation() const {
    return Movement().Rotation();
}

// During ChangePositionBySpeed at speed 4 this returns 4, whatever the agent measures. During
// ChangePositionTo it returns the speed of the last speed-based move, as that method does not set
// _currentSpeed.
float AntagonistBody::CurrentSpeed() const {
    // A duration-based move has no speed of its own to report; the animation keeps the last known one.
    return _movePosition.IsActive() ? _currentSpeed : Movement().Velocity();
}

// ---- Commands.

void AntagonistBody::MoveTo(const engine::Vector3& point) {
    // While the body is inactive the order is dropped, not queued, so the caller has to give it
    // again after SetActive(true). The same holds for the other walking orders and Stop; speed,
    // teleport and pose setters are not gated.
    if (_enabled) Movement().MoveTo(point);
}

void AntagonistBody::MoveTo(const engine::Transform& transform) {
    if (_enabled) Movement().MoveTo(transform);
}

void AntagonistBody::ChaseTo(Movement::ITransform& target) {
    if (_enabled) Movement().ChaseTo(target);
}

void AntagonistBody::Stop() {
    if (_enabled) Movement().Stop();
}

void AntagonistBody::SetSpeed(float speed) {
    Movement().SetSpeed(speed);
}

void AntagonistBody::ActiveAgentUpdating(bool active) {
    Movement().ActiveAgentUpdating(active);
}

bool AntagonistBody::CanMoveTo(const engine::Vector3& point) const {
    return Movement().CanMoveTo(point);
}

bool AntagonistBody::CanMoveTo(const Movement::ITransform& target) const {
    return Movement().CanMoveTo(target);
}

bool AntagonistBody::CanMoveTo(const Movement::ITransform& target, float& distance) const {
    return Movement().CanMoveTo(target, distance);
}

bool AntagonistBody::TeleportTo(const engine::Vector3& position, const engine::Quaternion& rotation) {
    return Movement().TeleportTo(position, rotation);
}

void AntagonistBody::SetPosition(const engine::Vector3& position) {
    Movement().SetPosition(position);
}

void AntagonistBody::SetRotation(const engine::Quaternion& rotation) {
    Movement().SetRotation(rotation);
}

void AntagonistBody::SetPositionAndRotation(const engine::Vector3& position,
                                            const engine::Quaternion& rotation) {
    Movement().SetPositionAndRotation(position, rotation);
}

void AntagonistBody::StopLinking() {
    Required(_linking, "_linking").Stop();
}

void AntagonistBody::BreakLink() {
    // The traversal is broken before listeners hear of it. StopLinking, by contrast, raises no
    // event itself.
    Required(_linking, "_linking").Break();
    OnLinkingEnd.Invoke();
}

void AntagonistBody::SetActive(bool active) {
    // Set before BreakLink can raise OnLinkingEnd, so a listener that answers with MoveTo is
    // already refused.
    _enabled = active;
    if (auto* body = _body.Get()) body->SetDetectCollisions(active);
    if (auto* skin = _changeSkin.Get()) skin->SetActive(_enabled);
    // Only deactivation looks at the movement; activation leaves any traversal alone.
    if (!active && Movement().Linking()) {
        BreakLink();
        // The traversal had the agent switched off; it owns the position again.
        ActiveAgentUpdating(true);
    }
}

void AntagonistBody::ActivateDefaultSkin() {
    Required(_changeSkin, "_changeSkin").ActivateDefaultSkin();
}

void AntagonistBody::ActiveElectricSkin() {
    Required(_changeSkin, "_changeSkin").ActiveElectricSkin();
}

void AntagonistBody::ActiveGhostSkin() {
    if (auto* sound = _rushSound.Get()) sound->Play();
    Required(_changeSkin, "_changeSkin").ActiveGhostSkin();
}

void AntagonistBody::OnStep() {
    OnAntagonistStep.Invoke();
}

// ---- Scripted moves.

engine::Task<> AntagonistBody::ChangeRotationTo(engine::Quaternion rotation, float duration,
                                                engine::CancellationToken token, engine::Ease ease) {
    Movement::AgentMovement& movement = Movement();
    // Called on the movement directly, past the _enabled gate, so that path following does not
    // fight the tween even while the body is inactive.
    movement.Stop();
    // Ends an earlier turn only. A position move has its own handle and may run alongside, and the
    // earlier turn's caller is released because Await waits for the kill.
    _moveRotation.Kill();
    engine::Tween tween = engine::Tween::Rotate(movement.transform(), rotation, duration).SetEase(ease);
    _moveRotation = tween;
    auto wait = Await(tween, token);
    co_await wait;
}

engine::Task<> AntagonistBody::ChangePositionTo(engine::Vector3 position, float duration,
                                                engine::CancellationToken token, engine::Ease ease) {
    Movement::AgentMovement& movement = Movement();
    movement.Stop();
    _movePosition.Kill();
    engine::Tween tween = engine::Tween::Move(movement.transform(), position, duration).SetEase(ease);
    _movePosition = tween;
    auto wait = Await(tween, token);
    co_await wait;
}

engine::Task<> AntagonistBody::ChangePositionBySpeed(engine::Vector3 position, float speed,
                                                     engine::CancellationToken token, engine::Ease ease) {
    _currentSpeed = speed;
    Movement::AgentMovement& movement = Movement();
    movement.Stop();
    _movePosition.Kill();
    // SetSpeedBased makes the third argument units per second instead of seconds: with an even
    // ease, 6 units at speed 2 take 3 seconds.
    engine::Tween tween =
        engine::Tween::Move(movement.transform(), position, speed).SetSpeedBased().SetEase(ease);
    _movePosition = tween;
    auto wait = Await(tween, token);
    co_await wait;
}

// Ends when `tween` is killed. A cancelled token kills it where it is and ends the wait normally, so a
// cancelled crossing leaves nothing moving the antagonist behind its back. Touches no member: the body may
// be gone when this resumes.
engine::Task<> AntagonistBody::Await(engine::Tween tween, engine::CancellationToken token) {
    // Holds the cancellation past the handler, since the tween has to be killed before it is
    // decided whether the exception goes on. Other exception types are not caught and leave the
    // tween as it is.
    std::exception_ptr error;
    try {
        auto wait = tween.AwaitKill(token);
        co_await wait;
    } catch (const engine::OperationCanceledException&) {
        error = std::current_exception();
    }
    // Reached without an error when the tween ended by itself or was killed by KillMoves or a
    // newer move, so the caller cannot tell these apart from here.
    if (!error) co_return;
    tween.Kill();
    // The Application going away is not the caller's cancellation: that one still surfaces.
    if (!token.IsCancellationRequested()) std::rethrow_exception(error);
}

void AntagonistBody::SetPositionChangingTimeScale(float scale) {
    // Affects the running move alone: a scale given while none is active is lost, and the next
    // move starts with a fresh tween. At 0.5 from the start, a 2 second move lasts 4.
    if (_movePosition.IsActive()) _movePosition.SetTimeScale(scale);
}

void AntagonistBody::SetRotationChangingTimeScale(float scale) {
    if (_moveRotation.IsActive()) _moveRotation.SetTimeScale(scale);
}

// ---- Catch rays.

bool AntagonistBody::TryRaycast(const engine::Vector3& catchPoint, bool needDownRay) const {
    // With the check switched off the answer is false, the same as for a blocked catch, and no ray
    // is cast.
    if (!_checkCathWithRay) return false;
    const auto hit1 = CatchRay(Required(_catchRayPoint1, "_catchRayPoint1"), catchPoint, _catchLayerMask);
    // Cast even when needDownRay is false, because the log reports both rays; both ray points must
    // therefore be set whenever the check is on.
    const auto hit2 = CatchRay(Required(_catchRayPoint2, "_catchRayPoint2"), catchPoint, _catchLayerMask);
    engine::Log::Info(engine::Format("isHitted1 = {0} Object {1}", hit1.has_value(), HitName(hit1)));
    engine::Log::Info(engine::Format("isHitted2 = {0} Object {1} NeedDownRay = {2}", hit2.has_value(),
                                     HitName(hit2), needDownRay));
    // True means a clear way, not a hit. If the first ray is blocked and the second is free, the
    // result is true with needDownRay and false without it; if the first is free, the second does
    // not matter.
    return !hit1 || (needDownRay && !hit2);
}

}  // namespace MainGame::AntagonistBrain
