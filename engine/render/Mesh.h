#pragma once
// Mesh data on the CPU: the built-in primitive shapes and small mesh assets, as the front end uploads them.
// Space is left-handed (Y up, +Z forward); a triangle's front is the side from which its corners run
// clockwise, so for a, b, c the outward normal points along cross(b - a, c - a).
//
// Primitive sizes: Box 1 x 1 x 1; Sphere diameter 1; Capsule and Cylinder 2 high, radius 0.5, along Y;
// Plane 10 x 10 on XZ facing +Y; Quad 1 x 1 on XY facing -Z (towards a camera that looks along +Z). All are
// centred on the origin.
//
// Content (asset "type": "Mesh", content/assets/<path>.json): "vertices" [[x, y, z], ...], "triangles"
// (corner indices, three per triangle, clockwise from the front) and optionally "normals" (one per vertex;
// left out, each vertex gets the average of its triangles' face normals); see Mesh for the rest.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/json/Enums.h"
#include "engine/math/Types.h"

namespace engine {

enum class PrimitiveType { None, Box, Sphere, Capsule, Cylinder, Plane, Quad };
HUSH_ENUM_NAMES(PrimitiveType, None, Box, Sphere, Capsule, Cylinder, Plane, Quad)

struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;        // unit length, one per position
    std::vector<std::uint32_t> indices;  // three per triangle
    Vector3 boundsMin{0, 0, 0};
    Vector3 boundsMax{0, 0, 0};

    [[nodiscard]] int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};

// The mesh of a primitive; empty for None.
[[nodiscard]] MeshData BuildPrimitiveMesh(PrimitiveType type);

// A mesh asset: loaded from content or made in code. Its triangles are split into sub-meshes, one per
// material slot of the renderer that draws it (sub-mesh i with material i); triangles() is all of them in
// sub-mesh order, so triangle t of a ray hit is corners 3t, 3t + 1, 3t + 2 of it. uv is texture channel 0,
// one coordinate per vertex, or empty. isReadable says whether game code may read the triangles at run time
// (a mesh uploaded and dropped from memory would not be); the engine itself always can. Main thread only.
class Mesh {
public:
    Mesh() = default;
    Mesh(const Mesh& other)
        : _name(other._name),
          _vertices(other._vertices),
          _triangles(other._triangles),
          _subMeshes(other._subMeshes),
          _normals(other._normals),
          _uv(other._uv),
          _readable(other._readable),
          _joined(other._joined) {}
    Mesh& operator=(const Mesh&) = delete;

    [[nodiscard]] const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    [[nodiscard]] const std::vector<Vector3>& vertices() const { return _vertices; }
    void SetVertices(std::vector<Vector3> vertices) {
        _vertices = std::move(vertices);
        _built.clear();
    }
    // Unit normals, one per vertex, or empty (data() then fills them in).
    [[nodiscard]] const std::vector<Vector3>& normals() const { return _normals; }
    void SetNormals(std::vector<Vector3> normals) {
        _normals = std::move(normals);
        _built.clear();
    }
    [[nodiscard]] const std::vector<Vector2>& uv() const { return _uv; }
    void SetUV(std::vector<Vector2> uv) { _uv = std::move(uv); }

    // Every triangle's corner indices, sub-mesh after sub-mesh.
    [[nodiscard]] const std::vector<int>& triangles() const {
        return _subMeshes.empty() ? _triangles : _joined;
    }
    // Makes the mesh one sub-mesh of these triangles.
    void SetTriangles(std::vector<int> triangles) {
        _triangles = std::move(triangles);
        _subMeshes.clear();
        _joined.clear();
        _built.clear();
    }
    // Makes the mesh these sub-meshes, in order.
    void SetSubMeshes(std::vector<std::vector<int>> subMeshes) {
        _triangles.clear();
        _subMeshes = std::move(subMeshes);
        Join();
        _built.clear();
    }
    // At least 1 (a mesh of one sub-mesh, perhaps empty).
    [[nodiscard]] int subMeshCount() const {
        return _subMeshes.empty() ? 1 : static_cast<int>(_subMeshes.size());
    }
    // Sub-mesh `submesh`'s corner indices; ArgumentOutOfRangeException outside 0..subMeshCount()-1.
    [[nodiscard]] const std::vector<int>& GetTriangles(int submesh) const;

    [[nodiscard]] bool isReadable() const { return _readable; }
    void SetReadable(bool readable) { _readable = readable; }

    // Normals filled in where they were left out, bounds computed; built once per change.
    [[nodiscard]] const MeshData& data() const;

    // Refuses corner indices outside the vertices or not in threes, normals or uv not one per vertex, and
    // both "triangles" and "subMeshes" given.
    void CheckContent(FieldReader& reader) const;

    // Content (asset "type": "Mesh"): "name", "vertices", "triangles" (one sub-mesh) or "subMeshes" (an array
    // of corner-index arrays), "normals", "uv" ([[u, v], ...]), "isReadable" (true when left out).
    static void Describe(Fields<Mesh>& f) {
        f.Field("name", &Mesh::_name)
            .Field("vertices", &Mesh::_vertices)
            .Field("triangles", &Mesh::_triangles)
            .Field("subMeshes", &Mesh::_subMeshes)
            .Field("normals", &Mesh::_normals)
            .Field("uv", &Mesh::_uv)
            .Field("isReadable", &Mesh::_readable);
    }

private:
    void Join() const {
        _joined.clear();
        for (const auto& part : _subMeshes) _joined.insert(_joined.end(), part.begin(), part.end());
    }

    std::string _name;
    std::vector<Vector3> _vertices;
    std::vector<int> _triangles;               // the one sub-mesh, when _subMeshes is empty
    std::vector<std::vector<int>> _subMeshes;  // empty: one sub-mesh, _triangles
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    bool _readable = true;
    mutable std::vector<int> _joined;      // _subMeshes one after another
    mutable std::vector<MeshData> _built;  // empty until first asked
};

// The name the renderer and its front end first knew meshes by.
using MeshAsset = Mesh;

// Fills normals (when empty) and bounds of `mesh` from its positions and indices.
void CompleteMesh(MeshData& mesh);

}  // namespace engine
