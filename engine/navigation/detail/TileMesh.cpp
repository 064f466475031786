/*
 * Bakes triangles into a tiled Detour mesh and keeps that mesh in step with obstacles and off-mesh
 * links. The constructor runs Recast tile by tile into heightfield layers, stores them in a tile
 * cache sized to their count, then has the cache build the mesh tiles. The cache can repeat that
 * last step for one tile, so a carve or a link change never returns to the triangles. Obstacle
 * requests queue up and take effect in Flush, while SetLinks rebuilds its tiles at once. Both
 * routes go through Process, which has to hold the current links before a tile is built.
 */
#include "engine/navigation/detail/TileMesh.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Exception.h"
#include "engine/navigation/NavMesh.h"

namespace engine::navigation_detail {
namespace {

constexpr int MaxObstacles = 256;
constexpr int UsableAreas = 16;   // one poly-flag bit each
constexpr int MaxTileBits = 14;   // 32-bit polygon refs: tile, polygon and salt bits share them
constexpr int RequestBatch = 32;  // the cache queues 64 obstacle requests between updates

// The layers are kept as they are: they are small, and a copy keeps the build simple and exact.
struct CopyCompressor : dtTileCacheCompressor {
    // A copy never grows, so the input size is already the upper bound for the buffer to allocate.
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE;
        std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE;
        std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// Smallest power of two that is not below v: 5 gives 8, 8 stays 8, and 0 gives 1.
unsigned int NextPow2(unsigned int v) {
    unsigned int p = 1;
    while (p < v) p <<= 1;
    return p;
}

// Rounds down, so it is exact for the powers of two that NextPow2 returns: 8 gives 3, 1 gives 0. v
// must not be 0.
int Log2(unsigned int v) {
    int bits = 0;
    while ((1u << (bits + 1)) <= v) ++bits;
    return bits;
}

// Frees a Recast object when its scope ends, including when a later bake step throws. It must not
// be copied, since both copies would free the same pointer.
template <class T, void (*Free)(T*)>
struct Owned {
    T* ptr;
    ~Owned() { Free(ptr); }
};

// Layer buffers come from Detour's allocator, so they have to go back through dtFree and not
// through delete.
struct FreeData {
    void operator()(unsigned char* data) const { dtFree(data); }
};
using LayerData = std::unique_ptr<unsigned char, FreeData>;
struct BuiltLayer {
    LayerData data;
    int size;
};

}  // namespace

// The header only declares this type, so it must be complete here, before the constructor and
// destructor that create and destroy the unique_ptr to it.
struct TileMesh::Compressor : CopyCompressor {};

// Runs for every tile the cache builds, so rebuilt (carved) tiles keep their flags and links. Detour keeps
// a connection only in the tile that holds its start.
struct TileMesh::Process : dtTileCacheMeshProcess {
    // The links as given, kept for SetLinks to compare against. The arrays below hold the same
    // links in the same order, split up the way Detour reads them: entry i of each belongs to link
    // i, with six floats per link in vertices.
    std::vector<Link> links;
    std::vector<float> vertices;
    std::vector<float> radii;
    std::vector<unsigned char> directions;
    std::vector<unsigned char> areas;
    std::vector<unsigned short> flags;
    std::vector<unsigned int> ids;

    // Refills the arrays but rebuilds nothing: tiles built earlier keep their old connections
    // until the cache builds them again.
    void Set(std::vector<Link> next) {
        links = std::move(next);
        vertices.clear();
        radii.clear();
        directions.clear();
        areas.clear();
        flags.clear();
        ids.clear();
        for (const Link& link : links) {
            vertices.insert(vertices.end(), link.start, link.start + 3);
            vertices.insert(vertices.end(), link.end, link.end + 3);
            radii.push_back(link.radius);
            directions.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
            areas.push_back(link.area);
            flags.push_back(link.area < UsableAreas ? static_cast<unsigned short>(1u << link.area) : 0);
            ids.push_back(link.userId);
        }
    }

    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                 unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            // The cache marks plain walkable ground with its own area value, which becomes area 0
            // here. Unwalkable cells have been left out of the polygons by this point, so 0 can no
            // longer be mistaken for the cache's null area.
            if (polyAreas[i] == DT_TILECACHE_WALKABLE_AREA) polyAreas[i] = 0;
            // Area 3 gets flag 1 << 3 = 8, so a query filter can include or exclude an area by its
            // bit. From area 16 up no bit is left in the 16-bit flags; the polygon gets 0, which
            // no dtQueryFilter include mask matches.
            polyFlags[i] = polyAreas[i] < UsableAreas ? static_cast<unsigned short>(1u << polyAreas[i]) : 0;
        }
        params->offMeshConCount = static_cast<int>(ids.size());
        if (ids.empty()) return;
        // Detour receives pointers into these vectors, not copies, so Set must not run while a
        // tile is being built.
        params->offMeshConVerts = vertices.data();
        params->offMeshConRad = radii.data();
        params->offMeshConDir = directions.data();
        params->offMeshConAreas = areas.data();
        params->offMeshConFlags = flags.data();
        params->offMeshConUserID = ids.data();
    }
};

TileMesh::TileMesh(const Geometry& geometry, const NavMeshSettings& settings, std::vector<Link> links)
    : _alloc(std::make_unique<dtTileCacheAlloc>()),
      _compressor(std::make_unique<Compressor>()),
      _process(std::make_unique<Process>()) {
    // Has to come before the tile builds at the end of the constructor, because those call process
    // and take the links from it.
    _process->Set(std::move(links));

    const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
    const int triangleCount = static_cast<int>(geometry.triangles.size() / 3);
    float bmin[3] = {0, 0, 0};
    float bmax[3] = {0, 0, 0};
    // rcCalcBounds reads the first vertex unconditionally, so empty geometry keeps zero bounds. It
    // then yields a valid mesh with no tiles.
    if (vertexCount > 0) rcCalcBounds(geometry.vertices.data(), vertexCount, bmin, bmax);

    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentSlope;
    // Each rounding goes against the agent, so the mesh never promises more than the agent can do:
    // with 0.3 cells a height of 2.0 becomes 7 cells, not 6, and a climb of 0.4 becomes 1, not 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxSimplificationError = 1.3f;
    cfg.tileSize = settings.tileSize;
    // Each tile is rasterised with a margin of its neighbours' geometry, so that erosion and
    // filtering near the edge see what lies beyond it. A radius of 0.5 with 0.2 cells is 3 cells,
    // giving a border of 6; a tileSize of 48 then needs a 60 by 60 field.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    // A tile layer counts its cells in bytes.
    if (cfg.width > 255)
        throw ArgumentException("NavMeshSettings.tileSize: " + std::to_string(cfg.tileSize) +
                                " cells and a border of " + std::to_string(cfg.borderSize) +
                                " on each side exceed the 255 cells of a tile");

    int gridWidth = 0;
    int gridHeight = 0;
    rcCalcGridSize(bmin, bmax, cfg.cs, &gridWidth, &gridHeight);
    // Rounds up so that a partial tile still counts: 100 cells at tileSize 48 give 147 / 48 = 3
    // tiles. The minimum of 1 covers flat or empty bounds.
    _tilesX = std::max(1, (gridWidth + cfg.tileSize - 1) / cfg.tileSize);
    _tilesZ = std::max(1, (gridHeight + cfg.tileSize - 1) / cfg.tileSize);
    _tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
    dtVcopy(_origin, bmin);
    // Widened first, since the product of two int counts could overflow before the limit is
    // tested. Testing here stops an oversized level before any rasterising.
    const long long columns = static_cast<long long>(_tilesX) * _tilesZ;
    const auto tooLarge = [](long long tiles) {
        return ArgumentException("NavMeshSettings: the level needs " + std::to_string(tiles) +
                                 " tiles, more than the " + std::to_string(1 << MaxTileBits) +
                                 " a mesh holds; make tileSize or cellSize larger");
    };
    if (columns > (1 << MaxTileBits)) throw tooLarge(columns);

    // Every layer of every tile first, so the cache and the mesh are sized to what the level has.
    std::vector<BuiltLayer> built;
    rcContext ctx(false);
    for (int tz = 0; tz < _tilesZ && triangleCount > 0; ++tz) {
        for (int tx = 0; tx < _tilesX; ++tx) {
            const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
            const float tmin[3] = {bmin[0] + static_cast<float>(tx) * _tileWorld - border, bmin[1],
                                   bmin[2] + static_cast<float>(tz) * _tileWorld - border};
            const float tmax[3] = {bmin[0] + static_cast<float>(tx + 1) * _tileWorld + border, bmax[1],
                                   bmin[2] + static_cast<float>(tz + 1) * _tileWorld + border};

            Owned<rcHeightfield, rcFreeHeightField> solid{rcAllocHeightfield()};
            if (!solid.ptr ||
                !rcCreateHeightfield(&ctx, *solid.ptr, cfg.width, cfg.height, tmin, tmax, cfg.cs, cfg.ch))
                throw InvalidOperationException("NavMesh: out of memory");
            // The whole triangle list goes in for every tile and Recast clips it to the tile's
            // bounds, so bake time grows with tiles times triangles.
            if (!rcRasterizeTriangles(&ctx, geometry.vertices.data(), vertexCount, geometry.triangles.data(),
                                      geometry.areas.data(), triangleCount, *solid.ptr, cfg.walkableClimb))
                throw InvalidOperationException("NavMesh: rasterising failed");
            // The order matters: this filter turns low steps within the climb walkable again, and
            // the next two then take away spans at ledges or without headroom. Run last, it could
            // restore spans that they had rejected.
            rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid.ptr);
            rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid.ptr);
            rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid.ptr);

            Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact{rcAllocCompactHeightfield()};
            if (!compact.ptr || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb,
                                                           *solid.ptr, *compact.ptr))
                throw InvalidOperationException("NavMesh: out of memory");
            // Shrinks the walkable area by the agent's radius, so a path may treat the agent as a
            // point.
            if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact.ptr))
                throw InvalidOperationException("NavMesh: out of memory");

            Owned<rcHeightfieldLayerSet, rcFreeHeightfieldLayerSet> layers{rcAllocHeightfieldLayerSet()};
            if (!layers.ptr || !rcBuildHeightfieldLayers(&ctx, *compact.ptr, cfg.borderSize,
                                                         cfg.walkableHeight, *layers.ptr))
                throw InvalidOperationException("NavMesh: building the tile layers failed");
            // Walkable floors above one another, such as a bridge over a road, end up in separate
            // layers. Each becomes a tile of its own at the same tx and tz, told apart by tlayer.
            for (int i = 0; i < layers.ptr->nlayers; ++i) {
                const rcHeightfieldLayer& layer = layers.ptr->layers[i];
                dtTileCacheLayerHeader header{};
                header.magic = DT_TILECACHE_MAGIC;
                header.version = DT_TILECACHE_VERSION;
                header.tx = tx;
                header.ty = tz;
                header.tlayer = i;
                dtVcopy(header.bmin, layer.bmin);
                dtVcopy(header.bmax, layer.bmax);
                // The narrowing casts hold because the field, border included, was checked against
                // 255 cells above.
                header.width = static_cast<unsigned char>(layer.width);
                header.height = static_cast<unsigned char>(layer.height);
                header.minx = static_cast<unsigned char>(layer.minx);
                header.maxx = static_cast<unsigned char>(layer.maxx);
                header.miny = static_cast<unsigned char>(layer.miny);
                header.maxy = static_cast<unsigned char>(layer.maxy);
                header.hmin = static_cast<unsigned short>(layer.hmin);
                header.hmax = static_cast<unsigned short>(layer.hmax);
                unsigned char* data = nullptr;
                int size = 0;
                if (dtStatusFailed(dtBuildTileCacheLayer(_compressor.get(), &header, layer.heights,
                                                         layer.areas, layer.cons, &data, &size)))
                    throw InvalidOperationException("NavMesh: a tile layer could not be stored");
                built.push_back({LayerData(data), size});
            }
        }
    }
    _tileCount = static_cast<int>(built.size());
    // A second check is needed because stacked layers can push the tile count past the number of
    // columns.
    if (_tileCount > (1 << MaxTileBits)) throw tooLarge(_tileCount);
    const unsigned int maxTiles = NextPow2(static_cast<unsigned int>(std::max(_tileCount, 1)));
    const int tileBits = Log2(maxTiles);

    dtTileCacheParams cacheParams{};
    dtVcopy(cacheParams.orig, bmin);
    cacheParams.cs = cfg.cs;
    cacheParams.ch = cfg.ch;
    cacheParams.width = cfg.tileSize;
    cacheParams.height = cfg.tileSize;
    // The cache takes the agent's sizes in world units, unlike rcConfig, which holds them in
    // cells.
    cacheParams.walkableHeight = settings.agentHeight;
    cacheParams.walkableRadius = settings.agentRadius;
    cacheParams.walkableClimb = settings.agentClimb;
    cacheParams.maxSimplificationError = cfg.maxSimplificationError;
    cacheParams.maxTiles = static_cast<int>(maxTiles);
    cacheParams.maxObstacles = MaxObstacles;
    _cache = dtAllocTileCache();
    // The cache keeps these three pointers and uses them at each later rebuild, so the objects
    // must outlive it.
    if (!_cache ||
        dtStatusFailed(_cache->init(&cacheParams, _alloc.get(), _compressor.get(), _process.get())))
        throw InvalidOperationException("NavMesh: the tile cache could not be made");

    dtNavMeshParams meshParams{};
    dtVcopy(meshParams.orig, bmin);
    meshParams.tileWidth = _tileWorld;
    meshParams.tileHeight = _tileWorld;
    meshParams.maxTiles = static_cast<int>(maxTiles);
    // Tile and polygon indices share 22 bits of a 32-bit ref, leaving 10 for the salt, the fewest
    // Detour accepts. Five layers give maxTiles 8, 3 tile bits and 1 << 19 polygons per tile; at
    // the 14-bit limit 256 polygons per tile remain.
    meshParams.maxPolys = 1 << (22 - tileBits);
    _mesh = dtAllocNavMesh();
    if (!_mesh || dtStatusFailed(_mesh->init(&meshParams)))
        throw InvalidOperationException("NavMesh: the mesh could not be made");
    _query = dtAllocNavMeshQuery();
    if (!_query || dtStatusFailed(_query->init(_mesh, 4096)))
        throw InvalidOperationException("NavMesh: the query could not be made");

    for (BuiltLayer& layer : built) {
        if (dtStatusFailed(
                _cache->addTile(layer.data.get(), layer.size, DT_COMPRESSEDTILE_FREE_DATA, nullptr)))
            throw InvalidOperationException("NavMesh: the tile cache is full");
        // Released only after addTile succeeds: on failure the unique_ptr still frees the buffer,
        // and after success keeping it would free the buffer twice.
        layer.data.release();  // the cache owns it now
    }
    for (int tz = 0; tz < _tilesZ && _tileCount > 0; ++tz) {
        for (int tx = 0; tx < _tilesX; ++tx) {
            if (dtStatusFailed(_cache->buildNavMeshTilesAt(tx, tz, _mesh)))
                throw InvalidOperationException("NavMesh: a tile could not be built");
        }
    }
}

// The query points into the mesh, so it goes first. The cache is freed in the body, while the
// allocator, compressor and process members it refers to still exist.
TileMesh::~TileMesh() {
    dtFreeNavMeshQuery(_query);
    dtFreeNavMesh(_mesh);
    dtFreeTileCache(_cache);
}

dtObstacleRef TileMesh::AddCylinder(const float* bottom, float radius, float height) {
    // A full batch is flushed here, so adding many obstacles in a row rebuilds tiles midway;
    // callers that want to spread the work test CanRequest first.
    if (!CanRequest()) Flush();
    dtObstacleRef ref = 0;
    if (dtStatusFailed(_cache->addObstacle(bottom, radius, height, &ref))) return 0;
    // Only accepted requests count towards the batch. The ref is usable at once, but the mesh
    // stays uncarved until Flush.
    ++_requests;
    return ref;
}

dtObstacleRef TileMesh::AddBox(const float* center, const float* halfExtents, float yRadians) {
    if (!CanRequest()) Flush();
    dtObstacleRef ref = 0;
    if (dtStatusFailed(_cache->addBoxObstacle(center, halfExtents, yRadians, &ref))) return 0;
    ++_requests;
    return ref;
}

void TileMesh::Remove(dtObstacleRef ref) {
    if (ref == 0) return;
    if (!CanRequest()) Flush();
    if (dtStatusSucceed(_cache->removeObstacle(ref))) ++_requests;
}

bool TileMesh::CanRequest() const {
    return _requests < RequestBatch;
}

void TileMesh::Flush() {
    // Each update takes the queued requests, then rebuilds one touched tile; the bound only guards against a
    // cache that never settles.
    bool upToDate = false;
    for (long i = 0; i < (1L << 20) && !upToDate; ++i) {
        if (dtStatusFailed(_cache->update(0, _mesh, &upToDate))) break;
    }
    _requests = 0;
}

// Finds the links that differ by value between the old and new lists, then rebuilds the tiles
// around their starts. A moved link shows up twice: its old value makes the former tile drop it,
// its new value makes the next tile take it up.
void TileMesh::SetLinks(std::vector<Link> links) {
    std::vector<Link> changed;
    for (const Link& link : _process->links) {
        if (std::find(links.begin(), links.end(), link) == links.end()) changed.push_back(link);
    }
    for (const Link& link : links) {
        if (std::find(_process->links.begin(), _process->links.end(), link) == _process->links.end())
            changed.push_back(link);
    }
    // Must follow the comparison, which reads the old links, and precede the rebuild, which reads
    // the new ones.
    _process->Set(std::move(links));
    if (_tileCount == 0) return;
    // A start on a tile edge may fall to either side of it in Detour's arithmetic: both are rebuilt.
    constexpr float Edge = 1e-3f;
    std::set<std::pair<int, int>> tiles;
    for (const Link& link : changed) {
        for (float dx : {-Edge, Edge}) {
            for (float dz : {-Edge, Edge}) {
                // With origin 0 and tiles of 10, a start at x = 10 is tried at 9.999 and 10.001,
                // giving tiles 0 and 1. floor matters below the origin: -0.001 becomes -1 and is
                // dropped, where a plain cast would give 0. The set keeps a tile from being
                // rebuilt twice.
                const int tx = static_cast<int>(std::floor((link.start[0] + dx - _origin[0]) / _tileWorld));
                const int tz = static_cast<int>(std::floor((link.start[2] + dz - _origin[2]) / _tileWorld));
                if (tx >= 0 && tz >= 0 && tx < _tilesX && tz < _tilesZ) tiles.emplace(tx, tz);
            }
        }
    }
    for (const auto& [tx, tz] : tiles) _cache->buildNavMeshTilesAt(tx, tz, _mesh);
}

// Compares tile columns, not distance, and diagonal neighbours count. With origin 0 and tiles of
// 10, x = 0 to x = 19 joins (columns 0 and 1), while the shorter x = 9 to x = 20 does not (0 and
// 2). Height plays no part.
bool TileMesh::Joins(const Link& link) const {
    const auto column = [&](const float* p, int axis) {
        return static_cast<int>(std::floor((p[axis] - _origin[axis]) / _tileWorld));
    };
    return std::abs(column(link.start, 0) - column(link.end, 0)) <= 1 &&
           std::abs(column(link.start, 2) - column(link.end, 2)) <= 1;
}

}  // namespace engine::navigation_detail
