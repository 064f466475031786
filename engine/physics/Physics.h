#pragma once
// Scene queries against the physics world of the current Application, and the process-wide physics
// settings (layer names, which layers collide, gravity, whether queries hit triggers).
//
// Queries see colliders where the last sync put them: each fixed step syncs moved transforms before it
// simulates, and SyncTransforms() does it at once (after moving objects by hand and casting in the same
// frame). A collider that is added or enabled is in the world at once, at its current pose.
//
// Layer masks have a bit per layer (LayerMask::GetMask({"Default", "Door"})); ~mask is "every layer but".
// QueryTriggerInteraction::UseGlobal follows queriesHitTriggers(), true unless the settings say otherwise.
// Rays and casts: the direction need not be unit length; a zero or non-finite direction (or origin, or a
// NaN distance) hits nothing; a ray or cast does not hit a collider it starts inside (BoxCastAll reports
// those, see there); an infinite maxDistance reaches across the whole world.
//
// Every pointer in a result is valid until something is destroyed; do not keep one past the call.

#include <limits>
#include <optional>
#include <vector>

#include "engine/math/Types.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;
class PhysicsSettings;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};  // the surface's normal at the point, unit length
    float distance = 0;       // along the direction from the origin (casts: how far the shape went)
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's attached rigidbody, or null
    // On a non-convex MeshCollider: the triangle hit (corners 3t..3t+2 of the collider's triangles()), the
    // point's weights of its three corners (point = a * x + b * y + c * z) and texture channel 0 there (the
    // corners' uv weighted so; (0, 0) when the collider has no shared mesh or the mesh has no uv). Else -1,
    // (0, 0, 0) and (0, 0).
    int triangleIndex = -1;
    Vector3 barycentricCoordinate{0, 0, 0};
    Vector2 textureCoord{0, 0};

    // The rigidbody's transform when there is one, else the collider's.
    [[nodiscard]] Transform* transform() const;
};

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The closest hit along the ray.
    [[nodiscard]] static std::optional<RaycastHit> Raycast(
        const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
        int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider the ray hits (its first hit on each), nearest first.
    [[nodiscard]] static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
        int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The closest hit on the segment from `start` to `end`.
    [[nodiscard]] static std::optional<RaycastHit> Linecast(
        const Vector3& start, const Vector3& end, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The first collider a sphere swept along the ray touches; `point` is where it touches, `distance`
    // how far the sphere's centre travelled. A negative or non-finite radius hits nothing.
    [[nodiscard]] static std::optional<RaycastHit> SphereCast(
        const Vector3& origin, float radius, const Vector3& direction, float maxDistance = Infinity,
        int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The same with a box of `halfExtents` turned by `orientation`.
    [[nodiscard]] static std::optional<RaycastHit> BoxCast(
        const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
        const Quaternion& orientation = Quaternion(1, 0, 0, 0), float maxDistance = Infinity,
        int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider the swept box touches, nearest first. Colliders the box overlaps where it starts come
    // first, with distance 0, point (0, 0, 0) and the normal opposite to the direction.
    [[nodiscard]] static std::vector<RaycastHit> BoxCastAll(
        const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
        const Quaternion& orientation = Quaternion(1, 0, 0, 0), float maxDistance = Infinity,
        int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The colliders touching or inside the volume, each once, in the order they joined the world.
    [[nodiscard]] static std::vector<Collider*> OverlapSphere(
        const Vector3& position, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static std::vector<Collider*> OverlapBox(
        const Vector3& center, const Vector3& halfExtents,
        const Quaternion& orientation = Quaternion(1, 0, 0, 0), int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Moves every collider and body whose transform changed to its transform's pose now, instead of at the
    // next fixed step.
    static void SyncTransforms();

    // Settings shared by every world. Changing them takes effect at the next fixed step (queries read the
    // layer matrix at once).
    [[nodiscard]] static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    [[nodiscard]] static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Whether colliders on two layers (0..31) touch; all pairs do unless told otherwise. Out-of-range
    // layers throw ArgumentOutOfRangeException.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    [[nodiscard]] static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Names the layers, sets the collision matrix (every pair collides but the ignored ones), gravity and
    // the trigger choice. A name the ignored pairs use that no layer has is logged as an error and skipped.
    static void ApplySettings(const PhysicsSettings& settings);

    // Registers the colliders, Rigidbody, CharacterMover, Terrain, the 2D records (Physics2D.h) and the
    // PhysicsSettings, PhysicMaterial and TerrainData assets with engine::Content under their class names.
    // Safe to call more than once.
    static void RegisterContent();
};

}  // namespace engine
