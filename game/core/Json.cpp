/*
 * Installs the serializer defaults once per process; call_once makes concurrent first callers wait
 * until SetDefaults has returned.
 */
#include "game/core/Json.h"

#include <mutex>

namespace Utils::Serialization {

void Json::Initialize() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::JsonSettings settings;
        settings.enums = engine::JsonEnumStyle::Names;
        settings.indented = false;
        engine::JsonSerializer::SetDefaults(settings);
    });
}

}  // namespace Utils::Serialization
