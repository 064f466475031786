/*
 * Produces pseudo-random numbers from four 32-bit words of state, with every distribution built on
 * NextUInt. The static Random functions draw from two process-wide generators, one for game
 * choices and one for identifiers. Both start from a clock reading until InitState replaces their
 * state.
 */
#include "engine/core/Random.h"

#include <chrono>

namespace engine {

RandomGenerator::RandomGenerator(std::uint32_t seed) {
    // Seeding as Mersenne Twister's initialisation spreads a small seed over the four words.
    _x = seed;
    // Unsigned arithmetic wraps by definition, so the words are the same on every platform. Seed 0
    // gives 0, 1, 1812433254 and so on.
    _y = _x * 1812433253u + 1u;
    _z = _y * 1812433253u + 1u;
    _w = _z * 1812433253u + 1u;
    if ((_x | _y | _z | _w) == 0) _w = 1;
}

std::uint32_t RandomGenerator::NextUInt() {
    std::uint32_t t = _x ^ (_x << 11);
    _x = _y;
    _y = _z;
    _z = _w;
    _w = _w ^ (_w >> 19) ^ t ^ (t >> 8);
    return _w;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because max - min can overflow an int. Range(-2, 3) has a span of 5, so a
    // draw of 7 leaves 2 and returns 0.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextUInt() % span));
}

float RandomGenerator::Value01() {
    // Keeps the low 23 bits, which a float holds exactly; with all of them set the division is
    // 8388607 / 8388607, exactly 1.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float RandomGenerator::Range(float min, float max) {
    const float t = Value01();
    return min + (max - min) * t;
}

namespace {
RandomGenerator& Shared() {
    static RandomGenerator generator(static_cast<std::uint32_t>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^ 0x9E3779B9u));
    return generator;
}
RandomGenerator& Identifiers() {
    static RandomGenerator generator(static_cast<std::uint32_t>(
        std::chrono::system_clock::now().time_since_epoch().count() ^ 0x85EBCA6Bu));
    return generator;
}
}  // namespace

int Random::Range(int min, int max) {
    return Shared().Range(min, max);
}
float Random::Range(float min, float max) {
    return Shared().Range(min, max);
}
float Random::value() {
    return Shared().Value01();
}
void Random::InitState(std::uint32_t seed) {
    Shared() = RandomGenerator(seed);
    Identifiers() = RandomGenerator(seed ^ 0x85EBCA6Bu);
}
std::uint32_t Random::NextSeed() {
    return Shared().NextUInt();
}

std::string Random::NewGuid() {
    static const char* hex = "0123456789abcdef";
    unsigned char bytes[16];
    for (int i = 0; i < 16; i += 4) {
        std::uint32_t v = Identifiers().NextUInt();
        // Takes the low byte first by shifting, so the text does not depend on the machine's byte
        // order.
        for (int j = 0; j < 4; ++j) bytes[i + j] = static_cast<unsigned char>(v >> (8 * j));
    }
    // Only the high half changes: 0xAB becomes 0x4B.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // variant 1
    std::string out;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += hex[bytes[i] >> 4];
        out += hex[bytes[i] & 0x0F];
    }
    return out;
}

}  // namespace engine
