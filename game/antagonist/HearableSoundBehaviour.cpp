#include "game/antagonist/HearableSoundBehaviour.h"

#include "engine/core/Exception.h"
#include "game/antagonist/AntagonistEarsSensor.h"

namespace MainGame::Events {

bool HearableSoundBehaviour::TryInvoke() {
    if (!_antagonistEars)
        throw engine::InvalidOperationException("HearableSoundBehaviour has no antagonist ears");
    _antagonistEars->HearSound(_soundRadius, _soundPriority, transform().position());
    return true;
}

}  // namespace MainGame::Events
