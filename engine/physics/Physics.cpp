/*
 * Answers ray, sweep and overlap queries against the current physics world and holds the settings
 * that all worlds share. A cast goes through PrepareCast, which checks it, makes its direction
 * unit length and cuts it to the world; the world then finds hits as fractions of that cut length,
 * and these are turned into distances. Invalid input gives an empty result, not an exception,
 * whereas a bad layer or contact index throws. Trigger handling, gravity and the layer matrix live
 * in one settings object that ApplySettings fills from content and the setters change at run time.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Terrain.h"
#include "engine/physics/detail/WorldImpl.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace engine {

using physics_detail::ColliderProxy;
using physics_detail::FromBt;
using physics_detail::QueryFilter;
using physics_detail::QueryHit;
using physics_detail::Settings;
using physics_detail::ToBt;
using physics_detail::WorldImpl;

namespace physics_detail {
// Created on first use and kept for the life of the process, so static initialisation order does
// not matter. Callers get a reference and change it in place.
GlobalSettings& Settings() {
    static GlobalSettings settings;
    return settings;
}
}  // namespace physics_detail

namespace {

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// UseGlobal reads queriesHitTriggers at the time of the query, so a change to the setting affects
// the next query that relies on it.
QueryFilter FilterOf(int layerMask, QueryTriggerInteraction triggers) {
    QueryFilter filter;
    filter.layerMask = layerMask;
    filter.hitTriggers = triggers == QueryTriggerInteraction::UseGlobal
                             ? Settings().queriesHitTriggers
                             : triggers == QueryTriggerInteraction::Collide;
    return filter;
}

// A cast's start and unit direction, or nothing when they cannot hit anything.
struct Cast {
    btVector3 origin;
    btVector3 direction;
    float distance;  // cut to the world
};

// The margin is how far the swept shape reaches from its centre: 0 for a ray, the radius for a
// sphere, the half diagonal for a box. Without it, a shape whose centre runs outside the world's
// bounds could be cut off although its side still reaches in.
std::optional<Cast> PrepareCast(WorldImpl& world, const Vector3& origin, const Vector3& direction,
                                float maxDistance, float margin) {
    // Infinity is a valid maxDistance, since the cast is cut to the world below; zero, negative
    // and NaN distances are refused.
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance) || !(maxDistance > 0))
        return std::nullopt;
    const float length =
        std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    // A direction this short cannot be normalised reliably. Finite components can still overflow
    // to infinity when squared, so the length is checked too.
    if (!(length > 1e-12f) || !std::isfinite(length)) return std::nullopt;
    // Callers may pass any length: (0, 0, 5) becomes (0, 0, 1), and maxDistance stays in world
    // units instead of multiples of the direction.
    Cast cast{ToBt(origin), ToBt(direction / length), 0};
    if (!world.ClipToWorld(cast.origin, cast.direction, maxDistance, margin, cast.distance))
        return std::nullopt;
    return cast;
}

// Zero extents are allowed, because MakeBox gives them a small thickness; the finite check also
// rules out NaN.
bool ValidBox(const Vector3& halfExtents) {
    return Finite(halfExtents) && halfExtents.x >= 0 && halfExtents.y >= 0 && halfExtents.z >= 0;
}

std::unique_ptr<btBoxShape> MakeBox(const Vector3& halfExtents) {
    // A flat or point-like box still needs some volume for the collision code, so an extent of 0
    // becomes 1e-4. The margin is held to half the thinnest extent, 5e-5 in that case, so that it
    // never uses up the whole box.
    const btVector3 half(std::max(halfExtents.x, 1e-4f), std::max(halfExtents.y, 1e-4f),
                         std::max(halfExtents.z, 1e-4f));
    auto box = std::make_unique<btBoxShape>(half);
    // A query box keeps its corners sharp (a collider's are rounded by its margin).
    box->setMargin(std::min({0.001f, half.x() * 0.5f, half.y() * 0.5f, half.z() * 0.5f}));
    return box;
}

btQuaternion Orientation(const Quaternion& q) {
    const btQuaternion rotation = ToBt(q);
    // A quaternion of nearly zero length has no direction to normalise and would give NaN, so it
    // counts as no rotation.
    return rotation.length2() > 1e-12f ? rotation.normalized() : btQuaternion::getIdentity();
}

std::optional<RaycastHit> SweepClosest(WorldImpl& world, const btConvexShape& shape,
                                       const btQuaternion& rotation, const Cast& cast,
                                       const QueryFilter& filter) {
    // Both ends share one rotation, so the shape slides along the cast without turning.
    const btTransform from(rotation, cast.origin);
    const btTransform to(rotation, cast.origin + cast.direction * cast.distance);
    // Colliders the shape starts in are not hit.
    std::vector<ColliderProxy*> inside = world.Overlap(const_cast<btConvexShape&>(shape), from, filter);
    QueryHit hit;
    if (!world.SweepClosest(shape, from, to, filter, inside, hit)) return std::nullopt;
    // The fraction refers to the cut length, not to the caller's maxDistance: with a cut length of
    // 40, a fraction of 0.25 is a distance of 10.
    return world.ToRaycastHit(hit, hit.fraction * cast.distance);
}

}  // namespace

// The body's transform comes first, so hits on different child colliders of one body give the same
// transform. A hit with neither body nor collider gives null.
Transform* RaycastHit::transform() const {
    if (rigidbody) return &rigidbody->transform();
    return collider ? &collider->transform() : nullptr;
}

// Returns a reference, so a Collision without a rigidbody must have its collider set.
GameObject& Collision::gameObject() const {
    return rigidbody ? rigidbody->gameObject() : collider->gameObject();
}

Transform& Collision::transform() const {
    return gameObject().transform();
}

const ContactPoint& Collision::GetContact(int index) const {
    // Negative indices are caught before the cast to an unsigned type would turn them into huge
    // ones. With no contacts, as in an exit message, each index throws.
    if (index < 0 || index >= contactCount()) {
        throw ArgumentOutOfRangeException(
            Format("Contact index {0} is outside 0..{1}", index, contactCount() - 1));
    }
    return contacts[static_cast<std::size_t>(index)];
}

// --- Queries ----------------------------------------------------------------------------------------------

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           int layerMask, QueryTriggerInteraction triggers) {
    // Queries use the current world, while components join the world of their own Application.
    WorldImpl& world = PhysicsWorld::Current().impl();
    const auto cast = PrepareCast(world, origin, direction, maxDistance, 0);
    if (!cast) return std::nullopt;
    QueryHit hit;
    if (!world.RayClosest(cast->origin, cast->origin + cast->direction * cast->distance,
                          FilterOf(layerMask, triggers), hit))
        return std::nullopt;
    return world.ToRaycastHit(hit, hit.fraction * cast->distance);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    WorldImpl& world = PhysicsWorld::Current().impl();
    std::vector<RaycastHit> result;
    const auto cast = PrepareCast(world, origin, direction, maxDistance, 0);
    if (!cast) return result;
    std::vector<QueryHit> hits;
    world.RayAll(cast->origin, cast->origin + cast->direction * cast->distance, FilterOf(layerMask, triggers),
                 hits);
    // Nearest first; hits at the same distance keep the order in which the world reported them.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const QueryHit& a, const QueryHit& b) { return a.fraction < b.fraction; });
    result.reserve(hits.size());
    for (const QueryHit& hit : hits) result.push_back(world.ToRaycastHit(hit, hit.fraction * cast->distance));
    return result;
}

// The unnormalised difference serves as the direction, and its length as the distance: from (0, 0,
// 0) to (3, 0, 4) the ray runs 5 units. When both points coincide the length is 0, and PrepareCast
// refuses it, so nothing is hit.
std::optional<RaycastHit> Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask,
                                            QueryTriggerInteraction triggers) {
    const Vector3 delta = end - start;
    return Raycast(start, delta, std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z),
                   layerMask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                              float maxDistance, int layerMask,
                                              QueryTriggerInteraction triggers) {
    // A radius of 0 is accepted and sweeps a point. The test comes first because the radius is
    // also used as the clipping margin.
    if (!std::isfinite(radius) || radius < 0) return std::nullopt;
    WorldImpl& world = PhysicsWorld::Current().impl();
    const auto cast = PrepareCast(world, origin, direction, maxDistance, radius);
    if (!cast) return std::nullopt;
    btSphereShape sphere(radius);
    return SweepClosest(world, sphere, btQuaternion::getIdentity(), *cast, FilterOf(layerMask, triggers));
}

std::optional<RaycastHit> Physics::BoxCast(const Vector3& center, const Vector3& halfExtents,
                                           const Vector3& direction, const Quaternion& orientation,
                                           float maxDistance, int layerMask,
                                           QueryTriggerInteraction triggers) {
    if (!ValidBox(halfExtents)) return std::nullopt;
    WorldImpl& world = PhysicsWorld::Current().impl();
    // The distance from centre to corner covers the box in any orientation: half extents (1, 2, 2)
    // give 3.
    const float margin = std::sqrt(halfExtents.x * halfExtents.x + halfExtents.y * halfExtents.y +
                                   halfExtents.z * halfExtents.z);
    const auto cast = PrepareCast(world, center, direction, maxDistance, margin);
    if (!cast) return std::nullopt;
    const auto box = MakeBox(halfExtents);
    return SweepClosest(world, *box, Orientation(orientation), *cast, FilterOf(layerMask, triggers));
}

// Unlike BoxCast, this also returns the colliders the box already overlaps at its start. They come
// first in the result, followed by the swept hits from near to far.
std::vector<RaycastHit> Physics::BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                            const Vector3& direction, const Quaternion& orientation,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> result;
    if (!ValidBox(halfExtents)) return result;
    WorldImpl& world = PhysicsWorld::Current().impl();
    const float margin = std::sqrt(halfExtents.x * halfExtents.x + halfExtents.y * halfExtents.y +
                                   halfExtents.z * halfExtents.z);
    const auto cast = PrepareCast(world, center, direction, maxDistance, margin);
    if (!cast) return result;
    const auto box = MakeBox(halfExtents);
    const QueryFilter filter = FilterOf(layerMask, triggers);
    const btQuaternion rotation = Orientation(orientation);
    const btTransform from(rotation, cast->origin);
    const btTransform to(rotation, cast->origin + cast->direction * cast->distance);

    // Collected before the sweep and passed on to it, so that a collider reported here as a
    // starting overlap is not reported again as a swept hit.
    const std::vector<ColliderProxy*> inside = world.Overlap(*box, from, filter);
    for (ColliderProxy* collider : inside) {
        RaycastHit hit;
        // An overlap at the start has no surface point of first contact, so the normal simply
        // faces back along the cast. The fields not set here keep RaycastHit's defaults.
        hit.normal = -FromBt(cast->direction);
        hit.collider = collider->collider;
        hit.rigidbody = collider->body ? collider->body->rigidbody : nullptr;
        result.push_back(hit);
    }
    std::vector<QueryHit> hits;
    world.SweepAll(*box, from, to, filter, inside, hits);
    // Only the swept hits are sorted; the starting overlaps are already in the result, ahead of
    // them.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const QueryHit& a, const QueryHit& b) { return a.fraction < b.fraction; });
    for (const QueryHit& hit : hits) result.push_back(world.ToRaycastHit(hit, hit.fraction * cast->distance));
    return result;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> result;
    if (!Finite(position) || !std::isfinite(radius) || radius < 0) return result;
    WorldImpl& world = PhysicsWorld::Current().impl();
    // A radius of 0 asks what lies at a point, and the small minimum gives the overlap test a
    // shape with some size.
    btSphereShape sphere(std::max(radius, 1e-4f));
    for (ColliderProxy* collider :
         world.Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(position)),
                       FilterOf(layerMask, triggers))) {
        result.push_back(collider->collider);
    }
    return result;
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    std::vector<Collider*> result;
    // The centre is checked here because overlaps do not pass through PrepareCast, which does this
    // for casts.
    if (!Finite(center) || !ValidBox(halfExtents)) return result;
    WorldImpl& world = PhysicsWorld::Current().impl();
    const auto box = MakeBox(halfExtents);
    for (ColliderProxy* collider : world.Overlap(*box, btTransform(Orientation(orientation), ToBt(center)),
                                                 FilterOf(layerMask, triggers))) {
        result.push_back(collider->collider);
    }
    return result;
}

// Lets a query see transforms moved since the last fixed step, which is when colliders otherwise
// follow them.
void Physics::SyncTransforms() {
    PhysicsWorld::Current().SyncTransforms();
}

// --- Settings ---------------------------------------------------------------------------------------------

Vector3 Physics::gravity() {
    return Settings().gravity;
}

void Physics::SetGravity(const Vector3& gravity) {
    Settings().gravity = gravity;
}

bool Physics::queriesHitTriggers() {
    return Settings().queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    Settings().queriesHitTriggers = hit;
}

namespace {
// Must run before a layer is used as an array index or shift count, since either would be
// undefined behaviour out of range.
void CheckLayer(int layer) {
    if (layer < 0 || layer >= Layers::Count)
        throw ArgumentOutOfRangeException(Format("Layer {0} is outside 0..31", layer));
}
}  // namespace

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    CheckLayer(layer1);
    CheckLayer(layer2);
    auto& collides = Settings().collides;
    if (ignore) {
        // Each pair is stored twice and both halves must change together, so that the answer does
        // not depend on the order of the layers. Ignoring 3 and 8 clears bit 8 in row 3 and bit 3
        // in row 8. A layer paired with itself simply changes the same bit twice.
        collides[layer1] &= ~(1u << layer2);
        collides[layer2] &= ~(1u << layer1);
    } else {
        collides[layer1] |= 1u << layer2;
        collides[layer2] |= 1u << layer1;
    }
    // Raised on each call, even when the bits were already as asked, so that anything worked out
    // from the older matrix can be told apart by its number.
    ++Settings().matrixVersion;
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    CheckLayer(layer1);
    CheckLayer(layer2);
    return !physics_detail::LayersCollide(layer1, layer2);
}

// Replaces the layer names, matrix, gravity and trigger setting as a whole, so earlier calls to
// IgnoreLayerCollision or SetGravity are lost. Mistakes in the content are logged and skipped, and
// the rest still applies.
void Physics::ApplySettings(const PhysicsSettings& settings) {
    if (settings.layers.size() > static_cast<std::size_t>(Layers::Count)) {
        Log::Error(Format("PhysicsSettings: {0} layers are listed; only the first {1} have slots",
                          settings.layers.size(), Layers::Count));
    }
    // Goes through all slots, not just the listed ones, so that names from settings applied
    // earlier do not linger. This has to happen before the pairs below are looked up by name.
    for (int i = 0; i < Layers::Count; ++i) {
        Layers::Define(
            i, static_cast<std::size_t>(i) < settings.layers.size() ? settings.layers[i] : std::string());
    }
    auto& collides = Settings().collides;
    // Everything collides with everything until a pair below says otherwise.
    for (auto& row : collides) row = ~0u;
    for (const auto& pair : settings.ignoredCollisions) {
        if (pair.size() != 2) {
            Log::Error(Format("PhysicsSettings: an entry of ignoredCollisions names {0} layers, not 2",
                              pair.size()));
            continue;
        }
        const int a = LayerMask::NameToLayer(pair[0]);
        const int b = LayerMask::NameToLayer(pair[1]);
        // Checked before the values are used as indices and shift counts, because an unknown name
        // gives a negative one. When both names are unknown, only the first is logged.
        if (a < 0 || b < 0) {
            Log::Error(Format("PhysicsSettings: ignoredCollisions names the unknown layer \"{0}\"",
                              a < 0 ? pair[0] : pair[1]));
            continue;
        }
        collides[a] &= ~(1u << b);
        collides[b] &= ~(1u << a);
    }
    // One step covers the whole rebuild, and it comes after the last row is changed.
    ++Settings().matrixVersion;
    Settings().gravity = settings.gravity;
    Settings().queriesHitTriggers = settings.queriesHitTriggers;
}

// The strings are the type names that content files use, so renaming one breaks existing content.
// This must run before any content that names these types is loaded; it registers the 2D physics
// types as well.
void Physics::RegisterContent() {
    Content::RegisterComponent<BoxCollider>("BoxCollider");
    Content::RegisterComponent<SphereCollider>("SphereCollider");
    Content::RegisterComponent<CapsuleCollider>("CapsuleCollider");
    Content::RegisterComponent<MeshCollider>("MeshCollider");
    Content::RegisterComponent<Rigidbody>("Rigidbody");
    Content::RegisterComponent<CharacterMover>("CharacterMover");
    Content::RegisterAsset<PhysicsSettings>("PhysicsSettings");
    Content::RegisterAsset<PhysicMaterial>("PhysicMaterial");
    Content::RegisterComponent<Terrain>("Terrain");
    Content::RegisterAsset<TerrainData>("TerrainData");
    Physics2D::RegisterContent();
}

}  // namespace engine
