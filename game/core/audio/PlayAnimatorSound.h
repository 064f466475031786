#pragma once
// A one-shot target for animation events: an event "PlayShot" of the animator on the same object plays
// the clip its string parameter names (an AudioClip asset path) once on this source.
//
// Content ("type": "PlayAnimatorSound"): "_audioSource" (required).

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace MainGame::Audio {

class PlayAnimatorSound final : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static void Describe(engine::Fields<PlayAnimatorSound>& f) {
        f.Ref("_audioSource", &PlayAnimatorSound::_audioSource);
    }

    PlayAnimatorSound() = default;
    PlayAnimatorSound(const PlayAnimatorSound& other)
        : engine::Behaviour(other), _audioSource(other._audioSource) {}
    PlayAnimatorSound& operator=(const PlayAnimatorSound&) = delete;
    HUSH_CLONABLE(PlayAnimatorSound)
    void OnCloned(const engine::CloneMap& map) override;

    void PlayShot(const Clip& clip);

protected:
    // Hears the animator's "PlayShot" events while enabled. A clip path that does not load is logged as an
    // error and nothing plays.
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::AudioSource> _audioSource;
    std::shared_ptr<void> _handler;
};

}  // namespace MainGame::Audio
