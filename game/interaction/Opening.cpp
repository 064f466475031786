/*
 * Moves one transform between a start pose, captured once, and that pose plus offsets. The opens,
 * closes, swing setters and reset pass through Create first, so the start pose and the mover exist
 * before use. Timed moves share that mover, and a token stops it through a callback registered
 * around the await.
 */
#include "game/interaction/Opening.h"

#include <utility>

#include "engine/math/Math.h"
#include "engine/scene/Transform.h"
#include "game/core/ExtensionUtilities.h"

namespace MainGame::Interaction {

using Extensions::ExtensionUtilities;

Opening::Opening(Settings settings)
    : _target(std::move(settings.target)),
      _localPosition(settings.localPosition),
      _localRotation(settings.localRotation),
      _defaultDuration(settings.defaultDuration),
      _openInteraction(std::move(settings.openInteraction)),
      _closeInteraction(std::move(settings.closeInteraction)) {}

// The mover, listeners, start pose and opened flag keep their defaults: the mover is bound to the
// original's target, and a null `_movement` is what lets Create run for the copy.
Opening::Opening(const Opening& other)
    : engine::Behaviour(other),
      IOpening(other),
      _target(other._target),
      _localPosition(other._localPosition),
      _localRotation(other._localRotation),
      _defaultDuration(other._defaultDuration),
      _openInteraction(other._openInteraction),
      _closeInteraction(other._closeInteraction) {}

// A routine still awaiting a move ends here rather than resuming on a freed opening later.
Opening::~Opening() {
    if (_movement) _movement->Stop();
}

void Opening::OnDestroy() {
    if (_movement) _movement->Stop();
}

void Opening::Create() {
    // The mover doubles as the created flag, so a later call cannot take a half-open pose for the
    // start.
    if (_movement) return;
    if (!_target) _target = &transform();
    _startPosition = _target->localPosition();
    _startRotation = _target->localRotation();
    _currentRotation = _localRotation;
    _movement = std::make_unique<Presentation::TransformMovement>(*_target);
}

engine::Task<> Opening::Open(float duration, engine::CancellationToken token, engine::Ease ease) {
    Create();
    _onOpening.Invoke();
    ExtensionUtilities::Invoke(_openInteraction);
    _opened = true;
    auto stop = token.Register([this] { _movement->Stop(); });
    // The goal is built from the start pose, not the current one, so reopening half-way adds
    // nothing: start x 1 with offset 2 gives 3 each time.
    auto move = _movement->LocalMove(duration, _startPosition + _localPosition,
                                     _startRotation * engine::Rotation::Euler(_currentRotation), ease);
    co_await move;
}

engine::Task<> Opening::Open(engine::CancellationToken token, engine::Ease ease) {
    return Open(_defaultDuration, std::move(token), ease);
}

engine::Task<> Opening::Close(float duration, engine::CancellationToken token, engine::Ease ease) {
    Create();
    ExtensionUtilities::Invoke(_closeInteraction);
    const auto life = Life();
    {
        // The registration captures `this`, so it is confined to this block and ends before the
        // listeners run.
        auto stop = token.Register([this] { _movement->Stop(); });
        auto move = _movement->LocalMove(duration, _startPosition, _startRotation, ease);
        co_await move;
    }
    // Freed while it moved: the destructor ended the move.
    if (!life->alive || token.IsCancellationRequested()) co_return;
    _onClosed.Invoke();
    _opened = false;
}

engine::Task<> Opening::Close(engine::CancellationToken token, engine::Ease ease) {
    return Close(_defaultDuration, std::move(token), ease);
}

void Opening::SetForwardRotation() {
    Create();
    _currentRotation = _localRotation;
}

void Opening::SetBackwardRotation() {
    Create();
    // With (0, 95, 0) the next open uses (0, -95, 0). Open reads the value as it starts, so a
    // running move keeps its goal.
    _currentRotation = -_localRotation;
}

void Opening::SetStartPosition() {
    Create();
    // Stopped first, or a running move could carry the part away from the pose set below.
    _movement->Stop();
    if (engine::Transform* target = _target.Get()) {
        target->SetLocalPosition(_startPosition);
        target->SetLocalRotation(_startRotation);
    }
    _opened = false;
    _currentRotation = _localRotation;
}

}  // namespace MainGame::Interaction
