/*
 * Registers the audio asset and component types by name and bridges the static pause and clock
 * calls to the current Application's audio system and clock.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/detail/AudioSystem.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"

namespace engine {

void Audio::RegisterContent() {
    Content::RegisterAsset<AudioClip>("AudioClip");
    Content::RegisterAsset<AudioMixer>("AudioMixer");
    Content::RegisterComponent<AudioSource>("AudioSource");
}

void AudioListener::SetPause(bool pause) {
    audio_detail::AudioSystem::Of(Application::Current()).SetListenerPaused(pause);
}

// The same unscaled clock that AudioRenderer::Capture passes on, so scheduled begin and end times
// compare directly with the mix's time.
double AudioSettings::dspTime() {
    Application* app = Application::TryCurrent();
    return app ? app->GetClock().unscaledTime : 0.0;
}

bool AudioListener::pause() {
    auto* system = audio_detail::AudioSystem::TryCurrent();
    return system && system->listenerPaused();
}

}  // namespace engine
