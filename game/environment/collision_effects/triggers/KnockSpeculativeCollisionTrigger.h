#pragma once
// Collision triggers for bodies whose physics reports one contact again and again (speculative contacts):
// each contact is remembered by its place relative to the trigger's collision-effect object, a record is sent
// only for a contact not seen lately, a reported contact stays remembered, and an unreported one is forgotten
// `ContactPointLifetime` physics steps later (lowered once per step, removed at the step after it reaches 0).

#include <cstdint>
#include <vector>

#include "engine/physics/Collision.h"
#include "game/environment/collision_effects/triggers/KnockCollisionTriggerBase.h"

namespace Knock::Triggers {

// A remembered contact: its place in the frame of the trigger's collision-effect object and the physics
// steps it has left.
struct SpeculativeCollisionContact {
    std::int32_t Lifetime = 0;
    engine::Vector3 RelativeContactPoint{0, 0, 0};

    [[nodiscard]] bool IsAlive() const { return Lifetime > 0; }
    // By place only, exactly.
    friend bool operator==(const SpeculativeCollisionContact& a, const SpeculativeCollisionContact& b) {
        return a.RelativeContactPoint.x == b.RelativeContactPoint.x &&
               a.RelativeContactPoint.y == b.RelativeContactPoint.y &&
               a.RelativeContactPoint.z == b.RelativeContactPoint.z;
    }
};

template <class TCollision, class TContact>
class KnockSpeculativeCollisionTriggerBase : public KnockCollisionTriggerBase<TCollision, TContact> {
    using Base = KnockCollisionTriggerBase<TCollision, TContact>;

public:
    // Most new contacts sent per physics callback.
    [[nodiscard]] std::int32_t MaxCollisionsPerFrame() const { return _maxCollisionsPerFrame; }
    void SetMaxCollisionsPerFrame(std::int32_t max) { _maxCollisionsPerFrame = max; }
    // Two contacts are one when the squared distance of their places is below this (compared as it is).
    [[nodiscard]] float ContactPointComparisonThreshold() const { return _contactPointComparisonThreshold; }
    void SetContactPointComparisonThreshold(float threshold) { _contactPointComparisonThreshold = threshold; }
    [[nodiscard]] std::int32_t ContactPointLifetime() const { return _contactPointLifetime; }
    void SetContactPointLifetime(std::int32_t steps) { _contactPointLifetime = steps; }
    [[nodiscard]] const std::vector<SpeculativeCollisionContact>& ContinousCollisionContacts() const {
        return continousCollisionContacts;
    }

    // The base's fields, "_maxCollisionsPerFrame", "_contactPointComparisonThreshold",
    // "_contactPointLifetime".
    static void Describe(engine::Fields<KnockSpeculativeCollisionTriggerBase>& f) {
        f.template Base<Base>()
            .Field("_maxCollisionsPerFrame", &KnockSpeculativeCollisionTriggerBase::_maxCollisionsPerFrame)
            .Field("_contactPointComparisonThreshold",
                   &KnockSpeculativeCollisionTriggerBase::_contactPointComparisonThreshold)
            .Field("_contactPointLifetime", &KnockSpeculativeCollisionTriggerBase::_contactPointLifetime);
    }

    // The ageing pass, once per physics step before the step's contacts are reported; it does not look at
    // Enabled.
    void FixedUpdate() override {
        for (std::size_t i = 0; i < continousCollisionContacts.size();) {
            SpeculativeCollisionContact& contact = continousCollisionContacts[i];
            if (contact.Lifetime > 0) {
                --contact.Lifetime;
                ++i;
            } else {
                continousCollisionContacts.erase(continousCollisionContacts.begin() +
                                                 static_cast<std::ptrdiff_t>(i));
            }
        }
    }

protected:
    KnockSpeculativeCollisionTriggerBase() { continousCollisionContacts.reserve(kInitialCapacity); }
    // A copy remembers nothing.
    KnockSpeculativeCollisionTriggerBase(const KnockSpeculativeCollisionTriggerBase& other)
        : Base(other),
          _maxCollisionsPerFrame(other._maxCollisionsPerFrame),
          _contactPointComparisonThreshold(other._contactPointComparisonThreshold),
          _contactPointLifetime(other._contactPointLifetime) {
        continousCollisionContacts.reserve(kInitialCapacity);
    }

    // The gate, then the report's new contacts (the contact mode is not used).
    void handleCollision(const TCollision& collision) {
        if (!this->passEventGate()) return;
        processSpeculativeCollision(collision);
    }

    // Each contact in report order: a remembered one is kept alive, a new one is remembered and, while fewer
    // than MaxCollisionsPerFrame have been sent by this call, sent. A contact without a collision-effect
    // object is skipped silently and not remembered.
    void processSpeculativeCollision(const TCollision& collision) {
        std::int32_t sent = 0;
        const int count = collision.ContactCount();
        for (int index = 0; index < count; ++index) {
            const TContact contact = collision.GetContact(index);
            Objects::IKnockObject* target = this->getKnockObject(contact.GetThisObject().Get());
            if (!target) continue;
            const engine::Vector3 relative = target->GetContactPointRelativePosition(contact.GetPoint());
            if (SpeculativeCollisionContact* known = find(relative)) {
                known->Lifetime = _contactPointLifetime;
                continue;
            }
            continousCollisionContacts.push_back(
                SpeculativeCollisionContact{_contactPointLifetime, relative});
            if (sent < _maxCollisionsPerFrame) {
                this->processCollisionContact(collision, contact);
                ++sent;
            }
        }
    }

    std::int32_t _maxCollisionsPerFrame = 2;
    float _contactPointComparisonThreshold = 0.001f;
    std::int32_t _contactPointLifetime = 2;
    std::vector<SpeculativeCollisionContact> continousCollisionContacts;

private:
    // Enough for a body's usual contacts; more grow the list once.
    static constexpr std::size_t kInitialCapacity = 16;

    // The first remembered contact (list order) strictly nearer than the threshold, by squared distance.
    SpeculativeCollisionContact* find(const engine::Vector3& relative) {
        for (SpeculativeCollisionContact& contact : continousCollisionContacts) {
            const float dx = contact.RelativeContactPoint.x - relative.x;
            const float dy = contact.RelativeContactPoint.y - relative.y;
            const float dz = contact.RelativeContactPoint.z - relative.z;
            if (dx * dx + dy * dy + dz * dz < _contactPointComparisonThreshold) return &contact;
        }
        return nullptr;
    }
};

class KnockSpeculativeCollisionTrigger2D final
    : public KnockSpeculativeCollisionTriggerBase<Data::KnockCollisionWrapper, Data::KnockContactPoint> {
public:
    HUSH_CLONABLE(KnockSpeculativeCollisionTrigger2D)
    KnockSpeculativeCollisionTrigger2D() = default;
    static void Describe(engine::Fields<KnockSpeculativeCollisionTrigger2D>& f) {
        f.Base<KnockSpeculativeCollisionTriggerBase<Data::KnockCollisionWrapper, Data::KnockContactPoint>>();
    }
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
};

class KnockSpeculativeCollisionTrigger3D final
    : public KnockSpeculativeCollisionTriggerBase<Data::KnockCollisionWrapper, Data::KnockContactPoint> {
public:
    HUSH_CLONABLE(KnockSpeculativeCollisionTrigger3D)
    KnockSpeculativeCollisionTrigger3D() = default;
    static void Describe(engine::Fields<KnockSpeculativeCollisionTrigger3D>& f) {
        f.Base<KnockSpeculativeCollisionTriggerBase<Data::KnockCollisionWrapper, Data::KnockContactPoint>>();
    }
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
};

}  // namespace Knock::Triggers
