#pragma once
// Haptics: the device's vibration motor, and the global switch the player's vibration setting turns.
// While the switch is off, PlayPreset and PlayConstant do nothing; Stop always stops. On by default.
//
// No build of the game has a motor to drive yet: every call that reaches the device is logged
// ("Haptics: preset LightImpact", "Haptics: constant 0.5 150 10", "Haptics: stop") and handed to the live
// HapticsRecords, which tests read. Main thread only.
//
//   engine::HapticsRecord record;
//   engine::Haptics::PlayPreset(engine::HapticPreset::HeavyImpact);
//   EXPECT_EQ(record.Calls()[0], engine::HapticsCall::Preset(engine::HapticPreset::HeavyImpact));

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/json/Enums.h"

namespace engine {

// The motor's built-in vibrations; designer data names them ("PresetType": "LightImpact").
enum class HapticPreset : std::int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = -1,
};
HUSH_ENUM_NAMES(HapticPreset, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact,
                RigidImpact, SoftImpact, None)

// One call that reached the device.
struct HapticsCall {
    enum class Kind { Preset, Constant, Stop };

    Kind kind = Kind::Stop;
    HapticPreset preset = HapticPreset::None;  // Preset
    float amplitude = 0;                       // Constant: its three values
    float frequency = 0;
    float seconds = 0;

    static HapticsCall Preset(HapticPreset preset) { return {Kind::Preset, preset, 0, 0, 0}; }
    static HapticsCall Constant(float amplitude, float frequency, float seconds) {
        return {Kind::Constant, HapticPreset::None, amplitude, frequency, seconds};
    }
    static HapticsCall Stopped() { return {}; }
    friend bool operator==(const HapticsCall&, const HapticsCall&) = default;
};

class Haptics {
public:
    static void SetEnabled(bool enabled);
    [[nodiscard]] static bool IsEnabled();

    // Plays one of the built-in vibrations (None: nothing is played, the call is still logged).
    static void PlayPreset(HapticPreset preset);
    // Vibrates at `amplitude` and `frequency` for `seconds`, replacing what vibrates now.
    static void PlayConstant(float amplitude, float frequency, float seconds);
    // Ends whatever vibrates now.
    static void Stop();

private:
    static void Send(const HapticsCall& call, std::string_view line);
};

// While alive, keeps every call that reaches the device, in order (several alive at once each keep all).
class HapticsRecord {
public:
    HapticsRecord();
    ~HapticsRecord();
    HapticsRecord(const HapticsRecord&) = delete;
    HapticsRecord& operator=(const HapticsRecord&) = delete;

    [[nodiscard]] const std::vector<HapticsCall>& Calls() const { return _calls; }
    void Clear() { _calls.clear(); }

private:
    friend class Haptics;
    std::vector<HapticsCall> _calls;
};

}  // namespace engine
