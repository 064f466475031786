#pragma once
// Collision triggers that handle at most one collision per cooldown (seconds of the scaled game clock).
// The clock starts at 0 and so does the last handled time: nothing is handled before the clock reaches the
// cooldown. A dropped event does not restart the cooldown.

#include "engine/physics/Collision.h"
#include "game/environment/collision_effects/triggers/KnockCollisionTriggerBase.h"

namespace Knock::Triggers {

class KnockCollisionTriggerWithCooldownBase
    : public KnockCollisionTriggerBase<Data::KnockCollisionWrapper, Data::KnockContactPoint> {
public:
    [[nodiscard]] float Cooldown() const { return cooldown; }
    void SetCooldown(float seconds) { cooldown = seconds; }
    [[nodiscard]] float LastCollisionTime() const { return lastCollisionTime; }

    // The base's fields and "cooldown".
    static void Describe(engine::Fields<KnockCollisionTriggerWithCooldownBase>& f) {
        f.Base<KnockCollisionTriggerBase<Data::KnockCollisionWrapper, Data::KnockContactPoint>>().Field(
            "cooldown", &KnockCollisionTriggerWithCooldownBase::cooldown);
    }

protected:
    KnockCollisionTriggerWithCooldownBase() = default;
    KnockCollisionTriggerWithCooldownBase(const KnockCollisionTriggerWithCooldownBase& other) = default;

    // The clock first; then enabled, cooldown, limit, in that order.
    void handleCollision(const Data::KnockCollisionWrapper& collision);

    float cooldown = 0;
    float lastCollisionTime = 0;
};

class KnockCollisionTriggerWithCooldown2D final : public KnockCollisionTriggerWithCooldownBase {
public:
    HUSH_CLONABLE(KnockCollisionTriggerWithCooldown2D)
    KnockCollisionTriggerWithCooldown2D() = default;
    static void Describe(engine::Fields<KnockCollisionTriggerWithCooldown2D>& f) {
        f.Base<KnockCollisionTriggerWithCooldownBase>();
    }
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

class KnockCollisionTriggerWithCooldown3D final : public KnockCollisionTriggerWithCooldownBase {
public:
    HUSH_CLONABLE(KnockCollisionTriggerWithCooldown3D)
    KnockCollisionTriggerWithCooldown3D() = default;
    static void Describe(engine::Fields<KnockCollisionTriggerWithCooldown3D>& f) {
        f.Base<KnockCollisionTriggerWithCooldownBase>();
    }
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Knock::Triggers
