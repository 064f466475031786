#pragma once
// Debug aids for contacts: the type names and a log line with rays at the point.

#include <cstdint>
#include <string_view>

#include "game/environment/collision_effects/data/InteractionData.h"

namespace Knock::KnockDebugger {

// "Collision", "Slide", "Roll", "Simple" for 0..3, else "Other".
[[nodiscard]] std::string_view InteractionTypeToString(std::int32_t type);
// "[KNOCK] {record}" to the information log, and the normal (red) and reversed velocity (white) as rays.
void LogInteraction(const Data::InteractionData& data);
void LogInteraction(const Data::IInteractionData& data);

}  // namespace Knock::KnockDebugger
