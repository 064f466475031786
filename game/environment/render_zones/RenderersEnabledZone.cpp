/*
 * Keeps renderers, objects and audio volumes in step with one active flag. The two volumes and the
 * doors each have a count, and a count moving between 0 and 1 calls `UpdateZone`, which works out
 * the flag afresh and writes to the scene only if it differs from the last one applied. `Start`
 * adds one delayed update, which turns off a zone nobody is in.
 */
#include "game/environment/render_zones/RenderersEnabledZone.h"

#include "engine/async/Wait.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/core/AsyncExtensions.h"
#include "game/environment/render_zones/RenderZoneDoors.h"

namespace Utils {

using Extensions::Async::AsyncExtensions;

RenderersEnabledZone::RenderersEnabledZone(const RenderersEnabledZone& other)
    : engine::Behaviour(other),
      _renderers(other._renderers),
      _objectsToDisable(other._objectsToDisable),
      _audioSources(other._audioSources),
      _maxVolume(other._maxVolume),
      _minVolume(other._minVolume),
      _outerTrigger(other._outerTrigger),
      _innerTrigger(other._innerTrigger),
      _doors(other._doors),
      _meshActiveDoors(other._meshActiveDoors) {}

// Cancels the delayed update, which would otherwise resume on a destroyed zone.
RenderersEnabledZone::~RenderersEnabledZone() {
    AsyncExtensions::CancelAndDispose(_cts);
}

void RenderersEnabledZone::OnCloned(const engine::CloneMap& map) {
    for (auto& renderer : _renderers) map.Remap(renderer);
    for (auto& object : _objectsToDisable) map.Remap(object);
    for (auto& source : _audioSources) map.Remap(source);
    map.Remap(_outerTrigger);
    map.Remap(_innerTrigger);
    for (auto& door : _doors) map.Remap(door);
    for (auto& door : _meshActiveDoors) map.Remap(door);
}

void RenderersEnabledZone::OnEnable() {
    // Resolved before anything is connected, so the exception leaves no handler behind from this
    // call.
    MainGame::Interaction::SimpleTrigger& outer =
        engine::Required(_outerTrigger, "RenderersEnabledZone", "_outerTrigger");
    // The handler is bound to this volume's own count, which lets `Enter` and `Exit` serve both
    // volumes.
    _volumeSubscriptions.push_back(
        outer.OnObjectEnter.Connect([this](engine::Collider& other) { Enter(other, _outerCollisionCount); }));
    _volumeSubscriptions.push_back(
        outer.OnObjectExit.Connect([this](engine::Collider& other) { Exit(other, _outerCollisionCount); }));
    MainGame::Interaction::SimpleTrigger* inner = _innerTrigger.Get();
    if (!inner) return;
    _volumeSubscriptions.push_back(inner->OnObjectEnter.Connect(
        [this](engine::Collider& other) { Enter(other, _innerCollisionCount); }));
    _volumeSubscriptions.push_back(
        inner->OnObjectExit.Connect([this](engine::Collider& other) { Exit(other, _innerCollisionCount); }));
    // Reached only with an inner volume; without one `_openedDoorCount` stays at 0.
    RenderZones::SubscribeDoors(
        _subscriptions, _doors, _meshActiveDoors,
        [this](const MainGame::Interaction::IOpening& door) { DoorOpened(door); },
        [this](const MainGame::Interaction::IOpening& door) { DoorClosed(door); });
}

void RenderersEnabledZone::OnDisable() {
    _volumeSubscriptions.clear();
    _subscriptions.UnsubscribeAll();
}

void RenderersEnabledZone::Start() {
    _cts = AsyncExtensions::Refresh(_cts);
    UpdateAfterStart(_cts->Token()).Forget();
}

engine::Task<> RenderersEnabledZone::UpdateAfterStart(engine::CancellationToken token) {
    co_await engine::Delay(RenderZones::kStartDelay, token);
    UpdateZone();
}

void RenderersEnabledZone::Enter(engine::Collider& other, int& count) {
    if (!other.CompareTag(RenderZones::kViewpointTag)) return;
    // Only the first viewpoint collider can change the outcome: going from 0 to 1 updates, from 1
    // to 2 does not.
    if (count++ == 0) UpdateZone();
}

void RenderersEnabledZone::Exit(engine::Collider& other, int& count) {
    // The zero check keeps an unmatched exit from driving the count to -1, after which the next
    // real enter would not be seen as the first.
    if (!other.CompareTag(RenderZones::kViewpointTag) || count == 0) return;
    if (count-- == 1) UpdateZone();
}

void RenderersEnabledZone::DoorOpened(const MainGame::Interaction::IOpening& door) {
    // The event comes before the door's state changes, so a door that already reads as open is not
    // making a real transition.
    if (door.Opened()) return;
    if (_openedDoorCount++ == 0) UpdateZone();
}

void RenderersEnabledZone::DoorClosed(const MainGame::Interaction::IOpening& door) {
    // Mirror of `DoorOpened`: a real closing still reads as open. A door that was open before the
    // zone subscribed was never counted, hence the zero check.
    if (!door.Opened() || _openedDoorCount == 0) return;
    if (_openedDoorCount-- == 1) UpdateZone();
}

void RenderersEnabledZone::UpdateZone() {
    // Example: outer 0, inner 0 and one open door gives active when an inner volume is set;
    // closing that door makes it inactive.
    const bool active =
        _outerCollisionCount > 0 || (_innerTrigger && (_openedDoorCount > 0 || _innerCollisionCount > 0));
    // `_renderEnabled` starts true, so if the first update finds the zone active nothing is
    // written and the authored state stands, audio volumes included.
    if (active == _renderEnabled) return;
    _renderEnabled = active;
    for (const auto& renderer : _renderers)
        if (engine::Renderer* present = renderer.Get()) present->SetEnabled(active);
    for (const auto& object : _objectsToDisable)
        if (engine::GameObject* present = object.Get()) present->SetActive(active);
    for (const auto& source : _audioSources)
        if (engine::AudioSource* present = source.Get()) present->SetVolume(active ? _maxVolume : _minVolume);
}

void RenderersEnabledZone::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_cts);
}

}  // namespace Utils
