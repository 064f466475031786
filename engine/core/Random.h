#pragma once
// The shared random generator. The game never seeds it; tests and replays may. The distributions are
// written out here so a seed gives the same numbers with every standard library.

#include <cstdint>
#include <string>

namespace engine {

class Random {
public:
    // Integers from `min` inclusive to `max` exclusive; `min` when the two are equal (or max < min).
    static int Range(int min, int max);
    // Floats from `min` to `max`, both inclusive.
    static float Range(float min, float max);
    // A float from 0 to 1, both inclusive.
    static float value();
    // Seeds the shared generator and the identifiers' own one (from a seed mixed apart), so a seeded run
    // repeats its identifiers too.
    static void InitState(std::uint32_t seed);
    // A new seed drawn from the shared generator, for helpers that keep a generator of their own.
    static std::uint32_t NextSeed();
    // A random UUID in its text form (32 lower-case hex digits as 8-4-4-4-12). Identifiers come from a
    // generator of their own: making one never moves the game's random choices, so a scene with one more
    // item still plays as it did.
    static std::string NewGuid();
};

// A small generator of its own (xorshift128), as the shared one uses.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed);
    std::uint32_t NextUInt();
    int Range(int min, int max);
    float Range(float min, float max);
    float Value01();

private:
    std::uint32_t _x, _y, _z, _w;
};

}  // namespace engine
