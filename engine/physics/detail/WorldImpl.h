#pragma once
// Internal to engine/physics: the Bullet world behind PhysicsWorld, and the records that tie each collider
// and rigidbody to its Bullet objects. Only engine/physics sources include this (it pulls in Bullet).
//
// Every collider has a ColliderProxy while it is in the world. How Bullet holds it depends on its kind:
//   Static     no attached body: its own static object, moved when its transform moves
//   Follower   a trigger with an attached body, or any collider that goes with a CharacterMover: its own
//              kinematic object that follows its transform
//   Mover      a CharacterMover: its own kinematic object, moved by Move()
//   BodyChild  a solid collider with an attached body: a child shape of the body's compound
// Bullet objects carry their record in the user pointer (user index kColliderTag or kBodyTag); child shapes
// carry their collider's record in the shape's user pointer.
//
// Pairs are filtered before Bullet tests them (PairFilter): never two parts of one body, only layers the
// matrix lets meet, and only pairs that can have an effect (a trigger with a body on either side; solid
// pairs with a dynamic body on either side).

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/Types.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"

namespace engine {
class Application;
class GameObject;
}  // namespace engine

namespace engine::physics_detail {

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}

// The settings every world reads (Physics.cpp).
struct GlobalSettings {
    Vector3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;
    std::uint32_t collides[32];  // bit j of row i: layers i and j collide
    std::uint64_t matrixVersion = 0;
    GlobalSettings() {
        for (auto& row : collides) row = ~0u;
    }
};
GlobalSettings& Settings();
inline bool LayersCollide(int a, int b) {
    return (Settings().collides[a] >> b) & 1u;
}

constexpr int kColliderTag = 1;
constexpr int kBodyTag = 2;
// Solid pairs closer than this count as touching.
constexpr float kContactOffset = 0.01f;

enum class ProxyKind { Static, Follower, Mover, BodyChild };

struct BodyProxy;
class WorldImpl;

struct ColliderProxy {
    WorldImpl* world = nullptr;
    Collider* collider = nullptr;
    CharacterMover* mover = nullptr;  // set for a mover
    GameObject* object = nullptr;
    std::int32_t id = 0;      // the collider's instance id
    std::uint64_t order = 0;  // when it joined the world
    std::size_t index = 0;    // in WorldImpl::_colliders
    ProxyKind kind = ProxyKind::Static;
    std::unique_ptr<btCollisionShape> shape;       // null while the collider has no valid shape
    std::unique_ptr<btCollisionShape> sweepShape;  // a mover's capsule grown by its skin width
    std::unique_ptr<btTriangleMesh> mesh;          // the triangles a mesh shape reads
    bool concaveMesh = false;                      // rays report triangle indices
    std::unique_ptr<btCollisionObject> own;        // Static, Follower and Mover
    BodyProxy* body = nullptr;                     // the attached body (also for a Follower or Mover)
    // Parts of one thing share a key and never meet: the attached body, else the CharacterMover on the
    // object or above it, else the collider itself.
    const void* key = nullptr;
    int childIndex = -1;                             // BodyChild: in the body's compound
    Matrix4x4 matrix{0.0f};                          // the transform's world matrix at the last sync
    Vector3 scale{1, 1, 1};                          // the world scale the shape was built for
    btTransform local = btTransform::getIdentity();  // BodyChild: the pose in the body
    int layer = 0;
    bool trigger = false;
};

struct BodyProxy {
    WorldImpl* world = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* object = nullptr;
    std::size_t index = 0;  // in WorldImpl::_bodies
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderProxy*> children;  // by child index
    std::vector<ColliderProxy*> followers;
    std::vector<ColliderProxy*> movers;  // CharacterMovers on it or below, which point at it too
    Matrix4x4 matrix{0.0f};              // the transform's world matrix at the last sync or write-back
    btVector3 velocityBefore{0, 0, 0};
    std::optional<Vector3> targetPosition;
    std::optional<Quaternion> targetRotation;
    bool writeBack = false;  // a kinematic body moved by MovePosition/MoveRotation this step
};

// Who a query is for: the layers and triggers it takes, and (for a mover) the body it must not meet.
struct QueryFilter {
    int layerMask = ~0;
    bool hitTriggers = true;
    const void* ownKey = nullptr;  // never match objects of this key (a mover's own parts)
    int moverLayer = -1;           // >= 0: only layers that collide with this one
};

// One raw hit of a query, before it becomes a RaycastHit.
struct QueryHit {
    ColliderProxy* collider = nullptr;
    float fraction = 1;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};
    int triangleIndex = -1;
};

enum class MessageKind {
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionStay,
    CollisionExit
};

struct RawContact {
    Vector3 point;
    Vector3 normal;  // towards the pair's first collider
    float separation;
    float impulse;
};

// A message for one pair of colliders, `a` the one with the lower instance id.
struct Message {
    MessageKind kind;
    Collider* a;
    Collider* b;
    std::shared_ptr<const ObjectLife> lifeA;
    std::shared_ptr<const ObjectLife> lifeB;
    Vector3 relativeVelocity;  // a's minus b's
    // Its contacts in the message buffer's contact list.
    std::uint32_t contactStart = 0;
    std::uint32_t contactCount = 0;
};

struct WorldKeeper;

class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

// Bullet sweeps a fast body against thin geometry only when the body's own shape is convex; ours are
// compounds of their colliders, so the world sweeps the continuous ones itself after each integration:
// a sphere of the body's swept radius from where it was to where the step took it, stopping the body at
// the first solid object on the way that it may touch. The contact there is then solved as any other.
class SweptDynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void integrateTransforms(btScalar timeStep) override;
};

class WorldImpl {
public:
    explicit WorldImpl(Application& app);
    ~WorldImpl();
    WorldImpl(const WorldImpl&) = delete;
    WorldImpl& operator=(const WorldImpl&) = delete;

    // Membership (Collider, Rigidbody and CharacterMover call these from their lifecycle).
    void AddCollider(Collider& collider);
    // `dying`: called from the collider's destructor, when its object may be half gone.
    void RemoveCollider(Collider& collider, bool dying = false);
    void ColliderChanged(Collider& collider);  // shape settings or isTrigger
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void BodyChanged(Rigidbody& body);  // mass, kinematic, gravity, constraints, detection
    void SetBodyPose(Rigidbody& body, const Vector3* position, const Quaternion* rotation);

    [[nodiscard]] int colliderCount() const { return static_cast<int>(_colliders.size()); }
    [[nodiscard]] int bodyCount() const { return static_cast<int>(_bodies.size()); }

    // The fixed step and its messages.
    void FixedStep(float dt);
    void DispatchMessages();
    void SyncTransforms();

    // Queries. `from`/`to` are world points; results are raw (fractions of the segment).
    bool RayClosest(const btVector3& from, const btVector3& to, const QueryFilter& filter, QueryHit& hit);
    void RayAll(const btVector3& from, const btVector3& to, const QueryFilter& filter,
                std::vector<QueryHit>& hits);
    // Sweeps `shape` from `from` to `to`; colliders in `exclude` (sorted) are skipped.
    bool SweepClosest(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                      const QueryFilter& filter, const std::vector<ColliderProxy*>& exclude, QueryHit& hit);
    void SweepAll(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                  const QueryFilter& filter, const std::vector<ColliderProxy*>& exclude,
                  std::vector<QueryHit>& hits);
    // The colliders the shape at `pose` touches, in the order they joined the world.
    std::vector<ColliderProxy*> Overlap(btCollisionShape& shape, const btTransform& pose,
                                        const QueryFilter& filter);
    // The far end of a segment from `origin` along unit `direction` for `maxDistance` (possibly
    // infinite), cut to the world's bounds grown by `margin`; false when nothing could be hit.
    bool ClipToWorld(const btVector3& origin, const btVector3& direction, float maxDistance, float margin,
                     float& distance);
    [[nodiscard]] RaycastHit ToRaycastHit(const QueryHit& hit, float distance) const;

    // CharacterMover.
    CollisionFlags MoveMover(CharacterMover& mover, const Vector3& motion);
    bool ProbeMoverGround(CharacterMover& mover);

    int NativeRaycastCount(const Vector3* origins, const Vector3* directions, int count, float maxDistance);

    // Filtering shared by the pair filter and the queries.
    static ColliderProxy* ColliderOf(const btCollisionObject* object);
    static BodyProxy* BodyOf(const btCollisionObject* object);
    // The collider a hit on `object` belongs to (`part` is the compound child index for a body).
    static ColliderProxy* Resolve(const btCollisionObject* object, int part);
    static bool Accepts(const btCollisionObject* object, const QueryFilter& filter);
    static bool AcceptsCollider(const ColliderProxy& collider, const QueryFilter& filter);

private:
    struct PairRecord {
        Collider* a;
        Collider* b;
        std::shared_ptr<const ObjectLife> lifeA;
        std::shared_ptr<const ObjectLife> lifeB;
        bool trigger;
    };
    using PairKey = std::pair<std::int32_t, std::int32_t>;

    // Building and placing Bullet objects.
    void BuildShape(ColliderProxy& proxy);
    void Attach(ColliderProxy& proxy);
    void Detach(ColliderProxy& proxy, bool rebuildBody = true);
    void AddOwnObject(ColliderProxy& proxy);
    void RebuildCompound(BodyProxy& body);
    void ApplyBodySettings(BodyProxy& body);
    void AddBodyToWorld(BodyProxy& body);
    void RefreshPairs(btCollisionObject& object);
    void WakeBodiesAround(const btCollisionObject& object);
    void ReattachBelow(GameObject& root);
    [[nodiscard]] const void* KeyOf(const ColliderProxy& proxy) const;
    void RekeyBelow(GameObject& root);
    [[nodiscard]] btTransform PoseOf(const ColliderProxy& proxy) const;
    [[nodiscard]] static btTransform BodyPoseOf(const BodyProxy& body);
    [[nodiscard]] Rigidbody* FindBody(const Collider& collider) const;
    void ForgetPairsOf(const Collider& collider);

    // The step.
    void Sync();
    void SyncCollider(ColliderProxy& proxy);
    void SyncBody(BodyProxy& body);
    void WriteBack();
    void CollectMessages();
    [[nodiscard]] Vector3 VelocityOf(const ColliderProxy& proxy) const;
    void Deliver(const Message& message, const std::vector<RawContact>& contacts, bool reuse);

    // The mover.
    struct MoverHit {
        bool hit = false;
        float distance = 0;
        btVector3 point{0, 0, 0};
        btVector3 normal{0, 0, 0};
    };
    QueryFilter MoverFilter(const ColliderProxy& proxy) const;
    MoverHit SweepMover(ColliderProxy& proxy, const btVector3& center, const btVector3& direction,
                        float distance);
    void Depenetrate(ColliderProxy& proxy, btVector3& center);
    bool Walkable(ColliderProxy& proxy, const MoverHit& hit, float slopeLimit);
    void PlaceMover(ColliderProxy& proxy, const btVector3& center);
    void MovePiece(ColliderProxy& proxy, btVector3& center, const btVector3& motion, bool stepAllowed,
                   bool snap, CollisionFlags& flags, bool& grounded);

    Application* _app;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    SweptDynamicsWorld _world;
    PairFilter _pairFilter;

    std::vector<std::unique_ptr<ColliderProxy>> _colliders;
    std::vector<std::unique_ptr<BodyProxy>> _bodies;
    std::uint64_t _nextOrder = 1;
    std::uint64_t _matrixVersion = 0;
    Vector3 _gravity{0, 0, 0};

    // One point of a pair touching in this step; the points of a pair are brought together by sorting.
    struct TouchPoint {
        PairKey key;
        std::uint32_t order;  // keeps a pair's contacts in the order Bullet gave them
        ColliderProxy* a;
        ColliderProxy* b;
        bool trigger;
        RawContact contact;  // solid pairs only
    };
    struct Receiver {
        Behaviour* behaviour;
        std::shared_ptr<const ObjectLife> life;
    };
    // The step's bookkeeping lives in buffers that keep their capacity, so a steady scene's steps
    // allocate nothing for their contacts and messages.
    std::vector<TouchPoint> _touching;
    using PairList = std::vector<std::pair<PairKey, PairRecord>>;  // sorted by key
    PairList _pairs;                                               // touching after the last step
    PairList _nextPairs;
    std::vector<Message> _messages;  // of the last step, not yet sent
    std::vector<RawContact> _messageContacts;
    std::vector<Message> _sending;  // being sent now
    std::vector<RawContact> _sendingContacts;
    int _dispatchDepth = 0;
    Collision _collision;              // what Deliver hands out, outside nested dispatches
    std::vector<Receiver> _receivers;  // likewise
    std::shared_ptr<void> _physicsHandle;
    std::shared_ptr<void> _messagesHandle;
    std::weak_ptr<WorldKeeper> _keeper;
};

// Ends an implicit world when its Application ends (PhysicsWorld.cpp): the Physics phase handler holds it,
// and the Application drops its handlers when it goes.
struct WorldKeeper {
    Application* app = nullptr;
    bool armed = true;
    ~WorldKeeper();
};

}  // namespace engine::physics_detail
