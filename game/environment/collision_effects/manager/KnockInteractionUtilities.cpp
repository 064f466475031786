/*
 * Decides whether a contact is strong enough and admissible to make an effect, and under which key
 * and priority. PassesEffectGate chains the other steps: intensity against a minimum, then the key
 * checked against the active manager's continuous slots, then the switch for the contact type.
 * GetPriority stands apart and is used when an effect is emitted.
 */
#include "game/environment/collision_effects/manager/KnockInteractionUtilities.h"

#include <cmath>

#include "game/environment/collision_effects/manager/KnockManagerInstance.h"

namespace Knock::KnockInteractionUtilities {

namespace {
// An instance id widened as a signed 64-bit value, then taken as its unsigned bit pattern.
std::uint64_t KeyWiden(std::int32_t id) {
    // An id of -2 becomes 2^64 - 2; going through an unsigned 32-bit value would give 4294967294
    // and so different keys.
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(id));
}

std::int32_t KeyObjectId(const engine::Ref<engine::GameObject>& object) {
    const auto* found = object.Get();
    // A contact without an object on one side still gets a key, with 0 in that place.
    return found ? found->GetInstanceID() : 0;
}
}  // namespace

float GetCollisionIntensity(const Data::InteractionData& data, float collisionNormalInfluence) {
    const float speed = glm::length(data.Velocity);
    float f = 1;
    if (glm::length(data.Normal) != 0) {
        // Avoids dividing by zero at rest; the result is 0 then anyway, since speed multiplies
        // everything.
        const engine::Vector3 direction = speed > 0 ? data.Velocity / speed : engine::Vector3(0, 0, 0);
        const float d = std::abs(glm::dot(direction, data.Normal));
        f = data.InteractionType == Data::InteractionData::InteractionTypeCollision ? d : 1 - d;
    }
    // With velocity (3, -4, 0) and normal (0, 1, 0), speed is 5 and d is 0.8. At influence 1 a
    // collision gives 4 and a slide 1; at influence 0 both give the full 5.
    return speed * (f + (1 - collisionNormalInfluence) * (1 - f));
}

bool GetKeyAndValidate(const Data::InteractionData& data,
                       const Interactions::KnockInteractionBase& interaction, std::uint64_t& key) {
    key = 0;
    // Collisions never occupy a slot through this key, so the slot limit does not apply to them.
    if (data.InteractionType == Data::InteractionData::InteractionTypeCollision) return true;
    const std::uint64_t tags = data.TagMask ? KeyWiden(data.TagMask->Value) : 0;
    // The order of the pairs matters: CantorPair(1, 2) is 8 but CantorPair(2, 1) is 7, so swapping
    // the two objects gives another key.
    key = CantorPair(KeyWiden(interaction.GetInstanceID()),
                     CantorPair(tags, CantorPair(KeyWiden(data.InteractionType),
                                                 CantorPair(KeyWiden(KeyObjectId(data.ThisObject)),
                                                            KeyWiden(KeyObjectId(data.OtherObject))))));
    // A running contact keeps running with every slot taken; a new one is refused before a result is pooled.
    if (KnockManagerInstance::HasActiveContinuousInteractionWithKey(key)) return true;
    return !KnockManagerInstance::HasReachedContinuousInteractionLimit();
}

bool PassesEffectGate(const Data::InteractionData& data,
                      const Interactions::KnockInteractionBase& interaction, float collisionNormalInfluence,
                      float minimumVelocity, bool onCollision, bool onSlide, bool onRoll,
                      std::uint64_t& key) {
    // An intensity equal to the minimum passes. On this early return `key` is not written, so
    // callers should use it only after a true result.
    if (GetCollisionIntensity(data, collisionNormalInfluence) < minimumVelocity) return false;
    if (!GetKeyAndValidate(data, interaction, key)) return false;
    switch (data.InteractionType) {
        case Data::InteractionData::InteractionTypeCollision:
            return onCollision;
        case Data::InteractionData::InteractionTypeSlide:
            return onSlide;
        case Data::InteractionData::InteractionTypeRoll:
            return onRoll;
        // A type other than these three makes no effect.
        default:
            return false;
    }
}

}  // namespace Knock::KnockInteractionUtilities

namespace Knock::InteractionResultExtensions {

std::int32_t GetPriority(std::optional<std::int32_t> priorityOverride,
                         const Objects::IKnockObject* knockObject) {
    // Tests presence, not value: an override of 0 wins over an object priority of 5.
    if (priorityOverride) return *priorityOverride;
    return knockObject ? knockObject->Priority() : 0;
}

}  // namespace Knock::InteractionResultExtensions
