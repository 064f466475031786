#pragma once
// The common base of the collision-effect triggers: scene components that turn the engine's physics reports
// into InteractionData records for the KnockManager.
//
// A derived trigger, in its physics callback:
//   1. runs passEventGate() and stops when it is false (the event is counted once it passes, however many
//      contacts or records follow, even when a later test drops it);
//   2. wraps the report (TCollision) and calls processCollision(), which picks contacts by ContactMode and,
//      per contact, finds the two collision-effect objects, their velocities and the touched surface's tag
//      mask (or, with UseMaterialComposition, one call per material of the touched object);
//   3. receives each of those in buildInteractionData(), fills one record and sends it: OnTriggered first,
//      the manager second (sendInteraction / sendContinuousInteraction).
// Everything runs inside the physics callback; nothing is kept between events and nothing is allocated
// per contact (the contacts are values, the composition buffer is the manager's).

#include <cstdint>
#include <optional>
#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/json/Enums.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/environment/collision_effects/data/InteractionData.h"
#include "game/environment/collision_effects/data/KnockContactPoint.h"
#include "game/environment/collision_effects/manager/KnockManagerInstance.h"
#include "game/environment/collision_effects/objects/IKnockObject.h"
#include "game/environment/collision_effects/objects/KnockObject.h"
#include "game/environment/collision_effects/tags/KnockTag.h"

namespace Knock::Triggers {

// Which contacts of a report are used: the first, one made of their average, or each in order.
enum class KnockTriggerContactMode : std::int32_t { Single = 0, SingleAverage = 1, Multiple = 2 };
HUSH_ENUM_NAMES(KnockTriggerContactMode, Single, SingleAverage, Multiple)

template <class TCollision, class TContact>
class KnockTriggerBase : public engine::Behaviour {
public:
    // Raised with every record the trigger sends and the trigger's own collision-effect object, before the
    // manager sees the record.
    engine::Event<const Data::InteractionData&, Objects::IKnockObject&> OnTriggered;

    // Whether the trigger reacts at all. Not the component's enabled flag (Behaviour::enabled): physics
    // messages reach disabled behaviours too, and this is the trigger's own switch.
    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetTriggerEnabled(bool enabled) { _enabled = enabled; }
    // The collision-effect object that stands for this trigger's body; null clears it.
    [[nodiscard]] Objects::KnockObjectBase* MainTarget() const { return _target.Get(); }
    void SetMainTarget(Objects::KnockObjectBase* target) {
        _target = target;
        hasMainTarget = target != nullptr;
    }
    [[nodiscard]] bool UseMaterialComposition() const { return _useMaterialComposition; }
    void SetUseMaterialComposition(bool use) { _useMaterialComposition = use; }
    [[nodiscard]] KnockTriggerContactMode ContactMode() const { return _contactMode; }
    void SetContactMode(KnockTriggerContactMode mode) { _contactMode = mode; }
    // A high-priority trigger ignores the per-step event limit (and still counts its events).
    [[nodiscard]] bool HighPriority() const { return _highPriority; }
    void SetHighPriority(bool highPriority) { _highPriority = highPriority; }

    // "_enabled", "_target" (a KnockObjectBase), "_useMaterialComposition", "_contactMode", "_highPriority".
    static void Describe(engine::Fields<KnockTriggerBase>& f) {
        f.Field("_enabled", &KnockTriggerBase::_enabled)
            .Ref("_target", &KnockTriggerBase::_target)
            .Field("_useMaterialComposition", &KnockTriggerBase::_useMaterialComposition)
            .Field("_contactMode", &KnockTriggerBase::_contactMode)
            .Field("_highPriority", &KnockTriggerBase::_highPriority);
    }

protected:
    KnockTriggerBase() = default;
    // A copy has the settings and no subscribers.
    KnockTriggerBase(const KnockTriggerBase& other)
        : engine::Behaviour(other),
          _enabled(other._enabled),
          _target(other._target),
          _useMaterialComposition(other._useMaterialComposition),
          _contactMode(other._contactMode),
          _highPriority(other._highPriority) {}

    void OnCloned(const engine::CloneMap& map) override {
        engine::Behaviour::OnCloned(map);
        map.Remap(_target);
    }

    // First activation: the main target counts only when one is assigned.
    void Awake() override { hasMainTarget = static_cast<bool>(_target); }

    // The event gate: false when the trigger is off or (unless high priority) the step's limit is reached;
    // otherwise the event is counted and true.
    bool passEventGate() {
        if (!_enabled) return false;
        if (!_highPriority && KnockManagerInstance::HasReachedPhysicsInteractionsLimit()) return false;
        KnockManagerInstance::IncrementPhysicsInteractionsLimit();
        return true;
    }

    // The contacts of `collision` chosen by ContactMode, each through processCollisionContact. A report
    // without contacts, or a mode that is no member, gives nothing.
    void processCollision(const TCollision& collision) {
        const int count = collision.ContactCount();
        if (count <= 0) return;
        switch (_contactMode) {
            case KnockTriggerContactMode::Single:
                processCollisionContact(collision, collision.GetContact(0));
                break;
            case KnockTriggerContactMode::SingleAverage: {
                TContact averaged = collision.GetContact(0);
                engine::Vector3 pointSum = averaged.GetPoint();
                engine::Vector3 normalSum = averaged.GetNormal();
                for (int i = 1; i < count; ++i) {
                    const TContact contact = collision.GetContact(i);
                    pointSum += contact.GetPoint();
                    normalSum += contact.GetNormal();
                }
                averaged.SetPoint(pointSum / static_cast<float>(count));
                const float length = engine::Vector::Magnitude(normalSum);
                averaged.SetNormal(length > 1e-5f ? normalSum / length : engine::Vector3(0, 0, 0));
                processCollisionContact(collision, averaged);
                break;
            }
            case KnockTriggerContactMode::Multiple:
                for (int i = 0; i < count; ++i) processCollisionContact(collision, collision.GetContact(i));
                break;
        }
    }

    // The main target when one is set, else the first collision-effect object on `sceneObject` or above it.
    [[nodiscard]] Objects::IKnockObject* getKnockObject(const engine::GameObject* sceneObject) const {
        if (hasMainTarget) {
            if (Objects::KnockObjectBase* target = _target.Get()) return target;
        }
        return sceneObject ? sceneObject->GetComponentInParent<Objects::IKnockObject>() : nullptr;
    }

    // One contact: the trigger's object (an error line when there is none), the touched side's object (may be
    // missing), velocities, and the tag mask or the touched object's material composition.
    void processCollisionContact(const TCollision& collision, const TContact& contactPoint) {
        Objects::IKnockObject* target = getKnockObject(contactPoint.GetThisObject().Get());
        if (!target) {
            engine::Log::Error("Unable to find Knock Object on GameObject " + gameObject().name(), this);
            return;
        }
        const engine::Ref<engine::GameObject> otherObject = contactPoint.GetOtherObject();
        Objects::IKnockObject* other =
            otherObject ? otherObject->template GetComponentInParent<Objects::IKnockObject>() : nullptr;
        const engine::Vector3 point = contactPoint.GetPoint();

        if (other && _useMaterialComposition) {
            const auto buffer = KnockManagerInstance::MaterialCompositionBuffer();
            const int count = other->GetMaterialCompositionNonAlloc(point, buffer);
            const Data::VelocityData myVelocity = target->GetVelocityDataAtPoint(point);
            const Data::VelocityData otherVelocity = other->GetVelocityDataAtPoint(point);
            for (int i = 0; i < count && i < static_cast<int>(buffer.size()); ++i) {
                // Copied out: a handler of the record may fill the shared buffer again.
                const Data::KnockMaterialComposition entry = buffer[i];
                // An entry without a material (a terrain layer left empty) has no tags to give.
                if (!(entry.CompositionValue > 0) || !entry.Material) continue;
                buildInteractionData(*target, collision, contactPoint, myVelocity, otherVelocity,
                                     entry.Material->MaterialTagsMask(), entry.CompositionValue);
            }
            return;
        }

        const Data::VelocityData otherVelocity =
            other ? other->GetVelocityDataAtPoint(point) : Data::VelocityData{};
        const Data::VelocityData myVelocity = target->GetVelocityDataAtPoint(point);
        const std::optional<TagLibrary::KnockTagMask> tagMask =
            getOtherObjectTagMask(other, point, contactPoint.GetOtherPhysicsMaterialID(), other != nullptr);
        buildInteractionData(*target, collision, contactPoint, myVelocity, otherVelocity, tagMask, 1.0f);
    }

    // The touched surface's tags: its object's primary material at the point, else the mapped material of
    // its physics material, else none (the manager then uses the trigger's material's fallback).
    [[nodiscard]] std::optional<TagLibrary::KnockTagMask> getOtherObjectTagMask(
        Objects::IKnockObject* other, const engine::Vector3& point, std::int32_t otherPhysicsMaterialID,
        bool hasOtherObject) const {
        if (hasOtherObject && other) {
            if (const Materials::IKnockMaterial* material = other->GetPrimaryMaterial(point))
                return material->MaterialTagsMask();
        }
        if (KnockManagerInstance::UseMaterialMapping()) {
            const Materials::IKnockMaterial* material = nullptr;
            if (KnockManagerInstance::TryGetKnockMaterialFromMapping(otherPhysicsMaterialID, material) &&
                material)
                return material->MaterialTagsMask();
        }
        return std::nullopt;
    }

    void invokeTriggeredEvent(const Data::InteractionData& data, Objects::IKnockObject& knockObject) {
        OnTriggered.Invoke(data, knockObject);
    }

    // The sending order of every builder: OnTriggered, then the manager, with the same record.
    void sendInteraction(const Data::InteractionData& data, Objects::IKnockObject& target) {
        invokeTriggeredEvent(data, target);
        KnockManagerInstance::ProcessInteraction(data, &target);
    }
    void sendContinuousInteraction(const Data::InteractionData& data, Objects::IKnockObject& target) {
        invokeTriggeredEvent(data, target);
        KnockManagerInstance::ProcessContinuousInteraction(data, &target);
    }

    // The resting-contact filter of the collision and slide-and-roll builders: a touched collider without a
    // physics material, and this side moving at 0.1 or less.
    [[nodiscard]] static bool isRestingContact(const TContact& contactPoint,
                                               const Data::VelocityData& myVelocity) {
        return contactPoint.GetOtherPhysicsMaterialID() == 0 &&
               engine::Vector::Magnitude(myVelocity.LinearVelocity) <= 0.1f;
    }

    // Fills and sends the record(s) of one contact; the base sends nothing.
    virtual void buildInteractionData(Objects::IKnockObject& /*target*/, const TCollision& /*collision*/,
                                      const TContact& /*contactPoint*/,
                                      const Data::VelocityData& /*myVelocityData*/,
                                      const Data::VelocityData& /*otherVelocityData*/,
                                      const std::optional<TagLibrary::KnockTagMask>& /*tagMask*/,
                                      float /*compositionValue*/) {}

    bool _enabled = true;
    engine::Ref<Objects::KnockObjectBase> _target;
    bool _useMaterialComposition = false;
    KnockTriggerContactMode _contactMode = KnockTriggerContactMode::Single;
    bool _highPriority = false;
    // A main target is assigned (set at first activation and by SetMainTarget); not editor data.
    bool hasMainTarget = false;
};

}  // namespace Knock::Triggers
