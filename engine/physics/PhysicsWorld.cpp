/*
 * Keeps one physics world per Application in a file-wide list, searched by the Application's
 * address. Of() adds an entry on first use and WorldKeeper's destructor takes it out, while the
 * remaining calls forward to WorldImpl.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {
namespace {

struct Entry {
    Application* app;
    std::unique_ptr<PhysicsWorld> world;
};
std::vector<Entry> g_worlds;

}  // namespace

namespace physics_detail {

WorldKeeper::~WorldKeeper() {
    if (!armed) return;
    auto it = std::find_if(g_worlds.begin(), g_worlds.end(), [this](const Entry& e) { return e.app == app; });
    if (it == g_worlds.end()) return;
    // The world leaves the list before it is destroyed, so its destructor runs with no entry
    // pointing at it and no iterator in use.
    std::unique_ptr<PhysicsWorld> world = std::move(it->world);
    g_worlds.erase(it);
    world.reset();
}

}  // namespace physics_detail

PhysicsWorld::PhysicsWorld(Application& app) : _impl(std::make_unique<physics_detail::WorldImpl>(app)) {}

// Defaulted here because destroying _impl needs the complete WorldImpl, which the header only
// declares.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Of(Application& app) {
    for (const Entry& entry : g_worlds) {
        if (entry.app == &app) return *entry.world;
    }
    // Plain new, since make_unique cannot reach the private constructor.
    g_worlds.push_back({&app, std::unique_ptr<PhysicsWorld>(new PhysicsWorld(app))});
    return *g_worlds.back().world;
}

PhysicsWorld& PhysicsWorld::Current() {
    return Of(Application::Current());
}

int PhysicsWorld::colliderCount() const {
    return _impl->colliderCount();
}

int PhysicsWorld::bodyCount() const {
    return _impl->bodyCount();
}

void PhysicsWorld::SyncTransforms() {
    _impl->SyncTransforms();
}

void PhysicsWorld::SimulateStep(float dt) {
    _impl->FixedStep(dt);
}

int PhysicsWorld::NativeRaycastCount(const Vector3* origins, const Vector3* directions, int count,
                                     float maxDistance) {
    return _impl->NativeRaycastCount(origins, directions, count, maxDistance);
}

}  // namespace engine
