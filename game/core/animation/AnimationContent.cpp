/*
 * Registers this family's component types under the names that content refers to them by.
 */
#include "game/core/animation/AnimationContent.h"

#include "engine/content/Content.h"
#include "game/core/animation/AnimationHub.h"
#include "game/core/animation/AnimatorExtension.h"
#include "game/core/animation/TimelineExtensions.h"
#include "game/core/animation/WaitCancelAnimation.h"

namespace MainGame::Animations {

void RegisterAnimationContent() {
    using engine::Content;
    // The strings are the "type" values in content data, so renaming one breaks the data that uses
    // it.
    Content::RegisterComponent<AnimationHub>("AnimationHub");
    Content::RegisterComponent<WaitCancelAnimation>("WaitCancelAnimation");
    Content::RegisterComponent<AnimatorExtension>("AnimatorExtension");
    RegisterTimelineExtensionsContent();
}

}  // namespace MainGame::Animations
