#pragma once
// The pools of sounds, one per audio-source template.

#include <cstdint>

#include "engine/math/Types.h"
#include "game/environment/collision_effects/interactions/audio/KnockAudioSourceBase.h"
#include "game/environment/collision_effects/pools/ObjectPool.h"

namespace Knock::Interactions::Audio {

class KnockAudioPool final
    : public Utility::ObjectPool::GroupedObjectPool<KnockAudioPool, KnockAudioSourceBase> {
public:
    // The pool for `templateSource`, made with the template's own size and fallback mode when missing.
    static KnockAudioPool* GetOrCreate(KnockAudioSourceBase* templateSource);

    // A source from the pool of the result's template, handed out with `priority` and playing the result at
    // `point`; null without a template or when the pool refuses.
    static KnockAudioSourceBase* PlayAudio(const AudioInteractionResult& result, const engine::Vector3& point,
                                           std::int32_t priority);
};

}  // namespace Knock::Interactions::Audio
