/*
 * Collects a scene's static colliders as world-space triangles for a Detour navigation mesh, and
 * answers nearest-point and path queries against it. A bake checks the settings, filters the
 * colliders, marks each triangle walkable or not by its slope, and passes the Geometry to the
 * application's State, which holds the resulting mesh. The queries look that State up afresh on
 * each call and return false when there is no application, State or mesh. Path queries share one
 * static scratch buffer, so two of them must not run at once.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourCommon.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/detail/State.h"
#include "engine/navigation/detail/TileMesh.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace engine {

using navigation_detail::Activity;
using navigation_detail::Geometry;
using navigation_detail::State;
using navigation_detail::TileMesh;

namespace {

// Caps both the polygons and the corners of one path. A route through more polygons is cut at this
// many, so its last polygon is not the target's and it is reported as Partial.
constexpr int MaxPathPolys = 1024;
constexpr float MaxSearch = 1e4f;  // keeps a query's box within what Detour's tile arithmetic holds
constexpr int MaskedAreas = 16;    // one poly-flag bit each

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// --- Settings -------------------------------------------------------------------------------------------

void Require(bool ok, const char* field, const std::string& rule) {
    // The field name goes into the message, as in "NavMeshSettings.cellSize must be positive".
    if (!ok) throw ArgumentException(std::string("NavMeshSettings.") + field + " " + rule);
}

// Comparisons with NaN are false, so NaN fails these rules too; isfinite is there for infinity,
// which agentSlope's upper bound already excludes.
void Validate(const NavMeshSettings& s) {
    Require(s.agentRadius > 0 && std::isfinite(s.agentRadius), "agentRadius", "must be positive");
    Require(s.agentHeight > 0 && std::isfinite(s.agentHeight), "agentHeight", "must be positive");
    Require(s.agentClimb >= 0 && std::isfinite(s.agentClimb), "agentClimb", "must not be negative");
    Require(s.agentSlope >= 0 && s.agentSlope < 90, "agentSlope", "must be at least 0 and below 90 degrees");
    Require(s.cellSize > 0 && std::isfinite(s.cellSize), "cellSize", "must be positive");
    Require(s.cellHeight > 0 && std::isfinite(s.cellHeight), "cellHeight", "must be positive");
    Require(s.tileSize > 0, "tileSize", "must be positive");
    Require(!s.areas.empty() && s.areas[0] == "Walkable", "areas", "must start with \"Walkable\"");
    Require(s.areas.size() <= MaskedAreas, "areas", "holds at most 16 names");
}

// --- Geometry -------------------------------------------------------------------------------------------

int AddVertex(Geometry& g, const Vector3& p) {
    // Vertices are stored as a flat run of x, y, z, so an index is the float count divided by
    // three: the first vertex makes 3 / 3 - 1 = 0.
    g.vertices.insert(g.vertices.end(), {p.x, p.y, p.z});
    return static_cast<int>(g.vertices.size() / 3) - 1;
}

// Each triangle pushes three indices and one area, which keeps areas[i] paired with triangles[3 *
// i] onwards. Triangles that are not walkable are kept with the null area instead of being
// dropped, so the bake still receives them.
void AddTriangle(Geometry& g, int a, int b, int c, bool walkable) {
    g.triangles.insert(g.triangles.end(), {a, b, c});
    g.areas.push_back(walkable ? RC_WALKABLE_AREA : RC_NULL_AREA);
}

Vector3 VertexOf(const Geometry& g, int i) {
    const float* v = &g.vertices[static_cast<std::size_t>(i) * 3];
    return {v[0], v[1], v[2]};
}

// The box's faces are judged by their outward side: a box's underside is never ground.
void AddBox(Geometry& g, const BoxCollider& box, float minUp) {
    const Matrix4x4 m = box.transform().localToWorldMatrix();
    // A negative size would swap the corners the bit pattern below relies on, hence the absolute
    // value.
    const Vector3 half = glm::abs(box.size()) * 0.5f;
    const Vector3 middle(m * glm::vec4(box.center(), 1));
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs: i = 5 is binary 101, which gives +x, -y, +z.
        const Vector3 local = box.center() + Vector3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                                     (i & 4) ? half.z : -half.z);
        corners[i] = Vector3(m * glm::vec4(local, 1));
        // Nothing has been added to the geometry yet, so a box with a non-finite corner leaves it
        // untouched.
        if (!Finite(corners[i])) return;
    }
    // The face table counts from 0, so its indices are shifted past the vertices of colliders
    // added earlier.
    const int first = static_cast<int>(g.vertices.size() / 3);
    for (const Vector3& corner : corners) AddVertex(g, corner);
    // Corner i has x from bit 0, y from bit 1, z from bit 2: -X, +X, -Y, +Y, -Z, +Z.
    static constexpr int faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                        {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    for (const auto& f : faces) {
        const Vector3 faceMiddle = (corners[f[0]] + corners[f[1]] + corners[f[2]] + corners[f[3]]) * 0.25f;
        Vector3 normal = glm::cross(corners[f[1]] - corners[f[0]], corners[f[2]] - corners[f[0]]);
        const float length = glm::length(normal);
        bool walkable = false;
        // A face squashed to a line or point has no normal; it stays unwalkable and the division
        // by zero is avoided.
        if (length > 0) {
            // The sign tells whether the computed normal points away from the box's middle, so
            // neither the table's winding nor a mirroring transform matters. For an unrotated unit
            // box the top face has normal (0, -1, 0) and outward -0.5, so up becomes 1; the
            // underside has (0, 1, 0) and -0.5, so up becomes -1.
            const float outward = glm::dot(normal, faceMiddle - middle);
            // A flat box has no inside: both of its big faces may be ground.
            const float up = outward == 0 ? std::abs(normal.y) : (outward > 0 ? normal.y : -normal.y);
            walkable = up / length >= minUp;
        }
        AddTriangle(g, first + f[0], first + f[1], first + f[2], walkable);
        AddTriangle(g, first + f[0], first + f[2], first + f[3], walkable);
    }
}

// A mesh's winding says nothing: a face is ground when it is flat enough either way up.
void AddMesh(Geometry& g, const MeshCollider& mesh, float minUp) {
    const auto& vertices = mesh.vertices();
    const auto& triangles = mesh.triangles();
    const int count = static_cast<int>(vertices.size());
    if (triangles.size() % 3 != 0) return;  // the collider logs bad data itself
    // Every index is checked before use, because the lookups below do no bounds checks. As with
    // the finite check further on, a bad value rejects the whole mesh before anything is added.
    for (int index : triangles) {
        if (index < 0 || index >= count) return;
    }
    const Matrix4x4 m = mesh.transform().localToWorldMatrix();
    std::vector<Vector3> world;
    world.reserve(vertices.size());
    for (const Vector3& v : vertices) {
        world.emplace_back(m * glm::vec4(v, 1));
        if (!Finite(world.back())) return;
    }
    const int first = static_cast<int>(g.vertices.size() / 3);
    for (const Vector3& v : world) AddVertex(g, v);
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = first + triangles[i];
        const int b = first + triangles[i + 1];
        const int c = first + triangles[i + 2];
        // The normal comes from the transformed vertices, so rotation and uneven scale count
        // toward the slope.
        const Vector3 n = glm::cross(VertexOf(g, b) - VertexOf(g, a), VertexOf(g, c) - VertexOf(g, a));
        const float length = glm::length(n);
        // The length test comes first, so a zero-area triangle is marked unwalkable without
        // dividing by zero.
        AddTriangle(g, a, b, c, length > 0 && std::abs(n.y) / length >= minUp);
    }
}

// Static solid geometry as NavMesh.h lists it.
bool IsBaked(const Collider& collider, int layerMask, const Activity& activity) {
    if (!activity.Enabled(collider) || collider.isTrigger()) return false;
    const int layer = collider.gameObject().layer();
    // The range check must precede the shift, since shifting a 32-bit value by 32 or more is
    // undefined. A mask of 5 admits layers 0 and 2; -1 admits all 32.
    if (layer < 0 || layer >= 32 || ((static_cast<unsigned>(layerMask) >> layer) & 1u) == 0) return false;
    // The walk goes from the collider's own object up to the root, so an enabled Rigidbody,
    // CharacterMover or ignoring NavMeshModifier on a parent excludes the colliders beneath it.
    // Disabled ones have no say.
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        const GameObject& object = t->gameObject();
        for (const Behaviour* b : object.GetComponents<Behaviour>()) {
            if (!b->enabled()) continue;
            if (dynamic_cast<const Rigidbody*>(b) || dynamic_cast<const CharacterMover*>(b)) return false;
            if (auto* modifier = dynamic_cast<const NavMeshModifier*>(b);
                modifier && modifier->ignoreFromBuild())
                return false;
        }
    }
    return true;
}

// --- Queries --------------------------------------------------------------------------------------------

dtQueryFilter FilterOf(int areaMask) {
    // Detour passes a polygon when it shares at least one flag with the include set. Only the low
    // 16 bits of the mask fit: -1 becomes 0xffff, and 0 lets nothing through.
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
    return filter;
}

// The nearest point of the polygons the box touches, by true distance; the first polygon wins a tie.
struct NearestPoint final : dtPolyQuery {
    const dtNavMeshQuery* query = nullptr;
    const float* center = nullptr;
    // Set to the search radius before the query, then lowered to the distance of the best point so
    // far, so it serves as both limit and record.
    float best = 0;
    dtPolyRef ref = 0;
    float point[3] = {0, 0, 0};

    // Detour may deliver the polygons in several batches, so the best result lives in the fields
    // and carries over between calls.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float closest[3];
            if (dtStatusFailed(query->closestPointOnPoly(refs[i], center, closest, nullptr))) continue;
            const float distance = dtVdist(center, closest);
            // While ref is 0 an equal distance is accepted, so a point exactly at the limit still
            // counts: with a limit of 2, a first polygon at 2 is taken and a second at 2 is not.
            if (distance > best || (ref != 0 && distance == best)) continue;
            best = distance;
            ref = refs[i];
            dtVcopy(point, closest);
        }
    }
};

// One path's buffers, kept between calls (main thread only).
struct PathScratch {
    dtPolyRef polys[MaxPathPolys];
    float straight[MaxPathPolys * 3];
    unsigned char flags[MaxPathPolys];
    dtPolyRef refs[MaxPathPolys];
};

// Allocated on the heap at first use. The next path query overwrites the contents, so results must
// be copied out before returning.
PathScratch& Scratch() {
    static const auto scratch = std::make_unique<PathScratch>();
    return *scratch;
}

const TileMesh* CurrentMesh() {
    const Application* app = Application::TryCurrent();
    const State* state = app ? State::Find(*app) : nullptr;
    return state ? state->mesh.get() : nullptr;
}

}  // namespace

namespace navigation_detail {

void BakeScene(Scene& scene, const NavMeshSettings& settings, const Activity& activity) {
    // Throws before any geometry is gathered or the State is touched, so bad settings leave the
    // current mesh as it was.
    Validate(settings);
    // The steepest allowed slope as the smallest upward part of a unit normal: 45 degrees gives
    // about 0.7071. The small allowance keeps a face exactly at the limit from failing through
    // rounding.
    const float minUp = std::cos(settings.agentSlope * Deg2Rad) - 1e-5f;
    Geometry geometry;
    for (Collider* collider : scene.FindObjectsOfType<Collider>(true)) {
        if (!IsBaked(*collider, settings.layerMask, activity)) continue;
        if (auto* box = dynamic_cast<BoxCollider*>(collider)) AddBox(geometry, *box, minUp);
        if (auto* mesh = dynamic_cast<MeshCollider*>(collider)) AddMesh(geometry, *mesh, minUp);
    }
    State::Of(scene.manager().application()).Bake(scene, geometry, settings, activity);
}

}  // namespace navigation_detail

float NavMeshPath::Length() const {
    float length = 0;
    // Starting at 1 makes an empty or single-corner path 0 long. Corners (0,0,0), (3,0,0), (3,0,4)
    // give 3 + 4 = 7.
    for (size_t i = 1; i < _corners.size(); ++i) length += glm::distance(_corners[i - 1], _corners[i]);
    return length;
}

void NavMesh::Bake(Scene& scene, const NavMeshSettings& settings) {
    navigation_detail::BakeScene(scene, settings, Activity{});
}

void NavMesh::Clear() {
    const Application* app = Application::TryCurrent();
    if (State* state = app ? State::Find(*app) : nullptr) state->Drop();
}

bool NavMesh::HasMesh() {
    return CurrentMesh() != nullptr;
}

bool NavMesh::SamplePosition(const Vector3& position, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit{};
    const TileMesh* mesh = CurrentMesh();
    // Written as a negated comparison so that a NaN distance is refused along with negative ones.
    if (!mesh || !Finite(position) || !(maxDistance >= 0)) return false;
    const float reach = std::min(maxDistance, MaxSearch);
    const float center[3] = {position.x, position.y, position.z};
    const float extents[3] = {reach, reach, reach};
    const dtQueryFilter filter = FilterOf(areaMask);
    NearestPoint nearest;
    nearest.query = &mesh->query();
    nearest.center = center;
    // The search box is a cube whose corners lie farther away than reach; this limit trims it to a
    // sphere. With a reach of 2, a point offset by (2, 2, 2) is about 3.46 away and is rejected.
    nearest.best = reach;
    mesh->query().queryPolygons(center, extents, &filter, &nearest);
    if (nearest.ref == 0) return false;
    unsigned char area = 0;
    mesh->mesh().getPolyArea(nearest.ref, &area);
    hit.hit = true;
    hit.position = Vector3(nearest.point[0], nearest.point[1], nearest.point[2]);
    hit.distance = nearest.best;
    // The area number becomes a single mask bit, so area 3 gives 8; the guard keeps the shift
    // within 32 bits.
    hit.mask = area < 32 ? static_cast<int>(1u << area) : 0;
    return true;
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
    // Cleared before the first check, so every false return leaves an empty path.
    path.Clear();
    const Application* app = Application::TryCurrent();
    const State* state = app ? State::Find(*app) : nullptr;
    if (!state || !state->mesh || !Finite(source) || !Finite(target)) return false;
    const dtNavMeshQuery& query = state->mesh->query();
    const dtQueryFilter filter = FilterOf(areaMask);
    // These are half sizes: a radius of 0.5 and a height of 2 search a box 2 wide and 4 tall
    // around each end.
    const float extents[3] = {state->settings.agentRadius * 2, state->settings.agentHeight,
                              state->settings.agentRadius * 2};
    const float from[3] = {source.x, source.y, source.z};
    const float to[3] = {target.x, target.y, target.z};
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    float start[3];
    float end[3];
    query.findNearestPoly(from, extents, &filter, &startRef, start);
    query.findNearestPoly(to, extents, &filter, &endRef, end);
    // Finding no polygon is not a failed status in Detour; it shows as a zero ref, and the
    // matching point is then left unwritten. This test must therefore come before start and end
    // are used.
    if (startRef == 0 || endRef == 0) return false;

    PathScratch& s = Scratch();
    int polyCount = 0;
    if (dtStatusFailed(
            query.findPath(startRef, endRef, start, end, &filter, s.polys, &polyCount, MaxPathPolys)) ||
        polyCount == 0)
        return false;
    // When the target cannot be reached, findPath still succeeds and returns the way to the
    // polygon closest to it, so the last polygon decides the status.
    const bool complete = s.polys[polyCount - 1] == endRef;
    // A partial path ends at the point of its last polygon nearest the target's.
    if (!complete) {
        float reachable[3];
        if (dtStatusSucceed(query.closestPointOnPoly(s.polys[polyCount - 1], end, reachable, nullptr)))
            dtVcopy(end, reachable);
    }
    int cornerCount = 0;
    // Pulls the polygon corridor tight into corner points, with the start and the end among them.
    if (dtStatusFailed(query.findStraightPath(start, end, s.polys, polyCount, s.straight, s.flags, s.refs,
                                              &cornerCount, MaxPathPolys)))
        return false;
    path._corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
        path._corners.emplace_back(s.straight[i * 3], s.straight[i * 3 + 1], s.straight[i * 3 + 2]);
    path._status = complete ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    return true;
}

int NavMesh::GetAreaFromName(std::string_view name) {
    const Application* app = Application::TryCurrent();
    const State* state = app ? State::Find(*app) : nullptr;
    static const NavMeshSettings defaults;
    // Without a State the default area names are searched. The index found is the area number,
    // whose mask bit is 1 << index; check for -1 before shifting.
    const auto& areas = state ? state->settings.areas : defaults.areas;
    for (size_t i = 0; i < areas.size(); ++i) {
        if (areas[i] == name) return static_cast<int>(i);
    }
    return -1;
}

void NavMesh::UpdateObstacles() {
    const Application* app = Application::TryCurrent();
    if (State* state = app ? State::Find(*app) : nullptr) state->Step();
}

}  // namespace engine
