/*
 * Ties the content names of four camera animations to their component classes;
 * RegisterPresentationContent calls it along with the other groups.
 */
#include "game/presentation/animation/CameraAnimationContent.h"

#include "engine/content/Content.h"
#include "game/presentation/animation/BounceAnimation.h"
#include "game/presentation/animation/ChangeCameraView.h"
#include "game/presentation/animation/MoveCamera.h"
#include "game/presentation/animation/ReturnCamera.h"

namespace MainGame::Animations {

void RegisterCameraAnimationContent() {
    using engine::Content;
    // These strings are what content refers to, so they must stay the same even if a class is
    // renamed.
    Content::RegisterComponent<ChangeCameraView>("ChangeCameraView");
    Content::RegisterComponent<MoveCamera>("MoveCamera");
    Content::RegisterComponent<ReturnCamera>("ReturnCamera");
    Content::RegisterComponent<BounceAnimation>("BounceAnimation");
}

}  // namespace MainGame::Animations
