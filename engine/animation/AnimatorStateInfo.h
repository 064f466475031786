#pragma once
// What an animator reports of one state of one layer (Animator::GetCurrentAnimatorStateInfo) and of the clip
// it plays.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The hash animators give names (parameters and states): 32-bit FNV-1a of the name's bytes.
[[nodiscard]] constexpr int AnimatorHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

struct AnimatorStateInfo {
    std::string name;  // empty when there is no such state (no next state outside a transition)
    int shortNameHash = 0;
    // Loops played plus the fraction of the current one: 2.25 is a quarter into the third loop. A state
    // that does not loop goes on counting past 1 while it stays.
    float normalizedTime = 0;
    float length = 0;  // seconds at speed 1
    float speed = 1;
    bool loop = false;

    [[nodiscard]] bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

// The clip a state plays (Animator::GetCurrentAnimatorClipInfo), with its share of the layer's pose.
struct AnimatorClipInfo {
    std::string name;
    float length = 0;  // seconds at speed 1
    float weight = 1;  // below 1 only across a cross-fade
};

}  // namespace engine
