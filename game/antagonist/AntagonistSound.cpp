#include "game/antagonist/AntagonistSound.h"

#include "engine/audio/AudioSource.h"

namespace MainGame::AntagonistBrain {

void AntagonistSound::StepSound() {
    engine::AudioSource* source = _stepSource.Get();
    if (!source || !source->clip()) return;
    source->PlayOneShot(source->clip());
}

}  // namespace MainGame::AntagonistBrain
