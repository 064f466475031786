/*
 * Polls for the interactable under the camera's aim and tells listeners when it comes into sight,
 * changes or goes. Each poll casts one ray, compares the hit with the held target and its
 * snapshot, and raises at most one event. Between polls the target can also be dropped by the
 * sensor's exit event or by SetIsActive. TryInteract acts on whatever target the last of these
 * steps left.
 */
#include "game/interaction/Interactor.h"

#include "engine/async/Wait.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "game/game_state/data/PlayerData.h"
#include "game/interaction/InteractableSensor.h"

namespace MainGame::Interaction {

using Extensions::Async::AsyncExtensions;

Interactor::Interactor(InteractableSensor& sensor, const Data::Characters::PlayerData& data)
    : _camera(engine::Camera::main()),
      _sensor(sensor),
      _data(data),
      _token(std::make_unique<engine::CancellationTokenSource>()) {
    // GetMask sets a bit for each named layer and ~ flips the result, so a layer not named here
    // blocks the ray by default.
    _raycastMask = ~engine::LayerMask::GetMask({"Overlay", "Ignore Raycast", "ClimbingPeak", "InvisibleWall",
                                                "Player", "CharacterOnly", "Push", "KnockTrigger"});
    _interactionMask = engine::LayerMask::GetMask({"Interaction", "InteractionView"});
    _exitSubscription = _sensor.OnInteractableExit.Connect([this] { InteractableExit(); });
}

Interactor::~Interactor() {
    // Covers an interactor destroyed without Dispose: the detached loop uses its members and must
    // not outlive it.
    AsyncExtensions::CancelAndDispose(_token);
}

void Interactor::Initialize() {
    CheckTargetLoop(_token->Token()).Forget();
}

void Interactor::Dispose() {
    _exitSubscription.Reset();
    _isActive = false;
    // The flag ends the loop at its next test; the token reaches a loop that is waiting in
    // DelayMs.
    _continueUpdate = false;
    AsyncExtensions::CancelAndDispose(_token);
}

void Interactor::SetIsActive(bool value) {
    _isActive = value;
    DropTarget();
}

bool Interactor::TryInteract(Character::Player& player) {
    IInteractable* target = _availableTarget.Get();
    // Asks the target itself, because _lastAvailable can be a whole polling delay old.
    if (!target || !target->IsAvailable()) return false;
    target->Interact(player);
    return true;
}

engine::Task<> Interactor::CheckTargetLoop(engine::CancellationToken token) {
    while (_continueUpdate) {
        UpdateTarget();
        co_await engine::DelayMs(_data.UpdateDelay(), token);
    }
}

/*
 * UpdateTarget: one targeting step.
 *   reads   _isActive, the sensor's count, the camera's pose, the physics world
 *   changes the target and its snapshot
 *   raises  OnGetOutSight (miss, or a hit neither available nor visible), OnGetInSight (new target),
 *           OnInteractableUpdated (same target, snapshot differs)
 * Inactive or with an empty sensor it changes nothing, so the target stays.
 */
void Interactor::UpdateTarget() {
    if (!_isActive || _sensor.Count() == 0) return;
    if (!_camera) return;
    IInteractable* hit = CastForInteractable();
    // One of the two is enough: an unavailable but visible object becomes the target, though
    // TryInteract refuses it.
    if (!hit || (!hit->IsAvailable() && !hit->IsVisible())) {
        DropTarget();
        return;
    }
    if (_availableTarget.Get() == hit) {
        if (hit->IsAvailable() != _lastAvailable || hit->IsVisible() != _lastVisible ||
            hit->Data() != _lastEntityData) {
            // The snapshot is renewed before the event; left stale, it would differ again at the
            // next poll and repeat the event. Data is compared by address, so a change inside the
            // same data object goes unnoticed.
            SetAvailableTarget(hit);
            OnInteractableUpdated.Invoke(*hit);
        }
        return;
    }
    SetAvailableTarget(hit);
    OnGetInSight.Invoke(*hit);
}

IInteractable* Interactor::CastForInteractable() const {
    const engine::Transform& view = _camera->transform();
    // Triggers count as hits (see the header); the excluded layers keep the ones that must not.
    const auto hit = engine::Physics::Raycast(view.position(), engine::Vector::Normalized(view.forward()),
                                              _data.RaycastDistance(), _raycastMask,
                                              engine::QueryTriggerInteraction::Collide);
    if (!hit || !hit->collider) return nullptr;
    engine::GameObject& object = hit->collider->gameObject();
    // The layer number becomes a bit: layer 10 gives 1 << 10 = 1024, which must be set in the
    // mask.
    if ((_interactionMask & (1 << object.layer())) == 0) return nullptr;
    return object.GetComponent<IInteractable>();
}

void Interactor::SetAvailableTarget(IInteractable* target) {
    _availableTarget = target;
    _lastEntityData = target ? target->Data() : nullptr;
    _lastAvailable = target && target->IsAvailable();
    _lastVisible = target && target->IsVisible();
}

void Interactor::DropTarget() {
    IInteractable* old = _availableTarget.Get();
    if (!old) return;
    // Raised before the target is cleared, so listeners still find the old one in
    // AvailableTarget().
    OnGetOutSight.Invoke(*old);
    SetAvailableTarget(nullptr);
}

void Interactor::InteractableExit() {
    // The sensor raises its exit event for every interactable collider that leaves. While another
    // interactable is near, the target is left for the next poll to judge.
    if (_sensor.Count() > 0) return;
    DropTarget();
}

}  // namespace MainGame::Interaction
