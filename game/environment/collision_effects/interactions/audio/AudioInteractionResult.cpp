/*
 * Plays one contact's sound and follows it until the result goes back to its pool. Process takes a
 * source through KnockAudioPool and stores its RetrievalId; KeepAlive, FixedUpdate and Dispose
 * compare that id before they touch the source. For a slide or a roll, KeepAlive sets the targets,
 * FixedUpdate moves the current values towards them, and IsAlive turns false once both volumes are
 * 0 or the source is lost.
 */
#include "game/environment/collision_effects/interactions/audio/AudioInteractionResult.h"

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "game/environment/collision_effects/interactions/audio/KnockAudioInteraction.h"
#include "game/environment/collision_effects/interactions/audio/KnockAudioPool.h"
#include "game/environment/collision_effects/interactions/audio/KnockAudioSourceBase.h"
#include "game/environment/collision_effects/manager/KnockInteractionUtilities.h"

namespace Knock::Interactions::Audio {

namespace {
// Objects of the library are components; a stand-in that is not one is simply not remembered.
engine::Ref<Objects::IKnockObject> RefTo(Objects::IKnockObject* object) {
    if (!object || !dynamic_cast<engine::Object*>(object)) return {};
    return engine::Ref<Objects::IKnockObject>(object);
}
}  // namespace

KnockAudioSourceBase* AudioInteractionResult::AudioSource() const {
    KnockAudioSourceBase* source = _audioSource.Get();
    return source && source->RetrievalId() == _audioSourceRetrieval ? source : nullptr;
}

// Callers that get true may use _audioSource directly, because the id has just been compared;
// after false both fields are cleared.
bool AudioInteractionResult::HoldSource() {
    if (AudioSource()) return true;
    _audioSource.Reset();
    _audioSourceRetrieval = 0;
    return false;
}

bool AudioInteractionResult::IsAlive() const {
    return (_targetVolume > 0 || _currentVolume > 0) && AudioSource() != nullptr;
}

void AudioInteractionResult::FixedUpdate() {
    if (!HoldSource()) return;
    const float step = engine::Time::fixedDeltaTime();
    // The step is the most a value may change: with a fixed step of 0.02, a volume of 0.5 heading
    // for 0.8 becomes 0.52.
    _currentVolume = engine::Mathf::MoveTowards(_currentVolume, _targetVolume, step);
    _currentPitch = engine::Mathf::MoveTowards(_currentPitch, _targetPitch, step);
    _audioSource->UpdateAudio(_currentVolume, _currentPitch);
    // Must come after the move; cleared earlier, the volume would fade even while reports arrive.
    // The target pitch is left alone, so a fading sound keeps its pitch.
    _targetVolume = 0;
}

void AudioInteractionResult::UpdatePitch(float contactSpeed) {
    const float multiplier = Interaction ? Interaction->SlideVelocityPitchMultiplier() : 0;
    // Starts from this result's own Pitch, not the new report's random one, so the pitch does not
    // jitter between reports. Pitch 1.0, speed 4 and multiplier 0.025 give 1.1.
    _targetPitch = Pitch + contactSpeed * multiplier;
}

void AudioInteractionResult::KeepAlive(IInteractionResult* newResult) {
    if (!HoldSource()) return;
    const auto* next = dynamic_cast<const AudioInteractionResult*>(newResult);
    if (!next) return;
    _targetVolume = next->Volume;
    UpdatePitch(engine::Vector::Magnitude(next->OriginalData.Velocity));
    _audioSource->transform().SetPosition(next->OriginalData.Point);
}

bool AudioInteractionResult::IsValid() const {
    return Volume > 0.01f && AudioClip && AudioSourceTemplate;
}

void AudioInteractionResult::Process(Objects::IKnockObject* parent) {
    _parent = RefTo(parent);
    const std::int32_t priority =
        InteractionResultExtensions::GetPriority(OriginalData.PriorityOverride, parent);
    KnockAudioSourceBase* source = KnockAudioPool::PlayAudio(*this, OriginalData.Point, priority);
    const bool collision = OriginalData.InteractionType == Data::InteractionData::InteractionTypeCollision;
    if (!source) {
        // A slide's result sits in a manager slot already: without a source it is not alive, and the
        // manager disposes it at the next step. Disposing it here would free it while the slot still holds
        // it.
        if (collision) Dispose();
        return;
    }
    _audioSource = source;
    _audioSourceRetrieval = source->RetrievalId();
    // Current and target start equal, so the sound begins at full volume instead of fading in.
    _targetVolume = _currentVolume = Volume;
    _targetPitch = _currentPitch = Pitch;
    // Raised before Dispose, which clears the clip, source and interaction that handlers may want
    // to read.
    OnInteractionProcessed.Invoke(*this);
    if (collision) Dispose();
}

void AudioInteractionResult::Dispose() {
    // Makes a second call do nothing, so a result already back in its pool is left as it is.
    if (_available) return;
    if (OriginalData.InteractionType != Data::InteractionData::InteractionTypeCollision) {
        if (KnockAudioSourceBase* source = AudioSource()) source->StopAudio();
    }
    AudioSourceTemplate.Reset();
    _audioSource.Reset();
    _audioSourceRetrieval = 0;
    AudioClip.reset();
    Interaction = nullptr;
    _parent.Reset();
    MakeAvailable();
}

}  // namespace Knock::Interactions::Audio
