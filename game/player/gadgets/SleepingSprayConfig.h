#pragma once
// The sleeping spray's tuning, bound once for the whole game. Designer data, no defaults of its own.
//
// Content ("type": "SleepingSprayConfig"): "MaxDistance" (metres), "MaxAngle" (degrees either side of the
// camera's heading), "AnimationDuration" (seconds of the spraying window), "HideAnimationDuration" (seconds
// of the raise and of the lowering, each).

#include "engine/content/Fields.h"

namespace MainGame::Character {

struct SleepingSprayConfig {
    float MaxDistance = 0;
    float MaxAngle = 0;
    float AnimationDuration = 0;
    float HideAnimationDuration = 0;

    static void Describe(engine::Fields<SleepingSprayConfig>& f) {
        f.Field("MaxDistance", &SleepingSprayConfig::MaxDistance)
            .Field("MaxAngle", &SleepingSprayConfig::MaxAngle)
            .Field("AnimationDuration", &SleepingSprayConfig::AnimationDuration)
            .Field("HideAnimationDuration", &SleepingSprayConfig::HideAnimationDuration);
    }
};

}  // namespace MainGame::Character
