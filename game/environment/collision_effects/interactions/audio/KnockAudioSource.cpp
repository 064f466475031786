/*
 * Drives one engine audio source for a pooled sound. PlayAudio starts it, UpdateAudio rescales it
 * while a result runs, and Update frees the copy once playback has ended.
 */
#include "game/environment/collision_effects/interactions/audio/KnockAudioSource.h"

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "game/environment/collision_effects/interactions/audio/AudioInteractionResult.h"

namespace Knock::Interactions::Audio {

void KnockAudioSource::OnCloned(const engine::CloneMap& map) {
    // Points the copy at its own audio source instead of the template's.
    map.Remap(_audioSource);
}

engine::AudioSource* KnockAudioSource::FindSource() {
    if (!_audioSource) _audioSource = GetComponentInChildren<engine::AudioSource>(true);
    engine::AudioSource* source = _audioSource.Get();
    // Read once, before results change the source. With base 0.8, a result at 0.5 sets 0.4;
    // reading again would take 0.4 as the base and shrink each later sound.
    if (source && !_baseRead) {
        _baseVolume = source->volume();
        _basePitch = source->pitch();
        _baseRead = true;
    }
    return source;
}

void KnockAudioSource::Awake() {
    FindSource();
}

void KnockAudioSource::PlayAudio(const AudioInteractionResult& result, const engine::Vector3& point) {
    transform().SetPosition(point);
    engine::AudioSource* source = FindSource();
    if (!source) {
        engine::Log::Error("KnockAudioSource " + name() + " has no AudioSource.", this);
        return;
    }
    source->SetLoop(result.LoopAudio);
    source->SetClip(result.AudioClip);
    source->SetVolume(result.Volume * _baseVolume);
    source->SetPitch(result.Pitch * _basePitch);
    source->Play();
}

void KnockAudioSource::UpdateAudio(float volume, float pitch) {
    if (engine::AudioSource* source = FindSource()) {
        source->SetVolume(_baseVolume * volume);
        source->SetPitch(_basePitch * pitch);
    }
}

void KnockAudioSource::StopAudio() {
    if (engine::AudioSource* source = FindSource()) source->Stop();
}

// A finished sound frees its copy for the next contact.
void KnockAudioSource::Update() {
    if (IsAvailable()) return;
    engine::AudioSource* source = _audioSource.Get();
    // This also frees a copy after StopAudio, or one whose PlayAudio found no source. A looping
    // clip does not end by itself, so it stays in use until stopped.
    if (!source || !source->isPlaying()) MakeAvailable();
}

}  // namespace Knock::Interactions::Audio
