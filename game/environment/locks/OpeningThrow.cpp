/*
 * Turns the first projectile hit into a Dispose, whose OnDispose hook unlocks the door and hands
 * the body to physics; a restore reaches the same result but hides the body instead of dropping
 * it.
 */
#include "game/environment/locks/OpeningThrow.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

namespace MainGame::Interaction {

void OpeningThrow::OnEnable() {
    // The handler captures this, so OnDisable has to drop the subscription.
    if (auto* trigger = _trigger.Get())
        _hit = trigger->OnProjectileEnter.Connect([this](IThrowable& item) { Open(item); });
}

void OpeningThrow::OnDisable() {
    _hit.Reset();
}

void OpeningThrow::Open(IThrowable&) {
    if (IsDisposed()) return;
    Dispose();
}

void OpeningThrow::OnDispose() {
    UnlockDoor();
    if (auto* body = _lock.Get()) body->SetIsKinematic(false);
    IgnoreRaycast();
}

void OpeningThrow::OnDisposeInitialize() {
    UnlockDoor();
    if (auto* body = _lock.Get()) body->gameObject().SetActive(false);
    IgnoreRaycast();
}

void OpeningThrow::UnlockDoor() {
    OpenInteraction* door = _open.Get();
    if (door && door->Locked()) door->MoveToState(OpeningState::Closed);
}

void OpeningThrow::IgnoreRaycast() {
    const int layer = engine::LayerMask::NameToLayer("Ignore Raycast");
    // A negative index means no such layer; the object then keeps its own.
    if (layer >= 0) gameObject().SetLayer(layer);
}

}  // namespace MainGame::Interaction
