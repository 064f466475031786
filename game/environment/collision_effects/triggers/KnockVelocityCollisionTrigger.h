#pragma once
// Collision triggers that weigh the speed the body lost in the collision: the record's velocity blends the
// relative contact velocity (influence 0) into the velocity lost over the step (influence 1).
//
// The body is found at first activation (the nearest 3D body on the object or above it, else 2D). That
// step takes the place of the base's, so the main target counts only once it is set in code.

#include <memory>
#include <optional>

#include "engine/physics/Collision.h"
#include "game/environment/collision_effects/data/KnockRigidbodyWrapper.h"
#include "game/environment/collision_effects/triggers/KnockTriggerBase.h"

namespace Knock::Triggers {

class KnockVelocityCollisionTriggerBase
    : public KnockTriggerBase<Data::KnockCollisionWrapper, Data::KnockContactPoint> {
public:
    [[nodiscard]] float VelocityChangeInfluence() const { return _velocityChangeInfluence; }
    void SetVelocityChangeInfluence(float influence) { _velocityChangeInfluence = influence; }
    [[nodiscard]] Data::KnockRigidbodyWrapper* RigidbodyWrapper() const { return rigidbodyWrapper.get(); }

    // The base's fields and "_velocityChangeInfluence".
    static void Describe(engine::Fields<KnockVelocityCollisionTriggerBase>& f) {
        f.Base<KnockTriggerBase<Data::KnockCollisionWrapper, Data::KnockContactPoint>>().Field(
            "_velocityChangeInfluence", &KnockVelocityCollisionTriggerBase::_velocityChangeInfluence);
    }

protected:
    KnockVelocityCollisionTriggerBase() = default;
    // A copy finds its own body when it wakes.
    KnockVelocityCollisionTriggerBase(const KnockVelocityCollisionTriggerBase& other)
        : KnockTriggerBase(other), _velocityChangeInfluence(other._velocityChangeInfluence) {}

    void Awake() override;
    void handleCollision(const Data::KnockCollisionWrapper& collision);

    // No resting-contact filter: a stopped body is what this trigger is about.
    void buildInteractionData(Objects::IKnockObject& target, const Data::KnockCollisionWrapper& collision,
                              const Data::KnockContactPoint& contactPoint,
                              const Data::VelocityData& myVelocityData,
                              const Data::VelocityData& otherVelocityData,
                              const std::optional<TagLibrary::KnockTagMask>& tagMask,
                              float compositionValue) override;

    float _velocityChangeInfluence = 1.0f;
    std::unique_ptr<Data::KnockRigidbodyWrapper> rigidbodyWrapper;
};

class KnockVelocityCollisionTrigger2D final : public KnockVelocityCollisionTriggerBase {
public:
    HUSH_CLONABLE(KnockVelocityCollisionTrigger2D)
    KnockVelocityCollisionTrigger2D() = default;
    static void Describe(engine::Fields<KnockVelocityCollisionTrigger2D>& f) {
        f.Base<KnockVelocityCollisionTriggerBase>();
    }
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

class KnockVelocityCollisionTrigger3D final : public KnockVelocityCollisionTriggerBase {
public:
    HUSH_CLONABLE(KnockVelocityCollisionTrigger3D)
    KnockVelocityCollisionTrigger3D() = default;
    static void Describe(engine::Fields<KnockVelocityCollisionTrigger3D>& f) {
        f.Base<KnockVelocityCollisionTriggerBase>();
    }
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Knock::Triggers
