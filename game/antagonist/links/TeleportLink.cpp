/*
 * Places the body at the end point after a one-frame wait that a token can call off. StartTeleport
 * takes what it needs into locals, waits and calls Teleport, which reads the end point's pose only
 * at that moment. Break and the link's destruction drop a pending placement through _token.
 */
#include "game/antagonist/links/TeleportLink.h"

#include <utility>

#include "engine/async/Wait.h"
#include "engine/content/FieldReaders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/body/AntagonistBody.h"

namespace MainGame::AntagonistBrain::Links {

using Extensions::Async::AsyncExtensions;

void TeleportLink::Describe(engine::Fields<TeleportLink>& f) {
    f.Ref("_endPoint", &TeleportLink::_endPoint);
}

TeleportLink::TeleportLink(const TeleportLink& other)
    : engine::Behaviour(other), INavigationLink(other), _endPoint(other._endPoint) {}

TeleportLink::~TeleportLink() {
    AsyncExtensions::CancelAndDispose(_token);
}

std::unique_ptr<engine::Component> TeleportLink::CloneInto(engine::GameObject&) const {
    return std::make_unique<TeleportLink>(*this);
}

void TeleportLink::OnCloned(const engine::CloneMap& map) {
    map.Remap(_endPoint);
}

void TeleportLink::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_token);
}

engine::Transform* TeleportLink::StartPoint() const {
    return &transform();
}

void TeleportLink::Break() {
    AsyncExtensions::TryCancel(_token);
}

void TeleportLink::Teleport(AntagonistBody& body) {
    // Checked at placement time, so in a crossing a missing end point throws only after the frame
    // has passed.
    const engine::Transform& end = engine::Required(_endPoint, "TeleportLink", "_endPoint");
    body.SetPositionAndRotation(end.position(), end.rotation());
}

engine::Task<> TeleportLink::StartTeleport(AntagonistBody& body) {
    _token = AsyncExtensions::Refresh(std::move(_token));
    // Kept by value: once it is cancelled the link may be gone, and nothing of `this` is touched again.
    const engine::CancellationToken token = _token->Token();
    // A plain reference would dangle if the body were destroyed during the wait; the Ref yields
    // null instead.
    const engine::Ref<AntagonistBody> target(body);
    try {
        co_await engine::NextFrame(token);
    } catch (const engine::OperationCanceledException&) {
        // Cancellation is an ordinary end: the task completes and whoever awaits it sees no
        // exception.
        co_return;
    }
    // Also covers a cancellation without a throw, before Teleport uses `this`.
    if (token.IsCancellationRequested()) co_return;
    if (AntagonistBody* alive = target.Get()) Teleport(*alive);
}

}  // namespace MainGame::AntagonistBrain::Links
