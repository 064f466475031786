/*
 * Subscribes to the animator's "PlayShot" events on enable, loads the clip named by each event and
 * plays it as a one-shot. The subscription lives as long as _handler.
 */
#include "game/core/audio/PlayAnimatorSound.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"

namespace MainGame::Audio {

void PlayAnimatorSound::OnCloned(const engine::CloneMap& map) {
    map.Remap(_audioSource);
}

void PlayAnimatorSound::PlayShot(const Clip& clip) {
    engine::Required(_audioSource, "PlayAnimatorSound", "_audioSource").PlayOneShot(clip);
}

void PlayAnimatorSound::OnEnable() {
    auto* animator = gameObject().GetComponent<engine::Animator>();
    // Without an animator, PlayShot still works for direct calls.
    if (!animator) return;
    _handler = animator->AddEventHandler("PlayShot", [this](const engine::AnimationEvent& event) {
        Clip clip;
        try {
            // Loaded at each event; a failure is caught here so that it does not reach the
            // animator.
            clip = engine::Content::LoadAsset<engine::AudioClip>(event.stringParameter);
        } catch (const engine::ContentException& error) {
            engine::Log::Error(std::string("PlayAnimatorSound: ") + error.what(), this);
            return;
        }
        PlayShot(clip);
    });
}

void PlayAnimatorSound::OnDisable() {
    // The handler captures this, so it is released before the component goes idle.
    _handler.reset();
}

}  // namespace MainGame::Audio
