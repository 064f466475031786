/*
 * Turns pointer drags into the digits of a rotary lock. A segment remembers the world point where
 * a drag began, converts the travel since then into whole steps, turns its wheel, updates its
 * digit and raises OnCodeChanged. While enabled, the lock listens to its segments through
 * CodeLockSubscription objects and raises its own OnCodeChanged for each change; the combined code
 * is not stored but computed from the segments when asked for.
 */
#include "game/presentation/puzzles/CodeLock.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace MainGame::Puzzles {

// ---- CodeLockSegment

CodeLockSegment::CodeLockSegment(const CodeLockSegment& other)
    : engine::Behaviour(other),
      _rollElement(other._rollElement),
      _inputNormal(other._inputNormal),
      _rotateNormal(other._rotateNormal),
      _maxNumber(other._maxNumber),
      _rotateThreshold(other._rotateThreshold) {}

void CodeLockSegment::OnCloned(const engine::CloneMap& map) {
    map.Remap(_rollElement);
}

void CodeLockSegment::SetDial(engine::Transform* rollElement, int maxNumber, float rotateThreshold,
                              engine::Vector2 inputNormal, engine::Vector3 rotateNormal) {
    _rollElement = rollElement;
    _maxNumber = maxNumber;
    _rotateThreshold = rotateThreshold;
    _inputNormal = inputNormal;
    _rotateNormal = rotateNormal;
}

int CodeLockSegment::Wrap(int code) const {
    // Also keeps the modulo from dividing by zero. In C++ the remainder takes the sign of the
    // dividend, hence the correction below: with 10 positions, 12 gives 2, while -3 gives -3 and
    // then 7.
    if (_maxNumber <= 0) return 0;
    const int wrapped = code % _maxNumber;
    return wrapped < 0 ? wrapped + _maxNumber : wrapped;
}

void CodeLockSegment::SetCode(int code) {
    _code = Wrap(code);
}

std::optional<engine::Vector3> CodeLockSegment::PointerHit(const engine::PointerEventData& data) {
    const engine::Camera* camera = data.pressEventCamera ? data.pressEventCamera : engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Ray ray = camera->ScreenPointToRay(data.position);
    const auto hit = engine::Physics::Raycast(ray.origin, ray.direction);
    if (!hit) return std::nullopt;
    return hit->point;
}

void CodeLockSegment::OnBeginDrag(const engine::PointerEventData& data) {
    // A drag needs a first hit as its origin; if the ray misses here, the following OnDrag calls
    // are ignored.
    if (Locked || _dragging) return;
    const auto hit = PointerHit(data);
    if (!hit) return;
    _startDragPosition = *hit;
    _elementsSpin = 0;
    _dragging = true;
}

void CodeLockSegment::OnDrag(const engine::PointerEventData& data) {
    if (Locked || !_dragging) return;
    const auto hit = PointerHit(data);
    // A miss only skips this event. The drag goes on, and the next hit is still measured from the
    // original start.
    if (!hit) return;
    const engine::Vector3 normal(_inputNormal.x, _inputNormal.y, 0);
    const engine::Vector3 delta = _startDragPosition - *hit;
    const float squared = engine::Vector::Dot(normal, normal);
    // Dividing by the squared length makes the length of _inputNormal irrelevant: (0, 2) projects
    // like (0, 1). A zero normal yields no travel and so no steps.
    const engine::Vector3 projection = squared < std::numeric_limits<float>::denorm_min()
                                           ? engine::Vector3(0, 0, 0)
                                           : normal * (engine::Vector::Dot(delta, normal) / squared);
    const float sum = projection.x + projection.y + projection.z;
    const float ratio = sum / _rotateThreshold;
    // Rounds towards zero on both sides, so less than one threshold either way is no step. With a
    // threshold of 0.05 and normal (0, 1), a pointer 0.12 below its start gives a ratio of 2.4 and
    // 2 steps.
    const int steps = static_cast<int>(sum >= 0 ? std::floor(ratio) : std::ceil(ratio));
    if (steps == _elementsSpin) return;
    if (auto* roll = _rollElement.Get()) {
        // `steps` counts from the start of the drag, so only the difference from the last handled
        // count is turned: 2 new steps on a wheel of 10 are 72 degrees.
        const float degrees =
            static_cast<float>(steps - _elementsSpin) / static_cast<float>(_maxNumber) * 360.0f;
        roll->SetLocalRotation(roll->localRotation() * engine::Rotation::AngleAxis(degrees, _rotateNormal));
    }
    // The digit runs against the steps: from 0, 2 steps give Wrap(-2), which is 8. It is stored
    // before the event, so a handler reading the code gets the new value.
    _code = Wrap(_code + _elementsSpin - steps);
    _elementsSpin = steps;
    OnCodeChanged.Invoke();
}

void CodeLockSegment::OnEndDrag(const engine::PointerEventData& /*data*/) {
    if (!Locked && _dragging) _dragging = false;
}

void CodeLockSegment::Drop() {
    _dragging = false;
    // Digit 0 corresponds to the identity rotation. The step count needs no reset here, as
    // OnBeginDrag clears it.
    if (auto* roll = _rollElement.Get()) roll->SetLocalRotation(engine::Rotation::identity);
    _code = 0;
}

// ---- CodeLockSubscription

CodeLockSubscription::CodeLockSubscription(ICodeLock& codeLock, std::function<void()> callback)
    : _codeLock(&codeLock), _callback(std::move(callback)) {
    // The handle outlives a lock destroyed first without touching it.
    _subscription = _codeLock->OnCodeChanged.Connect([this] {
        // The connection captures this object's address, so it must not be moved; OnEnable keeps
        // it behind a shared_ptr.
        if (_callback) _callback();
    });
}

void CodeLockSubscription::Unsubscribe() {
    _subscription.Reset();
    _codeLock = nullptr;
}

// ---- CodeLock

CodeLock::CodeLock(const CodeLock& other) : engine::Behaviour(other), _segments(other._segments) {}

void CodeLock::OnCloned(const engine::CloneMap& map) {
    for (auto& segment : _segments) map.Remap(segment);
}

int CodeLock::GetCode() const {
    const int count = static_cast<int>(_segments.size());
    int code = 0;
    for (int i = 0; i < count; ++i) {
        const CodeLockSegment* segment = _segments[static_cast<std::size_t>(i)].Get();
        const int digit = segment ? segment->Code() : 0;
        // Digits 4, 0, 7 give 400 + 0 + 7 = 407. Segments with more than 10 positions would spill
        // into the next place and make codes ambiguous.
        code += digit * static_cast<int>(std::pow(10.0f, static_cast<float>(count - 1 - i)));
    }
    return code;
}

void CodeLock::DropDial() {
    for (auto& segment : _segments)
        if (auto* s = segment.Get()) s->Drop();
}

void CodeLock::SetLocked(bool active) {
    for (auto& segment : _segments)
        if (auto* s = segment.Get()) s->Locked = active;
}

void CodeLock::OnEnable() {
    // Segments set after this point are not listened to until the lock is enabled again.
    for (auto& segment : _segments) {
        if (auto* s = segment.Get())
            _subscriptions.Add(
                std::make_shared<CodeLockSubscription>(*s, [this] { OnCodeChanged.Invoke(); }));
    }
}

void CodeLock::OnDisable() {
    _subscriptions.UnsubscribeAll();
}

}  // namespace MainGame::Puzzles
