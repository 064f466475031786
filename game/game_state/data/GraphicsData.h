#pragma once
// The settings of the three graphics levels; GameSettings picks the one of the current level.

#include <memory>

#include "engine/content/Fields.h"
#include "game/game_state/data/GraphicsSettings.h"

namespace MainGame::Data {

class GraphicsData {
public:
    using Settings = std::shared_ptr<const GraphicsSettings>;

    static void Describe(engine::Fields<GraphicsData>& f) {
        f.Asset("_low", &GraphicsData::_low)
            .Asset("_medium", &GraphicsData::_medium)
            .Asset("_high", &GraphicsData::_high);
    }

    GraphicsData() = default;
    GraphicsData(Settings low, Settings medium, Settings high)
        : _low(std::move(low)), _medium(std::move(medium)), _high(std::move(high)) {}

    // Empty when the designers named no asset for the level.
    [[nodiscard]] const Settings& Low() const { return _low; }
    [[nodiscard]] const Settings& Medium() const { return _medium; }
    [[nodiscard]] const Settings& High() const { return _high; }

private:
    Settings _low;
    Settings _medium;
    Settings _high;
};

}  // namespace MainGame::Data
