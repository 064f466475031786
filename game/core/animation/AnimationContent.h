#pragma once
// The generic members of the animation family that designers place: hubs and holds.

namespace MainGame::Animations {

// Registers "AnimationHub" and "WaitCancelAnimation" with engine::Content. Safe to call more than once.
void RegisterAnimationContent();

}  // namespace MainGame::Animations
