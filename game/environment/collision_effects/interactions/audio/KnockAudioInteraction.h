#pragma once
// The interaction kind that makes a contact audible: a one-shot clip for a collision, a looping clip for a
// slide or a roll, chosen and shaped by the contact's intensity.
//
// Content ("type": "KnockAudioInteraction"): "_velocityRange" ({"Min": 2, "Max": 9}), "_randomPitchRange" and
// "_randomVolumeRange" (0.9 to 1.1), "_scaleVolumeWithVelocity" (true), "_velocityVolumeScaleCurve" (linear
// (0, 0) to (1, 1)), "_collisionNormalInfluence" (1), "_slideVelocityPitchMultiplier" (0.025),
// "_audioSourceTemplate" (a template whose root has a KnockAudioSource), "_collisionAudioSelectionMode"
// ("Velocity" or "Random"), "_collisionAudioClips" (softest first), "_slideAudioClip", "_rollAudioClip".

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Fields.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/json/Enums.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Ref.h"
#include "game/environment/collision_effects/data/Range.h"
#include "game/environment/collision_effects/interactions/KnockInteraction.h"
#include "game/environment/collision_effects/interactions/audio/AudioInteractionResult.h"
#include "game/environment/collision_effects/interactions/audio/KnockAudioSourceBase.h"

namespace Knock::Interactions::Audio {

enum class CollisionAudioClipSelectionMode { Velocity = 0, Random = 1 };
HUSH_ENUM_NAMES(CollisionAudioClipSelectionMode, Velocity, Random)

class KnockAudioInteraction final : public KnockInteractionBase {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static constexpr const char* ResultPoolKey = "AudioInteractionResult";

    static void Describe(engine::Fields<KnockAudioInteraction>& f);

    // Null below the velocity range's minimum or when the key is refused; else a result from the class pool,
    // valid or not (the material returns an invalid one to its pool).
    [[nodiscard]] IInteractionResult* GetInteractionResult(const Data::InteractionData& data) const override;
    // Creates the audio pool for the template and the result pool.
    void Preload() const override;

    // The live template of the pooled sources: the one set in code, else the content template's.
    [[nodiscard]] KnockAudioSourceBase* AudioSourceTemplate() const;
    void SetAudioSourceTemplate(KnockAudioSourceBase* source) { _audioSourceTemplateObject = source; }

    [[nodiscard]] float SlideVelocityPitchMultiplier() const { return _slideVelocityPitchMultiplier; }

    // Editor values, for code and tests.
    Utility::Range _velocityRange{2, 9};
    Utility::Range _randomPitchRange{0.9f, 1.1f};
    Utility::Range _randomVolumeRange{0.9f, 1.1f};
    bool _scaleVolumeWithVelocity = true;
    engine::AnimationCurve _velocityVolumeScaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float _collisionNormalInfluence = 1;
    float _slideVelocityPitchMultiplier = 0.025f;
    std::shared_ptr<const engine::ObjectTemplate> _audioSourceTemplate;
    CollisionAudioClipSelectionMode _collisionAudioSelectionMode = CollisionAudioClipSelectionMode::Velocity;
    std::vector<Clip> _collisionAudioClips;
    Clip _slideAudioClip;
    Clip _rollAudioClip;

private:
    [[nodiscard]] Clip ChooseClip(std::int32_t interactionType, float normalizedIntensity) const;

    engine::Ref<KnockAudioSourceBase> _audioSourceTemplateObject;
    // The content template's live copy, looked up once.
    mutable engine::Ref<KnockAudioSourceBase> _resolvedTemplate;
};

}  // namespace Knock::Interactions::Audio
