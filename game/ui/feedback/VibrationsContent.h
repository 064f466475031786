#pragma once
// The vibration content: the move vibrations' asset and the scene component that plays vibrations.

namespace MainGame::Vibrations {

// Registers "VibrationDatas" (asset) and "VibrationBehaviour" (component) with engine::Content. Safe to
// call more than once.
void RegisterVibrationsContent();

}  // namespace MainGame::Vibrations
