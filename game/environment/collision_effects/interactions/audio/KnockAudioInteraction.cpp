/*
 * Turns contact data into a filled AudioInteractionResult without playing it; the sound starts
 * when that result is processed. GetInteractionResult drops contacts that are too weak or whose
 * key is refused, takes a result from the pool, and fills in template, clip, volume and pitch.
 * Preload makes the pools ahead of the first contact.
 */
#include "game/environment/collision_effects/interactions/audio/KnockAudioInteraction.h"

#include <algorithm>

#include "engine/content/FieldReaders.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "game/environment/collision_effects/interactions/audio/KnockAudioPool.h"
#include "game/environment/collision_effects/manager/KnockInteractionUtilities.h"
#include "game/environment/collision_effects/manager/KnockManagerInstance.h"
#include "game/environment/collision_effects/pools/PoolTemplates.h"

namespace Knock::Interactions::Audio {

void KnockAudioInteraction::Describe(engine::Fields<KnockAudioInteraction>& f) {
    // The strings are the keys used in content, so changing one breaks existing content, while a
    // member can be renamed freely.
    f.Field("_velocityRange", &KnockAudioInteraction::_velocityRange)
        .Field("_randomPitchRange", &KnockAudioInteraction::_randomPitchRange)
        .Field("_randomVolumeRange", &KnockAudioInteraction::_randomVolumeRange)
        .Field("_scaleVolumeWithVelocity", &KnockAudioInteraction::_scaleVolumeWithVelocity)
        .Field("_velocityVolumeScaleCurve", &KnockAudioInteraction::_velocityVolumeScaleCurve)
        .Field("_collisionNormalInfluence", &KnockAudioInteraction::_collisionNormalInfluence)
        .Field("_slideVelocityPitchMultiplier", &KnockAudioInteraction::_slideVelocityPitchMultiplier)
        .Asset("_audioSourceTemplate", &KnockAudioInteraction::_audioSourceTemplate)
        .Field("_collisionAudioSelectionMode", &KnockAudioInteraction::_collisionAudioSelectionMode)
        .Asset("_collisionAudioClips", &KnockAudioInteraction::_collisionAudioClips)
        .Asset("_slideAudioClip", &KnockAudioInteraction::_slideAudioClip)
        .Asset("_rollAudioClip", &KnockAudioInteraction::_rollAudioClip);
}

KnockAudioSourceBase* KnockAudioInteraction::AudioSourceTemplate() const {
    if (KnockAudioSourceBase* live = _audioSourceTemplateObject.Get()) return live;
    if (!_audioSourceTemplate) return nullptr;
    // Resolved on first use and kept in a mutable member, as this method is const. While the ref
    // is empty, the next call tries again.
    if (!_resolvedTemplate) {
        _resolvedTemplate =
            Utility::ObjectPool::PoolTemplates::Resolve<KnockAudioSourceBase>(_audioSourceTemplate);
    }
    return _resolvedTemplate.Get();
}

// Null, from an empty list, an unset clip or an unknown type, is not an error here: it makes the
// result fail IsValid.
KnockAudioInteraction::Clip KnockAudioInteraction::ChooseClip(std::int32_t interactionType,
                                                              float normalizedIntensity) const {
    switch (interactionType) {
        case Data::InteractionData::InteractionTypeCollision: {
            const int count = static_cast<int>(_collisionAudioClips.size());
            if (count == 0) return nullptr;
            if (_collisionAudioSelectionMode == CollisionAudioClipSelectionMode::Random) {
                // Relies on Range leaving out its upper bound, since an index equal to count would
                // lie past the last clip.
                return _collisionAudioClips[static_cast<std::size_t>(engine::Random::Range(0, count))];
            }
            const float n = engine::Mathf::Clamp01(normalizedIntensity);
            // The cast rounds down, so the last clip needs n to be 1. With 4 clips, n = 0.5 gives
            // 1.5 and picks index 1; n = 0.99 gives 2.97 and picks index 2.
            const int index = std::clamp(static_cast<int>(n * static_cast<float>(count - 1)), 0, count - 1);
            return _collisionAudioClips[static_cast<std::size_t>(index)];
        }
        case Data::InteractionData::InteractionTypeSlide:
            return _slideAudioClip;
        case Data::InteractionData::InteractionTypeRoll:
            return _rollAudioClip;
        default:
            return nullptr;
    }
}

IInteractionResult* KnockAudioInteraction::GetInteractionResult(const Data::InteractionData& data) const {
    const float intensity = KnockInteractionUtilities::GetCollisionIntensity(data, _collisionNormalInfluence);
    // Only the minimum rejects a contact; an intensity above Max still makes a sound. This test
    // and the key check come before the pool is asked, so a refused contact takes no result from
    // it.
    if (intensity < _velocityRange.Min) return nullptr;
    std::uint64_t key = 0;
    if (!KnockInteractionUtilities::GetKeyAndValidate(data, *this, key)) return nullptr;
    AudioInteractionResult* result = nullptr;
    if (!KnockManagerInstance::TryGetInteractionResultFromPool<AudioInteractionResult>(ResultPoolKey,
                                                                                       result)) {
        return nullptr;
    }
    // Dispose leaves the data, loop flag, volume, pitch and key of the last contact in a pooled
    // result, so each of them has to be written again here.
    result->OriginalData = data;
    result->LoopAudio = data.InteractionType == Data::InteractionData::InteractionTypeSlide ||
                        data.InteractionType == Data::InteractionData::InteractionTypeRoll;
    // A plain pointer that UpdatePitch reads later: this interaction must outlive the result's
    // use, until Dispose clears it.
    result->Interaction = this;
    result->AudioSourceTemplate = AudioSourceTemplate();
    const float n = _velocityRange.Normalize(intensity);
    result->AudioClip = ChooseClip(data.InteractionType, n);
    const float scale = _scaleVolumeWithVelocity ? _velocityVolumeScaleCurve.Evaluate(n) : 1.0f;
    // With n = 0.5 on the default linear curve, a random factor of 1.1 and a CompositionValue of
    // 0.8, the volume is 0.44. Where the curve gives 0 the volume is 0 and the result is not
    // valid.
    result->Volume = scale * _randomVolumeRange.RandomInRange() * data.CompositionValue;
    result->SetKey(key);
    result->Pitch = _randomPitchRange.RandomInRange();
    return result;
}

void KnockAudioInteraction::Preload() const {
    // Without a template this makes no pool and does nothing; the result pool is still created.
    // Its key is a class constant, so interactions of this class share that pool.
    KnockAudioPool::GetOrCreate(AudioSourceTemplate());
    KnockManagerInstance::CreateInteractionResultPool<AudioInteractionResult>(ResultPoolKey);
}

}  // namespace Knock::Interactions::Audio
