/*
 * Ties the type names used in content to the component classes of this folder through the engine's
 * content registry; nothing is created here and no state is kept.
 */
#include "game/ui/presentation/ScenePresentationContent.h"

#include "engine/content/Content.h"
#include "game/ui/presentation/DisableOutside.h"
#include "game/ui/presentation/EyesBlink.h"
#include "game/ui/presentation/SceneLighting.h"
#include "game/ui/presentation/SwitchBlackScreen.h"
#include "game/ui/presentation/Teleport.h"
#include "game/ui/presentation/TemporaryFader.h"

namespace MainGame::Animations {

void RegisterScenePresentationContent() {
    using engine::Content;
    // Each string must match the "type" written in content, so it stays as it is when a class is
    // renamed.
    Content::RegisterComponent<TemporaryFader>("TemporaryFader");
    Content::RegisterComponent<SwitchBlackScreen>("SwitchBlackScreen");
    Content::RegisterComponent<LightSceneLoader>("LightSceneLoader");
    Content::RegisterComponent<LightSwitcher>("LightSwitcher");
    Content::RegisterComponent<LODFadeSettings>("LODFadeSettings");
    Content::RegisterComponent<EyesBlink>("EyesBlink");
    Content::RegisterComponent<TargetFPS>("TargetFPS");
    Content::RegisterComponent<Teleport>("Teleport");
    Content::RegisterComponent<DisableOutside>("DisableOutside");
}

}  // namespace MainGame::Animations
