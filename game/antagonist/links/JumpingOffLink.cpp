/*
 * Binds the jump's points, curve, speed and pose duration to content and runs each descent as a
 * coroutine around a JumpingOff traversal. The traversal is owned twice, by _jumping for outside
 * control and by the coroutine's own parameter, so it outlives the link if that is destroyed in
 * mid-jump. Break, Stop and Resume forward to the stored one.
 */
#include "game/antagonist/links/JumpingOffLink.h"

#include <utility>

#include "engine/content/FieldReaders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

namespace MainGame::AntagonistBrain::Links {

using Extensions::Async::AsyncExtensions;

void JumpingOffLink::Describe(engine::Fields<JumpingOffLink>& f) {
    f.Ref("_startPoint", &JumpingOffLink::_startPoint)
        .Ref("_endPoint", &JumpingOffLink::_endPoint)
        .Field("_curve", &JumpingOffLink::_curve)
        .Field("_speed", &JumpingOffLink::_speed)
        .Field("_setPoseDuration", &JumpingOffLink::_setPoseDuration);
}

// Sharing _jumping or _token with the copy would let a clone's Break or destruction cut short the
// original's jump, so both start empty.
JumpingOffLink::JumpingOffLink(const JumpingOffLink& other)
    : engine::Behaviour(other),
      INavigationLink(other),
      _startPoint(other._startPoint),
      _endPoint(other._endPoint),
      _curve(other._curve),
      _speed(other._speed),
      _setPoseDuration(other._setPoseDuration) {}

JumpingOffLink::~JumpingOffLink() {
    AsyncExtensions::CancelAndDispose(_token);
}

std::unique_ptr<engine::Component> JumpingOffLink::CloneInto(engine::GameObject&) const {
    return std::make_unique<JumpingOffLink>(*this);
}

void JumpingOffLink::OnCloned(const engine::CloneMap& map) {
    map.Remap(_startPoint);
    map.Remap(_endPoint);
}

void JumpingOffLink::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_token);
}

// The traversal first: cancelling may run the rest of its routine at once, which disposes it.
void JumpingOffLink::Break() {
    // Null before the first crossing. The pointer is kept after a jump ends, so this can also
    // reach a traversal that is already disposed.
    if (_jumping) _jumping->Break();
    AsyncExtensions::TryCancel(_token);
}

void JumpingOffLink::Stop() {
    if (_jumping) _jumping->Stop();
}

void JumpingOffLink::Resume() {
    if (_jumping) _jumping->Resume();
}

engine::Task<> JumpingOffLink::StartJumping(std::shared_ptr<AgentLinking::JumpingOff> jumping) {
    _jumping = jumping;
    _token = AsyncExtensions::Refresh(std::move(_token));
    const engine::Transform& start = engine::Required(_startPoint, "JumpingOffLink", "_startPoint");
    const engine::Transform& end = engine::Required(_endPoint, "JumpingOffLink", "_endPoint");
    // Only the traversal is touched once the jump has started: the link may be destroyed meanwhile (its
    // token is cancelled then).
    auto jump = jumping->Jumping(_curve, _token->Token(), start.position(), start.rotation(), end.position(),
                                 _setPoseDuration, _speed);
    co_await jump;
    // The local pointer is used because `_jumping` may hold a newer traversal, or be gone together
    // with the link.
    jumping->Dispose();
}

}  // namespace MainGame::AntagonistBrain::Links
