#pragma once
// The scene components that stand for physical things: one material, or one material on a rigid body whose
// velocity gives the contact velocity, or a child collider that borrows its parent body's.

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/environment/collision_effects/data/KnockRigidbodyWrapper.h"
#include "game/environment/collision_effects/materials/KnockMaterial.h"
#include "game/environment/collision_effects/objects/IKnockObject.h"

namespace engine {
template <class T>
class Fields;
}

namespace Knock::Objects {

class KnockObjectBase : public engine::Behaviour, public IKnockObject {
public:
    [[nodiscard]] std::int32_t Priority() const override { return _priority; }
    void SetPriority(std::int32_t priority) { _priority = priority; }
    [[nodiscard]] engine::GameObject& gameObject() const override { return Component::gameObject(); }

    // Zero velocity data.
    [[nodiscard]] Data::VelocityData GetVelocityDataAtPoint(const engine::Vector3& point) override;
    // The point in the object's local space.
    [[nodiscard]] engine::Vector3 GetContactPointRelativePosition(const engine::Vector3& point) override;

    // "_priority".
    static void Describe(engine::Fields<KnockObjectBase>& f);

protected:
    KnockObjectBase() = default;

    std::int32_t _priority = 0;
};

class KnockObjectSingleMaterial : public KnockObjectBase {
public:
    HUSH_CLONABLE(KnockObjectSingleMaterial)
    KnockObjectSingleMaterial() = default;

    [[nodiscard]] const std::shared_ptr<const Materials::KnockMaterialBase>& Material() const {
        return _material;
    }
    // Recomputes the cached one-entry composition.
    void SetMaterial(std::shared_ptr<const Materials::KnockMaterialBase> material);
    [[nodiscard]] bool HasMaterial() const { return _hasMaterial; }

    // (material, 1) into the first min(length, 1) slots; without a material an error line and 0.
    int GetMaterialCompositionNonAlloc(const engine::Vector3& point,
                                       std::span<Data::KnockMaterialComposition> results) override;
    [[nodiscard]] const Materials::IKnockMaterial* GetPrimaryMaterial(const engine::Vector3& point) override;
    // Without a material an error line and null.
    [[nodiscard]] const Materials::IKnockMaterial* GetPrimaryMaterial() override;

    // The base's fields and "_material" (asset path).
    static void Describe(engine::Fields<KnockObjectSingleMaterial>& f);

protected:
    void Awake() override;

private:
    void Refresh();

    std::shared_ptr<const Materials::KnockMaterialBase> _material;
    Data::KnockMaterialComposition _composition;
    bool _hasMaterial = false;
};

// Velocity from its own body, cached each physics step.
class KnockObjectRigidbody final : public KnockObjectSingleMaterial {
public:
    HUSH_CLONABLE(KnockObjectRigidbody)
    KnockObjectRigidbody() = default;
    // A copy finds its own body when it wakes.
    KnockObjectRigidbody(const KnockObjectRigidbody& other) : KnockObjectSingleMaterial(other) {}

    [[nodiscard]] Data::KnockRigidbodyWrapper* Rigidbody() const { return _rigidbody.get(); }

    // From the cached values.
    [[nodiscard]] Data::VelocityData GetVelocityDataAtPoint(const engine::Vector3& point) override;
    // inverse(rotation) * (point - cached centre of mass).
    [[nodiscard]] engine::Vector3 GetContactPointRelativePosition(const engine::Vector3& point) override;

    static void Describe(engine::Fields<KnockObjectRigidbody>& f);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    std::unique_ptr<Data::KnockRigidbodyWrapper> _rigidbody;
};

// Velocity read from the body at each query; nothing runs per step.
class KnockObjectRigidbodyCheap final : public KnockObjectSingleMaterial {
public:
    HUSH_CLONABLE(KnockObjectRigidbodyCheap)
    KnockObjectRigidbodyCheap() = default;
    // A copy finds its own body when it wakes.
    KnockObjectRigidbodyCheap(const KnockObjectRigidbodyCheap& other) : KnockObjectSingleMaterial(other) {}

    [[nodiscard]] Data::KnockRigidbodyWrapper* Rigidbody() const { return _rigidbody.get(); }

    [[nodiscard]] Data::VelocityData GetVelocityDataAtPoint(const engine::Vector3& point) override;
    [[nodiscard]] engine::Vector3 GetContactPointRelativePosition(const engine::Vector3& point) override;

    static void Describe(engine::Fields<KnockObjectRigidbodyCheap>& f);

protected:
    void Awake() override;

private:
    std::unique_ptr<Data::KnockRigidbodyWrapper> _rigidbody;
};

// A collider below a KnockObjectRigidbody: velocities from that parent.
class KnockObjectRigidbodyChild final : public KnockObjectSingleMaterial {
public:
    HUSH_CLONABLE(KnockObjectRigidbodyChild)
    KnockObjectRigidbodyChild() = default;
    // A copy finds its own body when it wakes.
    KnockObjectRigidbodyChild(const KnockObjectRigidbodyChild& other) : KnockObjectSingleMaterial(other) {}

    [[nodiscard]] KnockObjectRigidbody* Parent() const { return _parent.Get(); }
    [[nodiscard]] bool HasParent() const { return _hasParent; }
    // Finds the nearest KnockObjectRigidbody on the parents again.
    void RefreshParent();

    // The parent's; without one an error line and zero.
    [[nodiscard]] Data::VelocityData GetVelocityDataAtPoint(const engine::Vector3& point) override;
    // The parent's; without one an error line and the point itself.
    [[nodiscard]] engine::Vector3 GetContactPointRelativePosition(const engine::Vector3& point) override;

    static void Describe(engine::Fields<KnockObjectRigidbodyChild>& f);

protected:
    void Awake() override;

private:
    engine::Ref<KnockObjectRigidbody> _parent;
    bool _hasParent = false;
};

}  // namespace Knock::Objects
