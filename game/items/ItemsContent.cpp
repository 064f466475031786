#include "game/items/ItemsContent.h"

#include "engine/content/Content.h"
#include "game/items/BlueprintConfig.h"

namespace MainGame::Items {

void RegisterItemsContent() {
    using engine::Content;
    Content::RegisterAsset<BlueprintConfig>("BlueprintConfig");
    Content::RegisterAsset<WorkbenchConfig>("WorkbenchConfig");
}

}  // namespace MainGame::Items
