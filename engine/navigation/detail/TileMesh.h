#pragma once
// Recast and Detour behind engine/navigation: the tile-cache bake, its obstacles, its off-mesh links and
// the query object. Only the navigation sources include this.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <memory>
#include <vector>

namespace engine {
class NavMeshSettings;
}

namespace engine::navigation_detail {

// World-space triangles; `areas` holds RC_WALKABLE_AREA or RC_NULL_AREA per triangle.
struct Geometry {
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
};

// An off-mesh connection as Detour takes it.
struct Link {
    float start[3];
    float end[3];
    float radius;
    bool bidirectional;
    unsigned char area;
    unsigned int userId;
    bool operator==(const Link&) const = default;
};

class TileMesh {
public:
    // Bakes `geometry` with checked `settings`. Throws ArgumentException when the level needs more tiles
    // than a mesh holds, InvalidOperationException when Recast or Detour fail.
    TileMesh(const Geometry& geometry, const NavMeshSettings& settings, std::vector<Link> links);
    ~TileMesh();
    TileMesh(const TileMesh&) = delete;
    TileMesh& operator=(const TileMesh&) = delete;

    [[nodiscard]] const dtNavMesh& mesh() const { return *_mesh; }
    // Queries change the query object's search state, and dtPathCorridor takes it by a plain pointer, so the
    // query is handed out as it is; nothing a query does changes the mesh.
    [[nodiscard]] dtNavMeshQuery& query() const { return *_query; }
    [[nodiscard]] int tileCount() const { return _tileCount; }

    // Obstacle requests are carried out, and the tiles they touch rebuilt, by Flush; a 0 ref is a request
    // the cache refused (out of obstacle slots).
    dtObstacleRef AddCylinder(const float* bottom, float radius, float height);
    dtObstacleRef AddBox(const float* center, const float* halfExtents, float yRadians);
    void Remove(dtObstacleRef ref);
    // True while more requests fit before a Flush.
    [[nodiscard]] bool CanRequest() const;
    void Flush();

    // Replaces the off-mesh links and rebuilds the tiles whose links changed.
    void SetLinks(std::vector<Link> links);
    // False when Detour cannot join the link: its ends lie further apart than neighbouring tiles.
    [[nodiscard]] bool Joins(const Link& link) const;
    [[nodiscard]] float tileWidth() const { return _tileWorld; }

private:
    struct Process;
    struct Compressor;

    std::unique_ptr<dtTileCacheAlloc> _alloc;
    std::unique_ptr<Compressor> _compressor;
    std::unique_ptr<Process> _process;
    dtTileCache* _cache = nullptr;
    dtNavMesh* _mesh = nullptr;
    dtNavMeshQuery* _query = nullptr;
    float _origin[3] = {0, 0, 0};
    float _tileWorld = 1;
    int _tilesX = 0;
    int _tilesZ = 0;
    int _tileCount = 0;
    int _requests = 0;
};

}  // namespace engine::navigation_detail
