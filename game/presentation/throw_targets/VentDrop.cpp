/*
 * Breaks a vent once when an item enters its trigger. A live hit and a restore both reach
 * ShowBroken, so the two end in the same state; only the live path adds the drop events and the
 * clip.
 */
#include "game/presentation/throw_targets/VentDrop.h"

#include "engine/scene/Instantiate.h"
#include "game/core/ExtensionUtilities.h"
#include "game/presentation/throw_targets/ThrowContact.h"

namespace MainGame::Interaction {

using Extensions::ExtensionUtilities;

void VentDrop::OnCloned(const engine::CloneMap& map) {
    map.Remap(_trigger);
    map.Remap(_block);
    map.Remap(_message);
    map.Remap(_rotatorAnimation);
    // Each entry is remapped in place, so a cloned vent loosens its own parts and not those of the
    // source.
    for (auto& body : _rigidbodies) map.Remap(body);
    engine::CloneValues(_dropEvents, map);
}

void VentDrop::OnEnable() {
    if (auto* trigger = _trigger.Get())
        _enter = trigger->OnItemEnter.Connect([this](Items::Item&) { ItemEnter(); });
}

void VentDrop::ItemEnter() {
    if (IsDisposed()) return;
    // Marks the vent used up before the events run, so another item entering meanwhile is ignored.
    Dispose();
    ExtensionUtilities::Invoke(_dropEvents);
    if (auto* rotator = _rotatorAnimation.Get()) rotator->Play(_animationBrakeName);
}

void VentDrop::ShowBroken() {
    if (auto* trigger = _trigger.Get()) trigger->gameObject().SetActive(false);
    MoveToLayer(gameObject(), "Ignore Raycast");
    if (auto* block = _block.Get()) block->SetActive(false);
    if (auto* message = _message.Get()) message->SetActive(false);
    // Clearing the kinematic flag hands the parts to physics; empty entries are passed over.
    for (const auto& part : _rigidbodies)
        if (auto* body = part.Get()) body->SetIsKinematic(false);
}

}  // namespace MainGame::Interaction
