#pragma once
// Per-scene tuning of the antagonist's senses and repath, bound once for the whole game. Content: a
// configuration asset "SceneStatsData" whose "_data" is a list of {"Key": scene path, "Value": {the five
// values}} entries (an editor dictionary keyed by scene).

#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/content/SceneReference.h"

namespace MainGame::AntagonistBrain {

class SceneStatsData {
public:
    class Data {
    public:
        static void Describe(engine::Fields<Data>& f) {
            f.Field("_lookAngleMultiplier", &Data::_lookAngleMultiplier)
                .Field("_hearDistanceMultiplier", &Data::_hearDistanceMultiplier)
                .Field("_lookDistanceMultiplier", &Data::_lookDistanceMultiplier)
                .Field("_repathMultiplier", &Data::_repathMultiplier)
                .Field("_useRepath", &Data::_useRepath);
        }

        // Every value 0 and repath off: what a record that leaves its fields out gets.
        Data() = default;
        Data(float lookAngleMultiplier, float hearDistanceMultiplier, float lookDistanceMultiplier,
             float repathMultiplier, bool useRepath)
            : _lookAngleMultiplier(lookAngleMultiplier),
              _hearDistanceMultiplier(hearDistanceMultiplier),
              _lookDistanceMultiplier(lookDistanceMultiplier),
              _repathMultiplier(repathMultiplier),
              _useRepath(useRepath) {}

        [[nodiscard]] float LookAngleMultiplier() const { return _lookAngleMultiplier; }
        [[nodiscard]] float HearDistanceMultiplier() const { return _hearDistanceMultiplier; }
        [[nodiscard]] float LookDistanceMultiplier() const { return _lookDistanceMultiplier; }
        [[nodiscard]] float RepathMultiplier() const { return _repathMultiplier; }
        [[nodiscard]] bool UseRepath() const { return _useRepath; }

    private:
        float _lookAngleMultiplier = 0;
        float _hearDistanceMultiplier = 0;
        float _lookDistanceMultiplier = 0;
        float _repathMultiplier = 0;
        bool _useRepath = false;
    };

    struct Entry {
        engine::SceneReference Key;
        SceneStatsData::Data Value;

        static void Describe(engine::Fields<Entry>& f) {
            f.Field("Key", &Entry::Key).Field("Value", &Entry::Value);
        }
    };

    static void Describe(engine::Fields<SceneStatsData>& f) { f.Field("_data", &SceneStatsData::_data); }

    SceneStatsData() = default;
    explicit SceneStatsData(std::vector<Entry> data) : _data(std::move(data)) {}

    // The record of the first entry whose scene path is exactly `scene`; null when there is none. The
    // pointer lives as long as this asset.
    [[nodiscard]] const Data* GetDataByScene(std::string_view scene) const {
        for (const auto& entry : _data) {
            if (entry.Key.path == scene) return &entry.Value;
        }
        return nullptr;
    }

private:
    std::vector<Entry> _data;
};

}  // namespace MainGame::AntagonistBrain
