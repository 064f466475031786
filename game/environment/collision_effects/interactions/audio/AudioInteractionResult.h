#pragma once
// What a KnockAudioInteraction makes of one contact: the clip, volume and pitch chosen, and, once processed,
// the pooled source that plays it. A collision's result lives only while it is processed (its sound plays on
// alone); a slide's or roll's lives in a manager slot, fading its looping source towards the volume of each
// new report and out at 1.0 per second once the reports stop.
//
// A pool may hand the source to a newer sound while this result still runs; the result then notices that
// the source's RetrievalId is not the one it got, lets the source go without touching it, and ends.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "game/environment/collision_effects/data/InteractionData.h"
#include "game/environment/collision_effects/interactions/KnockInteraction.h"
#include "game/environment/collision_effects/interactions/audio/KnockAudioSourceBase.h"
#include "game/environment/collision_effects/objects/IKnockObject.h"
#include "game/environment/collision_effects/pools/IPoolable.h"

namespace Knock::Interactions::Audio {

class KnockAudioInteraction;

class AudioInteractionResult final : public IContinuousInteractionResult,
                                     public Utility::ObjectPool::IPoolable {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    // Raised whenever a result starts playing, with the result.
    static inline engine::Event<AudioInteractionResult&> OnInteractionProcessed;

    [[nodiscard]] std::uint64_t Key() const override { return _key; }
    void SetKey(std::uint64_t key) override { _key = key; }
    // While it holds its source and has a volume to play or to fade from.
    [[nodiscard]] bool IsAlive() const override;
    // Moves the current volume and pitch one physics step towards their targets, hands them to the source,
    // then drops the target volume to 0 for the next step's report to raise again.
    void FixedUpdate() override;
    // The same contact again: the target volume and pitch follow `newResult`, the source moves to its point.
    void KeepAlive(IInteractionResult* newResult) override;
    // A volume above 0.01, a clip and a template.
    [[nodiscard]] bool IsValid() const override;
    void Process(Objects::IKnockObject* parent) override;
    // Stops a continuous result's source (if it still holds it) and returns the result to its pool.
    void Dispose() override;

    void Retrieve() override { _available = false; }
    void MakeAvailable() override { _available = true; }
    [[nodiscard]] bool IsAvailable() const override { return _available; }

    // Filled by KnockAudioInteraction::GetInteractionResult.
    Data::InteractionData OriginalData;
    engine::Ref<KnockAudioSourceBase> AudioSourceTemplate;  // a live template
    Clip AudioClip;
    bool LoopAudio = false;
    float Volume = 0;
    float Pitch = 1;
    const KnockAudioInteraction* Interaction = nullptr;

    // The pooled source in use, or null (also once a newer sound took it).
    [[nodiscard]] KnockAudioSourceBase* AudioSource() const;
    [[nodiscard]] float TargetVolume() const { return _targetVolume; }
    [[nodiscard]] float CurrentVolume() const { return _currentVolume; }
    [[nodiscard]] float TargetPitch() const { return _targetPitch; }
    [[nodiscard]] float CurrentPitch() const { return _currentPitch; }
    [[nodiscard]] Objects::IKnockObject* Parent() const { return _parent.Get(); }

private:
    // Forgets a source that a newer request took; true while it still holds one.
    bool HoldSource();
    void UpdatePitch(float contactSpeed);

    std::uint64_t _key = 0;
    engine::Ref<KnockAudioSourceBase> _audioSource;
    std::uint64_t _audioSourceRetrieval = 0;
    float _targetVolume = 0;
    float _currentVolume = 0;
    float _targetPitch = 1;
    float _currentPitch = 1;
    engine::Ref<Objects::IKnockObject> _parent;
    bool _available = true;
};

}  // namespace Knock::Interactions::Audio
