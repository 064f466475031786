#pragma once
// The navigation mesh of an Application and the queries over it. One mesh at a time: the newest bake.
//
// Baking. A scene file names its settings with a NavMeshSurface (NavMeshSurface.h), which names a
// NavMeshSettings asset: {"name": "Navigation", "components": [{"type": "NavMeshSurface",
// "settings": "Navigation/Level"}]}. Loading the file bakes the mesh right after its objects are built,
// before the scene's container is built and before anything of it wakes, so services made at start-up
// already find the mesh, its links and the obstacles that will block. A scene without an enabled
// NavMeshSurface on an object that will be active bakes nothing and leaves the mesh as it was. Code can bake
// with Bake(). The mesh goes when the scene it was baked from unloads.
//
// What is baked: every BoxCollider and MeshCollider enabled on an active object whose layer is in
// `layerMask`, that is no trigger, has no enabled Rigidbody on its object or above it, is no CharacterMover
// and has none above it, and has no NavMeshModifier with `ignoreFromBuild` on its object or above it.
// Spheres and capsules are left out. So what moves (a door leaf on a tween, a body) is kept out by a
// NavMeshModifier, or by a layer outside the mask. A face is walkable when its slope is at most
// `agentSlope`; a box's faces are judged by their outward side, a mesh's whichever way it is wound. The
// mesh is built in tiles (a tile cache), so obstacles re-carve only the tiles they touch.
//
// Areas: slot i of `areas` is area i and bit i of an area mask; "Walkable" must be area 0, and there are at
// most 16. Baked ground is area 0; off-mesh links carry their own area.
//
// Carving: a NavMeshObstacle with `carving` cuts its footprint, grown by the agent radius, out of the mesh
// while IsBlocking(), from the moment it starts or stops blocking; one whose pose, shape or carving changed
// re-carves at the navigation step (Phase::Navigation). A box turns with its object's yaw only; a capsule
// carves an upright cylinder. Obstacles without `carving` are not avoided by anything.
//
// Off-mesh links (OffMeshLink.h) join the mesh where their ends touch it. Detour joins the ends only when
// they lie in the same tile or in neighbouring ones, which ends at most tileSize x cellSize apart along X
// and Z always do (4.8 m by default); a longer link is logged as a warning and cannot be crossed.
//
// Paths are synchronous. Without a mesh every query finds nothing. Results are the same for the same scene
// and settings: nothing here depends on time or on the order of unrelated calls. Main thread only.
//
// Content, an asset: {"type": "NavMeshSettings", "agentRadius": 0.5, "agentHeight": 2, "agentClimb": 0.4,
//                     "agentSlope": 45, "cellSize": 0.1, "cellHeight": 0.05, "tileSize": 48,
//                     "layerMask": -1, "areas": ["Walkable", "Not Walkable", "Jump"]}

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Types.h"

namespace engine {

template <class T>
class Fields;
class Scene;

class NavMeshSettings {
public:
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float agentClimb = 0.4f;  // the highest step an agent walks up
    float agentSlope = 45;    // degrees, below 90
    float cellSize = 0.1f;    // horizontal voxel size
    float cellHeight = 0.05f;
    int tileSize = 48;   // cells along a tile's edge
    int layerMask = ~0;  // the layers whose colliders are baked
    std::vector<std::string> areas = {"Walkable", "Not Walkable", "Jump"};

    static void Describe(Fields<NavMeshSettings>& f);
};

struct NavMeshHit {
    Vector3 position{0, 0, 0};
    float distance = 0;
    int mask = 0;  // the area bit of the polygon found
    bool hit = false;
};

enum class NavMeshPathStatus { Complete, Partial, Invalid };

class NavMeshPath {
public:
    // From the source's point on the mesh to the target's (Complete) or to the reachable point nearest it
    // (Partial); empty when Invalid.
    [[nodiscard]] const std::vector<Vector3>& corners() const { return _corners; }
    [[nodiscard]] NavMeshPathStatus status() const { return _status; }
    // Along the corners.
    [[nodiscard]] float Length() const;
    void Clear() {
        _corners.clear();
        _status = NavMeshPathStatus::Invalid;
    }

private:
    friend class NavMesh;
    friend class NavAgent;
    std::vector<Vector3> _corners;
    NavMeshPathStatus _status = NavMeshPathStatus::Invalid;
};

class NavMesh {
public:
    static constexpr int AllAreas = ~0;

    // Builds the mesh of the scene's Application from the scene's objects as they are now (see above),
    // replacing the one before; obstacles that block are carved at once. Bad settings (a size that is not
    // positive, a slope not below 90, areas not starting with "Walkable", a level too large for the tiles)
    // throw ArgumentException and leave the mesh as it was.
    static void Bake(Scene& scene, const NavMeshSettings& settings = {});
    // Drops the current Application's mesh.
    static void Clear();
    [[nodiscard]] static bool HasMesh();

    // The point of the mesh nearest `position` within `maxDistance` (a straight-line distance) on a
    // polygon whose area is in `areaMask`; hit false when there is none. Ties go to the polygon met first.
    static bool SamplePosition(const Vector3& position, NavMeshHit& hit, float maxDistance,
                               int areaMask = AllAreas);
    // A path between the points of the mesh nearest the two ends, each within an agent's reach (twice its
    // radius sideways, its height up and down), over polygons whose area is in `areaMask`. Invalid when an
    // end has no polygon near it; Partial when the target's polygon cannot be reached (the path ends at the
    // reachable point nearest it); else Complete. True unless Invalid.
    static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
    // The area's index in the baked settings (the defaults before any bake), or -1.
    [[nodiscard]] static int GetAreaFromName(std::string_view name);

    // Re-carves moved or changed obstacles and re-links changed links now; the navigation step does it
    // every frame.
    static void UpdateObstacles();
};

}  // namespace engine
