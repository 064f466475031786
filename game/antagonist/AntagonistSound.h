#pragma once
// The antagonist's sound. For now only its footsteps, by the surface under it; the voice lines (patrol,
// chase, catch, stun, noise and lost-player lines with their subtitles) come with the antagonist's voice.
//
// One per scene, made by the antagonist's installer with the bindings' step source, surface lookup and body.

// Ref<T> needs the complete types of its members.
#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/interaction/SurfaceManager.h"

namespace MainGame::AntagonistBrain {

class AntagonistSound {
public:
    // Scene components of the antagonist's template. Without a step source the steps are silent; without a
    // body the surface is looked up under the step source.
    AntagonistSound(engine::Ref<engine::AudioSource> stepSource,
                    engine::Ref<Environment::SurfaceManager> surfaceManager,
                    engine::Ref<AntagonistBody> antagonistBody = nullptr)
        : _antagonistBody(antagonistBody), _stepSource(stepSource), _surfaceManager(surfaceManager) {}

    // One footstep, played once on the step source: a random step clip of the surface under the body, else
    // one of the common surface; nothing is heard when neither has one. Without a surface lookup (scenes
    // that only borrow the antagonist's steps) it is the step source's own clip.
    void StepSound();

private:
    engine::Ref<AntagonistBody> _antagonistBody;
    engine::Ref<engine::AudioSource> _stepSource;
    engine::Ref<Environment::SurfaceManager> _surfaceManager;
};

}  // namespace MainGame::AntagonistBrain
