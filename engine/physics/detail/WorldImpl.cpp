/*
 * Mirrors the colliders and rigidbodies of an Application in a Bullet world, steps that world, and
 * turns its contacts into enter, stay and exit messages and its query results into hits. A
 * collider gets a proxy: a solid one under a rigidbody becomes a child of that body's compound
 * shape, while static colliders, movers, and triggers that go with a body get collision objects of
 * their own. A step copies scene changes into Bullet, walks the movers, simulates, writes poses
 * back to the transforms and collects contacts; a separate phase handler then delivers the
 * messages. User pointers and tags on the Bullet objects lead back to the proxies, and the pair
 * filter, contact callbacks and queries depend on them. Message handlers may destroy scene
 * objects, so whatever is held across such calls carries a life token that is checked before use.
 */
#include "engine/physics/detail/WorldImpl.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::physics_detail {

namespace {
// Removes entry `index` in O(1) by moving the last entry into its place (keeping its `index` right) and
// hands back the removed one.
template <class T>
std::unique_ptr<T> SwapRemove(std::vector<std::unique_ptr<T>>& list, std::size_t index) {
    std::unique_ptr<T> removed = std::move(list[index]);
    // When `index` is the last entry, its slot was emptied by the move above, and writing `index`
    // through it would dereference null. Otherwise, removing entry 1 of 5 moves entry 4 into slot
    // 1 and sets its `index` to 1.
    if (index + 1 != list.size()) {
        list[index] = std::move(list.back());
        list[index]->index = index;
    }
    list.pop_back();
    return removed;
}
}  // namespace
namespace {

// Local offset of the shape from its transform, before scale and rotation. Colliders that are not
// a box, sphere or capsule get zero; a mesh needs no offset because its vertices are already
// relative to the transform.
Vector3 CenterOf(const Collider& collider) {
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) return box->center();
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) return sphere->center();
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) return capsule->center();
    return {0, 0, 0};
}

float MaxAbs(const Vector3& v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

// A box's rounded margin must fit inside it.
void FitBoxMargin(btBoxShape& box, const btVector3& half) {
    // A plate 0.04 thick has a smallest half extent of 0.02, so its margin becomes 0.01. From a
    // half extent of 0.08 upwards the margin stays at 0.04.
    const float smallest = std::min({half.x(), half.y(), half.z()});
    box.setMargin(std::min(0.04f, smallest * 0.5f));
}

// Absorbs the rounding noise that appears when a child's offset is recomputed after its body
// moved. Origins may differ by 1e-5 units. A quaternion and its negative are the same rotation,
// hence the absolute dot product; 0.99999 corresponds to a turn of about half a degree. SyncBody
// compares with the stored offset, not the last seen one, so small turns add up until they pass
// the limit.
bool SameTransform(const btTransform& a, const btTransform& b) {
    constexpr float kEpsilon = 1e-5f;
    if ((a.getOrigin() - b.getOrigin()).length2() > kEpsilon * kEpsilon) return false;
    const btQuaternion qa = a.getRotation();
    const btQuaternion qb = b.getRotation();
    return std::fabs(qa.dot(qb)) > 1 - kEpsilon;
}

// Compound children meet only when their layers do (the pair filter saw the body as a whole).
bool ChildShapesMeet(const btCollisionShape* shape0, const btCollisionShape* shape1) {
    const auto* a = static_cast<const ColliderProxy*>(shape0->getUserPointer());
    const auto* b = static_cast<const ColliderProxy*>(shape1->getUserPointer());
    // A shape without an owner cannot be judged by layer, so the decision of the pair filter
    // stands for it.
    if (!a || !b) return true;
    return LayersCollide(a->layer, b->layer);
}

// The collider a contact's side belongs to: a compound child or a whole shape carries it on the shape; the
// triangle of a mesh, a temporary shape, leaves it to the object.
const ColliderProxy* ContactSideOf(const btCollisionObjectWrapper* side) {
    if (const void* owner = side->getCollisionShape()->getUserPointer())
        return static_cast<const ColliderProxy*>(owner);
    return WorldImpl::ColliderOf(side->getCollisionObject());
}

// Bullet multiplies the two objects' coefficients; ours are per collider (a body's colliders may differ)
// and combine as their materials say, so every object asks for this on each new contact point. A pair where
// neither side has a material keeps Bullet's own values (see PhysicMaterial.h).
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* side0, int, int,
                      const btCollisionObjectWrapper* side1, int, int) {
    static const PhysicMaterial kDefault;
    const ColliderProxy* a = ContactSideOf(side0);
    const ColliderProxy* b = ContactSideOf(side1);
    const PhysicMaterial* ma = a ? a->collider->sharedMaterial().get() : nullptr;
    const PhysicMaterial* mb = b ? b->collider->sharedMaterial().get() : nullptr;
    if (!ma && !mb) return true;
    // With a material on one side only, the other side counts as a default-constructed
    // PhysicMaterial, so the combine rules have two sets of values to work on.
    if (!ma) ma = &kDefault;
    if (!mb) mb = &kDefault;
    point.m_combinedFriction =
        CombinePhysicValues(ma->dynamicFriction(), mb->dynamicFriction(),
                            CombineModeOf(ma->frictionCombine(), mb->frictionCombine()));
    point.m_combinedRestitution = CombinePhysicValues(
        ma->bounciness(), mb->bounciness(), CombineModeOf(ma->bounceCombine(), mb->bounceCombine()));
    return true;
}

// Corner `corner` (0..2) of triangle `triangle` of a mesh shape, in the shape's space.
btVector3 TriangleCorner(const btTriangleMesh& mesh, int triangle, int corner) {
    // Reads Bullet's raw buffers, whose strides are in bytes, hence the byte pointers. With a
    // stride of 12, triangle 5 starts at byte 60 of the index buffer. Nothing is range-checked
    // here: the caller must pass a triangle below getNumTriangles, as ToRaycastHit does.
    const unsigned char* vertices = nullptr;
    const unsigned char* indices = nullptr;
    int vertexCount = 0, vertexStride = 0, indexStride = 0, faceCount = 0;
    PHY_ScalarType vertexType = PHY_FLOAT, indexType = PHY_INTEGER;
    mesh.getLockedReadOnlyVertexIndexBase(&vertices, vertexCount, vertexType, vertexStride, &indices,
                                          indexStride, faceCount, indexType);
    const unsigned char* face = indices + static_cast<std::ptrdiff_t>(triangle) * indexStride;
    const int index = indexType == PHY_SHORT
                          ? reinterpret_cast<const unsigned short*>(face)[corner]
                          : static_cast<int>(reinterpret_cast<const unsigned int*>(face)[corner]);
    const unsigned char* vertex = vertices + static_cast<std::ptrdiff_t>(index) * vertexStride;
    if (vertexType == PHY_DOUBLE) {
        const auto* v = reinterpret_cast<const double*>(vertex);
        return btVector3(static_cast<btScalar>(v[0]), static_cast<btScalar>(v[1]),
                         static_cast<btScalar>(v[2]));
    }
    const auto* v = reinterpret_cast<const float*>(vertex);
    return btVector3(v[0], v[1], v[2]);
}

// What the pair filter needs to know of one side.
struct Side {
    const void* key = nullptr;  // parts of one body share it
    std::uint32_t layers = 0;
    bool trigger = false;
    bool bodied = false;   // has a rigidbody, or is a mover
    bool dynamic = false;  // a non-kinematic rigidbody
    bool detect = true;
};

// Fills in the filter's view of an object, whether it is a collider's own object or a whole body,
// and returns false for one that carries neither tag. `dynamic` stays false for a collider's own
// object, movers included. A trigger or mover on a body takes `detect` from that body.
bool SideOf(const btCollisionObject* object, Side& side) {
    if (const ColliderProxy* c = WorldImpl::ColliderOf(object)) {
        side.key = c->key;
        side.layers = 1u << c->layer;
        side.trigger = c->trigger;
        side.bodied = c->kind != ProxyKind::Static;
        side.detect = !c->body || c->body->rigidbody->detectCollisions();
        return true;
    }
    if (const BodyProxy* b = WorldImpl::BodyOf(object)) {
        side.key = b;
        // The cached layers are combined, so RefreshPairs must follow a change to one of them. A
        // body without children keeps an empty set and therefore meets nothing.
        for (const ColliderProxy* part : b->children) side.layers |= 1u << part->layer;
        side.bodied = true;
        side.dynamic = !b->rigidbody->isKinematic();
        side.detect = b->rigidbody->detectCollisions();
        return true;
    }
    return false;
}

// Visits the layers set in `a` until no bits are left: for a = 0b101 it tests rows 0 and 2 of the
// matrix against `b`. Only the rows of `a` are read, so swapping the arguments gives the same
// answer only with a symmetric matrix.
bool LayerSetsCollide(std::uint32_t a, std::uint32_t b) {
    for (int layer = 0; a; ++layer, a >>= 1) {
        if ((a & 1u) && (Settings().collides[layer] & b)) return true;
    }
    return false;
}

}  // namespace

// Bullet asks this in place of its own group and mask test when two bounds start to overlap, and
// keeps the answer as long as the pair exists. Whatever the answer depends on (layer, matrix, key,
// detection, kind) therefore needs a refresh or a re-add of the object when it changes.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    Side a, b;
    if (!SideOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject), a) ||
        !SideOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject), b)) {
        return false;
    }
    if (a.key == b.key || !a.detect || !b.detect) return false;
    if (!LayerSetsCollide(a.layers, b.layers)) return false;
    // A trigger needs a rigidbody or mover on one side, so two static colliders stay silent. Solid
    // pairs need a dynamic body: a crate on a static floor passes, while a mover against a wall or
    // two kinematic bodies get no contacts from Bullet.
    if (a.trigger || b.trigger) return a.bodied || b.bodied;
    return a.dynamic || b.dynamic;
}

namespace {

// The first solid thing in the way of a swept body: not the body itself, nothing without contact response
// (triggers), nothing the layer matrix keeps it from touching, and nothing it is moving away from.
struct SolidSweep final : btCollisionWorld::ClosestConvexResultCallback {
    SolidSweep(btCollisionObject* self, btOverlapFilterCallback* pairs, const btVector3& from,
               const btVector3& to)
        : ClosestConvexResultCallback(from, to), self(self), pairs(pairs) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == self || !other->hasContactResponse()) return false;
        if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
        // Asks the same filter the simulation uses, so the sweep stops at what the body could
        // really collide with. It needs the body's broadphase handle, which is why
        // integrateTransforms skips bodies without one.
        return !pairs || pairs->needBroadphaseCollision(self->getBroadphaseHandle(), proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Ignores surfaces the body slides along or leaves. Moving by (1, 0, 0) over a floor with
        // normal (0, 1, 0) gives a dot product of 0, so the floor does not stop it; moving by (1,
        // -1, 0) gives -1 and counts. Ignoring a hit leaves the closest fraction as it was, so a
        // later obstacle can still be found.
        if (normal.dot(m_convexToWorld - m_convexFromWorld) >= 0) return 1;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    btCollisionObject* self;
    btOverlapFilterCallback* pairs;
};

}  // namespace

// Bullet's own continuous collision step handles convex shapes only, and the bodies here carry
// compounds. This override lets Bullet integrate first, then sweeps a sphere along the path of
// each fast body and pulls the body back to the first solid hit.
void SweptDynamicsWorld::integrateTransforms(btScalar timeStep) {
    struct Start {
        btRigidBody* body;
        btVector3 origin;
    };
    std::vector<Start> swept;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        // Start positions must be taken before the base call overwrites them. A motion threshold
        // of 0, which ApplyBodySettings sets for discrete detection, keeps a body out of the
        // sweep.
        if (body->isStaticOrKinematicObject() || !body->isActive() ||
            body->getCcdSquareMotionThreshold() <= 0 || body->getCollisionShape()->isConvex() ||
            !body->getBroadphaseHandle())
            continue;
        swept.push_back({body, body->getWorldTransform().getOrigin()});
    }
    btDiscreteDynamicsWorld::integrateTransforms(timeStep);
    for (const Start& start : swept) {
        btTransform end = start.body->getWorldTransform();
        // Both sides are squared lengths. A body that moved no further than its threshold keeps
        // the plainly integrated pose and costs no sweep.
        if ((end.getOrigin() - start.origin).length2() <= start.body->getCcdSquareMotionThreshold()) continue;
        btSphereShape sphere(start.body->getCcdSweptSphereRadius());
        const btTransform from(btQuaternion::getIdentity(), start.origin);
        const btTransform to(btQuaternion::getIdentity(), end.getOrigin());
        SolidSweep callback(start.body, getPairCache()->getOverlapFilterCallback(), start.origin,
                            end.getOrigin());
        callback.m_collisionFilterGroup = start.body->getBroadphaseHandle()->m_collisionFilterGroup;
        callback.m_collisionFilterMask = start.body->getBroadphaseHandle()->m_collisionFilterMask;
        convexSweepTest(&sphere, from, to, callback);
        if (!callback.hasHit()) continue;
        // A body going from x = 0 to x = 10 with a hit at fraction 0.3 ends at x = 3. Its rotation
        // and velocity stay as integrated. The interpolation transform has to follow, or it would
        // still describe the end of the full path.
        end.setOrigin(start.origin.lerp(end.getOrigin(), callback.m_closestHitFraction));
        start.body->setWorldTransform(end);
        start.body->setInterpolationWorldTransform(end);
        start.body->setHitFraction(callback.m_closestHitFraction);
    }
}

// --- Lifetime ---------------------------------------------------------------------------------------------

WorldImpl::WorldImpl(Application& app)
    : _app(&app),
      _dispatcher(&_configuration),
      _world(&_dispatcher, &_broadphase, &_solver, &_configuration) {
    _world.getPairCache()->setOverlapFilterCallback(&_pairFilter);
    // Static objects are re-bounded when they move; only moving ones need it every step.
    _world.setForceUpdateAllAabbs(false);
    _gravity = Settings().gravity;
    _world.setGravity(ToBt(_gravity));
    _matrixVersion = Settings().matrixVersion;
    // These hooks are global to the process, not to this world. The functions behind them hold no
    // world state, so several worlds can share them, and they stay valid after this one is
    // destroyed. The material hook runs for objects flagged with CF_CUSTOM_MATERIAL_CALLBACK,
    // which is set on own objects and bodies alike.
    gCompoundChildShapePairCallback = &ChildShapesMeet;
    gCompoundCompoundChildShapePairCallback = &ChildShapesMeet;
    gContactAddedCallback = &CombineMaterials;

    // The handler's lambda takes the strong reference that outlasts this constructor, while
    // `_keeper` has to be locked to be used. The keeper thus lives as long as the physics handler
    // does.
    auto keeper = std::make_shared<WorldKeeper>();
    keeper->app = &app;
    _keeper = keeper;
    _physicsHandle =
        app.AddPhaseHandler(Phase::Physics, [this, keeper] { FixedStep(_app->GetClock().deltaTime); });
    _messagesHandle = app.AddPhaseHandler(Phase::PhysicsMessages, [this] { DispatchMessages(); });
}

WorldImpl::~WorldImpl() {
    // Comes before the handlers are released at the end, since releasing the physics handler can
    // destroy the keeper and it must be disarmed by then.
    if (auto keeper = _keeper.lock()) keeper->armed = false;
    // Whatever is still here outlived its Application; it keeps working without a world.
    for (auto& collider : _colliders) {
        // The world keeps raw pointers, so objects leave it before the proxies that own them are
        // freed. Body children have no object here and go with their body below. Clearing `_proxy`
        // makes later calls for that collider or rigidbody return early.
        if (collider->own) _world.removeCollisionObject(collider->own.get());
        collider->collider->_proxy = nullptr;
    }
    for (auto& body : _bodies) {
        _world.removeRigidBody(body->body.get());
        body->rigidbody->_proxy = nullptr;
    }
    _physicsHandle.reset();
    _messagesHandle.reset();
}

// --- Membership -------------------------------------------------------------------------------------------

ColliderProxy* WorldImpl::ColliderOf(const btCollisionObject* object) {
    // The user pointer is untyped and may hold a collider or a body proxy. The tag must be checked
    // before the cast, or one would be read as the other.
    return object->getUserIndex() == kColliderTag ? static_cast<ColliderProxy*>(object->getUserPointer())
                                                  : nullptr;
}

BodyProxy* WorldImpl::BodyOf(const btCollisionObject* object) {
    return object->getUserIndex() == kBodyTag ? static_cast<BodyProxy*>(object->getUserPointer()) : nullptr;
}

// Finds the collider behind a contact or query hit. An object of a collider's own answers at once,
// whatever `part` says, because for a mesh it is a triangle index. On a body, `part` is matched
// with the childIndex given by RebuildCompound. If none matches, a lone child with a shape is
// taken; with children 0 and 1 and part 7 the result is null, so callers must handle null.
ColliderProxy* WorldImpl::Resolve(const btCollisionObject* object, int part) {
    if (ColliderProxy* collider = ColliderOf(object)) return collider;
    BodyProxy* body = BodyOf(object);
    if (!body) return nullptr;
    for (ColliderProxy* child : body->children) {
        if (child->childIndex == part) return child;
    }
    // Without a part index only a single child is certain.
    ColliderProxy* only = nullptr;
    for (ColliderProxy* child : body->children) {
        if (child->childIndex < 0) continue;
        if (only) return nullptr;
        only = child;
    }
    return only;
}

// Finds the nearest enabled rigidbody at or above the collider that is registered in this world.
// The `_proxy` test ties it to the order in AddBody and RemoveBody: a body is found once its proxy
// is set and no longer once it is cleared, before the proxy is freed.
Rigidbody* WorldImpl::FindBody(const Collider& collider) const {
    for (Transform* t = &collider.transform(); t; t = t->parent()) {
        for (Rigidbody* body : t->gameObject().GetComponents<Rigidbody>()) {
            if (body->isActiveAndEnabled() && body->_proxy && body->_proxy->world == this) return body;
        }
    }
    return nullptr;
}

// World pose of the shape's centre, without scale because BuildShape bakes that into the shape. A
// mover stays upright and its centre is added unrotated and unscaled, whatever its transform does.
btTransform WorldImpl::PoseOf(const ColliderProxy& proxy) const {
    const Transform& t = proxy.collider->transform();
    if (proxy.mover)
        return btTransform(btQuaternion::getIdentity(), ToBt(t.position() + proxy.mover->center()));
    return btTransform(ToBt(t.rotation()), ToBt(t.TransformPoint(CenterOf(*proxy.collider))));
}

// The Bullet origin of a body is its transform's position, not a centre of mass computed from the
// shapes. WriteBack can therefore copy the pose straight back, and the offsets of the colliders
// live in the compound.
btTransform WorldImpl::BodyPoseOf(const BodyProxy& body) {
    const Transform& t = body.rigidbody->transform();
    return btTransform(ToBt(t.rotation()), ToBt(t.position()));
}

// Expects `kind` and `mover` to be set, and leaves `shape` null for an empty or broken mesh, so
// callers test for null. The old shape is freed at once: nothing in the world may still point at
// it, which is why callers detach the proxy or move the old shape aside first.
void WorldImpl::BuildShape(ColliderProxy& proxy) {
    proxy.shape.reset();
    proxy.mesh.reset();
    proxy.concaveMesh = false;
    const Collider& collider = *proxy.collider;
    if (proxy.mover) {
        const CharacterMover& mover = *proxy.mover;
        const float radius = std::max(mover.radius(), 0.001f);
        // Bullet's capsule height leaves out the round ends. A mover of height 1.8 and radius 0.3
        // gets a cylinder of 1.2. A height below twice the radius is raised to it, giving a
        // cylinder of 0, in effect a sphere.
        const float height = std::max(mover.height(), 2 * radius);
        proxy.scale = {1, 1, 1};
        proxy.shape = std::make_unique<btCapsuleShape>(radius, height - 2 * radius);
        proxy.shape->setUserPointer(&proxy);
        // Same cylinder with a larger radius, so the shape used for sweeps is bigger by the skin
        // width on all sides.
        proxy.sweepShape = std::make_unique<btCapsuleShape>(radius + mover.skinWidth(), height - 2 * radius);
        return;
    }
    const Vector3 scale = collider.transform().lossyScale();
    // Remembered so that a sync can tell a change of scale, which needs a new shape, from a plain
    // move. Boxes, spheres and capsules use the magnitudes below, while mesh vertices take the
    // signed scale and are mirrored by a negative one.
    proxy.scale = scale;
    const Vector3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};

    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        const Vector3 size = box->size();
        // The lower limit gives flat or zero-scaled boxes some thickness: size (1, 2, 0) at scale
        // 2 has half extents of 1, 2 and 0.0001.
        const btVector3 half(std::max(std::fabs(size.x) * s.x * 0.5f, 1e-4f),
                             std::max(std::fabs(size.y) * s.y * 0.5f, 1e-4f),
                             std::max(std::fabs(size.z) * s.z * 0.5f, 1e-4f));
        auto shape = std::make_unique<btBoxShape>(half);
        FitBoxMargin(*shape, half);
        proxy.shape = std::move(shape);
    } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        // A sphere cannot become an ellipsoid, so the largest axis scale counts: radius 0.5 at
        // scale (1, 3, 2) becomes 1.5.
        proxy.shape =
            std::make_unique<btSphereShape>(std::max(std::fabs(sphere->radius()) * MaxAbs(s), 1e-4f));
    } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        // The length scales with the capsule's own axis and the radius with the larger of the
        // other two. Direction 1, radius 0.5, height 2 at scale (1, 3, 2) gives radius 1, height 6
        // and a cylinder of 4. Directions outside 0 to 2 are clamped to the nearest axis.
        const int axis = std::clamp(capsule->direction(), 0, 2);
        const float across = axis == 0   ? std::max(s.y, s.z)
                             : axis == 1 ? std::max(s.x, s.z)
                                         : std::max(s.x, s.y);
        const float radius = std::max(std::fabs(capsule->radius()) * across, 1e-4f);
        const float height = std::max(std::fabs(capsule->height()) * s[axis], 2 * radius);
        const float cylinder = height - 2 * radius;
        if (axis == 0) {
            proxy.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
        } else if (axis == 1) {
            proxy.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
        } else {
            proxy.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        }
    } else if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        const auto& vertices = mesh->vertices();
        const auto& triangles = mesh->triangles();
        // A mesh without triangles has no shape and logs nothing, unlike the broken meshes below,
        // which log an error.
        if (triangles.empty()) return;
        std::string problem;
        if (triangles.size() % 3 != 0) {
            problem = Format("{0} triangle indices, not a multiple of 3", triangles.size());
        } else {
            // The indices are used unchecked when points are scaled below, so a bad one has to be
            // caught here. Both loops stop at the first problem, and that is the one reported.
            for (std::size_t i = 0; i < triangles.size() && problem.empty(); ++i) {
                if (triangles[i] < 0 || static_cast<std::size_t>(triangles[i]) >= vertices.size()) {
                    problem = Format("triangle index {0} is {1}, outside the {2} vertices", i, triangles[i],
                                     vertices.size());
                }
            }
            for (std::size_t i = 0; i < vertices.size() && problem.empty(); ++i) {
                if (!std::isfinite(vertices[i].x) || !std::isfinite(vertices[i].y) ||
                    !std::isfinite(vertices[i].z))
                    problem = Format("vertex {0} is not a finite point", i);
            }
        }
        if (!problem.empty()) {
            Log::Error(Format("MeshCollider on '{0}' has no shape: {1}", collider.name(), problem),
                       &collider);
            return;
        }
        auto scaled = [&](int index) { return ToBt(vertices[static_cast<std::size_t>(index)] * scale); };
        // A collider in a body's compound becomes a convex hull even when it is not marked convex,
        // because Bullet's triangle mesh shape is not meant for dynamic bodies. Elsewhere a mesh
        // that is not convex keeps its triangles. The hull takes the points that triangles refer
        // to, and its bounds are computed once after the last point.
        if (mesh->convex() || proxy.kind == ProxyKind::BodyChild) {
            auto hull = std::make_unique<btConvexHullShape>();
            for (int index : triangles) hull->addPoint(scaled(index), false);
            hull->recalcLocalAabb();
            hull->setMargin(0.01f);
            proxy.shape = std::move(hull);
        } else {
            proxy.mesh = std::make_unique<btTriangleMesh>(true, false);
            // Triangles are added in source order and none is dropped, so a triangle index
            // reported by Bullet is also the index in the collider's list. ToRaycastHit relies on
            // this for texture coordinates.
            for (std::size_t i = 0; i < triangles.size(); i += 3) {
                proxy.mesh->addTriangle(scaled(triangles[i]), scaled(triangles[i + 1]),
                                        scaled(triangles[i + 2]), false);
            }
            proxy.shape = std::make_unique<btBvhTriangleMeshShape>(proxy.mesh.get(), true);
            proxy.concaveMesh = true;
        }
    }
    // Lets ContactSideOf and ChildShapesMeet find the collider from a shape alone, which is how
    // the children of one compound are told apart.
    if (proxy.shape) proxy.shape->setUserPointer(&proxy);
}

void WorldImpl::AddOwnObject(ColliderProxy& proxy) {
    // Without a shape there is no object, so `own` may be null for a proxy of any kind and must be
    // tested before use.
    if (!proxy.shape) return;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(proxy.shape.get());
    object->setUserPointer(&proxy);
    object->setUserIndex(kColliderTag);
    int flags = proxy.kind == ProxyKind::Static ? btCollisionObject::CF_STATIC_OBJECT
                                                : btCollisionObject::CF_KINEMATIC_OBJECT;
    if (proxy.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // Static objects sleep (pairs with a sleeping body keep their contacts); moving ones never do.
    object->forceActivationState(proxy.kind == ProxyKind::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    // The pose has to be in place before the object is added, since Bullet computes its bounds
    // from it at that point.
    const btTransform pose = PoseOf(proxy);
    object->setWorldTransform(pose);
    object->setInterpolationWorldTransform(pose);
    proxy.own = std::move(object);
    _world.addCollisionObject(proxy.own.get(), btBroadphaseProxy::DefaultFilter,
                              btBroadphaseProxy::AllFilter);
}

// Sorts a detached proxy into its place and builds its shape. The order matters: the key reads
// `body`, the kind reads the key and `trigger`, and BuildShape reads the kind. Layer and matrix
// are recorded so that the next Sync sees no change. The result is a child in a compound, or an
// object of its own that is also listed with its body if it has one.
void WorldImpl::Attach(ColliderProxy& proxy) {
    Rigidbody* body = FindBody(*proxy.collider);
    proxy.body = body ? body->_proxy : nullptr;
    proxy.trigger = !proxy.mover && proxy.collider->isTrigger();
    proxy.key = KeyOf(proxy);
    if (proxy.mover) {
        proxy.kind = ProxyKind::Mover;
    } else if (proxy.body) {
        // Triggers stay out of the compound because the no-response flag applies to a whole
        // collision object and would switch off the body's solid colliders too.
        proxy.kind = proxy.trigger ? ProxyKind::Follower : ProxyKind::BodyChild;
    } else {
        // A collider that goes with a mover moves with it.
        proxy.kind = proxy.key != &proxy ? ProxyKind::Follower : ProxyKind::Static;
    }
    proxy.layer = proxy.object->layer();
    proxy.matrix = proxy.collider->transform().localToWorldMatrix();
    BuildShape(proxy);
    if (proxy.kind == ProxyKind::BodyChild) {
        proxy.body->children.push_back(&proxy);
        RebuildCompound(*proxy.body);
        return;
    }
    if (proxy.body) {
        (proxy.kind == ProxyKind::Mover ? proxy.body->movers : proxy.body->followers).push_back(&proxy);
    }
    AddOwnObject(proxy);
}

// Wakes sleeping bodies whose bounds come within kContactOffset of the object, since a sleeping
// body would not react to a change next to it. It uses the object's current shape and pose, so it
// must run while the object is still where the bodies touch it; SyncCollider calls it both before
// and after a move.
void WorldImpl::WakeBodiesAround(const btCollisionObject& object) {
    struct Waker final : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (WorldImpl::BodyOf(other) && !other->isActive()) other->activate();
            return true;
        }
    } waker;
    btVector3 low, high;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    const btVector3 margin(kContactOffset, kContactOffset, kContactOffset);
    _broadphase.aabbTest(low - margin, high + margin, waker);
}

// Takes a proxy out of the world and out of its body, but keeps its entry in `_colliders` so that
// Attach can follow. With `rebuildBody` false the compound still points at the shape, which is
// acceptable only when the body is about to go, as in RemoveBody.
void WorldImpl::Detach(ColliderProxy& proxy, bool rebuildBody) {
    if (proxy.own) {
        // What rested on static geometry must notice that it is gone.
        if (proxy.kind == ProxyKind::Static) WakeBodiesAround(*proxy.own);
        _world.removeCollisionObject(proxy.own.get());
        proxy.own.reset();
    }
    if (BodyProxy* body = proxy.body) {
        if (proxy.kind == ProxyKind::BodyChild) {
            std::erase(body->children, &proxy);
            if (rebuildBody) RebuildCompound(*body);
        } else if (proxy.kind == ProxyKind::Mover) {
            std::erase(body->movers, &proxy);
        } else {
            std::erase(body->followers, &proxy);
        }
    }
    proxy.body = nullptr;
    proxy.childIndex = -1;
}

void WorldImpl::AddCollider(Collider& collider) {
    if (collider._proxy) return;
    auto proxy = std::make_unique<ColliderProxy>();
    proxy->world = this;
    proxy->collider = &collider;
    proxy->mover = dynamic_cast<CharacterMover*>(&collider);
    proxy->object = &collider.gameObject();
    proxy->id = collider.GetInstanceID();
    // `order` never changes and gives overlap results a stable sequence, while `index` is the
    // current slot and changes when SwapRemove moves the entry.
    proxy->order = _nextOrder++;
    proxy->index = _colliders.size();
    collider._proxy = proxy.get();
    ColliderProxy& added = *proxy;
    _colliders.push_back(std::move(proxy));
    Attach(added);
    // Colliders below a new mover take over its key and become followers. This has to wait until
    // Attach has set that key.
    if (added.mover) RekeyBelow(*added.object);
}

void WorldImpl::RemoveCollider(Collider& collider, bool dying) {
    ColliderProxy* proxy = collider._proxy;
    if (!proxy) return;
    Detach(*proxy);
    ForgetPairsOf(collider);
    // Cleared before RekeyBelow, so KeyOf no longer finds this mover and the colliders below fall
    // back to another mover or to themselves. `owned` keeps the proxy alive for that last call.
    collider._proxy = nullptr;
    std::unique_ptr<ColliderProxy> owned = SwapRemove(_colliders, proxy->index);
    if (owned->mover && !dying) RekeyBelow(*owned->object);
}

// Rebuilds the proxy's shape and place in the world while its entry and pair records stay. A
// collider that still touches the same partner after the next step therefore gets a stay message,
// not a second enter, unless its trigger state changed.
void WorldImpl::ColliderChanged(Collider& collider) {
    ColliderProxy* proxy = collider._proxy;
    if (!proxy) return;
    Detach(*proxy);
    Attach(*proxy);
}

// Drops the records of a removed collider, so no exit is sent for it later, and blanks its
// undelivered messages, which DispatchMessages then skips. Messages already being delivered are
// not in this list; for those, Deliver checks lives and proxies.
void WorldImpl::ForgetPairsOf(const Collider& collider) {
    const std::int32_t id = collider.GetInstanceID();
    std::erase_if(_pairs,
                  [id](const auto& entry) { return entry.first.first == id || entry.first.second == id; });
    for (Message& message : _messages) {
        if (message.a == &collider || message.b == &collider) message.a = message.b = nullptr;
    }
}

// Builds a new compound from the body's children, with each pose expressed relative to the body.
// Bullet's bounds and contacts belong to the old shape, so a body in the world leaves it and is
// added again; one outside stays outside.
void WorldImpl::RebuildCompound(BodyProxy& body) {
    const bool inWorld = body.body->isInWorld();
    if (inWorld) _world.removeRigidBody(body.body.get());
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.children.size()));
    const btTransform inverse = BodyPoseOf(body).inverse();
    for (ColliderProxy* child : body.children) {
        child->childIndex = -1;
        if (!child->shape) continue;
        child->local = inverse * PoseOf(*child);
        // Indexes count shapes, not list entries: if the first of three children has no shape,
        // they get -1, 0 and 1. Contacts and query hits report this number and Resolve looks it
        // up.
        child->childIndex = compound->getNumChildShapes();
        compound->addChildShape(child->local, child->shape.get());
    }
    // The body must point at the new compound before the next line frees the old one. The settings
    // come after both, since inertia and sweep sizes are taken from `proxy.compound`.
    body.body->setCollisionShape(compound.get());
    body.compound = std::move(compound);
    ApplyBodySettings(body);
    if (inWorld) AddBodyToWorld(body);
}

// Copies the rigidbody's settings to Bullet. It must run again when the compound changes, because
// inertia and the continuous detection sizes come from it.
void WorldImpl::ApplyBodySettings(BodyProxy& proxy) {
    const Rigidbody& settings = *proxy.rigidbody;
    btRigidBody& body = *proxy.body;
    // Both flags are cleared first, so a body that stops being kinematic does not keep its old
    // state.
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (settings.isKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    if (settings.isKinematic()) {
        body.setMassProps(0, btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        if (proxy.compound->getNumChildShapes() > 0) {
            proxy.compound->calculateLocalInertia(settings.mass(), inertia);
        } else {
            inertia.setValue(settings.mass() * 0.1f, settings.mass() * 0.1f, settings.mass() * 0.1f);
        }
        body.setMassProps(settings.mass(), inertia);
        // Bullet's ordinary state change does not replace DISABLE_DEACTIVATION, so a body that was
        // kinematic needs the forced one, or it would never sleep again.
        if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
    body.updateInertiaTensor();
    // Comes after setMassProps because Bullet stores gravity as a force, the acceleration times
    // the mass. The flag stops the world from putting its own gravity on a body that wants none.
    if (settings.useGravity()) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(ToBt(_gravity));
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    using C = RigidbodyConstraints;
    const C constraints = settings.constraints();
    // The factors are 1 for a free axis and 0 for a frozen one: FreezePositionY alone gives (1, 0,
    // 1). Multiplying the current velocities by them further down removes motion the body already
    // had along an axis that is now frozen.
    auto free = [&](C flag) { return HasFlag(constraints, flag) ? 0.f : 1.f; };
    body.setLinearFactor(
        btVector3(free(C::FreezePositionX), free(C::FreezePositionY), free(C::FreezePositionZ)));
    body.setAngularFactor(
        btVector3(free(C::FreezeRotationX), free(C::FreezeRotationY), free(C::FreezeRotationZ)));
    body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
    if (settings.collisionDetectionMode() != CollisionDetectionMode::Discrete &&
        proxy.compound->getNumChildShapes()) {
        // Sizes come from the thinnest direction, where tunnelling happens first. Half extents of
        // 0.5, 1 and 2 give a threshold of 0.25 and a sphere radius of 0.2, so the sphere fits
        // inside the body. A threshold of 0 in the other branch turns the sweep off.
        btVector3 low, high;
        proxy.compound->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 extent = (high - low) * 0.5f;
        const float smallest = std::min({extent.x(), extent.y(), extent.z()});
        body.setCcdMotionThreshold(smallest * 0.5f);
        body.setCcdSweptSphereRadius(smallest * 0.4f);
    } else {
        body.setCcdMotionThreshold(0);
    }
}

void WorldImpl::AddBodyToWorld(BodyProxy& body) {
    _world.addRigidBody(body.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Adding sets the world's gravity on every dynamic body; ours may not want it.
    if (!body.rigidbody->useGravity()) body.body->setGravity(btVector3(0, 0, 0));
}

// Returns the identity shared by parts that must not collide with each other or be found by their
// own queries. A body comes first, then the nearest enabled mover above, then the proxy itself,
// which is unique. A mover's key is read from its proxy, so the mover has to be attached before
// the colliders below it.
const void* WorldImpl::KeyOf(const ColliderProxy& proxy) const {
    if (proxy.body) return proxy.body;
    if (!proxy.mover) {
        for (const Transform* t = &proxy.collider->transform(); t; t = t->parent()) {
            for (CharacterMover* mover : t->gameObject().GetComponents<CharacterMover>()) {
                if (mover->isActiveAndEnabled() && mover->_proxy && mover->_proxy->world == this)
                    return mover->_proxy->key;
            }
        }
    }
    return &proxy;
}

void WorldImpl::RekeyBelow(GameObject& root) {
    for (Collider* collider : root.GetComponentsInChildren<Collider>(true)) {
        ColliderProxy* proxy = collider->_proxy;
        // Movers are skipped because their key does not depend on other movers. Colliders whose
        // key stays the same are left alone, which spares them a new shape and new contacts.
        if (!proxy || proxy->world != this || proxy->mover || KeyOf(*proxy) == proxy->key) continue;
        Detach(*proxy);
        Attach(*proxy);
    }
}

// Moves colliders to the body that is now nearest above them. One that has a closer body keeps it,
// since FindBody stops at the first it meets.
void WorldImpl::ReattachBelow(GameObject& root) {
    for (Collider* collider : root.GetComponentsInChildren<Collider>(true)) {
        ColliderProxy* proxy = collider->_proxy;
        if (!proxy || proxy->world != this) continue;
        Rigidbody* body = FindBody(*collider);
        if ((body ? body->_proxy : nullptr) == proxy->body) continue;
        Detach(*proxy);
        Attach(*proxy);
    }
}

void WorldImpl::AddBody(Rigidbody& rigidbody) {
    if (rigidbody._proxy) return;
    auto proxy = std::make_unique<BodyProxy>();
    proxy->world = this;
    proxy->rigidbody = &rigidbody;
    proxy->object = &rigidbody.gameObject();
    proxy->compound = std::make_unique<btCompoundShape>(true, 0);
    // No motion state is given, so poses are written to and read from the body directly. The
    // compound starts empty and is filled by ReattachBelow at the end.
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody.mass(), nullptr, proxy->compound.get());
    proxy->body = std::make_unique<btRigidBody>(info);
    proxy->body->setUserPointer(proxy.get());
    proxy->body->setUserIndex(kBodyTag);
    const btTransform pose = BodyPoseOf(*proxy);
    proxy->body->setWorldTransform(pose);
    proxy->body->setInterpolationWorldTransform(pose);
    proxy->matrix = rigidbody.transform().localToWorldMatrix();
    // Velocities saved while the body had no proxy are restored here, before ApplyBodySettings,
    // which removes their frozen components.
    proxy->body->setLinearVelocity(ToBt(rigidbody._velocity));
    proxy->body->setAngularVelocity(ToBt(rigidbody._angularVelocity));
    proxy->index = _bodies.size();
    rigidbody._proxy = proxy.get();
    BodyProxy& added = *proxy;
    _bodies.push_back(std::move(proxy));
    ApplyBodySettings(added);
    AddBodyToWorld(added);
    // Has to be last: colliders find this body through `_proxy`, and joining it rebuilds the
    // compound of a body that is already in the world.
    ReattachBelow(rigidbody.gameObject());
}

void WorldImpl::RemoveBody(Rigidbody& rigidbody) {
    BodyProxy* proxy = rigidbody._proxy;
    if (!proxy) return;
    // Kept on the rigidbody so that a later AddBody resumes with the same motion.
    rigidbody._velocity = FromBt(proxy->body->getLinearVelocity());
    rigidbody._angularVelocity = FromBt(proxy->body->getAngularVelocity());
    _world.removeRigidBody(proxy->body.get());
    // Movers first: the colliders that go with a mover take its key when they are attached again.
    std::vector<ColliderProxy*> attached = proxy->movers;
    attached.insert(attached.end(), proxy->children.begin(), proxy->children.end());
    attached.insert(attached.end(), proxy->followers.begin(), proxy->followers.end());
    // Works on a copied list, because Detach erases from the body's own lists. The compound is not
    // rebuilt for each child, as it is freed with the body shortly after.
    for (ColliderProxy* collider : attached) Detach(*collider, false);
    // Clearing the proxy makes FindBody pass over this body when the colliders are attached again.
    // SwapRemove's result is dropped, which frees the body and its compound before Attach replaces
    // the shapes that compound points at.
    rigidbody._proxy = nullptr;
    SwapRemove(_bodies, proxy->index);
    // To a body further up, or static geometry.
    for (ColliderProxy* collider : attached) Attach(*collider);
}

// Bullet sorts a body into its lists when it is added, so settings such as isKinematic are changed
// while the body is out of the world. Adding it back also puts its pairs through the filter again.
void WorldImpl::BodyChanged(Rigidbody& rigidbody) {
    BodyProxy* proxy = rigidbody._proxy;
    if (!proxy) return;
    _world.removeRigidBody(proxy->body.get());
    ApplyBodySettings(*proxy);
    AddBodyToWorld(*proxy);
}

// A null position or rotation leaves that part as it is. The transform is written first and the
// Bullet pose read back from it. Recording the matrix keeps the next SyncBody from treating this
// as another move by hand. Without a proxy only the transform changes.
void WorldImpl::SetBodyPose(Rigidbody& rigidbody, const Vector3* position, const Quaternion* rotation) {
    Transform& transform = rigidbody.transform();
    if (position) transform.SetPosition(*position);
    if (rotation) transform.SetRotation(*rotation);
    BodyProxy* proxy = rigidbody._proxy;
    if (!proxy) return;
    const btTransform pose = BodyPoseOf(*proxy);
    proxy->body->setWorldTransform(pose);
    proxy->body->setInterpolationWorldTransform(pose);
    proxy->body->activate(true);
    proxy->matrix = transform.localToWorldMatrix();
    if (!rigidbody.isKinematic()) _world.updateSingleAabb(proxy->body.get());
}

// Replaces the object's broadphase entry, which drops its pairs and has the filter asked again. An
// object outside the world has no entry and is skipped.
void WorldImpl::RefreshPairs(btCollisionObject& object) {
    if (object.getBroadphaseHandle()) _world.refreshBroadphaseProxy(&object);
}

// --- The step ---------------------------------------------------------------------------------------------

void WorldImpl::SyncTransforms() {
    Sync();
}

// Brings Bullet up to date with the scene: gravity, then bodies with their children, then
// colliders that have their own objects, then the layer matrix. Changes are found by comparing
// with the values stored at the last sync.
void WorldImpl::Sync() {
    const GlobalSettings& settings = Settings();
    if (settings.gravity != _gravity) {
        _gravity = settings.gravity;
        _world.setGravity(ToBt(_gravity));
        // Bullet's setGravity passes the value on to active bodies only, so sleeping ones get it
        // here and are woken to feel it.
        for (auto& body : _bodies) {
            if (!body->rigidbody->useGravity()) continue;
            body->body->setGravity(ToBt(_gravity));
            body->body->activate(true);
        }
    }
    // By index: a rebuilt shape re-adds objects but keeps the lists' order.
    for (std::size_t i = 0; i < _bodies.size(); ++i) SyncBody(*_bodies[i]);
    for (std::size_t i = 0; i < _colliders.size(); ++i) {
        if (_colliders[i]->kind != ProxyKind::BodyChild) SyncCollider(*_colliders[i]);
    }
    // Bullet keeps the filter's earlier answers, so a new matrix has no effect on overlapping
    // objects until their pairs are refreshed. This runs after the syncs above, when the cached
    // layers the filter reads are current.
    if (settings.matrixVersion != _matrixVersion) {
        _matrixVersion = settings.matrixVersion;
        for (auto& collider : _colliders) {
            if (collider->own) RefreshPairs(*collider->own);
        }
        for (auto& body : _bodies) RefreshPairs(*body->body);
    }
}

void WorldImpl::SyncCollider(ColliderProxy& proxy) {
    const int layer = proxy.object->layer();
    const bool layerChanged = layer != proxy.layer;
    proxy.layer = layer;
    if (proxy.mover) {
        if (!proxy.own) return;
        const btTransform pose = PoseOf(proxy);
        // A mover's pose has no rotation, so comparing origins is enough. Its scale is ignored as
        // well, and turning it does not touch Bullet.
        if (pose.getOrigin() != proxy.own->getWorldTransform().getOrigin()) {
            proxy.own->setWorldTransform(pose);
            _world.updateSingleAabb(proxy.own.get());
        }
    } else {
        const Transform& transform = proxy.collider->transform();
        const Matrix4x4 matrix = transform.localToWorldMatrix();
        if (matrix != proxy.matrix) {
            proxy.matrix = matrix;
            // Scale is part of the shape, so a new scale means a new shape and a new object.
            // Attach records layer and matrix and adds the object with fresh pairs, so nothing is
            // left to do after it.
            if (transform.lossyScale() != proxy.scale) {
                Detach(proxy);
                Attach(proxy);
                return;
            }
            if (proxy.own) {
                const bool sleeps = proxy.kind == ProxyKind::Static;
                if (sleeps) WakeBodiesAround(*proxy.own);  // where it was
                const btTransform pose = PoseOf(proxy);
                proxy.own->setWorldTransform(pose);
                proxy.own->setInterpolationWorldTransform(pose);
                _world.updateSingleAabb(proxy.own.get());
                if (sleeps) WakeBodiesAround(*proxy.own);  // and where it is
            }
        }
    }
    if (layerChanged && proxy.own) RefreshPairs(*proxy.own);
}

// Applies changes to a body in a fixed order: a moved transform, then requested targets, which win
// for the parts they set, then its children. Child offsets are computed against the pose that
// results from the first two.
void WorldImpl::SyncBody(BodyProxy& proxy) {
    Rigidbody& rigidbody = *proxy.rigidbody;
    btRigidBody& body = *proxy.body;
    const bool kinematic = rigidbody.isKinematic();
    const Matrix4x4 matrix = rigidbody.transform().localToWorldMatrix();
    if (matrix != proxy.matrix) {
        // Moved by hand: a teleport (a kinematic body travels there over the step).
        proxy.matrix = matrix;
        const btTransform pose = BodyPoseOf(proxy);
        body.setWorldTransform(pose);
        // For a kinematic body Bullet derives the velocity from the gap between the interpolation
        // and world transforms, so the old one is left: a move of 0.1 in a step of 0.02 pushes
        // others at speed 5. A dynamic body gets both, so a teleport does not look like motion.
        if (!kinematic) body.setInterpolationWorldTransform(pose);
        body.activate(true);
    }
    if (proxy.targetPosition || proxy.targetRotation) {
        btTransform pose = body.getWorldTransform();
        if (proxy.targetPosition) pose.setOrigin(ToBt(*proxy.targetPosition));
        if (proxy.targetRotation) pose.setRotation(ToBt(*proxy.targetRotation));
        // A target counts for one sync. For a kinematic body `writeBack` makes the step copy the
        // pose to the transform, which WriteBack otherwise leaves alone.
        proxy.targetPosition.reset();
        proxy.targetRotation.reset();
        proxy.writeBack = kinematic;
        body.setWorldTransform(pose);
        if (!kinematic) body.setInterpolationWorldTransform(pose);
        body.activate(true);
    }

    bool layersChanged = false;
    bool rebuild = false;
    bool moved = false;
    const btTransform inverse = body.getWorldTransform().inverse();
    for (ColliderProxy* child : proxy.children) {
        const int layer = child->object->layer();
        if (layer != child->layer) {
            child->layer = layer;
            layersChanged = true;
        }
        const Transform& transform = child->collider->transform();
        const Matrix4x4 childMatrix = transform.localToWorldMatrix();
        // A child's world matrix also changes when its body moves, so this test alone proves
        // little. The offset comparison below separates that case from a child that moved on its
        // body.
        if (childMatrix == child->matrix) continue;
        child->matrix = childMatrix;
        if (transform.lossyScale() != child->scale) {
            rebuild = true;
            continue;
        }
        if (child->childIndex < 0) continue;
        const btTransform local = inverse * PoseOf(*child);
        if (SameTransform(local, child->local)) continue;
        child->local = local;
        // The final false puts off the compound's bounds, which are recomputed once for all moved
        // children below.
        proxy.compound->updateChildTransform(child->childIndex, local, false);
        moved = true;
    }
    if (rebuild) {
        // The compound still points at the old shapes until it is rebuilt.
        std::vector<std::unique_ptr<btCollisionShape>> old;
        std::vector<std::unique_ptr<btTriangleMesh>> oldMeshes;
        for (ColliderProxy* child : proxy.children) {
            // BuildShape stores the new scale, so this comparison has to come before it. Children
            // whose scale did not change keep their shape and go into the new compound as they
            // are.
            if (child->collider->transform().lossyScale() == child->scale) continue;
            old.push_back(std::move(child->shape));
            oldMeshes.push_back(std::move(child->mesh));
            BuildShape(*child);
        }
        RebuildCompound(proxy);
    } else if (moved) {
        // Moving a child shifts mass and extent within the body, so inertia and sweep sizes are
        // worked out again along with the bounds.
        proxy.compound->recalculateLocalAabb();
        ApplyBodySettings(proxy);
    }
    if (layersChanged) RefreshPairs(body);
}

// Copies simulated poses to the transforms. The stored matrices must follow for body, followers
// and children, or the next Sync would take the simulation's own result for a move by hand,
// teleport the body and keep waking it.
void WorldImpl::WriteBack() {
    for (auto& proxy : _bodies) {
        btRigidBody& body = *proxy->body;
        // A kinematic body is written only when a target moved it, and the flag is used up by the
        // test. A sleeping dynamic body has not moved since its last write, so it is skipped.
        if (proxy->rigidbody->isKinematic() ? !std::exchange(proxy->writeBack, false) : !body.isActive())
            continue;
        const btTransform& pose = body.getWorldTransform();
        Transform& transform = proxy->rigidbody->transform();
        transform.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        proxy->matrix = transform.localToWorldMatrix();
        // Triggers on the body follow at once, so queries after the step see them with it.
        for (ColliderProxy* follower : proxy->followers) {
            if (!follower->own) continue;
            follower->matrix = follower->collider->transform().localToWorldMatrix();
            const btTransform followerPose = PoseOf(*follower);
            follower->own->setWorldTransform(followerPose);
            follower->own->setInterpolationWorldTransform(followerPose);
            _world.updateSingleAabb(follower->own.get());
        }
        for (ColliderProxy* child : proxy->children) {
            child->matrix = child->collider->transform().localToWorldMatrix();
        }
    }
}

void WorldImpl::FixedStep(float dt) {
    // Written this way round it also turns away NaN, along with zero and negative steps.
    if (!(dt > 0)) return;
    Sync();

    // Movers walking at a velocity move first, so the simulation sees them where they end up. Their
    // grounded notices may destroy anything, so each is checked before it moves.
    struct Walker {
        CharacterMover* mover;
        std::shared_ptr<const ObjectLife> life;
    };
    std::vector<Walker> walkers;
    // The movers are gathered first because moving one can run user code that changes
    // `_colliders`. The shared life outlives the mover, so it can be asked whether the pointer
    // beside it is still good.
    for (auto& proxy : _colliders) {
        if (proxy->mover && proxy->mover->desiredVelocity() != Vector3(0, 0, 0))
            walkers.push_back({proxy->mover, proxy->mover->Life()});
    }
    for (const Walker& walker : walkers) {
        if (!walker.life->alive || !walker.mover->_proxy) continue;
        MoveMover(*walker.mover, walker.mover->desiredVelocity() * dt);
    }

    for (auto& proxy : _bodies) {
        // The solver changes velocities during the step. Messages report the approach speed, so it
        // is saved beforehand: a ball that lands at -5 is reported with -5, not with what is left
        // after the bounce.
        proxy->velocityBefore =
            proxy->rigidbody->isKinematic() ? btVector3(0, 0, 0) : proxy->body->getLinearVelocity();
    }
    // With zero substeps Bullet advances exactly once by `dt` and keeps no remainder of its own,
    // so the caller's clock alone sets the pace.
    _world.stepSimulation(dt, 0, dt);
    WriteBack();
    CollectMessages();
}

// Linear velocity for a message's relative velocity. A kinematic body is read after the step, when
// Bullet has derived its velocity from its movement; a dynamic one uses the value saved before the
// step. Colliders without a body or mover count as still.
Vector3 WorldImpl::VelocityOf(const ColliderProxy& proxy) const {
    if (proxy.mover) return proxy.mover->velocity();
    if (!proxy.body) return {0, 0, 0};
    if (proxy.body->rigidbody->isKinematic()) return FromBt(proxy.body->body->getLinearVelocity());
    return FromBt(proxy.body->velocityBefore);
}

// Works in three stages: gather touching points from Bullet, sort them by collider pair, then
// compare them with the pairs of the previous step to choose enter, stay or exit.
void WorldImpl::CollectMessages() {
    _touching.clear();
    const int manifolds = _dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = _dispatcher.getManifoldByIndexInternal(i);
        const int points = manifold->getNumContacts();
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            ColliderProxy* first = Resolve(manifold->getBody0(), point.m_index0);
            ColliderProxy* second = Resolve(manifold->getBody1(), point.m_index1);
            if (!first || !second || first == second) continue;
            const bool trigger = first->trigger || second->trigger;
            // Bullet also reports points that are merely close. Solid pairs count up to
            // kContactOffset apart, triggers only when they really touch or overlap.
            if (point.getDistance() > (trigger ? 0.f : kContactOffset)) continue;
            btVector3 normal = point.m_normalWorldOnB;  // from body 1 towards body 0
            // Bullet may list a pair either way round. Ordering by id gives each pair one key: ids
            // 12 and 7 become (7, 12), and the normal is flipped so it still points from the
            // second collider to the first.
            if (first->id > second->id) {
                std::swap(first, second);
                normal = -normal;
            }
            const btVector3 middle = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
            _touching.push_back({{first->id, second->id},
                                 static_cast<std::uint32_t>(_touching.size()),
                                 first,
                                 second,
                                 trigger,
                                 {FromBt(middle), FromBt(normal.normalized()), point.getDistance(),
                                  point.getAppliedImpulse()}});
        }
    }
    // In place (std::sort takes no buffer); the order number keeps it stable.
    std::sort(_touching.begin(), _touching.end(), [](const TouchPoint& x, const TouchPoint& y) {
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });

    _messages.clear();
    _messageContacts.clear();
    _nextPairs.clear();
    auto message = [&](MessageKind kind, Collider* a, Collider* b, Vector3 relative) -> Message& {
        _messages.push_back({kind, a, b, a->Life(), b->Life(), relative,
                             static_cast<std::uint32_t>(_messageContacts.size()), 0});
        return _messages.back();
    };
    // Merges two lists sorted by key. If (1,2) and (3,4) touched before and (3,4) and (3,5) touch
    // now, the result is an exit, a stay and an enter. `_pairs` stays sorted because records are
    // appended in key order and erasing keeps the order.
    auto previous = _pairs.begin();
    auto current = _touching.begin();
    while (previous != _pairs.end() || current != _touching.end()) {
        if (current == _touching.end() || (previous != _pairs.end() && previous->first < current->key)) {
            const PairRecord& record = previous->second;
            if (record.lifeA->alive && record.lifeB->alive && record.a->_proxy && record.b->_proxy) {
                message(record.trigger ? MessageKind::TriggerExit : MessageKind::CollisionExit, record.a,
                        record.b, {0, 0, 0});
            }
            ++previous;
            continue;
        }
        // The pair's points: [current, end).
        auto end = current;
        bool trigger = false;
        while (end != _touching.end() && end->key == current->key) {
            trigger = end->trigger;  // as the last point says, as all of them do
            ++end;
        }
        // A pair that switched between solid and trigger counts as new and gets an enter. Its old
        // record is stepped over further down, so no exit is sent for it.
        const bool stays = previous != _pairs.end() && previous->first == current->key &&
                           previous->second.trigger == trigger;
        MessageKind kind;
        if (trigger) {
            kind = stays ? MessageKind::TriggerStay : MessageKind::TriggerEnter;
        } else {
            kind = stays ? MessageKind::CollisionStay : MessageKind::CollisionEnter;
        }
        Collider* a = current->a->collider;
        Collider* b = current->b->collider;
        Message& sent = message(kind, a, b, VelocityOf(*current->a) - VelocityOf(*current->b));
        // The message refers to a slice of the shared contact list. If four contacts are stored
        // and this pair adds two, it starts at 4 and counts 2. `sent` stays valid because no
        // message is added while it is in use.
        if (!trigger) {
            for (auto point = current; point != end; ++point) _messageContacts.push_back(point->contact);
            sent.contactCount = static_cast<std::uint32_t>(_messageContacts.size()) - sent.contactStart;
        }
        _nextPairs.emplace_back(current->key, PairRecord{a, b, a->Life(), b->Life(), trigger});
        if (previous != _pairs.end() && previous->first == current->key) ++previous;
        current = end;
    }
    std::swap(_pairs, _nextPairs);
    _nextPairs.clear();
}

void WorldImpl::DispatchMessages() {
    // A message handler that steps the world again sends that step's messages from buffers of its own.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(++d) {}
        ~Depth() { --depth; }
    } depth(_dispatchDepth);
    // The outermost call uses the member buffers to save allocations. A nested call must not,
    // since the outer loop is still walking them.
    const bool reuse = _dispatchDepth == 1;
    std::vector<Message> ownMessages;
    std::vector<RawContact> ownContacts;
    std::vector<Message>& messages = reuse ? _sending : ownMessages;
    std::vector<RawContact>& contacts = reuse ? _sendingContacts : ownContacts;
    // Taking the messages out before delivery lets a handler run another step, which refills
    // `_messages`, without disturbing the list being walked.
    std::swap(messages, _messages);
    std::swap(contacts, _messageContacts);
    _messages.clear();
    _messageContacts.clear();
    for (const Message& message : messages) {
        if (message.a && message.b) Deliver(message, contacts, reuse);
    }
    if (reuse) {
        messages.clear();  // lets go of the lives they hold
        contacts.clear();
        _receivers.clear();
        _collision.contacts.clear();
    }
}

// Tells both colliders of a pair, each seeing itself as `self`. User code can destroy anything, so
// lives and proxies are checked again before each step that uses them, and the rest is dropped
// once either collider has left.
void WorldImpl::Deliver(const Message& message, const std::vector<RawContact>& contacts, bool reuse) {
    auto bothIn = [&] {
        return message.lifeA->alive && message.lifeB->alive && message.a->_proxy && message.b->_proxy;
    };
    const bool trigger = message.kind == MessageKind::TriggerEnter ||
                         message.kind == MessageKind::TriggerStay || message.kind == MessageKind::TriggerExit;
    for (int side = 0; side < 2; ++side) {
        if (!bothIn()) return;
        Collider& self = side == 0 ? *message.a : *message.b;
        Collider& other = side == 0 ? *message.b : *message.a;
        // Velocity and normals are stored from the view of `a`. If it falls onto `b` at (0, -5,
        // 0), `b` is told (0, 5, 0).
        const float sign = side == 0 ? 1.f : -1.f;

        Collision ownCollision;
        Collision& collision = reuse ? _collision : ownCollision;
        collision.collider = nullptr;
        collision.rigidbody = nullptr;
        collision.relativeVelocity = Vector3(0, 0, 0);
        collision.impulse = Vector3(0, 0, 0);
        collision.contacts.clear();
        if (!trigger) {
            collision.collider = &other;
            collision.relativeVelocity = message.relativeVelocity * sign;
            for (std::uint32_t k = 0; k < message.contactCount; ++k) {
                const RawContact& raw = contacts[message.contactStart + k];
                collision.contacts.push_back(
                    {raw.point, raw.normal * sign, &self, &other, raw.separation, raw.impulse});
                // Adds up the contacts: four with an impulse of 2 and an upward normal give (0, 8,
                // 0).
                collision.impulse += raw.normal * sign * raw.impulse;
            }
        }

        // This side's objects: the collider's, then its body's when that is another one.
        std::shared_ptr<const ObjectLife> lives[2];
        GameObject* objects[2] = {&self.gameObject(), nullptr};
        lives[0] = objects[0]->Life();
        if (BodyProxy* body = self._proxy->body; body && body->object != objects[0]) {
            objects[1] = body->object;
            lives[1] = objects[1]->Life();
        }
        for (int i = 0; i < 2; ++i) {
            if (!objects[i] || !lives[i]->alive || !bothIn()) continue;
            std::vector<Receiver> ownReceivers;
            std::vector<Receiver>& receivers = reuse ? _receivers : ownReceivers;
            receivers.clear();
            // The receivers are listed before any is called, because a handler may add or remove
            // components while the object's list would be in use.
            objects[i]->ForEachComponent<Behaviour>([&](Behaviour& behaviour) {
                receivers.push_back({&behaviour, behaviour.Life()});
            });
            for (const Receiver& receiver : receivers) {
                if (!receiver.life->alive) continue;
                if (!bothIn()) return;
                try {
                    switch (message.kind) {
                        case MessageKind::TriggerEnter:
                            receiver.behaviour->OnTriggerEnter(other);
                            break;
                        case MessageKind::TriggerStay:
                            receiver.behaviour->OnTriggerStay(other);
                            break;
                        case MessageKind::TriggerExit:
                            receiver.behaviour->OnTriggerExit(other);
                            break;
                        case MessageKind::CollisionEnter:
                        case MessageKind::CollisionStay:
                        case MessageKind::CollisionExit: {
                            // Looked up again for each receiver, since an earlier one may have
                            // removed or replaced the other side's body. The check above
                            // guarantees that `_proxy` is set.
                            BodyProxy* otherBody = other._proxy->body;
                            collision.rigidbody = otherBody ? otherBody->rigidbody : nullptr;
                            if (message.kind == MessageKind::CollisionEnter) {
                                receiver.behaviour->OnCollisionEnter(collision);
                            } else if (message.kind == MessageKind::CollisionStay) {
                                receiver.behaviour->OnCollisionStay(collision);
                            } else {
                                receiver.behaviour->OnCollisionExit(collision);
                            }
                            break;
                        }
                    }
                } catch (...) {
                    // One failing handler is logged and the others still get the message. The
                    // behaviour is named only if it survived its own call.
                    Log::Exception(std::current_exception(),
                                   receiver.life->alive ? receiver.behaviour : nullptr);
                }
            }
        }
    }
}

// --- Queries ----------------------------------------------------------------------------------------------

bool WorldImpl::AcceptsCollider(const ColliderProxy& collider, const QueryFilter& filter) {
    // Leaves out all parts that share the asker's body or mover, as set by KeyOf.
    if (collider.key == filter.ownKey) return false;
    if (collider.body && !collider.body->rigidbody->detectCollisions()) return false;
    // Reads the object's present layer, not the one cached at the last sync, so a query sees a
    // change at once. Layer 3 passes when bit 3 of the mask, value 8, is set. A negative
    // `moverLayer` leaves the layer matrix out of the query.
    const int layer = collider.object->layer();
    if (!((static_cast<unsigned>(filter.layerMask) >> layer) & 1u)) return false;
    if (collider.trigger && !filter.hitTriggers) return false;
    if (filter.moverLayer >= 0 && !LayersCollide(filter.moverLayer, layer)) return false;
    return true;
}

// A coarse test on the whole object: a body passes if one of its shapes would. Which child was hit
// is known only in addSingleResult, so the query callbacks test that collider again.
bool WorldImpl::Accepts(const btCollisionObject* object, const QueryFilter& filter) {
    if (const ColliderProxy* collider = ColliderOf(object)) return AcceptsCollider(*collider, filter);
    if (const BodyProxy* body = BodyOf(object)) {
        for (const ColliderProxy* child : body->children) {
            if (child->childIndex >= 0 && AcceptsCollider(*child, filter)) return true;
        }
    }
    return false;
}

namespace {

// Bullet uses this one field for two things: the child index when a compound is hit and the
// triangle index for a mesh. Resolve understands both, and -1 means that neither is known.
int PartOf(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

struct RayClosestCallback final : btCollisionWorld::RayResultCallback {
    RayClosestCallback(const btVector3& from, const btVector3& to, const QueryFilter& filter)
        : from(from), to(to), filter(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return WorldImpl::Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        ColliderProxy* collider =
            WorldImpl::Resolve(result.m_collisionObject, PartOf(result.m_localShapeInfo));
        // Returning the old fraction ignores the hit, and the ray goes on to what lies behind. An
        // accepted hit lowers the fraction, so Bullet passes over anything farther.
        if (!collider || !WorldImpl::AcceptsCollider(*collider, filter)) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        hit.collider = collider;
        hit.fraction = result.m_hitFraction;
        hit.point = from.lerp(to, result.m_hitFraction);
        hit.normal = normalInWorldSpace
                         ? result.m_hitNormalLocal
                         : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // On a body the index names a compound child, so it is passed on as a triangle only for a
        // collider with a real triangle mesh.
        hit.triangleIndex =
            collider->concaveMesh && result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return m_closestHitFraction;
    }
    btVector3 from, to;
    const QueryFilter& filter;
    QueryHit hit;
};

struct RayAllCallback final : btCollisionWorld::RayResultCallback {
    RayAllCallback(const btVector3& from, const btVector3& to, const QueryFilter& filter,
                   std::vector<QueryHit>& hits)
        : from(from), to(to), filter(filter), hits(hits) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return WorldImpl::Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        ColliderProxy* collider =
            WorldImpl::Resolve(result.m_collisionObject, PartOf(result.m_localShapeInfo));
        if (!collider || !WorldImpl::AcceptsCollider(*collider, filter)) return m_closestHitFraction;
        m_collisionObject = result.m_collisionObject;
        // Keeps one hit per collider, the nearest, even when a ray crosses many triangles of a
        // mesh. Entries the caller already had in `hits` take part in the search.
        auto existing =
            std::find_if(hits.begin(), hits.end(), [&](const QueryHit& h) { return h.collider == collider; });
        if (existing == hits.end()) {
            hits.emplace_back();
            // Taken again because growing the vector can invalidate iterators.
            existing = hits.end() - 1;
        } else if (existing->fraction <= result.m_hitFraction) {
            return m_closestHitFraction;
        }
        existing->collider = collider;
        existing->fraction = result.m_hitFraction;
        existing->point = from.lerp(to, result.m_hitFraction);
        existing->normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : result.m_collisionObject->getWorldTransform().getBasis() *
                                                    result.m_hitNormalLocal;
        existing->triangleIndex =
            collider->concaveMesh && result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return m_closestHitFraction;  // unchanged: every hit is wanted
    }
    btVector3 from, to;
    const QueryFilter& filter;
    std::vector<QueryHit>& hits;
};

struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
    // Serves both kinds of sweep: with `all` set it keeps the nearest hit of each collider and
    // never shortens the sweep, otherwise it narrows down to one closest hit. Filter and
    // exclusions are held by reference and must outlive the callback.
    SweepCallback(const QueryFilter& filter, const std::vector<ColliderProxy*>& exclude,
                  std::vector<QueryHit>* all)
        : filter(filter), exclude(exclude), all(all) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return WorldImpl::Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        ColliderProxy* collider =
            WorldImpl::Resolve(result.m_hitCollisionObject, PartOf(result.m_localShapeInfo));
        if (!collider || !WorldImpl::AcceptsCollider(*collider, filter)) return m_closestHitFraction;
        if (std::find(exclude.begin(), exclude.end(), collider) != exclude.end()) return m_closestHitFraction;
        QueryHit hit;
        hit.collider = collider;
        hit.fraction = result.m_hitFraction;
        hit.point = result.m_hitPointLocal;  // world space, despite the name
        hit.normal = normalInWorldSpace ? result.m_hitNormalLocal
                                        : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                              result.m_hitNormalLocal;
        if (all) {
            auto existing = std::find_if(all->begin(), all->end(),
                                         [&](const QueryHit& h) { return h.collider == collider; });
            if (existing == all->end()) {
                all->push_back(hit);
            } else if (hit.fraction < existing->fraction) {
                *existing = hit;
            }
            return m_closestHitFraction;
        }
        // The fraction starts at 1, so a first hit at the very end of the sweep is still taken;
        // after that only nearer ones replace it.
        if (result.m_hitFraction >= m_closestHitFraction && closest.collider) return m_closestHitFraction;
        closest = hit;
        m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }
    const QueryFilter& filter;
    const std::vector<ColliderProxy*>& exclude;
    std::vector<QueryHit>* all;
    QueryHit closest;
};

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject* probe, const QueryFilter& filter)
        : probe(probe), filter(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return WorldImpl::Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int,
                             int index0, const btCollisionObjectWrapper* wrapper1, int, int index1) override {
        // A positive distance means a gap, so shapes that are near the probe but do not touch it
        // are left out.
        if (point.getDistance() > 0) return 0;
        // Bullet may pass the probe on either side, and the collider and its part index have to be
        // taken from the other one. Several points on one collider still give a single entry.
        const bool probeFirst = wrapper0->getCollisionObject() == probe;
        ColliderProxy* collider = probeFirst ? WorldImpl::Resolve(wrapper1->getCollisionObject(), index1)
                                             : WorldImpl::Resolve(wrapper0->getCollisionObject(), index0);
        if (!collider || !WorldImpl::AcceptsCollider(*collider, filter)) return 0;
        if (std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
        return 0;
    }
    const btCollisionObject* probe;
    const QueryFilter& filter;
    std::vector<ColliderProxy*> found;
};

}  // namespace

bool WorldImpl::RayClosest(const btVector3& from, const btVector3& to, const QueryFilter& filter,
                           QueryHit& hit) {
    RayClosestCallback callback(from, to, filter);
    _world.rayTest(from, to, callback);
    // The caller's `hit` is left untouched when nothing was struck.
    if (!callback.hit.collider) return false;
    hit = callback.hit;
    return true;
}

void WorldImpl::RayAll(const btVector3& from, const btVector3& to, const QueryFilter& filter,
                       std::vector<QueryHit>& hits) {
    RayAllCallback callback(from, to, filter, hits);
    _world.rayTest(from, to, callback);
}

bool WorldImpl::SweepClosest(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                             const QueryFilter& filter, const std::vector<ColliderProxy*>& exclude,
                             QueryHit& hit) {
    SweepCallback callback(filter, exclude, nullptr);
    _world.convexSweepTest(&shape, from, to, callback);
    if (!callback.closest.collider) return false;
    hit = callback.closest;
    return true;
}

void WorldImpl::SweepAll(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                         const QueryFilter& filter, const std::vector<ColliderProxy*>& exclude,
                         std::vector<QueryHit>& hits) {
    SweepCallback callback(filter, exclude, &hits);
    _world.convexSweepTest(&shape, from, to, callback);
}

std::vector<ColliderProxy*> WorldImpl::Overlap(btCollisionShape& shape, const btTransform& pose,
                                               const QueryFilter& filter) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCallback callback(&probe, filter);
    _world.contactTest(&probe, callback);
    // Bullet's order depends on the broadphase, so the results are sorted by when the colliders
    // were added, which makes them repeatable.
    std::sort(callback.found.begin(), callback.found.end(),
              [](const ColliderProxy* a, const ColliderProxy* b) { return a->order < b->order; });
    // A member of a local variable is not moved implicitly on return, so without this the vector
    // would be copied.
    return std::move(callback.found);
}

// Shortens a query to where it leaves the world's bounds, grown by the margin plus 1, and returns
// false if it misses them. With grown bounds of -10 to 10, an origin at 0 heading along x with a
// limit of 1000 gets 10. An infinite limit thus becomes finite. `direction` should have unit
// length for the result to be a distance.
bool WorldImpl::ClipToWorld(const btVector3& origin, const btVector3& direction, float maxDistance,
                            float margin, float& distance) {
    btVector3 low, high;
    _broadphase.getBroadphaseAabb(low, high);
    const btVector3 grow(margin + 1, margin + 1, margin + 1);
    low -= grow;
    high += grow;
    float enter = 0;
    float exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis];
        const float d = direction[axis];
        // A ray parallel to this pair of faces cannot cross them, and dividing by its direction
        // would blow up. It misses if it starts outside them; otherwise this axis sets no limit.
        if (std::fabs(d) < 1e-12f) {
            if (o < low[axis] || o > high[axis]) return false;
            continue;
        }
        float t0 = (low[axis] - o) / d;
        float t1 = (high[axis] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    distance = exit;
    return distance > 0;
}

// Turns an internal hit into the public one. Triangle weights and texture coordinates are filled
// in only as far as the data allows; each early return leaves the remaining fields at their
// defaults.
RaycastHit WorldImpl::ToRaycastHit(const QueryHit& hit, float distance) const {
    RaycastHit result;
    result.point = FromBt(hit.point);
    const float length = hit.normal.length();
    result.normal = length > 0 ? FromBt(hit.normal / length) : Vector3(0, 0, 0);
    result.distance = distance;
    result.collider = hit.collider->collider;
    result.rigidbody = hit.collider->body ? hit.collider->body->rigidbody : nullptr;
    result.triangleIndex = hit.triangleIndex;
    const ColliderProxy& proxy = *hit.collider;
    if (hit.triangleIndex < 0 || !proxy.concaveMesh || !proxy.mesh || !proxy.own ||
        hit.triangleIndex >= proxy.mesh->getNumTriangles())
        return result;

    // The weights of the corners at the point, in the shape's space (they do not change with the pose).
    const btVector3 a = TriangleCorner(*proxy.mesh, hit.triangleIndex, 0);
    const btVector3 ab = TriangleCorner(*proxy.mesh, hit.triangleIndex, 1) - a;
    const btVector3 ac = TriangleCorner(*proxy.mesh, hit.triangleIndex, 2) - a;
    const btVector3 ap = proxy.own->getWorldTransform().invXform(hit.point) - a;
    // Solves for the weights with dot products. For corners (0,0), (1,0), (0,1) and the point
    // (0.25, 0.5), v is 0.25, w is 0.5 and the first corner gets the remaining 0.25. A triangle
    // without area has a denominator near 0 and is skipped, as is NaN.
    const float d00 = ab.dot(ab), d01 = ab.dot(ac), d11 = ac.dot(ac);
    const float d20 = ap.dot(ab), d21 = ap.dot(ac);
    const float denominator = d00 * d11 - d01 * d01;
    if (!(std::fabs(denominator) > 1e-20f)) return result;
    const float v = (d11 * d20 - d01 * d21) / denominator;
    const float w = (d00 * d21 - d01 * d20) / denominator;
    result.barycentricCoordinate = Vector3(1 - v - w, v, w);

    const auto* meshCollider = dynamic_cast<const MeshCollider*>(proxy.collider);
    const Mesh* mesh = meshCollider ? meshCollider->sharedMesh().get() : nullptr;
    if (!mesh) return result;
    const std::vector<Vector2>& uv = mesh->uv();
    const std::vector<int>& triangles = mesh->triangles();
    const auto first = static_cast<std::size_t>(hit.triangleIndex) * 3;
    // Needs one coordinate per vertex. The corners come from the mesh asset and not from the shape
    // that was hit, so they are range-checked again before use.
    if (uv.size() != mesh->vertices().size() || first + 2 >= triangles.size()) return result;
    Vector2 coord(0, 0);
    for (int k = 0; k < 3; ++k) {
        const int corner = triangles[first + static_cast<std::size_t>(k)];
        if (corner < 0 || static_cast<std::size_t>(corner) >= uv.size()) return result;
        coord += uv[static_cast<std::size_t>(corner)] * result.barycentricCoordinate[k];
    }
    result.textureCoord = coord;
    return result;
}

// Counts rays that hit anything, using Bullet's plain closest-hit callback. No QueryFilter is
// applied, so triggers and layers are not sorted out, and nothing is synced first: the world is
// tested as it was last brought up to date.
int WorldImpl::NativeRaycastCount(const Vector3* origins, const Vector3* directions, int count,
                                  float maxDistance) {
    int hits = 0;
    for (int i = 0; i < count; ++i) {
        const btVector3 from = ToBt(origins[i]);
        const btVector3 to = from + ToBt(directions[i]) * maxDistance;
        btCollisionWorld::ClosestRayResultCallback callback(from, to);
        _world.rayTest(from, to, callback);
        if (callback.hasHit()) ++hits;
    }
    return hits;
}

}  // namespace engine::physics_detail
