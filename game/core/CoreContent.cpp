/*
 * Registers shared types with engine::Content under fixed names, some directly and some through
 * the animation and audio registration functions. RegisterCoreContent does not itself call
 * RegisterEventsContent, so a caller that needs both sets calls both functions.
 */
#include "game/core/CoreContent.h"

#include "engine/content/Content.h"
#include "game/core/EntityData.h"
#include "game/core/PlatformSettings.h"
#include "game/core/animation/AnimationContent.h"
#include "game/core/audio/AudioContent.h"
#include "game/core/events/InvokeEvents.h"
#include "game/core/events/StartEvents.h"

namespace MainGame {

void RegisterCoreContent() {
    using engine::Content;
    Content::RegisterAsset<EntityData, IEntityData>("EntityData");
    Content::RegisterAsset<::PlatformSettings>("PlatformSettings");
    Animations::RegisterAnimationContent();
    Audio::RegisterSoundComponentsContent();
}

void Events::RegisterEventsContent() {
    using engine::Content;
    Content::RegisterComponent<InvokeEvents>("InvokeEvents");
    Content::RegisterComponent<StartEvents>("StartEvents");
}

}  // namespace MainGame
