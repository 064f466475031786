#pragma once
// One vibration as designers set it: one of the haptics facility's presets, or a constant vibration of
// given amplitude, frequency and duration, optionally after a delay, with a priority against the vibration
// that is playing.

#include <cstdint>
#include <string>

#include "engine/content/Fields.h"

namespace MainGame::Data::Vibrations {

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
    // The preset's name; the haptics facility resolves it when it plays.
    std::string PresetType;
    Vibrations::VibrationDataConstants VibrationDataConstants;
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
};

}  // namespace MainGame::Data::Vibrations
