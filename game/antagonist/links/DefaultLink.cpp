/*
 * Binds the two points and the pose duration to content and drives each crossing as a coroutine.
 * StartMove stores the traversal and a fresh token source, then awaits the walk; Break, Stop and
 * Resume reach that stored traversal from outside while the coroutine is suspended. The token is
 * cancelled from OnDestroy as well as from the destructor.
 */
#include "game/antagonist/links/DefaultLink.h"

#include <utility>

#include "engine/content/FieldReaders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

namespace MainGame::AntagonistBrain::Links {

using Extensions::Async::AsyncExtensions;

void DefaultLink::Describe(engine::Fields<DefaultLink>& f) {
    f.Ref("_startPoint", &DefaultLink::_startPoint)
        .Ref("_endPoint", &DefaultLink::_endPoint)
        .Field("_setPoseDuration", &DefaultLink::_setPoseDuration);
}

// _move and _token start empty, so a clone cannot break or cancel the crossing of the link it was
// copied from.
DefaultLink::DefaultLink(const DefaultLink& other)
    : engine::Behaviour(other),
      INavigationLink(other),
      _startPoint(other._startPoint),
      _endPoint(other._endPoint),
      _setPoseDuration(other._setPoseDuration) {}

DefaultLink::~DefaultLink() {
    AsyncExtensions::CancelAndDispose(_token);
}

std::unique_ptr<engine::Component> DefaultLink::CloneInto(engine::GameObject&) const {
    return std::make_unique<DefaultLink>(*this);
}

void DefaultLink::OnCloned(const engine::CloneMap& map) {
    map.Remap(_startPoint);
    map.Remap(_endPoint);
}

void DefaultLink::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_token);
}

// The traversal first: cancelling may run the rest of its routine at once, which disposes it.
void DefaultLink::Break() {
    if (_move) _move->Break();
    AsyncExtensions::TryCancel(_token);
}

void DefaultLink::Stop() {
    if (_move) _move->Stop();
}

void DefaultLink::Resume() {
    if (_move) _move->Resume();
}

engine::Task<> DefaultLink::StartMove(std::shared_ptr<AgentLinking::DefaultMove> move) {
    _move = move;
    _token = AsyncExtensions::Refresh(std::move(_token));
    // Both points are looked up before the walk is created, so a missing one throws before the
    // traversal has begun.
    const engine::Transform& start = engine::Required(_startPoint, "DefaultLink", "_startPoint");
    const engine::Transform& end = engine::Required(_endPoint, "DefaultLink", "_endPoint");
    // Only the traversal is touched once the walk has started (see JumpingOffLink::StartJumping).
    auto walk =
        move->Move(_token->Token(), start.position(), start.rotation(), end.position(), _setPoseDuration);
    co_await walk;
    // Goes through the parameter, not _move, since a later crossing may have replaced the member
    // by now.
    move->Dispose();
}

}  // namespace MainGame::AntagonistBrain::Links
