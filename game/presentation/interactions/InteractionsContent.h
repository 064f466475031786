#pragma once

namespace MainGame::Interaction {

// Registers "AnimatableInteraction", "InteractionImitator", "AnimationListener", "ContinuousListener",
// "CutsceneEvents", "CollectCrossSceneInteractions", "ComeToInteraction" and "ViewInteraction" with
// engine::Content. ComeToInteraction's Construct needs the camera motion and the player, ViewInteraction's
// the player. Safe to call more than once.
void RegisterPresentationInteractionsContent();

}  // namespace MainGame::Interaction
