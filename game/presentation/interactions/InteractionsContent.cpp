/*
 * Fills the engine's content registry so that scene data can name these interaction components by
 * the string in its "type" entry. The single function creates nothing and needs neither player nor
 * camera; ComeToInteraction and ViewInteraction receive those later, through their Construct.
 */
#include "game/presentation/interactions/InteractionsContent.h"

#include "engine/content/Content.h"
#include "game/player/CameraMotion.h"
#include "game/player/Player.h"
#include "game/presentation/interactions/AnimatableInteraction.h"
#include "game/presentation/interactions/CollectCrossSceneInteractions.h"
#include "game/presentation/interactions/ComeToInteraction.h"
#include "game/presentation/interactions/InteractionImitator.h"
#include "game/presentation/interactions/InteractionListeners.h"
#include "game/presentation/interactions/ViewInteraction.h"

namespace MainGame::Interaction {

void RegisterPresentationInteractionsContent() {
    using engine::Content;
    // Scene data refers to the string, not to the class, so renaming a class must leave its string
    // as it is.
    Content::RegisterComponent<AnimatableInteraction>("AnimatableInteraction");
    Content::RegisterComponent<InteractionImitator>("InteractionImitator");
    Content::RegisterComponent<AnimationListener>("AnimationListener");
    Content::RegisterComponent<ContinuousListener>("ContinuousListener");
    Content::RegisterComponent<CutsceneEvents>("CutsceneEvents");
    Content::RegisterComponent<CollectCrossSceneInteractions>("CollectCrossSceneInteractions");
    Content::RegisterComponent<ComeToInteraction>("ComeToInteraction");
    Content::RegisterComponent<ViewInteraction>("ViewInteraction");
}

}  // namespace MainGame::Interaction
