#pragma once
// The antagonist's voice and abilities as content: the lost-player line of a place ("PlayerLostTreehouse")
// and the abilities' cross-scene record type, which must be known before a saved game is read.

namespace MainGame::AntagonistBrain {

// Safe to call more than once.
void RegisterVoiceContent();

}  // namespace MainGame::AntagonistBrain
