#pragma once
// The physics world of one Application, made the first time a collider, body or query needs it and gone
// with the Application. It attaches to the frame:
//
//   Physics          moved transforms are synced; movers with a velocity move; the simulation steps by
//                    fixedDeltaTime; dynamic bodies write their poses to their transforms; the pairs touching
//                    now are compared with the last step's
//   PhysicsMessages  one message per pair that touches (enter or stay) or stopped touching (exit), pairs in
//                    the order of their colliders' instance ids (by the lower one, then the higher). Each
//                    goes to the side of the pair's lower id first: to every behaviour on that collider's
//                    object, then on its attached rigidbody's object when that is another one.
//
// Messages need a body: trigger messages when one side has a rigidbody (kinematic too) or is (a part of) a
// CharacterMover, collision messages when one side has a dynamic (non-kinematic) rigidbody. A collider that
// is disabled or destroyed leaves its pairs without exit messages; messages of this step that name a
// collider destroyed meanwhile are not sent. Destroying anything inside a message is safe.
//
// Bodies' velocities read inside a message are those the solver left (post-solve); FixedUpdate, which runs
// before the Physics phase, reads them as they go into the step (pre-step). See Rigidbody.h.

#include <memory>

#include "engine/math/Types.h"

namespace engine {

class Application;

namespace physics_detail {
class WorldImpl;
}

class PhysicsWorld {
public:
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of `app`, made on first use.
    static PhysicsWorld& Of(Application& app);
    // The world of Application::Current(); InvalidOperationException without an Application.
    static PhysicsWorld& Current();

    // How many colliders (movers included) and rigidbodies are in the world.
    [[nodiscard]] int colliderCount() const;
    [[nodiscard]] int bodyCount() const;

    void SyncTransforms();

    // Bullet's own closest-hit ray test on this world, with no filtering and no result beyond a count: the
    // baseline the benchmarks measure the engine's queries against. Casts `count` rays of `maxDistance`;
    // returns how many hit something.
    int NativeRaycastCount(const Vector3* origins, const Vector3* directions, int count, float maxDistance);
    // One fixed step of the simulation alone (movers, bodies, messages), outside the frame: the baseline the
    // frame benchmark measures a whole headless frame against.
    void SimulateStep(float dt);

    [[nodiscard]] physics_detail::WorldImpl& impl() { return *_impl; }

private:
    explicit PhysicsWorld(Application& app);

    std::unique_ptr<physics_detail::WorldImpl> _impl;
};

}  // namespace engine
