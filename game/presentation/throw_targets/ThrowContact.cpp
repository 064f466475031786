/*
 * Carries the shared one-shot logic for thrown-object targets: a live hit disposes the target and
 * then calls OnContact, while a restored one gets InitializeDispose instead. Both end on the same
 * layer.
 */
#include "game/presentation/throw_targets/ThrowContact.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"

namespace MainGame::Interaction {

void MoveToLayer(engine::GameObject& object, const char* layer) {
    const int index = engine::LayerMask::NameToLayer(layer);
    // A negative index means the layer name was not found.
    if (index >= 0) object.SetLayer(index);
}

void ThrowContact::OnCloned(const engine::CloneMap& map) {
    map.Remap(_trigger);
}

void ThrowContact::OnEnable() {
    if (auto* trigger = _trigger.Get())
        _enter = trigger->OnProjectileEnter.Connect([this](IThrowable&) { ProjectileEnter(); });
}

void ThrowContact::ProjectileEnter() {
    if (IsDisposed()) return;
    // Disposing first makes a further hit during OnContact stop at the check above.
    Dispose();
    OnContact();
}

void ThrowContact::OnDispose() {
    MoveToLayer(gameObject(), "Ignore Raycast");
}

void ThrowContact::OnDisposeInitialize() {
    MoveToLayer(gameObject(), "Ignore Raycast");
    InitializeDispose();
}

}  // namespace MainGame::Interaction
