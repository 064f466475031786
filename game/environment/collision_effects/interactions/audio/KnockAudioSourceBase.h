#pragma once
// A pooled sound: one copy of an audio-source template, played at a contact and driven while its result
// keeps it.

#include <cstdint>

#include "engine/math/Types.h"
#include "game/environment/collision_effects/pools/ObjectPoolFallbackMode.h"
#include "game/environment/collision_effects/pools/PooledObject.h"

namespace Knock::Interactions::Audio {

class AudioInteractionResult;

class KnockAudioSourceBase : public Utility::ObjectPool::PooledObject {
public:
    [[nodiscard]] virtual std::int32_t PoolSize() const = 0;
    virtual void SetPoolSize(std::int32_t size) = 0;
    [[nodiscard]] virtual Utility::ObjectPool::ObjectPoolFallbackMode PoolFallbackMode() const = 0;
    virtual void SetPoolFallbackMode(Utility::ObjectPool::ObjectPoolFallbackMode mode) = 0;

    // Moves to `point` and starts the result's clip, looping or not, at its volume and pitch.
    virtual void PlayAudio(const AudioInteractionResult& result, const engine::Vector3& point) = 0;
    // Volume and pitch as factors of the template's own.
    virtual void UpdateAudio(float volume, float pitch) = 0;
    virtual void StopAudio() = 0;

protected:
    KnockAudioSourceBase() = default;
    KnockAudioSourceBase(const KnockAudioSourceBase& other) = default;
};

}  // namespace Knock::Interactions::Audio
