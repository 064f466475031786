#pragma once
// The camera members of the animation family that designers place.

namespace MainGame::Animations {

// Registers "ChangeCameraView", "MoveCamera", "ReturnCamera" and "BounceAnimation" with engine::Content.
// Safe to call more than once.
void RegisterCameraAnimationContent();

}  // namespace MainGame::Animations
