#pragma once
// The pooled sound over one engine audio source. Its own volume and pitch, read when it wakes, are the base
// that results scale; once it stops playing it goes back to its pool by itself.
//
// Content ("type": "KnockAudioSource"): "_audioSource" (the source; empty: the first in its children),
// "_poolSize" (20), "_poolFallbackMode" ("LowerPriority").

#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/scene/Ref.h"
#include "game/environment/collision_effects/interactions/audio/KnockAudioSourceBase.h"

namespace Knock::Interactions::Audio {

class KnockAudioSource final : public KnockAudioSourceBase {
public:
    HUSH_CLONABLE(KnockAudioSource)
    static void Describe(engine::Fields<KnockAudioSource>& f) {
        f.Ref("_audioSource", &KnockAudioSource::_audioSource)
            .Field("_poolSize", &KnockAudioSource::_poolSize)
            .Field("_poolFallbackMode", &KnockAudioSource::_poolFallbackMode);
    }
    void OnCloned(const engine::CloneMap& map) override;

    [[nodiscard]] std::int32_t PoolSize() const override { return _poolSize; }
    void SetPoolSize(std::int32_t size) override { _poolSize = size; }
    [[nodiscard]] Utility::ObjectPool::ObjectPoolFallbackMode PoolFallbackMode() const override {
        return _poolFallbackMode;
    }
    void SetPoolFallbackMode(Utility::ObjectPool::ObjectPoolFallbackMode mode) override {
        _poolFallbackMode = mode;
    }

    void PlayAudio(const AudioInteractionResult& result, const engine::Vector3& point) override;
    void UpdateAudio(float volume, float pitch) override;
    void StopAudio() override;

    [[nodiscard]] engine::AudioSource* Source() const { return _audioSource.Get(); }
    void SetSource(engine::AudioSource* source) { _audioSource = source; }
    [[nodiscard]] float BaseVolume() const { return _baseVolume; }
    [[nodiscard]] float BasePitch() const { return _basePitch; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::AudioSource* FindSource();

    engine::Ref<engine::AudioSource> _audioSource;
    std::int32_t _poolSize = 20;
    Utility::ObjectPool::ObjectPoolFallbackMode _poolFallbackMode =
        Utility::ObjectPool::ObjectPoolFallbackMode::LowerPriority;
    float _baseVolume = 1;
    float _basePitch = 1;
    bool _baseRead = false;
};

}  // namespace Knock::Interactions::Audio
