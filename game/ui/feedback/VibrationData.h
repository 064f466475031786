#pragma once
// One vibration as designers set it: a preset of the haptics facility, or a constant vibration of given
// amplitude, frequency and duration; optionally after a delay; with a priority against the vibration that
// plays (a lower one does not cut it). The vibration service knows a vibration by this record's identity,
// so designer data passes the record itself, not a copy.
//
//   "FallVibration": {"SetVibrationPresset": true, "PresetType": "HeavyImpact", "Priority": 1}
//   {"VibrationDataConstants": {"Amplitude": 0.5, "Frequency": 0.25, "Duration": 0.2},
//    "PlayDelayed": true, "DelayTime": 0.1}

#include <cstdint>

#include "engine/content/Fields.h"
#include "engine/platform/Haptics.h"

namespace MainGame::Vibrations {

struct VibrationDataConstants {
    float Amplitude = 0;
    float Frequency = 0;
    float Duration = 0;  // seconds

    static void Describe(engine::Fields<VibrationDataConstants>& f) {
        f.Field("Amplitude", &VibrationDataConstants::Amplitude)
            .Field("Frequency", &VibrationDataConstants::Frequency)
            .Field("Duration", &VibrationDataConstants::Duration);
    }
};

struct VibrationData {
    bool SetVibrationPresset = false;  // a preset, else the constant vibration
    engine::HapticPreset PresetType = engine::HapticPreset::Selection;
    ::MainGame::Vibrations::VibrationDataConstants VibrationDataConstants;
    bool PlayDelayed = false;
    float DelayTime = 0;  // seconds
    std::int32_t Priority = 0;

    static void Describe(engine::Fields<VibrationData>& f) {
        f.Field("SetVibrationPresset", &VibrationData::SetVibrationPresset)
            .Field("PresetType", &VibrationData::PresetType)
            .Field("VibrationDataConstants", &VibrationData::VibrationDataConstants)
            .Field("PlayDelayed", &VibrationData::PlayDelayed)
            .Field("DelayTime", &VibrationData::DelayTime)
            .Field("Priority", &VibrationData::Priority);
    }

    // Makes this a preset, or a constant vibration, played after `delay` seconds (at once when it is 0 or
    // less) with `priority`.
    void SetData(engine::HapticPreset presetType, float delay, std::int32_t priority);
    void SetData(const ::MainGame::Vibrations::VibrationDataConstants& constants, float delay,
                 std::int32_t priority);
};

}  // namespace MainGame::Vibrations
