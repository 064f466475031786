#pragma once
// Triggers for lasting contacts: on every physics step of a contact they report a Slide and, while the two
// bodies move nearly together at the contact, a Roll. The manager keeps the matching looping effects alive
// while these reports keep coming (KnockManager), so the triggers themselves keep nothing between steps.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/content/Fields.h"
#include "engine/json/Enums.h"
#include "game/environment/SurfaceManager.h"
#include "game/environment/collision_effects/triggers/KnockTriggerBase.h"

namespace engine {
struct Collision;
struct Collision2D;
}  // namespace engine

namespace Knock::Triggers {

enum class SlideMode : std::int32_t { Normal = 0, None = 1 };
HUSH_ENUM_NAMES(SlideMode, Normal, None)
enum class RollMode : std::int32_t { Normal = 0, None = 1 };
HUSH_ENUM_NAMES(RollMode, Normal, None)

template <class TCollision, class TContact>
class KnockSlideAndRollTriggerBase : public KnockTriggerBase<TCollision, TContact> {
    using Base = KnockTriggerBase<TCollision, TContact>;

public:
    // Named like the settings; the types are spelled Triggers::SlideMode inside the class for that reason.
    [[nodiscard]] Triggers::SlideMode SlideMode() const { return _slideMode; }
    void SetSlideMode(Triggers::SlideMode mode) { _slideMode = mode; }
    [[nodiscard]] Triggers::RollMode RollMode() const { return _rollMode; }
    void SetRollMode(Triggers::RollMode mode) { _rollMode = mode; }

    // The base's settings, "_slideMode", "_rollMode".
    static void Describe(engine::Fields<KnockSlideAndRollTriggerBase>& f) {
        f.template Base<Base>()
            .Field("_slideMode", &KnockSlideAndRollTriggerBase::_slideMode)
            .Field("_rollMode", &KnockSlideAndRollTriggerBase::_rollMode);
    }

    // The share of the roll left at relative speed `speed`: full when the bodies move together, none from 10.
    [[nodiscard]] static float RollFactor(float speed) { return 1.0f - std::min(speed * 0.1f, 1.0f); }

protected:
    KnockSlideAndRollTriggerBase() = default;
    KnockSlideAndRollTriggerBase(const KnockSlideAndRollTriggerBase&) = default;

    // Slide with the relative contact velocity, then Roll with this side's turning velocity weighed by how
    // little the two slide against each other.
    void buildInteractionData(Objects::IKnockObject& target, const TCollision& /*collision*/,
                              const TContact& contactPoint, const Data::VelocityData& myVelocityData,
                              const Data::VelocityData& otherVelocityData,
                              const std::optional<TagLibrary::KnockTagMask>& tagMask,
                              float compositionValue) override {
        if (Base::isRestingContact(contactPoint, myVelocityData)) return;
        const engine::Vector3 relative =
            myVelocityData.TotalPointVelocity() - otherVelocityData.TotalPointVelocity();

        Data::InteractionData record;
        record.Point = contactPoint.GetPoint();
        record.Normal = contactPoint.GetNormal();
        record.TagMask = tagMask;
        record.CompositionValue = compositionValue;
        record.ThisObject = contactPoint.GetThisObject();
        record.OtherObject = contactPoint.GetOtherObject();

        if (_slideMode != Triggers::SlideMode::None) {
            record.InteractionType = Data::InteractionData::InteractionTypeSlide;
            record.Velocity = relative;
            this->sendContinuousInteraction(record, target);
        }
        if (_rollMode != Triggers::RollMode::None) {
            const float factor = RollFactor(engine::Vector::Magnitude(relative));
            if (factor > 0) {
                record.InteractionType = Data::InteractionData::InteractionTypeRoll;
                record.Velocity = myVelocityData.TangentialVelocity * factor;
                this->sendContinuousInteraction(record, target);
            }
        }
    }

    Triggers::SlideMode _slideMode = Triggers::SlideMode::Normal;
    Triggers::RollMode _rollMode = Triggers::RollMode::Normal;
};

class KnockSlideAndRollTrigger2D final
    : public KnockSlideAndRollTriggerBase<Data::KnockCollisionWrapper, Data::KnockContactPoint> {
public:
    HUSH_CLONABLE(KnockSlideAndRollTrigger2D)
    KnockSlideAndRollTrigger2D() = default;

    void OnCollisionStay2D(const engine::Collision2D& collision) override;

    static void Describe(engine::Fields<KnockSlideAndRollTrigger2D>& f) {
        f.Base<KnockSlideAndRollTriggerBase<Data::KnockCollisionWrapper, Data::KnockContactPoint>>();
    }
};

// Contacts with an object tagged "CustomSurface" take their tags from the surface lookup instead.
class KnockSlideAndRollTrigger3D final
    : public KnockSlideAndRollTriggerBase<Data::KnockCollisionWrapper, Data::KnockContactPoint> {
public:
    HUSH_CLONABLE(KnockSlideAndRollTrigger3D)
    KnockSlideAndRollTrigger3D() = default;

    static constexpr const char* CustomSurfaceTag = "CustomSurface";

    void OnCollisionStay(const engine::Collision& collision) override;

    // One Slide (and a Roll while the body moves slower than 10) at the report's first contact, tagged by
    // the surface lookup, composition 1; the contact mode and the resting filter do not apply. Nothing
    // without a surface lookup or a collision-effect object.
    void GetCustomSurface(const engine::Collision& collision);

    [[nodiscard]] const std::shared_ptr<const MainGame::Environment::SurfaceManager>& SurfaceManager() const {
        return _surfaceManager;
    }
    void SetSurfaceManager(std::shared_ptr<const MainGame::Environment::SurfaceManager> manager) {
        _surfaceManager = std::move(manager);
    }

    // The slide-and-roll settings and "_surfaceManager" (a SurfaceManager asset's path).
    static void Describe(engine::Fields<KnockSlideAndRollTrigger3D>& f) {
        f.Base<KnockSlideAndRollTriggerBase<Data::KnockCollisionWrapper, Data::KnockContactPoint>>().Asset(
            "_surfaceManager", &KnockSlideAndRollTrigger3D::_surfaceManager);
    }

private:
    std::shared_ptr<const MainGame::Environment::SurfaceManager> _surfaceManager;
};

}  // namespace Knock::Triggers
