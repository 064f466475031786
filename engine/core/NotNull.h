#pragma once
// Constructor arguments that must be there: a missing service is a wiring fault, reported by name when the
// object is built rather than as a crash at its first use.

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Exception.h"

namespace engine {

// `pointer` itself (a shared, unique or raw pointer); throws ArgumentNullException "<name> is null" when it
// is null.
template <class P>
[[nodiscard]] P NotNull(P pointer, std::string_view name) {
    if (!pointer) throw ArgumentNullException(std::string(name) + " is null");
    return pointer;
}

}  // namespace engine
