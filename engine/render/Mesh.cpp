/*
 * Builds the primitive shapes and turns mesh assets into completed vertex, normal and index data.
 * The shape builders append vertices with outward normals first and triangles after, because
 * winding is decided from the normals already stored. Primitives and assets both end in
 * CompleteMesh, which settles normals and bounds. An asset's result is cached in _built, which the
 * setters for vertices, normals and triangles empty. Sub-meshes are read as one list through
 * _joined, which must be rebuilt whenever _subMeshes changes.
 */
#include "engine/render/Mesh.h"

#include <cmath>
#include <numbers>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kSlices = 24;
constexpr int kSphereStacks = 16;
constexpr int kCapStacks = 8;

std::uint32_t AddVertex(MeshData& mesh, const Vector3& position, const Vector3& normal) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

// Adds a, b, c turned so that the front faces the way the corners' normals point; slivers (the pole
// corners of a sphere grid) are left out.
void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // The cross product is twice the triangle's area in length and points out of the front for the
    // order a, b, c.
    const Vector3 face =
        glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    // A tolerance rather than a test for zero: sin of the float pi is about -8.7e-8, so the ring
    // at a sphere's lower pole is not quite a single point.
    if (glm::dot(face, face) < 1e-12f) return;
    const Vector3 outward = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
    if (glm::dot(face, outward) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Corners must run around the outline, in either direction: the diagonal a-c splits the quad, and
// each half is turned or dropped on its own. At a pole one half has no area and the other remains.
void AddQuad(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

// Rings of a surface of revolution around Y, each a unit normal's polar angle and a height offset; rings
// next to each other are joined.
void AddRings(MeshData& mesh, const std::vector<std::pair<float, float>>& rings, float radius) {
    // Indices are offset by the vertices already present, so rings can be added to a mesh that has
    // other parts.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const auto& [theta, offset] : rings) {
        // Runs to kSlices inclusive, so a ring has 25 vertices and the last lies on the first. The
        // joining loop can then use a + 1 without wrapping round at the seam.
        for (int j = 0; j <= kSlices; ++j) {
            const float phi = 2 * kPi * static_cast<float>(j) / kSlices;
            const Vector3 normal(std::sin(theta) * std::cos(phi), std::cos(theta),
                                 std::sin(theta) * std::sin(phi));
            AddVertex(mesh, normal * radius + Vector3(0, offset, 0), normal);
        }
    }
    const std::uint32_t stride = kSlices + 1;
    // Written as i + 1 < size because the size is unsigned: size - 1 would wrap for an empty list.
    // With first 0, i 0 and j 0 the quad is 0, 1, 26, 25.
    for (std::uint32_t i = 0; i + 1 < rings.size(); ++i) {
        for (std::uint32_t j = 0; j < kSlices; ++j) {
            const std::uint32_t a = first + i * stride + j;
            AddQuad(mesh, a, a + 1, a + stride + 1, a + stride);
        }
    }
}

// Gives each face four vertices of its own, 24 in all, since a shared corner could hold just one
// normal and the edges would shade as if rounded.
void AddBox(MeshData& mesh) {
    const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 u = axes[(axis + 1) % 3];
        const Vector3 v = axes[(axis + 2) % 3];
        for (const float side : {-1.0f, 1.0f}) {
            const Vector3 n = axes[axis] * side;
            const std::uint32_t a = AddVertex(mesh, (n - u - v) * 0.5f, n);
            const std::uint32_t b = AddVertex(mesh, (n + u - v) * 0.5f, n);
            const std::uint32_t c = AddVertex(mesh, (n + u + v) * 0.5f, n);
            const std::uint32_t d = AddVertex(mesh, (n - u + v) * 0.5f, n);
            // The cross product of u and v is +axis, so this order suits side 1; for side -1
            // AddTriangle swaps the corners.
            AddQuad(mesh, a, b, c, d);
        }
    }
}

void AddCylinder(MeshData& mesh) {
    // Both rings use the polar angle of the equator, which makes the side normals horizontal; the
    // offsets 1 and -1 give the height of 2.
    AddRings(mesh, {{kPi / 2, 1}, {kPi / 2, -1}}, 0.5f);
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 n(0, side, 0);
        // The caps do not reuse the side's rim vertices, because their normals point along Y. The
        // rim follows the centre directly, at centre + 1 to centre + 25, and the fan below relies
        // on that.
        const std::uint32_t centre = AddVertex(mesh, n, n);
        for (int j = 0; j <= kSlices; ++j) {
            const float phi = 2 * kPi * static_cast<float>(j) / kSlices;
            AddVertex(mesh, Vector3(0.5f * std::cos(phi), side, 0.5f * std::sin(phi)), n);
        }
        for (std::uint32_t j = 0; j < kSlices; ++j) AddTriangle(mesh, centre, centre + 1 + j, centre + 2 + j);
    }
}

// Makes (cells + 1) squared vertices centred on the origin; 10 cells of a size 10 grid give 121
// vertices with x and z from -5 to 5. cells is a divisor and must be above zero.
void AddGrid(MeshData& mesh, int cells, float size) {
    const Vector3 up(0, 1, 0);
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (int i = 0; i <= cells; ++i) {
        for (int j = 0; j <= cells; ++j) {
            const float x = (static_cast<float>(j) / cells - 0.5f) * size;
            const float z = (static_cast<float>(i) / cells - 0.5f) * size;
            AddVertex(mesh, Vector3(x, 0, z), up);
        }
    }
    const auto stride = static_cast<std::uint32_t>(cells + 1);
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(cells); ++i) {
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(cells); ++j) {
            const std::uint32_t a = first + i * stride + j;
            AddQuad(mesh, a, a + 1, a + stride + 1, a + stride);
        }
    }
}

}  // namespace

void CompleteMesh(MeshData& mesh) {
    // A count that differs from the positions, not just an empty list, causes the normals to be
    // rebuilt from the triangles.
    if (mesh.normals.size() != mesh.positions.size()) {
        mesh.normals.assign(mesh.positions.size(), Vector3(0));
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const Vector3& a = mesh.positions[mesh.indices[t]];
            // Left unnormalised, so larger triangles weigh more in a shared vertex's normal: legs
            // of 2 and 2 count four times as much as legs of 1 and 1.
            const Vector3 face =
                glm::cross(mesh.positions[mesh.indices[t + 1]] - a, mesh.positions[mesh.indices[t + 2]] - a);
            for (int k = 0; k < 3; ++k) mesh.normals[mesh.indices[t + k]] += face;
        }
    }
    for (Vector3& normal : mesh.normals) {
        const float length = glm::length(normal);
        // A vertex used by no triangle, or whose faces cancel out, has no direction; it gets +Y
        // instead of a division by zero. Normals that were supplied are brought to unit length
        // here too.
        normal = length > 1e-12f ? normal / length : Vector3(0, 1, 0);
    }
    if (mesh.positions.empty()) {
        mesh.boundsMin = mesh.boundsMax = Vector3(0);
        return;
    }
    mesh.boundsMin = mesh.boundsMax = mesh.positions.front();
    for (const Vector3& p : mesh.positions) {
        mesh.boundsMin = glm::min(mesh.boundsMin, p);
        mesh.boundsMax = glm::max(mesh.boundsMax, p);
    }
}

MeshData BuildPrimitiveMesh(PrimitiveType type) {
    MeshData mesh;
    switch (type) {
        case PrimitiveType::None:
            break;
        case PrimitiveType::Box:
            AddBox(mesh);
            break;
        case PrimitiveType::Sphere: {
            std::vector<std::pair<float, float>> rings;
            // 17 rings from pole to pole; i = 8 is the equator.
            for (int i = 0; i <= kSphereStacks; ++i)
                rings.emplace_back(kPi * static_cast<float>(i) / kSphereStacks, 0.0f);
            AddRings(mesh, rings, 0.5f);
            break;
        }
        case PrimitiveType::Capsule: {
            std::vector<std::pair<float, float>> rings;
            // The equator is listed twice, last here at +0.5 and first below at -0.5. Joining
            // those two rings makes the straight side, and with the radius of 0.5 the ends reach y
            // = 1 and -1.
            for (int i = 0; i <= kCapStacks; ++i)
                rings.emplace_back(kPi / 2 * static_cast<float>(i) / kCapStacks, 0.5f);
            for (int i = 0; i <= kCapStacks; ++i)
                rings.emplace_back(kPi / 2 + kPi / 2 * static_cast<float>(i) / kCapStacks, -0.5f);
            AddRings(mesh, rings, 0.5f);
            break;
        }
        case PrimitiveType::Cylinder:
            AddCylinder(mesh);
            break;
        case PrimitiveType::Plane:
            AddGrid(mesh, 10, 10);
            break;
        case PrimitiveType::Quad: {
            const Vector3 n(0, 0, -1);
            const std::uint32_t a = AddVertex(mesh, Vector3(-0.5f, -0.5f, 0), n);
            const std::uint32_t b = AddVertex(mesh, Vector3(-0.5f, 0.5f, 0), n);
            const std::uint32_t c = AddVertex(mesh, Vector3(0.5f, 0.5f, 0), n);
            const std::uint32_t d = AddVertex(mesh, Vector3(0.5f, -0.5f, 0), n);
            AddQuad(mesh, a, b, c, d);
            break;
        }
    }
    CompleteMesh(mesh);
    return mesh;
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
    if (submesh < 0 || submesh >= subMeshCount()) {
        throw ArgumentOutOfRangeException(
            Format("sub-mesh {0} of mesh '{1}', which has {2}", submesh, _name, subMeshCount()));
    }
    // With no sub-mesh list the count is 1, so 0 is the one index that gets here and it means
    // _triangles.
    return _subMeshes.empty() ? _triangles : _subMeshes[static_cast<std::size_t>(submesh)];
}

// The reference points into the cache, so it must not be held across a setter that clears _built.
// SetUV leaves the cache alone because MeshData carries no coordinates.
const MeshData& Mesh::data() const {
    if (_built.empty()) {
        MeshData mesh;
        mesh.positions = _vertices;
        mesh.normals = _normals;
        for (const int index : triangles()) mesh.indices.push_back(static_cast<std::uint32_t>(index));
        CompleteMesh(mesh);
        _built.push_back(std::move(mesh));
    }
    return _built.front();
}

void Mesh::CheckContent(FieldReader& reader) const {
    if (!_subMeshes.empty() && !_triangles.empty()) {
        reader.Path().PushMember("subMeshes");
        reader.Fail("given with \"triangles\"; a mesh has one or the other");
    }
    // Describe binds _subMeshes directly, bypassing SetSubMeshes, so _joined has to be built here
    // before triangles() can return the loaded corners.
    Join();
    // Fails at `member` (and `part` of it, when one of the sub-meshes).
    auto checkCorners = [&](const std::vector<int>& corners, const char* member, int part) {
        auto fail = [&](const std::string& problem) {
            reader.Path().PushMember(member);
            if (part >= 0) reader.Path().PushIndex(static_cast<std::size_t>(part));
            reader.Fail(problem);
        };
        // Tested for each part, not the joined list: parts of 4 and 5 corners would add up to a
        // valid-looking 9.
        if (corners.size() % 3 != 0)
            fail(Format("holds {0} corner indices, not a multiple of 3", corners.size()));
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // The negative test comes first, since the cast would turn -1 into a huge number. With
            // 4 vertices, 0 to 3 pass.
            if (corners[i] < 0 || static_cast<std::size_t>(corners[i]) >= _vertices.size())
                fail(Format("index {0} at {1} is outside the {2} vertices", corners[i], i, _vertices.size()));
        }
    };
    checkCorners(_triangles, "triangles", -1);
    for (std::size_t part = 0; part < _subMeshes.size(); ++part)
        checkCorners(_subMeshes[part], "subMeshes", static_cast<int>(part));
    // An empty list is accepted, as CompleteMesh then computes the normals.
    if (!_normals.empty() && _normals.size() != _vertices.size()) {
        reader.Path().PushMember("normals");
        reader.Fail(Format("holds {0} normals for {1} vertices", _normals.size(), _vertices.size()));
    }
    if (!_uv.empty() && _uv.size() != _vertices.size()) {
        reader.Path().PushMember("uv");
        reader.Fail(Format("holds {0} coordinates for {1} vertices", _uv.size(), _vertices.size()));
    }
}

}  // namespace engine
