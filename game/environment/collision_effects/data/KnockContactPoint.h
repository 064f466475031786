#pragma once
// One contact of a collision report, 3D or 2D, in the form the triggers read, and wrappers that give a
// report's contacts one by one without copying the report.

#include <cstdint>

#include "engine/math/Types.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/environment/collision_effects/data/InteractionData.h"

namespace engine {
struct Collision;
struct ContactPoint;
struct Collision2D;
struct ContactPoint2D;
}  // namespace engine

namespace Knock::Data {

class IKnockContactPoint {
public:
    virtual ~IKnockContactPoint() = default;
    [[nodiscard]] virtual engine::Vector3 GetPoint() const = 0;
    virtual void SetPoint(const engine::Vector3& value) = 0;
    [[nodiscard]] virtual engine::Vector3 GetNormal() const = 0;
    virtual void SetNormal(const engine::Vector3& value) = 0;
    [[nodiscard]] virtual engine::Ref<engine::GameObject> GetThisObject() const = 0;
    virtual void SetThisObject(engine::Ref<engine::GameObject> value) = 0;
    [[nodiscard]] virtual engine::Ref<engine::GameObject> GetOtherObject() const = 0;
    virtual void SetOtherObject(engine::Ref<engine::GameObject> value) = 0;
    [[nodiscard]] virtual Data::PhysicsType GetPhysicsType() const = 0;
    virtual void SetPhysicsType(Data::PhysicsType value) = 0;
    [[nodiscard]] virtual std::int32_t GetThisPhysicsMaterialID() const = 0;
    virtual void SetThisPhysicsMaterialID(std::int32_t value) = 0;
    [[nodiscard]] virtual std::int32_t GetOtherPhysicsMaterialID() const = 0;
    virtual void SetOtherPhysicsMaterialID(std::int32_t value) = 0;
};

struct KnockContactPoint final : IKnockContactPoint {
    engine::Vector3 Point{0, 0, 0};
    engine::Vector3 Normal{0, 0, 0};
    engine::Ref<engine::GameObject> ThisObject;
    engine::Ref<engine::GameObject> OtherObject;
    Data::PhysicsType PhysicsType = Data::PhysicsType::Unknown;
    // Instance ids of the colliders' shared physics materials; 0 for none.
    std::int32_t ThisPhysicsMaterialID = 0;
    std::int32_t OtherPhysicsMaterialID = 0;

    KnockContactPoint() = default;
    // This object: the contact's own collider's; other: the other collider's. Physics3D.
    explicit KnockContactPoint(const engine::ContactPoint& contact);
    // z = 0; this object: the 2D contact's receiving collider (its "other" collider); other: its incoming
    // collider. Physics2D.
    explicit KnockContactPoint(const engine::ContactPoint2D& contact);
    // All seven fields of `other`.
    explicit KnockContactPoint(const IKnockContactPoint& other);
    KnockContactPoint(const KnockContactPoint& other) = default;
    KnockContactPoint& operator=(const KnockContactPoint& other) = default;

    [[nodiscard]] engine::Vector3 GetPoint() const override { return Point; }
    void SetPoint(const engine::Vector3& value) override { Point = value; }
    [[nodiscard]] engine::Vector3 GetNormal() const override { return Normal; }
    void SetNormal(const engine::Vector3& value) override { Normal = value; }
    [[nodiscard]] engine::Ref<engine::GameObject> GetThisObject() const override { return ThisObject; }
    void SetThisObject(engine::Ref<engine::GameObject> value) override { ThisObject = value; }
    [[nodiscard]] engine::Ref<engine::GameObject> GetOtherObject() const override { return OtherObject; }
    void SetOtherObject(engine::Ref<engine::GameObject> value) override { OtherObject = value; }
    [[nodiscard]] Data::PhysicsType GetPhysicsType() const override { return PhysicsType; }
    void SetPhysicsType(Data::PhysicsType value) override { PhysicsType = value; }
    [[nodiscard]] std::int32_t GetThisPhysicsMaterialID() const override { return ThisPhysicsMaterialID; }
    void SetThisPhysicsMaterialID(std::int32_t value) override { ThisPhysicsMaterialID = value; }
    [[nodiscard]] std::int32_t GetOtherPhysicsMaterialID() const override { return OtherPhysicsMaterialID; }
    void SetOtherPhysicsMaterialID(std::int32_t value) override { OtherPhysicsMaterialID = value; }
};

template <class TContact>
class IKnockCollisionWrapper {
public:
    virtual ~IKnockCollisionWrapper() = default;
    [[nodiscard]] virtual int ContactCount() const = 0;
    [[nodiscard]] virtual Data::PhysicsType GetPhysicsType() const = 0;
    [[nodiscard]] virtual TContact GetContact(int index) const = 0;
};

// One engine collision report, 3D or 2D. Holds a pointer to the report: valid for the message call only.
class KnockCollisionWrapper final : public IKnockCollisionWrapper<KnockContactPoint> {
public:
    explicit KnockCollisionWrapper(const engine::Collision& collision);
    explicit KnockCollisionWrapper(const engine::Collision2D& collision);

    [[nodiscard]] int ContactCount() const override { return _contactCount; }
    [[nodiscard]] Data::PhysicsType GetPhysicsType() const override { return _physicsType; }
    // Contact `index` of the report converted; ArgumentOutOfRangeException outside 0..ContactCount-1.
    [[nodiscard]] KnockContactPoint GetContact(int index) const override;

private:
    const engine::Collision* _collision = nullptr;
    const engine::Collision2D* _collision2D = nullptr;
    int _contactCount = 0;
    Data::PhysicsType _physicsType = Data::PhysicsType::Unknown;
};

// One contact point standing for a whole report: every index gives it.
class KnockCollisionSingleContactWrapper final : public IKnockCollisionWrapper<KnockContactPoint> {
public:
    KnockCollisionSingleContactWrapper(const KnockContactPoint& contact, Data::PhysicsType physicsType)
        : _contact(contact), _physicsType(physicsType) {}

    [[nodiscard]] int ContactCount() const override { return 1; }
    [[nodiscard]] Data::PhysicsType GetPhysicsType() const override { return _physicsType; }
    [[nodiscard]] KnockContactPoint GetContact(int) const override { return _contact; }

private:
    KnockContactPoint _contact;
    Data::PhysicsType _physicsType;
};

}  // namespace Knock::Data
