#pragma once
// Collision triggers that ignore the report: a Collision record at the trigger's own position, with the main
// target's velocity there, a zero normal and no tags. No OnTriggered.

#include "engine/physics/Collision.h"
#include "game/environment/collision_effects/triggers/KnockTriggerBase.h"

namespace Knock::Triggers {

class KnockSimpleCollisionTriggerBase
    : public KnockTriggerBase<Data::KnockCollisionWrapper, Data::KnockContactPoint> {
public:
    static void Describe(engine::Fields<KnockSimpleCollisionTriggerBase>& f) {
        f.Base<KnockTriggerBase<Data::KnockCollisionWrapper, Data::KnockContactPoint>>();
    }

protected:
    KnockSimpleCollisionTriggerBase() = default;
    KnockSimpleCollisionTriggerBase(const KnockSimpleCollisionTriggerBase& other) = default;

    // Gate, then the record from `_target` (the field, whatever hasMainTarget says); nothing without it.
    void handleCollision();
};

class KnockSimpleCollisionTrigger2D final : public KnockSimpleCollisionTriggerBase {
public:
    HUSH_CLONABLE(KnockSimpleCollisionTrigger2D)
    KnockSimpleCollisionTrigger2D() = default;
    static void Describe(engine::Fields<KnockSimpleCollisionTrigger2D>& f) {
        f.Base<KnockSimpleCollisionTriggerBase>();
    }
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

class KnockSimpleCollisionTrigger3D final : public KnockSimpleCollisionTriggerBase {
public:
    HUSH_CLONABLE(KnockSimpleCollisionTrigger3D)
    KnockSimpleCollisionTrigger3D() = default;
    static void Describe(engine::Fields<KnockSimpleCollisionTrigger3D>& f) {
        f.Base<KnockSimpleCollisionTriggerBase>();
    }
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Knock::Triggers
