#include "game/presentation/cutscenes/CutsceneSteps.h"

// AntagonistSound.h holds refs to these two with declarations only.
#include "engine/audio/AudioSource.h"
#include "game/environment/SurfaceManager.h"
// (after them)
#include "game/antagonist/AntagonistSound.h"

namespace MainGame::Cutscenes {

void CutsceneSteps::Construct(engine::Resolver& resolver) {
    _antagonistSound = resolver.TryResolve<AntagonistBrain::AntagonistSound>();
}

void CutsceneSteps::OnStep() {
    if (_antagonistSound) _antagonistSound->StepSound();
}

}  // namespace MainGame::Cutscenes
