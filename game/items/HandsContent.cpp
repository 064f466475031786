/*
 * Binds three content type names to their component classes, so data that names ItemGrounding,
 * ThrowItem or CollectAnimation can be resolved to a C++ type.
 */
#include "game/items/HandsContent.h"

#include "engine/content/Content.h"
#include "game/items/CollectAnimation.h"
#include "game/items/ItemGrounding.h"

namespace MainGame::Items {

void RegisterHandsContent() {
    using engine::Content;
    Content::RegisterComponent<Interaction::ItemGrounding>("ItemGrounding");
    Content::RegisterComponent<Interaction::ThrowItem>("ThrowItem");
    Content::RegisterComponent<Interaction::CollectAnimation>("CollectAnimation");
}

}  // namespace MainGame::Items
