#pragma once

#include "engine/json/Enums.h"

namespace Knock::Utility::ObjectPool {

// What a pool does when every copy is busy.
enum class ObjectPoolFallbackMode { None = 0, LowerPriority = 1, Oldest = 2 };
HUSH_ENUM_NAMES(ObjectPoolFallbackMode, None, LowerPriority, Oldest)

}  // namespace Knock::Utility::ObjectPool
