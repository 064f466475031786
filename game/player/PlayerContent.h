#pragma once
// The player's content types: the input system's assets and the camera rig's components.

namespace MainGame::Character {

// Registers "InputMap", "InputSettings", "TransformRotation" and "CameraShake" with engine::Content. Safe to
// call more than once.
void RegisterPlayerContent();
// Registers "PickupPhrasesConfig".
void RegisterPickupPhrasesContent();

}  // namespace MainGame::Character
