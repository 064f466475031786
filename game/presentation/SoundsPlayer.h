#pragma once
// A music player over one music source (and the interface's one-shot source it shares with the other
// player): plays a clip with a fade from what plays now.

#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioSource.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"

namespace MainGame::Audio {

class SoundsPlayer final : public engine::IDisposable {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    // Either source may be absent (a run without the project's audio objects): then nothing plays.
    SoundsPlayer(engine::Ref<engine::AudioSource> music, engine::Ref<engine::AudioSource> oneShots);
    ~SoundsPlayer() override;
    SoundsPlayer(const SoundsPlayer&) = delete;
    SoundsPlayer& operator=(const SoundsPlayer&) = delete;

    // Fades the music playing now out over the first half of `fadeDuration` seconds (unscaled time), then
    // the clip in over the second half; a new call replaces a fade under way.
    void PlayWithFade(const Clip& clip, float fadeDuration, bool loop);
    void PlayOneShot(const Clip& clip);
    [[nodiscard]] const engine::AudioSource* Music() const { return _music.Get(); }

    void Dispose() override;

private:
    engine::Task<void> Fade(Clip clip, float duration, bool loop, engine::CancellationToken token);

    engine::Ref<engine::AudioSource> _music;
    engine::Ref<engine::AudioSource> _oneShots;
    std::unique_ptr<engine::CancellationTokenSource> _fade;
    float _volume = 1;
};

}  // namespace MainGame::Audio
