/*
 * Ties the type names used in content to the C++ classes behind them, so that assets and
 * components can be created by name.
 */
#include "game/environment/collision_effects/manager/KnockCoreContent.h"

#include "engine/content/Content.h"
#include "game/environment/collision_effects/manager/KnockManager.h"
#include "game/environment/collision_effects/materials/KnockMaterial.h"
#include "game/environment/collision_effects/objects/KnockObject.h"
#include "game/environment/collision_effects/objects/KnockTerrain.h"
#include "game/environment/collision_effects/tags/KnockTag.h"

namespace Knock {

void RegisterKnockCoreContent() {
    // Assets also name a base type, the one other code holds them by: KnockManager's mappings, for
    // instance, keep KnockMaterialBase pointers.
    engine::Content::RegisterAsset<TagLibrary::KnockTagLibrary, TagLibrary::KnockTagLibraryBase>(
        "KnockTagLibrary");
    engine::Content::RegisterAsset<Materials::KnockMaterial, Materials::KnockMaterialBase>("KnockMaterial");
    // Components are registered by their concrete class alone. The string is what content refers
    // to, so renaming a class must leave it unchanged.
    engine::Content::RegisterComponent<KnockManager>("KnockManager");
    engine::Content::RegisterComponent<Objects::KnockObjectSingleMaterial>("KnockObjectSingleMaterial");
    engine::Content::RegisterComponent<Objects::KnockObjectRigidbody>("KnockObjectRigidbody");
    engine::Content::RegisterComponent<Objects::KnockObjectRigidbodyCheap>("KnockObjectRigidbodyCheap");
    engine::Content::RegisterComponent<Objects::KnockObjectRigidbodyChild>("KnockObjectRigidbodyChild");
    engine::Content::RegisterComponent<Objects::KnockTerrain>("KnockTerrain");
}

}  // namespace Knock
