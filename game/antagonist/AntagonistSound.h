#pragma once
// The antagonist's sound. For now only its footsteps; the voice lines (patrol, chase, catch, stun, noise
// and lost-player lines with their subtitles) come with the antagonist's voice.
//
// One per scene, made by the antagonist's installer with the bindings' step source and surface lookup.

#include "engine/scene/Ref.h"

namespace engine {
class AudioSource;
}
namespace MainGame::Environment {
class SurfaceManager;
}

namespace MainGame::AntagonistBrain {

class AntagonistSound {
public:
    // Scene components of the antagonist's template; a missing one makes the steps silent.
    AntagonistSound(engine::Ref<engine::AudioSource> stepSource,
                    engine::Ref<Environment::SurfaceManager> surfaceManager)
        : _stepSource(stepSource), _surfaceManager(surfaceManager) {}

    // One footstep on the step source. Until the surfaces give their step sounds it is the source's own
    // clip; without a clip nothing is heard.
    void StepSound();

private:
    engine::Ref<engine::AudioSource> _stepSource;
    engine::Ref<Environment::SurfaceManager> _surfaceManager;
};

}  // namespace MainGame::AntagonistBrain
