#pragma once
// The scene sound components designers place.

namespace MainGame::Audio {

// Registers "SoundBehaviour", "EvnironmentSoundHandler", "CarSound" and "PlayAnimatorSound" with
// engine::Content. Safe to call more than once.
void RegisterSoundComponentsContent();

}  // namespace MainGame::Audio
