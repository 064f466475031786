#pragma once
// The collision builder: one Collision record per contact (or per material of the touched object), shared by
// the collision, speculative and trigger-volume enter triggers.

#include <optional>

#include "game/environment/collision_effects/triggers/KnockTriggerBase.h"

namespace Knock::Triggers {

template <class TCollision, class TContact>
class KnockCollisionTriggerBase : public KnockTriggerBase<TCollision, TContact> {
    using Base = KnockTriggerBase<TCollision, TContact>;

public:
    static void Describe(engine::Fields<KnockCollisionTriggerBase>& f) { f.template Base<Base>(); }

protected:
    KnockCollisionTriggerBase() = default;
    KnockCollisionTriggerBase(const KnockCollisionTriggerBase& other) = default;

    // Velocity: this side's point velocity less the other side's. Nothing for a resting contact.
    void buildInteractionData(Objects::IKnockObject& target, const TCollision& /*collision*/,
                              const TContact& contactPoint, const Data::VelocityData& myVelocityData,
                              const Data::VelocityData& otherVelocityData,
                              const std::optional<TagLibrary::KnockTagMask>& tagMask,
                              float compositionValue) override {
        if (Base::isRestingContact(contactPoint, myVelocityData)) return;
        Data::InteractionData data;
        data.InteractionType = Data::InteractionData::InteractionTypeCollision;
        data.Velocity = myVelocityData.TotalPointVelocity() - otherVelocityData.TotalPointVelocity();
        data.Point = contactPoint.GetPoint();
        data.Normal = contactPoint.GetNormal();
        data.TagMask = tagMask;
        data.CompositionValue = compositionValue;
        data.ThisObject = contactPoint.GetThisObject();
        data.OtherObject = contactPoint.GetOtherObject();
        this->sendInteraction(data, target);
    }
};

}  // namespace Knock::Triggers
