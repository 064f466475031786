#pragma once
// The numbers of the final chase, in which the antagonist sees the player for good: its speed ramps up to
// FinalChaseMaxSpeed over ChangingDurationToFinalChaseMaxSpeed seconds. Read-only while the game runs; a
// record made without designer data has the defaults below.
//
//   {"type": "FinalSettings", "_applyingPillsTime": 10, "_finalChaseMaxSpeed": 4.5,
//    "_changingDurationToFinalChaseMaxSpeed": 60}

#include "engine/content/Fields.h"

namespace MainGame::Data {

class FinalSettings {
public:
    static void Describe(engine::Fields<FinalSettings>& f) {
        f.Field("_applyingPillsTime", &FinalSettings::_applyingPillsTime)
            .Field("_finalChaseMaxSpeed", &FinalSettings::_finalChaseMaxSpeed)
            .Field("_changingDurationToFinalChaseMaxSpeed",
                   &FinalSettings::_changingDurationToFinalChaseMaxSpeed);
    }

    // Seconds; nothing reads it yet.
    [[nodiscard]] float ApplyingPillsTime() const { return _applyingPillsTime; }
    [[nodiscard]] float FinalChaseMaxSpeed() const { return _finalChaseMaxSpeed; }
    // Seconds from the start of the chase to FinalChaseMaxSpeed.
    [[nodiscard]] float ChangingDurationToFinalChaseMaxSpeed() const {
        return _changingDurationToFinalChaseMaxSpeed;
    }

private:
    float _applyingPillsTime = 10;
    float _finalChaseMaxSpeed = 4.5f;
    float _changingDurationToFinalChaseMaxSpeed = 60;
};

}  // namespace MainGame::Data
