#include "game/antagonist/AntagonistSound.h"

#include "engine/scene/Transform.h"

namespace MainGame::AntagonistBrain {

void AntagonistSound::StepSound() {
    engine::AudioSource* source = _stepSource.Get();
    if (!source) return;
    const Environment::SurfaceManager* surfaces = _surfaceManager.Get();
    if (!surfaces) {
        if (source->clip()) source->PlayOneShot(source->clip());
        return;
    }
    const AntagonistBody* body = _antagonistBody.Get();
    const engine::Transform& under = body ? body->transform() : source->transform();
    Environment::SurfaceData::Clip clip;
    if (!surfaces->GetDownSurface(under).TryGetRandomStepSound(clip) &&
        !surfaces->CommonSurface().TryGetRandomStepSound(clip)) {
        return;
    }
    source->PlayOneShot(clip);
}

}  // namespace MainGame::AntagonistBrain
