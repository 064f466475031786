#pragma once
// The looping sound of the antagonist's proximity, one per gameplay scene. AntagonistIndicator plays it and
// sets its volume; IsPlaying is what it last asked for, not whether the source has a clip to play.
//
//   {"type": "AntagonistSoundIndicator", "_audioSource": "Indicator:AudioSource"}

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace MainGame::AntagonistBrain {

class AntagonistSoundIndicator final : public engine::Behaviour {
public:
    HUSH_CLONABLE(AntagonistSoundIndicator)
    static void Describe(engine::Fields<AntagonistSoundIndicator>& f);

    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }
    // For objects put together in code; content sets "_audioSource".
    void SetAudioSource(engine::Ref<engine::AudioSource> source) { _audioSource = source; }

    // Without a source only IsPlaying changes.
    void Play();
    void Stop();
    void SetVolume(float volume);

private:
    engine::Ref<engine::AudioSource> _audioSource;
    bool _isPlaying = false;
};

}  // namespace MainGame::AntagonistBrain
