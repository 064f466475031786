/*
 * Answers, for a scene object, which material it has and how it moves at a contact point. All
 * variants share the single-material part and differ in where motion comes from: none by default,
 * a body's values cached at each fixed step, the body read at query time, or a parent
 * KnockObjectRigidbody. Each Awake runs the single-material Awake first, then sets up its own
 * source. Queries made before Awake still get an answer, because every motion source is tested for
 * null first.
 */
#include "game/environment/collision_effects/objects/KnockObject.h"

#include <algorithm>

#include "engine/content/FieldReaders.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace Knock::Objects {

// An object without a body reports default velocity data whatever the point.
Data::VelocityData KnockObjectBase::GetVelocityDataAtPoint(const engine::Vector3&) {
    return {};
}

engine::Vector3 KnockObjectBase::GetContactPointRelativePosition(const engine::Vector3& point) {
    return transform().InverseTransformPoint(point);
}

void KnockObjectBase::Describe(engine::Fields<KnockObjectBase>& f) {
    f.Field("_priority", &KnockObjectBase::_priority);
}

void KnockObjectSingleMaterial::SetMaterial(std::shared_ptr<const Materials::KnockMaterialBase> material) {
    _material = std::move(material);
    // Needed after each change of `_material`, because the cached composition holds a raw pointer
    // that does not keep the material alive.
    Refresh();
}

void KnockObjectSingleMaterial::Awake() {
    Refresh();
}

void KnockObjectSingleMaterial::Refresh() {
    _hasMaterial = _material != nullptr;
    // The share is 1 because this is the object's only material. With no material the entry holds
    // null, and `_hasMaterial` keeps it from being handed out.
    _composition = Data::KnockMaterialComposition{_material.get(), 1.0f};
}

int KnockObjectSingleMaterial::GetMaterialCompositionNonAlloc(
    const engine::Vector3&, std::span<Data::KnockMaterialComposition> results) {
    // Content may set the material after construction and query before Awake: the flag follows the field.
    if (_hasMaterial != (_material != nullptr) || _composition.Material != _material.get()) Refresh();
    if (!_hasMaterial) {
        engine::Log::Error("Cannot get material composition for KnockObjectSingleMaterial " + name() +
                               " because it has no Material.",
                           this);
        // Returning 0 leaves `results` untouched, so callers must go by the count and not by the
        // contents.
        return 0;
    }
    // An empty span gives 0 and no write; a span of 8 still gives 1.
    const std::size_t count = std::min<std::size_t>(results.size(), 1);
    for (std::size_t i = 0; i < count; ++i) results[i] = _composition;
    return static_cast<int>(count);
}

const Materials::IKnockMaterial* KnockObjectSingleMaterial::GetPrimaryMaterial(const engine::Vector3&) {
    return GetPrimaryMaterial();
}

// Tests `_material` itself and not the cached flag, so it is right even before Refresh has run.
const Materials::IKnockMaterial* KnockObjectSingleMaterial::GetPrimaryMaterial() {
    if (!_material) {
        engine::Log::Error("KnockObjectSingleMaterial " + name() + " has no Material.", this);
        return nullptr;
    }
    return _material.get();
}

void KnockObjectSingleMaterial::Describe(engine::Fields<KnockObjectSingleMaterial>& f) {
    f.Base<KnockObjectBase>().Asset("_material", &KnockObjectSingleMaterial::_material);
}

// Rigidbody: the step's cached values.

void KnockObjectRigidbody::Awake() {
    KnockObjectSingleMaterial::Awake();
    _rigidbody = std::make_unique<Data::KnockRigidbodyWrapper>(gameObject());
    // Fills the cache at once; otherwise a contact arriving before the first fixed step would read
    // values not yet taken from the body.
    _rigidbody->FixedUpdate();
}

void KnockObjectRigidbody::FixedUpdate() {
    if (_rigidbody) _rigidbody->FixedUpdate();
}

Data::VelocityData KnockObjectRigidbody::GetVelocityDataAtPoint(const engine::Vector3& point) {
    // The wrapper exists only from Awake on; until then the velocity data is the default.
    return _rigidbody ? _rigidbody->GetVelocityData(point) : Data::VelocityData{};
}

engine::Vector3 KnockObjectRigidbody::GetContactPointRelativePosition(const engine::Vector3& point) {
    const engine::Vector3 center = _rigidbody ? _rigidbody->WorldCenterOfMass() : transform().position();
    // The offset from the centre of mass is taken in world space and then turned into the object's
    // axes; scale is not applied. With centre (1,0,0), point (1,0,2) and a turn of 90 degrees
    // about Y, the offset (0,0,2) becomes (-2,0,0).
    return glm::inverse(transform().rotation()) * (point - center);
}

void KnockObjectRigidbody::Describe(engine::Fields<KnockObjectRigidbody>& f) {
    f.Base<KnockObjectSingleMaterial>();
}

// Cheap: the body read at each query.

void KnockObjectRigidbodyCheap::Awake() {
    KnockObjectSingleMaterial::Awake();
    // No first FixedUpdate is needed here, since the queries below use only the wrapper's
    // "Current" calls and not its per-step cache.
    _rigidbody = std::make_unique<Data::KnockRigidbodyWrapper>(gameObject());
}

Data::VelocityData KnockObjectRigidbodyCheap::GetVelocityDataAtPoint(const engine::Vector3& point) {
    return _rigidbody ? _rigidbody->GetCurrentVelocityData(point) : Data::VelocityData{};
}

engine::Vector3 KnockObjectRigidbodyCheap::GetContactPointRelativePosition(const engine::Vector3& point) {
    const engine::Vector3 center =
        _rigidbody ? _rigidbody->CurrentWorldCenterOfMass() : transform().position();
    // Same frame as in KnockObjectRigidbody, but the centre is read at the moment of the call.
    return glm::inverse(transform().rotation()) * (point - center);
}

void KnockObjectRigidbodyCheap::Describe(engine::Fields<KnockObjectRigidbodyCheap>& f) {
    f.Base<KnockObjectSingleMaterial>();
}

// Child: the parent body's.

void KnockObjectRigidbodyChild::Awake() {
    KnockObjectSingleMaterial::Awake();
    RefreshParent();
}

// Looks up the parent once and keeps it. Awake calls this, so after moving the object under
// another body it must be called again, or queries keep going to the old one.
void KnockObjectRigidbodyChild::RefreshParent() {
    // The search starts one level up; an object at the scene root has no parent transform and ends
    // with no parent body.
    engine::Transform* up = transform().parent();
    _parent = up ? up->GetComponentInParent<KnockObjectRigidbody>(true) : nullptr;
    _hasParent = _parent.Get() != nullptr;
}

Data::VelocityData KnockObjectRigidbodyChild::GetVelocityDataAtPoint(const engine::Vector3& point) {
    // Both the flag and the reference must hold, so a parent lost after Awake leads to the error
    // and default data. Only motion is delegated; the material remains the child's own.
    if (auto* parent = _hasParent ? _parent.Get() : nullptr) return parent->GetVelocityDataAtPoint(point);
    engine::Log::Error("KnockObjectRigidbodyChild " + name() + " has no KnockObjectRigidbody parent.", this);
    return {};
}

// The result is relative to the parent body's centre of mass and rotation, not to this child's
// transform. Without a parent the world-space point is returned unchanged after the error is
// logged.
engine::Vector3 KnockObjectRigidbodyChild::GetContactPointRelativePosition(const engine::Vector3& point) {
    if (auto* parent = _hasParent ? _parent.Get() : nullptr)
        return parent->GetContactPointRelativePosition(point);
    engine::Log::Error("KnockObjectRigidbodyChild " + name() + " has no KnockObjectRigidbody parent.", this);
    return point;
}

void KnockObjectRigidbodyChild::Describe(engine::Fields<KnockObjectRigidbodyChild>& f) {
    // Only the inherited fields come from content; the parent is found in the hierarchy.
    f.Base<KnockObjectSingleMaterial>();
}

}  // namespace Knock::Objects
