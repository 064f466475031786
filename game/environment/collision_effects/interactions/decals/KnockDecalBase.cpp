/*
 * Keeps a decal and the manager it is attached to in step: attaching lists it, and both hand-out
 * and return take it off before the base class does its part.
 */
#include "game/environment/collision_effects/interactions/decals/KnockDecalBase.h"

#include "game/environment/collision_effects/interactions/decals/KnockDecalManager.h"

namespace Knock::Interactions::Decals {

KnockDecalManager* KnockDecalBase::DecalManager() const {
    return static_cast<KnockDecalManager*>(_decalManager.Get());
}

void KnockDecalBase::Retrieve(std::int32_t priority) {
    // A decal handed out while still attached would otherwise stay on the old object's list and be
    // pulled from its new place when that object goes.
    Unregister();
    PooledObject::Retrieve(priority);
}

void KnockDecalBase::MakeAvailable() {
    Unregister();
    PooledObject::MakeAvailable();
}

void KnockDecalBase::AttachTo(KnockDecalManager& manager) {
    _decalManager = &manager;
    manager.AddDecal(*this);
}

void KnockDecalBase::Unregister() {
    if (KnockDecalManager* manager = DecalManager()) manager->RemoveDecal(*this);
    _decalManager.Reset();
}

}  // namespace Knock::Interactions::Decals
