// The demo location's navigation (content/scenes/demo.json: a 20 x 20 m floor, two walls, a chest, a lever
// and three door frames, rebuilt here as boxes): NavMesh::CalculatePath against the bare Detour calls that
// give the same answer (findNearestPoly at both ends, findPath, findStraightPath) on the same mesh, and the
// engine's bake (the scene's colliders through the tile cache) against a bare single-mesh Recast build of the
// same triangles. Each reports both costs and their ratio, measured in the same run (the path goal is at
// most 1.2).

#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "engine/core/Application.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/detail/State.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/SceneManager.h"

namespace {

// Each timed round solves the same 1000 pairs with both sides, so this number also turns round
// totals into costs per path.
constexpr int kPairs = 1000;

// The object stands at position and its collider is shifted by center, so the solid box is centred
// on their sum. CellarDoor has x 1.5 + 0.5 = 2 and width 1, so it spans x 1.5 to 2.5; its y runs
// from 0 to 2.
struct Box {
    engine::Vector3 position;
    engine::Vector3 size;
    engine::Vector3 center{0, 0, 0};
};

// The demo's static colliders; the door leaves stay out of its bake.
const std::vector<Box>& DemoBoxes() {
    // Both the scene and the bare triangle list are made from this table, so a change here reaches
    // both sides of the bake comparison. The floor is 1 thick and centred at y -0.5, which puts
    // its top at y 0, the height the path ends are sampled from.
    static const std::vector<Box> boxes = {
        {{0, -0.5f, 0}, {20, 1, 20}},                    // Floor
        {{0, 2, -3}, {10, 4, 0.5f}},                     // WallBack
        {{-3, 2, 2}, {0.5f, 4, 10}},                     // WallLeft
        {{0, 1.6f, 4}, {1, 1, 1}},                       // Chest
        {{2, 1.6f, 0}, {0.5f, 0.5f, 0.5f}},              // Lever
        {{1.5f, 0, 5.5f}, {1, 2, 0.3f}, {0.5f, 1, 0}},   // CellarDoor
        {{-2.5f, 0, 6.5f}, {1, 2, 0.3f}, {0.5f, 1, 0}},  // PantryDoor
        {{4, 0, 6.5f}, {1, 2, 0.3f}, {0.5f, 1, 0}},      // VaultDoor
    };
    return boxes;
}

void BuildDemo(engine::Scene& scene) {
    for (const Box& box : DemoBoxes()) {
        engine::GameObject& object = scene.CreateGameObject("Box");
        object.transform().SetPosition(box.position);
        auto& collider = object.AddComponent<engine::BoxCollider>();
        collider.SetSize(box.size);
        collider.SetCenter(box.center);
    }
}

// --- Paths ----------------------------------------------------------------------------------------------

constexpr int kMaxPolys = 1024;

// The same answer as NavMesh::CalculatePath for a complete path, straight from Detour.
int BarePath(const dtNavMeshQuery& query, const engine::NavMeshSettings& settings,
             const engine::Vector3& from, const engine::Vector3& to, float* corners) {
    // Static scratch space keeps these arrays off the stack and costs nothing per timed call. It
    // is shared between calls, so the function must not run on two threads at once.
    static dtPolyRef polys[kMaxPolys];
    static unsigned char flags[kMaxPolys];
    static dtPolyRef refs[kMaxPolys];
    dtQueryFilter filter;
    // Detour takes half extents: a radius of 0.5 searches 1 to each side in x and z, and the full
    // agent height both up and down.
    const float extents[3] = {settings.agentRadius * 2, settings.agentHeight, settings.agentRadius * 2};
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    // Passing the address of x relies on Vector3 holding x, y and z as three floats in a row. The
    // points snapped to the mesh go to start and end, and the later calls use those.
    query.findNearestPoly(&from.x, extents, &filter, &startRef, start);
    query.findNearestPoly(&to.x, extents, &filter, &endRef, end);
    // Reference 0 is Detour's "no polygon". An end off the mesh gives 0 corners and leaves the
    // output buffer untouched.
    if (!startRef || !endRef) return 0;
    int polyCount = 0;
    query.findPath(startRef, endRef, start, end, &filter, polys, &polyCount, kMaxPolys);
    int count = 0;
    // Pulls the polygon corridor tight into corner points. The caller's buffer must hold kMaxPolys
    // * 3 floats, because up to kMaxPolys corners are written as x, y, z.
    query.findStraightPath(start, end, polys, polyCount, corners, flags, refs, &count, kMaxPolys);
    return count;
}

// Bakes the demo once, picks pairs of points on the mesh, times both sides over all pairs in each
// round, and then compares their answers in a separate untimed pass.
void CalculatePathVersusDetour(benchmark::State& state) {
    engine::Physics::ApplySettings(engine::PhysicsSettings{});
    engine::Application app;
    engine::SceneManager scenes(app);
    BuildDemo(scenes.ActiveScene());
    const engine::NavMeshSettings settings;
    engine::NavMesh::Bake(scenes.ActiveScene(), settings);
    // The bare calls borrow the query of the mesh just baked, so both sides search the same
    // polygons. The bake must therefore come first.
    const dtNavMeshQuery& query = engine::navigation_detail::State::Current().mesh->query();

    // Ends on the mesh, all over the floor, as an agent's position and its goal are.
    std::mt19937 random(20240601);
    // The floor reaches 10 from the middle, so samples stay half a unit inside its edge.
    std::uniform_real_distribution<float> across(-9.5f, 9.5f);
    std::vector<engine::Vector3> from, to;
    while (static_cast<int>(from.size()) < kPairs) {
        engine::NavMeshHit a, b;
        // A pair is kept only when both ends find the mesh, so from and to stay the same length
        // and index i names one pair in both. The braces also fix the order of the draws: x first,
        // then z.
        if (!engine::NavMesh::SamplePosition({across(random), 0, across(random)}, a, 1)) continue;
        if (!engine::NavMesh::SamplePosition({across(random), 0, across(random)}, b, 1)) continue;
        from.push_back(a.position);
        to.push_back(b.position);
    }

    using Clock = std::chrono::steady_clock;
    std::vector<float> corners(kMaxPolys * 3);
    engine::NavMeshPath path;
    double engineSeconds = 0, bareSeconds = 0;
    long rounds = 0, engineCorners = 0, bareCorners = 0, differences = 0, incomplete = 0;
    for (auto _ : state) {
        // The clock is read around a whole block of 1000 paths, not around each one, so its own
        // cost hardly weighs on a single path.
        const auto t0 = Clock::now();
        for (int i = 0; i < kPairs; ++i) {
            engine::NavMesh::CalculatePath(from[i], to[i], engine::NavMesh::AllAreas, path);
            engineCorners += static_cast<long>(path.corners().size());
            // Without this the compiler could drop work whose result is not otherwise needed.
            benchmark::DoNotOptimize(path);
        }
        const auto t1 = Clock::now();
        for (int i = 0; i < kPairs; ++i) {
            bareCorners += BarePath(query, settings, from[i], to[i], corners.data());
            benchmark::DoNotOptimize(corners.data());
        }
        const auto t2 = Clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
        ++rounds;
    }
    // Both must give the same corners: any difference is a fault, not noise.
    for (int i = 0; i < kPairs; ++i) {
        engine::NavMesh::CalculatePath(from[i], to[i], engine::NavMesh::AllAreas, path);
        if (path.status() != engine::NavMeshPathStatus::Complete) ++incomplete;
        const int count = BarePath(query, settings, from[i], to[i], corners.data());
        // The counts are compared first, so the loop below never reads past the engine's corners.
        // It stops at the first mismatch, and a path adds at most one to differences.
        bool same = count == static_cast<int>(path.corners().size());
        for (int c = 0; same && c < count; ++c)
            same =
                path.corners()[c] == engine::Vector3(corners[c * 3], corners[c * 3 + 1], corners[c * 3 + 2]);
        if (!same) ++differences;
    }
    // Seconds over all rounds become microseconds per path: 0.05 s over 10 rounds is 0.05 / 10 /
    // 1000 * 1e6 = 5.
    state.counters["engine_us_per_path"] = engineSeconds / rounds / kPairs * 1e6;
    state.counters["detour_us_per_path"] = bareSeconds / rounds / kPairs * 1e6;
    // Both sides ran the same rounds and pairs, so the totals can be divided directly.
    state.counters["ratio"] = engineSeconds / bareSeconds;
    state.counters["corners_per_path"] = static_cast<double>(engineCorners) / rounds / kPairs;
    // This is a signed sum per round, so an extra corner on one path can cancel a missing one on
    // another. The next counter catches such cases, and like the one after it counts paths of the
    // single check pass.
    state.counters["corner_difference"] = static_cast<double>(engineCorners - bareCorners) / rounds;
    state.counters["paths_differing"] = static_cast<double>(differences);
    state.counters["paths_incomplete"] = static_cast<double>(incomplete);
}

// No iteration count is fixed, so the library picks it and may call the function several times,
// setup included. The time it prints covers one round of both sides; the counters hold the split.
BENCHMARK(CalculatePathVersusDetour)->Unit(benchmark::kMillisecond);

// --- Bake -----------------------------------------------------------------------------------------------

// The boxes' triangles, marked walkable by their outward side as the engine's bake marks them.
void DemoTriangles(const engine::NavMeshSettings& settings, std::vector<float>& vertices,
                   std::vector<int>& triangles, std::vector<unsigned char>& areas) {
    // Corner numbers are bit masks: bit 0 is the +x side, bit 1 +y and bit 2 +z. Face 3 uses 2, 3,
    // 7 and 6, which all have bit 1 set, so it is the top.
    static constexpr int faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                        {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    // The y of each face's outward direction, in the order of faces. Walkability is read from here
    // and not from the triangles' winding, so the two tables must be changed together.
    static constexpr float up[6] = {0, 0, -1, 1, 0, 0};
    // The small allowance absorbs rounding at the limit. A slope of 45 degrees gives about 0.7071,
    // so a top (1) passes while sides (0) and bottoms (-1) do not.
    const float minUp = std::cos(settings.agentSlope * engine::Deg2Rad) - 1e-5f;
    for (const Box& box : DemoBoxes()) {
        // Indices run over the whole list, so each box starts after the corners already stored:
        // the second box begins at 8.
        const int first = static_cast<int>(vertices.size() / 3);
        const engine::Vector3 middle = box.position + box.center;
        for (int i = 0; i < 8; ++i) {
            const engine::Vector3 half = box.size * 0.5f;
            // Corner 5 is binary 101, so it gets +x, -y and +z.
            vertices.push_back(middle.x + ((i & 1) ? half.x : -half.x));
            vertices.push_back(middle.y + ((i & 2) ? half.y : -half.y));
            vertices.push_back(middle.z + ((i & 4) ? half.z : -half.z));
        }
        for (int f = 0; f < 6; ++f) {
            const int* q = faces[f];
            // Splits the quad along the diagonal from its first to its third corner. The second
            // box's top becomes 10, 11, 15 and 10, 15, 14.
            triangles.insert(triangles.end(), {first + q[0], first + q[1], first + q[2], first + q[0],
                                               first + q[2], first + q[3]});
            const unsigned char area = up[f] >= minUp ? RC_WALKABLE_AREA : RC_NULL_AREA;
            // Recast reads one area per triangle, so each quad adds two. The eight boxes give 64
            // vertices, 96 triangles and 96 areas.
            areas.insert(areas.end(), {area, area});
        }
    }
}

// A single-mesh Recast build (the library's own sample pipeline: watershed regions, one tile) of the
// triangles, ending in a Detour mesh; false when a step fails.
bool BareRecastBuild(const engine::NavMeshSettings& s, const std::vector<float>& vertices,
                     const std::vector<int>& triangles, const std::vector<unsigned char>& areas) {
    // False turns off the context's logging and timers, so they add nothing to the measured build.
    rcContext ctx(false);
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Recast wants these in whole cells. Height and radius round up and climb rounds down, so the
    // grid never grants the agent more room or step than asked: a radius of 0.5 on cells of 0.3
    // becomes 2 cells, a climb of 0.5 on cells of 0.2 becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region sizes are counted in cells: 64 and 400.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // The detail settings are in world units, unlike the cell counts above.
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    const int nv = static_cast<int>(vertices.size() / 3);
    const int nt = static_cast<int>(triangles.size() / 3);
    // The grid size is worked out from these bounds, so they come first. The floor is the widest
    // box, so cells of 0.25 would give an 80 x 80 grid.
    rcCalcBounds(vertices.data(), nv, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    // Everything is allocated before the first step that can fail, so one block of frees at the
    // end serves success and failure alike.
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* pmesh = rcAllocPolyMesh();
    rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
    bool ok = rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch) &&
              rcRasterizeTriangles(&ctx, vertices.data(), nv, triangles.data(), areas.data(), nt, *solid,
                                   cfg.walkableClimb);
    if (ok) {
        // These filters change which spans count as walkable, and the compact heightfield keeps
        // only walkable spans, so they must run before it is built.
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
        // The order matters: eroding first keeps polygons an agent's radius away from walls, and
        // the watershed regions need the distance field. The first failure skips the remaining
        // steps.
        ok =
            rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) &&
            rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) && rcBuildDistanceField(&ctx, *chf) &&
            rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
            rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) &&
            rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh) &&
            rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh);
    }
    unsigned char* data = nullptr;
    int size = 0;
    if (ok) {
        // Recast leaves the flags at 0, and a default dtQueryFilter passes over polygons without a
        // flag.
        for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = 1;
        dtNavMeshCreateParams params{};
        params.verts = pmesh->verts;
        params.vertCount = pmesh->nverts;
        params.polys = pmesh->polys;
        params.polyAreas = pmesh->areas;
        params.polyFlags = pmesh->flags;
        params.polyCount = pmesh->npolys;
        params.nvp = pmesh->nvp;
        params.detailMeshes = dmesh->meshes;
        params.detailVerts = dmesh->verts;
        params.detailVertsCount = dmesh->nverts;
        params.detailTris = dmesh->tris;
        params.detailTriCount = dmesh->ntris;
        // Detour takes the agent's sizes in world units here, not the rounded cell counts in cfg.
        params.walkableHeight = s.agentHeight;
        params.walkableRadius = s.agentRadius;
        params.walkableClimb = s.agentClimb;
        rcVcopy(params.bmin, pmesh->bmin);
        rcVcopy(params.bmax, pmesh->bmax);
        params.cs = cfg.cs;
        params.ch = cfg.ch;
        params.buildBvTree = true;
        ok = dtCreateNavMeshData(&params, &data, &size);
    }
    dtNavMesh* mesh = dtAllocNavMesh();
    // With this flag a successful init hands data to the mesh, which frees it along with itself.
    // After a failure the buffer still belongs to this function, so it is freed here; it is null
    // if it was never made.
    if (ok) ok = dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA));
    if (!ok) dtFree(data);
    dtFreeNavMesh(mesh);
    rcFreePolyMeshDetail(dmesh);
    rcFreePolyMesh(pmesh);
    rcFreeContourSet(contours);
    rcFreeCompactHeightfield(chf);
    rcFreeHeightField(solid);
    return ok;
}

// Triangles for the bare side are made once, outside the timing, while the engine's time includes
// gathering the colliders on every bake.
void BakeVersusRecast(benchmark::State& state) {
    engine::Physics::ApplySettings(engine::PhysicsSettings{});
    engine::Application app;
    engine::SceneManager scenes(app);
    BuildDemo(scenes.ActiveScene());
    const engine::NavMeshSettings settings;
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    DemoTriangles(settings, vertices, triangles, areas);

    using Clock = std::chrono::steady_clock;
    double engineSeconds = 0, bareSeconds = 0;
    long rounds = 0, failures = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engine::NavMesh::Bake(scenes.ActiveScene(), settings);
        const auto t1 = Clock::now();
        // A failed build ends early but is still timed, so the ratio means something only while
        // recast_failures is 0.
        if (!BareRecastBuild(settings, vertices, triangles, areas)) ++failures;
        const auto t2 = Clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
        ++rounds;
    }
    state.counters["engine_ms_per_bake"] = engineSeconds / rounds * 1e3;
    state.counters["recast_ms_per_build"] = bareSeconds / rounds * 1e3;
    state.counters["ratio"] = engineSeconds / bareSeconds;
    // Read after the loop, so it describes the mesh of the last engine bake.
    state.counters["tiles"] = engine::navigation_detail::State::Current().mesh->tileCount();
    state.counters["recast_failures"] = static_cast<double>(failures);
}

BENCHMARK(BakeVersusRecast)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
