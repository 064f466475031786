/*
 * Gives Content the scene layer's component types, each under the name by which a content file's
 * "type" selects it.
 */
#include "engine/content/SceneContent.h"

#include "engine/content/Content.h"
#include "engine/scene/SmoothFollow.h"
#include "engine/scene/UniqueId.h"

namespace engine {

void RegisterSceneContent() {
    Content::RegisterComponent<UniqueId>("UniqueId");
    Content::RegisterComponent<SmoothPosition>("SmoothPosition");
    Content::RegisterComponent<SmoothRotation>("SmoothRotation");
}

}  // namespace engine
