#pragma once
// The settings of the four difficulties. Several difficulties may name the same settings asset.

#include <memory>
#include <utility>

#include "engine/content/Fields.h"
#include "game/game_state/data/DifficultySettings.h"

namespace MainGame::Data {

class DifficultyData {
public:
    using Settings = std::shared_ptr<const DifficultySettings>;

    static void Describe(engine::Fields<DifficultyData>& f) {
        f.Asset("_ghost", &DifficultyData::_ghost)
            .Asset("_low", &DifficultyData::_low)
            .Asset("_medium", &DifficultyData::_medium)
            .Asset("_hard", &DifficultyData::_hard);
    }

    DifficultyData() = default;
    DifficultyData(Settings ghost, Settings low, Settings medium, Settings hard)
        : _ghost(std::move(ghost)),
          _low(std::move(low)),
          _medium(std::move(medium)),
          _hard(std::move(hard)) {}

    // Empty when the designers named no asset for the difficulty.
    [[nodiscard]] const Settings& Ghost() const { return _ghost; }
    [[nodiscard]] const Settings& Low() const { return _low; }
    [[nodiscard]] const Settings& Medium() const { return _medium; }
    [[nodiscard]] const Settings& Hard() const { return _hard; }

private:
    Settings _ghost;
    Settings _low;
    Settings _medium;
    Settings _hard;
};

}  // namespace MainGame::Data
