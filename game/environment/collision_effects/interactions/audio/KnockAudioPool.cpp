/*
 * Finds or makes the pool that belongs to a template and plays results on sources taken from it,
 * so a template that was not preloaded gets its pool with its first sound.
 */
#include "game/environment/collision_effects/interactions/audio/KnockAudioPool.h"

#include "game/environment/collision_effects/interactions/audio/AudioInteractionResult.h"

namespace Knock::Interactions::Audio {

KnockAudioPool* KnockAudioPool::GetOrCreate(KnockAudioSourceBase* templateSource) {
    if (!templateSource) return nullptr;
    KnockAudioPool* pool = nullptr;
    PoolGroup().GetOrCreatePool(templateSource, templateSource->PoolSize(),
                                templateSource->PoolFallbackMode(), pool);
    return pool;
}

KnockAudioSourceBase* KnockAudioPool::PlayAudio(const AudioInteractionResult& result,
                                                const engine::Vector3& point, std::int32_t priority) {
    KnockAudioPool* pool = GetOrCreate(result.AudioSourceTemplate.Get());
    KnockAudioSourceBase* source = nullptr;
    if (!pool || !pool->GetObject(priority, source)) return nullptr;
    // The source has been handed out by now, so the RetrievalId that Process reads afterwards
    // belongs to this use.
    source->PlayAudio(result, point);
    return source;
}

}  // namespace Knock::Interactions::Audio
