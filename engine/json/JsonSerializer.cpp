/*
 * Holds the process-wide JSON settings in a function-local static, so they exist from the first
 * call on.
 */
#include "engine/json/JsonSerializer.h"

namespace engine {
namespace {
JsonSettings& Current() {
    static JsonSettings settings;
    return settings;
}
}  // namespace

const JsonSettings& JsonSerializer::Defaults() {
    return Current();
}
void JsonSerializer::SetDefaults(const JsonSettings& settings) {
    Current() = settings;
}

}  // namespace engine
