#pragma once
// The audio of one Application, made the first time a source plays or a transition starts and gone with
// the Application: it advances the sources that are active and enabled and the running mixer transitions
// in Phase::Animation, and keeps the listener-wide pause. Sources and mixers unlink themselves when they
// go; the system unlinks what is left when it goes.

#include <memory>
#include <vector>

namespace engine {

class Application;
class AudioMixer;
class AudioRenderer;
class AudioSource;
struct AudioVoiceState;

namespace audio_detail {

class AudioSystem {
public:
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem& Of(Application& app);
    // The system of Application::Current(), or null when no Application runs.
    static AudioSystem* TryCurrent();
    // The system of `app` if it has one (none is made).
    static AudioSystem* Find(Application& app);

    void AddSource(AudioSource& source);
    void RemoveSource(AudioSource& source);
    void AddMixer(const AudioMixer& mixer);
    void RemoveMixer(const AudioMixer& mixer);

    // Appends the state of every voice of the sources (AudioRenderer::Capture); `renderer` finds their sound.
    void CollectVoices(AudioRenderer& renderer, std::vector<AudioVoiceState>& out) const;

    [[nodiscard]] bool listenerPaused() const { return _listenerPaused; }
    void SetListenerPaused(bool paused) { _listenerPaused = paused; }

private:
    explicit AudioSystem(Application& app);
    void Advance();

    Application* _app;
    std::vector<AudioSource*> _sources;
    std::vector<const AudioMixer*> _mixers;
    std::shared_ptr<void> _handle;
    bool _listenerPaused = false;
};

}  // namespace audio_detail
}  // namespace engine
