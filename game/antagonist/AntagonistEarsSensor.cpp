#include "game/antagonist/AntagonistEarsSensor.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"

namespace MainGame::AntagonistBrain {

AntagonistEarsSensor::AntagonistEarsSensor(engine::Ref<Movement::ITransform> antagonist)
    : _antagonist(std::move(antagonist)) {}

void AntagonistEarsSensor::HearSound(float soundRadius, int priority, engine::Vector3 position) {
    Movement::ITransform* antagonist = _antagonist.Get();
    if (!antagonist) return;
    if (!(engine::Vector::Distance(antagonist->Position(), position) < soundRadius)) return;
    engine::Log::Info(
        engine::Format("soundRadius = {0}, priority = {1}, soundPos = {2}", soundRadius, priority, position));
    OnHearSound.Invoke(HearableSound{priority, position});
}

}  // namespace MainGame::AntagonistBrain
