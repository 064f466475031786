#pragma once
// The antagonist's hearing: turns noises into OnHearSound. A scene service; noise sources of the scene report
// to it with their own radius and priority.

#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/HearableSound.h"
#include "game/core/ITransform.h"

namespace MainGame::AntagonistBrain {

class AntagonistEarsSensor {
public:
    // `antagonist`: where the antagonist stands (its navigation agent's position).
    explicit AntagonistEarsSensor(engine::Ref<Movement::ITransform> antagonist);

    engine::Event<HearableSound> OnHearSound;

    // A noise of the world, heard on every difficulty whatever the player does, when the antagonist stands
    // strictly closer than `soundRadius` to `position`: logs it and raises OnHearSound. Nothing is heard
    // once the antagonist is gone.
    void HearSound(float soundRadius, int priority, engine::Vector3 position);

private:
    engine::Ref<Movement::ITransform> _antagonist;
};

}  // namespace MainGame::AntagonistBrain
