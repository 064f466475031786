#include "game/environment/EnvironmentContent.h"

#include "engine/content/Content.h"
#include "game/environment/ReplaceItems.h"

namespace MainGame::Environment {

void RegisterEnvironmentContent() {
    engine::Content::RegisterComponent<ReplaceItems>("ReplaceItems");
}

}  // namespace MainGame::Environment
