#pragma once
// The intensity, key and priority rules the three interaction kinds share.

#include <cstdint>
#include <optional>

#include "game/environment/collision_effects/data/InteractionData.h"
#include "game/environment/collision_effects/interactions/KnockInteraction.h"
#include "game/environment/collision_effects/objects/IKnockObject.h"

namespace Knock::KnockInteractionUtilities {

// speed * (f + (1 - influence) * (1 - f)), f the alignment of the velocity with the normal (head-on for a
// collision, grazing otherwise); 1 for a zero normal.
[[nodiscard]] float GetCollisionIntensity(const Data::InteractionData& data, float collisionNormalInfluence);

// Cantor pairing b + (a + b)(a + b + 1) / 2, in unsigned 64-bit arithmetic that wraps.
[[nodiscard]] constexpr std::uint64_t CantorPair(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t s = a + b;
    // (s)(s + 1) is always even: halve the even factor first so the product wraps like the full one.
    const std::uint64_t half = (s % 2 == 0) ? (s / 2) * (s + 1) : s * ((s + 1) / 2);
    return b + half;
}

// Key 0 and admitted for a collision. Otherwise the key of (interaction, tags, type, this, other); refused
// when no running slot has it and every slot is taken.
[[nodiscard]] bool GetKeyAndValidate(const Data::InteractionData& data,
                                     const Interactions::KnockInteractionBase& interaction,
                                     std::uint64_t& key);

// The gate of the particle and decal kinds: an intensity of at least `minimumVelocity`, a key the slots admit
// (GetKeyAndValidate) and the contact's type switched on.
[[nodiscard]] bool PassesEffectGate(const Data::InteractionData& data,
                                    const Interactions::KnockInteractionBase& interaction,
                                    float collisionNormalInfluence, float minimumVelocity, bool onCollision,
                                    bool onSlide, bool onRoll, std::uint64_t& key);

}  // namespace Knock::KnockInteractionUtilities

namespace Knock::InteractionResultExtensions {
// The override when present, else the object's priority, else 0.
[[nodiscard]] std::int32_t GetPriority(std::optional<std::int32_t> priorityOverride,
                                       const Objects::IKnockObject* knockObject);
}  // namespace Knock::InteractionResultExtensions
