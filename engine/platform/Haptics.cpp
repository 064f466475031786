/*
 * Turns each vibration call into a log line and a copy in every live record, with the two play
 * calls dropped while the switch is off. Records join a shared list when built and leave it when
 * destroyed.
 */
#include "engine/platform/Haptics.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

bool g_enabled = true;

std::vector<HapticsRecord*>& Records() {
    static std::vector<HapticsRecord*> records;
    return records;
}

}  // namespace

HapticsRecord::HapticsRecord() {
    Records().push_back(this);
}

HapticsRecord::~HapticsRecord() {
    // The list holds plain pointers, so a record must leave it before its memory goes, or Send
    // would write through a dangling one.
    std::erase(Records(), this);
}

void Haptics::SetEnabled(bool enabled) {
    g_enabled = enabled;
}

bool Haptics::IsEnabled() {
    return g_enabled;
}

void Haptics::Send(const HapticsCall& call, std::string_view line) {
    Log::Info(line);
    for (HapticsRecord* record : Records()) record->_calls.push_back(call);
}

void Haptics::PlayPreset(HapticPreset preset) {
    if (!g_enabled) return;
    Send(HapticsCall::Preset(preset), Format("Haptics: preset {0}", preset));
}

void Haptics::PlayConstant(float amplitude, float frequency, float seconds) {
    if (!g_enabled) return;
    Send(HapticsCall::Constant(amplitude, frequency, seconds),
         Format("Haptics: constant {0} {1} {2}", amplitude, frequency, seconds));
}

void Haptics::Stop() {
    Send(HapticsCall::Stopped(), "Haptics: stop");
}

}  // namespace engine
