/*
 * Passes play, stop and volume requests to an optional audio source and remembers the last
 * request.
 */
#include "game/antagonist/indicator/AntagonistSoundIndicator.h"

#include "engine/content/Fields.h"

namespace MainGame::AntagonistBrain {

void AntagonistSoundIndicator::Describe(engine::Fields<AntagonistSoundIndicator>& f) {
    f.Ref("_audioSource", &AntagonistSoundIndicator::_audioSource);
}

void AntagonistSoundIndicator::Play() {
    // Set even without a source, so AntagonistIndicator does not ask again on every tick.
    _isPlaying = true;
    if (_audioSource) _audioSource->Play();
}

void AntagonistSoundIndicator::Stop() {
    _isPlaying = false;
    if (_audioSource) _audioSource->Stop();
}

void AntagonistSoundIndicator::SetVolume(float volume) {
    if (_audioSource) _audioSource->SetVolume(volume);
}

}  // namespace MainGame::AntagonistBrain
