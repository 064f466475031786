#pragma once
// A one-off surface sound (a splash, a crunch) that removes its object once heard: scene or animation events
// call PlayEffect.
//
//   {"type": "SurfaceEffect", "_audioSource": "Splash:AudioSource", "_soundEffects": ["Audio/Splash"]}

#include <memory>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace MainGame::Environment {

class SurfaceEffect final : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static void Describe(engine::Fields<SurfaceEffect>& f) {
        f.Ref("_audioSource", &SurfaceEffect::_audioSource)
            .Asset("_soundEffects", &SurfaceEffect::_soundEffects);
    }

    SurfaceEffect();
    // A copy plays on its own token.
    SurfaceEffect(const SurfaceEffect& other);
    HUSH_CLONABLE(SurfaceEffect)
    void OnCloned(const engine::CloneMap& map) override;

    [[nodiscard]] const std::vector<Clip>& SoundEffects() const { return _soundEffects; }
    [[nodiscard]] engine::AudioSource* AudioSource() const { return _audioSource.Get(); }

    // Ends a running effect, plays a random clip of _soundEffects (the source's clip cleared when there is
    // none) and, once the source has stopped playing, destroys this object. An effect ended by a newer one
    // or by the component's destruction destroys nothing.
    engine::Task<> PlayEffect();

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<Clip> _soundEffects;
    std::unique_ptr<engine::CancellationTokenSource> _token;
};

}  // namespace MainGame::Environment
