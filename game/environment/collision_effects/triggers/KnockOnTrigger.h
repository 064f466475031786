#pragma once
// Triggers for overlaps with trigger volumes: a Collision record when an overlap begins (enter triggers),
// a Slide on every step while it lasts (stay triggers). An overlap has no contact point, so each one is made
// up at the trigger's own position with a zero normal; its other side is the overlapping collider, with that
// collider's physics material. The 3D triggers only take overlaps with another trigger volume (their
// object entering or staying in one); the 3D enter trigger makes the game's noise.

#include <cstdint>

#include "engine/content/Fields.h"
#include "engine/scene/Ref.h"
#include "game/core/events/IEvent.h"
#include "game/environment/collision_effects/triggers/KnockCollisionTriggerBase.h"
#include "game/environment/collision_effects/triggers/KnockSlideAndRollTrigger.h"

namespace engine {
class Collider;
class Collider2D;
}  // namespace engine

namespace Knock::Triggers {

using KnockSingleContactCollisionTriggerBase =
    KnockCollisionTriggerBase<Data::KnockCollisionSingleContactWrapper, Data::KnockContactPoint>;
using KnockSingleContactSlideAndRollTriggerBase =
    KnockSlideAndRollTriggerBase<Data::KnockCollisionSingleContactWrapper, Data::KnockContactPoint>;

namespace TriggerVolumeContacts {
// The made-up contact: `trigger`'s position and object, a zero normal, the other side's object and physics
// material id (0 for none). Physics3D, as a contact made without a physics type is.
[[nodiscard]] Data::KnockContactPoint Make(const engine::Component& trigger, engine::GameObject& other,
                                           std::int32_t otherPhysicsMaterialID);
[[nodiscard]] std::int32_t PhysicsMaterialID(const engine::Collider& collider);
[[nodiscard]] std::int32_t PhysicsMaterialID(const engine::Collider2D& collider);
}  // namespace TriggerVolumeContacts

class KnockOnTriggerEnter2D final : public KnockSingleContactCollisionTriggerBase {
public:
    HUSH_CLONABLE(KnockOnTriggerEnter2D)
    KnockOnTriggerEnter2D() = default;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Describe(engine::Fields<KnockOnTriggerEnter2D>& f) {
        f.Base<KnockSingleContactCollisionTriggerBase>();
    }
};

class KnockOnTriggerEnter3D final : public KnockSingleContactCollisionTriggerBase {
public:
    HUSH_CLONABLE(KnockOnTriggerEnter3D)
    KnockOnTriggerEnter3D() = default;

    // Only a trigger volume's collider, and the event is counted before its physics material is looked at:
    // without one the event ends there, counted and silent.
    void OnTriggerEnter(engine::Collider& other) override;

    [[nodiscard]] MainGame::Events::IEvent* HearableSound() const { return _hearableSound.Get(); }
    void SetHearableSound(MainGame::Events::IEvent* hearableSound) { _hearableSound = hearableSound; }

    // The base's fields and "_hearableSound" (a component that is a scene event action: the noise source).
    static void Describe(engine::Fields<KnockOnTriggerEnter3D>& f) {
        f.Base<KnockSingleContactCollisionTriggerBase>().Ref("_hearableSound",
                                                             &KnockOnTriggerEnter3D::_hearableSound);
    }

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<MainGame::Events::IEvent> _hearableSound;
};

// Stay triggers report slides only: they set SlideMode Normal and RollMode None on every step, whatever
// the editor gave them.
class KnockOnTriggerStay2D final : public KnockSingleContactSlideAndRollTriggerBase {
public:
    HUSH_CLONABLE(KnockOnTriggerStay2D)
    KnockOnTriggerStay2D() = default;

    void OnTriggerStay2D(engine::Collider2D& other) override;

    static void Describe(engine::Fields<KnockOnTriggerStay2D>& f) {
        f.Base<KnockSingleContactSlideAndRollTriggerBase>();
    }
};

class KnockOnTriggerStay3D final : public KnockSingleContactSlideAndRollTriggerBase {
public:
    HUSH_CLONABLE(KnockOnTriggerStay3D)
    KnockOnTriggerStay3D() = default;

    // Only a trigger volume's collider; without a physics material the step still goes on (id 0).
    void OnTriggerStay(engine::Collider& other) override;

    static void Describe(engine::Fields<KnockOnTriggerStay3D>& f) {
        f.Base<KnockSingleContactSlideAndRollTriggerBase>();
    }
};

}  // namespace Knock::Triggers
