#pragma once
// A terrain: an object whose TerrainData says how large the ground is and how its surface layers (grass,
// mud, stone) blend over it. Only the data is kept: nothing draws it and it has no collider of its own.
//
// Alpha maps: a square grid of alphamapResolution x alphamapResolution cells over the terrain's XZ extent,
// each with one weight per layer, indexed [z, x, layer] (row z runs along world Z from the terrain's
// position, column x along world X). Weights are what was set; nothing makes a cell's weights sum to 1.
//
// Content: "Terrain" ("terrainData", a TerrainData asset's path; "enabled"). Asset "TerrainData": "size"
// [x, y, z]; "alphamaps" (an array of rows z, each an array of cells x, each an array of the layers'
// weights; square, every cell with the same number of layers) or, without it, "alphamapResolution" and
// "alphamapLayers" (every cell then weighs 1 for layer 0 and 0 for the others).

#include <memory>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"

namespace engine {

// A block of alpha-map cells: height rows (z) of width cells (x) of `layers` weights.
struct Alphamaps {
    int height = 0;
    int width = 0;
    int layers = 0;
    std::vector<float> values;  // row after row, cell after cell, layer after layer

    Alphamaps() = default;
    Alphamaps(int height, int width, int layers)
        : height(height),
          width(width),
          layers(layers),
          values(static_cast<std::size_t>(height) * width * layers, 0.0f) {}

    // Dimension 0 is height (z), 1 width (x), 2 layers.
    [[nodiscard]] int GetLength(int dimension) const {
        return dimension == 0 ? height : dimension == 1 ? width : layers;
    }
    // No bounds check: callers index inside the lengths.
    [[nodiscard]] float operator()(int z, int x, int layer) const { return values[Index(z, x, layer)]; }
    float& operator()(int z, int x, int layer) { return values[Index(z, x, layer)]; }

private:
    [[nodiscard]] std::size_t Index(int z, int x, int layer) const {
        return (static_cast<std::size_t>(z) * width + x) * layers + layer;
    }
};

class TerrainData {
public:
    TerrainData() = default;

    // The extent in world units: x across, y the highest height, z along.
    [[nodiscard]] Vector3 size() const { return _size; }
    void SetSize(const Vector3& size) { _size = size; }

    [[nodiscard]] int alphamapResolution() const { return _maps.width; }
    [[nodiscard]] int alphamapWidth() const { return _maps.width; }
    [[nodiscard]] int alphamapHeight() const { return _maps.height; }
    [[nodiscard]] int alphamapLayers() const { return _maps.layers; }
    // Makes the maps resolution x resolution cells of `layers` layers, every cell weighing 1 for layer 0;
    // what was there is dropped. Negative values count as 0.
    void SetAlphamapLayout(int resolution, int layers);

    // A copy of the cells from (x, y) (column, row), `width` x `height` of them, indexed [row, column,
    // layer]. ArgumentOutOfRangeException when the block is not inside the maps.
    [[nodiscard]] Alphamaps GetAlphamaps(int x, int y, int width, int height) const;
    // Writes `maps` into the cells from (x, y); its layer count must be alphamapLayers().
    // ArgumentOutOfRangeException when the block does not fit or the layers differ.
    void SetAlphamaps(int x, int y, const Alphamaps& maps);
    // One weight without a copy; ArgumentOutOfRangeException outside the maps.
    [[nodiscard]] float GetAlphamap(int z, int x, int layer) const;

    // Checks "alphamaps" (square, the same layer count everywhere) and takes it as the maps.
    void CheckContent(FieldReader& reader) const;

    static void Describe(Fields<TerrainData>& f) {
        f.Field("size", &TerrainData::_size)
            .Field("alphamapResolution", &TerrainData::_resolution)
            .Field("alphamapLayers", &TerrainData::_layers)
            .Field("alphamaps", &TerrainData::_content);
    }

private:
    Vector3 _size{1000, 600, 1000};
    // Content only: read into these, then taken by CheckContent.
    int _resolution = 0;
    int _layers = 0;
    mutable std::vector<std::vector<std::vector<float>>> _content;
    mutable Alphamaps _maps;
};

class Terrain final : public Behaviour {
public:
    HUSH_CLONABLE(Terrain)

    [[nodiscard]] const std::shared_ptr<const TerrainData>& terrainData() const { return _terrainData; }
    void SetTerrainData(std::shared_ptr<const TerrainData> data) { _terrainData = std::move(data); }
    // The terrain's corner: its object's world position.
    [[nodiscard]] Vector3 GetPosition() const;

    static void Describe(Fields<Terrain>& f) { f.Asset("terrainData", &Terrain::_terrainData); }

private:
    std::shared_ptr<const TerrainData> _terrainData;
};

}  // namespace engine
