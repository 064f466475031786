#pragma once
// The record every contact becomes on its way through the collision-effects library, and the velocity
// records the triggers fill it from.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Types.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/environment/collision_effects/tags/KnockTag.h"

namespace Knock::Data {

enum class PhysicsType : std::int32_t { Physics3D = 0, Physics2D = 1, Unknown = 2 };

// The fields of a contact record behind get/set pairs; InteractionData is the one the library uses.
class IInteractionData {
public:
    virtual ~IInteractionData() = default;
    [[nodiscard]] virtual std::int32_t GetInteractionType() const = 0;
    virtual void SetInteractionType(std::int32_t value) = 0;
    [[nodiscard]] virtual engine::Vector3 GetVelocity() const = 0;
    virtual void SetVelocity(const engine::Vector3& value) = 0;
    [[nodiscard]] virtual engine::Vector3 GetPoint() const = 0;
    virtual void SetPoint(const engine::Vector3& value) = 0;
    [[nodiscard]] virtual engine::Vector3 GetNormal() const = 0;
    virtual void SetNormal(const engine::Vector3& value) = 0;
    [[nodiscard]] virtual std::optional<TagLibrary::KnockTagMask> GetTagMask() const = 0;
    virtual void SetTagMask(const std::optional<TagLibrary::KnockTagMask>& value) = 0;
    [[nodiscard]] virtual float GetCompositionValue() const = 0;
    virtual void SetCompositionValue(float value) = 0;
    [[nodiscard]] virtual std::optional<std::int32_t> GetPriorityOverride() const = 0;
    virtual void SetPriorityOverride(std::optional<std::int32_t> value) = 0;
    [[nodiscard]] virtual engine::Ref<engine::GameObject> GetThisObject() const = 0;
    virtual void SetThisObject(engine::Ref<engine::GameObject> value) = 0;
    [[nodiscard]] virtual engine::Ref<engine::GameObject> GetOtherObject() const = 0;
    virtual void SetOtherObject(engine::Ref<engine::GameObject> value) = 0;
    // A copy of its own.
    [[nodiscard]] virtual std::unique_ptr<IInteractionData> Clone() const = 0;
};

// A contact as the library sees it. Copied by value; the object references read as null once their objects
// are destroyed.
struct InteractionData final : IInteractionData {
    static constexpr std::int32_t InteractionTypeCollision = 0;
    static constexpr std::int32_t InteractionTypeSlide = 1;
    static constexpr std::int32_t InteractionTypeRoll = 2;
    static constexpr std::int32_t InteractionTypeSimple = 3;

    std::int32_t InteractionType = InteractionTypeCollision;
    engine::Vector3 Velocity{0, 0, 0};
    engine::Vector3 Point{0, 0, 0};
    engine::Vector3 Normal{0, 0, 0};
    // The touched surface's tags; absent: the material's fallback mask.
    std::optional<TagLibrary::KnockTagMask> TagMask;
    float CompositionValue = 1;
    // Priority for pooled objects; absent: the object's own.
    std::optional<std::int32_t> PriorityOverride;
    engine::Ref<engine::GameObject> ThisObject;
    engine::Ref<engine::GameObject> OtherObject;

    // "{This} >> {Other} : {type} : Point - ... : Velocity - ... : Normal - ... : Tag Mask - {mask} :
    // Composition Value - {v} : Priority - {p}"; an absent mask or priority is empty text.
    [[nodiscard]] std::string ToString() const;

    [[nodiscard]] std::int32_t GetInteractionType() const override { return InteractionType; }
    void SetInteractionType(std::int32_t value) override { InteractionType = value; }
    [[nodiscard]] engine::Vector3 GetVelocity() const override { return Velocity; }
    void SetVelocity(const engine::Vector3& value) override { Velocity = value; }
    [[nodiscard]] engine::Vector3 GetPoint() const override { return Point; }
    void SetPoint(const engine::Vector3& value) override { Point = value; }
    [[nodiscard]] engine::Vector3 GetNormal() const override { return Normal; }
    void SetNormal(const engine::Vector3& value) override { Normal = value; }
    [[nodiscard]] std::optional<TagLibrary::KnockTagMask> GetTagMask() const override { return TagMask; }
    void SetTagMask(const std::optional<TagLibrary::KnockTagMask>& value) override { TagMask = value; }
    [[nodiscard]] float GetCompositionValue() const override { return CompositionValue; }
    void SetCompositionValue(float value) override { CompositionValue = value; }
    [[nodiscard]] std::optional<std::int32_t> GetPriorityOverride() const override {
        return PriorityOverride;
    }
    void SetPriorityOverride(std::optional<std::int32_t> value) override { PriorityOverride = value; }
    [[nodiscard]] engine::Ref<engine::GameObject> GetThisObject() const override { return ThisObject; }
    void SetThisObject(engine::Ref<engine::GameObject> value) override { ThisObject = value; }
    [[nodiscard]] engine::Ref<engine::GameObject> GetOtherObject() const override { return OtherObject; }
    void SetOtherObject(engine::Ref<engine::GameObject> value) override { OtherObject = value; }
    // A copy of its own behind the interface.
    [[nodiscard]] std::unique_ptr<IInteractionData> Clone() const override {
        return std::make_unique<InteractionData>(*this);
    }
};

namespace InteractionDataUtilities {
// A new InteractionData with every field of `data`, in field order.
[[nodiscard]] InteractionData ToInteractionData(const IInteractionData& data);
}  // namespace InteractionDataUtilities

// The velocity of a body at a contact point.
struct VelocityData {
    engine::Vector3 LinearVelocity{0, 0, 0};
    engine::Vector3 TangentialVelocity{0, 0, 0};

    [[nodiscard]] engine::Vector3 TotalPointVelocity() const { return LinearVelocity + TangentialVelocity; }
    // "[Linear Velocity=(..)] [TangentialVelocity=(..)] [Total=(..)]"
    [[nodiscard]] std::string ToString() const;
};

}  // namespace Knock::Data

namespace Knock::PhysicsUtilities {
// cross(angularVelocity, point - centerOfMass)
[[nodiscard]] engine::Vector3 CalculateTangentialVelocity(const engine::Vector3& point,
                                                          const engine::Vector3& angularVelocity,
                                                          const engine::Vector3& centerOfMass);
}  // namespace Knock::PhysicsUtilities
