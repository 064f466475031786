#include "game/core/extensions/EnumerableExtension.h"

#include <chrono>
#include <random>

namespace Utils::Extensions {

int EnumerableExtension::NextIndex(int count) {
    // A generator of its own, seeded from the clock: these draws stay out of the shared generator that
    // tests and replays seed.
    static std::mt19937 generator(
        static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return std::uniform_int_distribution<int>(0, count - 1)(generator);
}

}  // namespace Utils::Extensions
