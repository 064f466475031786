#include "engine/platform/Haptics.h"

namespace engine {
namespace {
bool g_enabled = true;
}  // namespace

void Haptics::SetEnabled(bool enabled) {
    g_enabled = enabled;
}

bool Haptics::IsEnabled() {
    return g_enabled;
}

}  // namespace engine
