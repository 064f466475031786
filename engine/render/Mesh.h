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
// left out, each vertex gets the average of its triangles' face normals).

#include <cstdint>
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

// A small mesh loaded from content.
class MeshAsset {
public:
    // Normals filled in where the file left them out, bounds computed; built once per asset.
    [[nodiscard]] const MeshData& data() const;

    void CheckContent(FieldReader& reader) const;

    static void Describe(Fields<MeshAsset>& f) {
        f.Field("vertices", &MeshAsset::_vertices)
            .Field("triangles", &MeshAsset::_triangles)
            .Field("normals", &MeshAsset::_normals);
    }

private:
    std::vector<Vector3> _vertices;
    std::vector<int> _triangles;
    std::vector<Vector3> _normals;
    mutable std::vector<MeshData> _built;  // empty until first asked
};

// Fills normals (when empty) and bounds of `mesh` from its positions and indices.
void CompleteMesh(MeshData& mesh);

}  // namespace engine
