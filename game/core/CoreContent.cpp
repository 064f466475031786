#include "game/core/CoreContent.h"

#include "engine/content/Content.h"
#include "game/core/EntityData.h"
#include "game/core/PlatformSettings.h"

namespace MainGame {

void RegisterCoreContent() {
    using engine::Content;
    Content::RegisterAsset<EntityData, IEntityData>("EntityData");
    Content::RegisterAsset<::PlatformSettings>("PlatformSettings");
}

}  // namespace MainGame
