/*
 * Holds the alpha maps of a terrain and guards access to them. The maps are filled either by
 * SetAlphamapLayout or, for loaded content, by CheckContent, which turns the fields read from the
 * asset into the flat array that the getters and setters use. Block calls take a column and a row
 * (x, y), while the maps themselves are indexed row first.
 */
#include "engine/physics/Terrain.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/content/FieldReaders.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/scene/Transform.h"

namespace engine {

void TerrainData::SetAlphamapLayout(int resolution, int layers) {
    // Clamped before the maps are built, because their constructor converts the sizes to size_t
    // and a negative one would become huge.
    resolution = std::max(resolution, 0);
    layers = std::max(layers, 0);
    _maps = Alphamaps(resolution, resolution, layers);
    // Without layers the value array is empty, so there is no layer 0 to write.
    if (layers == 0) return;
    for (int z = 0; z < resolution; ++z) {
        for (int x = 0; x < resolution; ++x) _maps(z, x, 0) = 1;
    }
}

Alphamaps TerrainData::GetAlphamaps(int x, int y, int width, int height) const {
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > _maps.width || y + height > _maps.height) {
        throw ArgumentOutOfRangeException(
            Format("Alpha-map block ({0}, {1}) of {2} x {3} is outside the {4} x {5} maps", x, y, width,
                   height, _maps.width, _maps.height));
    }
    Alphamaps block(height, width, _maps.layers);
    for (int z = 0; z < height; ++z) {
        for (int c = 0; c < width; ++c) {
            // The block starts at its own [0, 0]: with x = 2 and y = 1, block cell [0, 0] comes
            // from map cell [1, 2].
            for (int layer = 0; layer < _maps.layers; ++layer)
                block(z, c, layer) = _maps(y + z, x + c, layer);
        }
    }
    return block;
}

void TerrainData::SetAlphamaps(int x, int y, const Alphamaps& maps) {
    if (maps.layers != _maps.layers) {
        throw ArgumentOutOfRangeException(
            Format("Alpha maps of {0} layers set on terrain data of {1}", maps.layers, _maps.layers));
    }
    // The sizes and values of Alphamaps are public and can disagree, so the value count is checked
    // too. Both checks come before the first write, so a rejected block leaves the maps unchanged.
    if (x < 0 || y < 0 || x + maps.width > _maps.width || y + maps.height > _maps.height ||
        maps.values.size() != static_cast<std::size_t>(maps.width) * maps.height * maps.layers) {
        throw ArgumentOutOfRangeException(
            Format("Alpha-map block ({0}, {1}) of {2} x {3} does not fit the {4} x {5} maps", x, y,
                   maps.width, maps.height, _maps.width, _maps.height));
    }
    for (int z = 0; z < maps.height; ++z) {
        for (int c = 0; c < maps.width; ++c) {
            for (int layer = 0; layer < maps.layers; ++layer) _maps(y + z, x + c, layer) = maps(z, c, layer);
        }
    }
}

float TerrainData::GetAlphamap(int z, int x, int layer) const {
    if (z < 0 || x < 0 || layer < 0 || z >= _maps.height || x >= _maps.width || layer >= _maps.layers) {
        throw ArgumentOutOfRangeException(
            Format("Alpha-map cell [{0}, {1}, {2}] is outside the {3} x {4} x {5} maps", z, x, layer,
                   _maps.height, _maps.width, _maps.layers));
    }
    return _maps(z, x, layer);
}

// Const, yet it fills the maps: _maps and _content are mutable for this.
void TerrainData::CheckContent(FieldReader& reader) const {
    if (_content.empty()) {
        if (_resolution < 0 || _layers < 0) {
            reader.Path().PushMember(_resolution < 0 ? "alphamapResolution" : "alphamapLayers");
            reader.Fail("cannot be negative");
        }
        _maps = Alphamaps(_resolution, _resolution, _layers);
        // Steps from cell to cell and so touches layer 0 only: 2 x 2 cells of 3 layers are 12
        // values, of which 0, 3, 6 and 9 become 1.
        for (std::size_t cell = 0; _layers > 0 && cell < _maps.values.size();
             cell += static_cast<std::size_t>(_layers))
            _maps.values[cell] = 1;
        return;
    }
    // The row count sets the resolution and the first cell the layer count; everything else is
    // measured against these two. An empty first row gives 0 layers here and is then reported by
    // the row check below.
    const int resolution = static_cast<int>(_content.size());
    const int layers = static_cast<int>(_content.front().empty() ? 0 : _content.front().front().size());
    auto fail = [&](std::size_t z, std::optional<std::size_t> x, const std::string& problem) {
        reader.Path().PushMember("alphamaps");
        reader.Path().PushIndex(z);
        if (x) reader.Path().PushIndex(*x);
        reader.Fail(problem);
    };
    for (std::size_t z = 0; z < _content.size(); ++z) {
        if (static_cast<int>(_content[z].size()) != resolution)
            fail(z, std::nullopt,
                 Format("holds {0} cells; the maps are {1} x {1}", _content[z].size(), resolution));
        for (std::size_t x = 0; x < _content[z].size(); ++x) {
            if (static_cast<int>(_content[z][x].size()) != layers)
                fail(z, x,
                     Format("holds {0} weights; the first cell has {1}", _content[z][x].size(), layers));
        }
    }
    // Zero counts as not given; any other value must match what the arrays hold. When both
    // disagree, the resolution is the one named.
    if ((_resolution != 0 && _resolution != resolution) || (_layers != 0 && _layers != layers)) {
        reader.Path().PushMember(_resolution != 0 && _resolution != resolution ? "alphamapResolution"
                                                                               : "alphamapLayers");
        reader.Fail(
            Format("disagrees with \"alphamaps\" ({0} x {0} cells of {1} layers)", resolution, layers));
    }
    _maps = Alphamaps(resolution, resolution, layers);
    for (int z = 0; z < resolution; ++z) {
        for (int x = 0; x < resolution; ++x) {
            for (int layer = 0; layer < layers; ++layer)
                _maps(z, x, layer) = _content[static_cast<std::size_t>(z)][static_cast<std::size_t>(x)]
                                             [static_cast<std::size_t>(layer)];
        }
    }
    _content.clear();  // the maps hold it now
}

Vector3 Terrain::GetPosition() const {
    return transform().position();
}

}  // namespace engine
