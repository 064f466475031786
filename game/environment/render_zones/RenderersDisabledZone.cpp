/*
 * Switches renderers off or on from two counts: viewpoint colliders inside the volume and doors
 * seen opening. Trigger callbacks and door events change the counts, and the renderers are hidden
 * only when the first is above 0 and the second is 0. Door events arrive only between `OnEnable`
 * and `OnDisable`, while the delayed check begun in `Start` runs until it is cancelled.
 */
#include "game/environment/render_zones/RenderersDisabledZone.h"

#include "engine/async/Wait.h"
#include "engine/physics/Collider.h"
#include "game/core/AsyncExtensions.h"
#include "game/environment/render_zones/RenderZoneDoors.h"

namespace Utils {

using Extensions::Async::AsyncExtensions;

RenderersDisabledZone::RenderersDisabledZone(const RenderersDisabledZone& other)
    : engine::Behaviour(other),
      _renderers(other._renderers),
      _doors(other._doors),
      _meshActiveDoors(other._meshActiveDoors) {}

// The delayed check uses `this`, so it is cancelled here as well as in `OnDestroy`.
RenderersDisabledZone::~RenderersDisabledZone() {
    AsyncExtensions::CancelAndDispose(_cts);
}

void RenderersDisabledZone::OnCloned(const engine::CloneMap& map) {
    for (auto& renderer : _renderers) map.Remap(renderer);
    for (auto& door : _doors) map.Remap(door);
    for (auto& door : _meshActiveDoors) map.Remap(door);
}

void RenderersDisabledZone::OnEnable() {
    RenderZones::SubscribeDoors(
        _subscriptions, _doors, _meshActiveDoors,
        [this](const MainGame::Interaction::IOpening& door) { DoorOpened(door); },
        [this](const MainGame::Interaction::IOpening& door) { DoorClosed(door); });
}

void RenderersDisabledZone::OnDisable() {
    _subscriptions.UnsubscribeAll();
}

void RenderersDisabledZone::Start() {
    _cts = AsyncExtensions::Refresh(_cts);
    ApplyAfterStart(_cts->Token()).Forget();
}

engine::Task<> RenderersDisabledZone::ApplyAfterStart(engine::CancellationToken token) {
    co_await engine::Delay(RenderZones::kStartDelay, token);
    ApplyRule();
}

void RenderersDisabledZone::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(RenderZones::kViewpointTag)) return;
    // The count has just become 1, so the rule comes down to the doors alone; further colliders
    // change nothing.
    if (_collisionCount++ == 0) SetRenderersEnabled(_doorsCount > 0);
}

void RenderersDisabledZone::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag(RenderZones::kViewpointTag) || _collisionCount == 0) return;
    // The old value is compared: with two colliders inside, the first exit (2 to 1) does nothing
    // and the second (1 to 0) shows the renderers.
    if (_collisionCount-- == 1) SetRenderersEnabled(true);
}

void RenderersDisabledZone::DoorOpened(const MainGame::Interaction::IOpening& door) {
    // `Opened()` still gives the state before the transition here, so true means the door was
    // already open and must not be counted twice.
    if (door.Opened()) return;
    ++_doorsCount;
    ApplyRule();
}

void RenderersDisabledZone::DoorClosed(const MainGame::Interaction::IOpening& door) {
    if (!door.Opened()) return;
    if (_doorsCount > 0) --_doorsCount;
    ApplyRule();
}

void RenderersDisabledZone::ApplyRule() {
    SetRenderersEnabled(_collisionCount == 0 || _doorsCount > 0);
}

void RenderersDisabledZone::SetRenderersEnabled(bool enabled) {
    for (const auto& renderer : _renderers)
        if (engine::Renderer* present = renderer.Get()) present->SetEnabled(enabled);
}

void RenderersDisabledZone::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_cts);
}

}  // namespace Utils
