/*
 * Makes PasswordVariants known to the content registry as an asset type.
 */
#include "game/ui/billboards/PasswordVariants.h"

#include "engine/content/Content.h"

namespace MainGame::Billboards {

void RegisterBillboardsContent() {
    engine::Content::RegisterAsset<PasswordVariants>("PasswordVariants");
}

}  // namespace MainGame::Billboards
