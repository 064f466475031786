#pragma once
// The navigation state of one Application: its mesh, the obstacles that block and carve it, and the off-mesh
// links it holds. It lives as long as its Application. Only the navigation sources include this (it pulls in
// Detour); the agent code reads the mesh and the links through it:
//
//   if (State* state = State::TryCurrent(); state && state->mesh) state->mesh->query().findPath(...);
//   if (state->revision() != planned) ...   // the mesh, its carving or its links changed: plan again
//   OffMeshLink* link = state->FindLink(userId);   // from a connection's user id (OffMeshLink.h)

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/navigation/detail/TileMesh.h"
#include "engine/scene/Ref.h"

namespace engine {
class Application;
class Behaviour;
class GameObject;
class Scene;
struct BuiltScene;
}  // namespace engine

namespace engine::navigation_detail {

// Which objects count as active for a bake: those active in the hierarchy, or, for a scene file that is
// being built (asleep, its roots held inactive), those that will be once its load ends.
class Activity {
public:
    Activity() = default;
    explicit Activity(const BuiltScene& built) : _built(&built) {}

    [[nodiscard]] bool Active(const GameObject& object) const;
    [[nodiscard]] bool Enabled(const Behaviour& behaviour) const;

private:
    const BuiltScene* _built = nullptr;
};

class State {
public:
    explicit State(Application& app);
    ~State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // The Application's state, made on first use.
    static State& Of(Application& app);
    // The Application's state, or null when it has none yet.
    static State* Find(const Application& app);
    // Of the current Application: InvalidOperationException, or null, without one.
    static State& Current();
    static State* TryCurrent();

    NavMeshSettings settings;  // of the newest bake; the defaults before one
    std::unique_ptr<TileMesh> mesh;

    // Changes whenever the mesh, its carving or its links change.
    [[nodiscard]] std::uint64_t revision() const { return _revision; }

    // Replaces the mesh by one baked from `geometry` (taken from `scene`) with checked `settings`, linking
    // the links and carving the obstacles that `activity` counts as on. Throws, changing nothing, when the
    // bake fails. The mesh goes when `scene` unloads.
    void Bake(Scene& scene, const Geometry& geometry, const NavMeshSettings& settings,
              const Activity& activity);
    // Forgets the mesh, its carvings and links; the obstacles and links stay known.
    void Drop();
    // The navigation step: re-carves changed obstacles and re-links changed links.
    void Step();

    // From NavMeshObstacle's OnEnable and OnDisable.
    void Started(NavMeshObstacle& obstacle);
    void Stopped(NavMeshObstacle& obstacle);
    // From OffMeshLink's OnEnable.
    void AddLink(OffMeshLink& link);
    // The link whose object has this instance id (OffMeshLink.h), or null.
    [[nodiscard]] OffMeshLink* FindLink(unsigned int userId) const;

private:
    struct Shape {
        bool box = true;
        float center[3] = {0, 0, 0};
        float half[3] = {0, 0, 0};  // box half extents; cylinder: radius, height, 0
        float yaw = 0;
        bool operator==(const Shape&) const = default;
    };
    struct Carved {
        Ref<NavMeshObstacle> obstacle;
        dtObstacleRef ref;
        Shape shape;
    };
    struct SceneTie;

    static Shape ShapeOf(const NavMeshObstacle& obstacle);
    [[nodiscard]] bool IsCarved(const NavMeshObstacle& obstacle) const;
    [[nodiscard]] bool IsBlocking(const NavMeshObstacle& obstacle) const;
    void Carve(NavMeshObstacle& obstacle);
    [[nodiscard]] std::vector<Link> LinksNow(const Activity& activity) const;
    void WarnUnjoined(const std::vector<Link>& links) const;
    void Tie(Scene& scene);

    Application* _app;
    std::vector<NavMeshObstacle*> _blocking;  // enabled obstacles, in the order they started
    std::vector<Carved> _carved;
    std::vector<Ref<OffMeshLink>> _links;  // every link met, in the order met
    std::vector<Link> _linked;             // what the mesh holds now
    std::uint64_t _revision = 0;
    std::uint64_t _bake = 0;  // which bake the mesh is
    std::weak_ptr<SceneTie> _tie;
    bool _warnedFull = false;
    std::shared_ptr<void> _stepHandle;
    std::weak_ptr<void> _keeper;
};

// Gathers the scene's static solid geometry as `activity` sees it and bakes the scene's Application's mesh
// from it (NavMesh::Bake and the bake at load). Throws ArgumentException for bad settings.
void BakeScene(Scene& scene, const NavMeshSettings& settings, const Activity& activity);

}  // namespace engine::navigation_detail
