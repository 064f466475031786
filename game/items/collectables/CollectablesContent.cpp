/*
 * Ties the type names used in scene content to the two trinket components, so that content naming
 * them can be turned into objects.
 */
#include "game/items/collectables/CollectablesContent.h"

#include "engine/content/Content.h"
#include "game/items/collectables/CollectableItem.h"
#include "game/items/collectables/SerializeCollectable.h"

namespace MainGame::Items {

void RegisterCollectablesContent() {
    engine::Content::RegisterComponent<CollectableItem>("CollectableItem");
    engine::Content::RegisterComponent<Serialization::SerializeCollectable>("SerializeCollectable");
}

}  // namespace MainGame::Items
