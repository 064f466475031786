#pragma once
// The state of every valve-pressure game for the whole run, saved with the progress as "MiniGame".

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/RecordFields.h"
#include "game/puzzles/PipesMiniGameConfig.h"
#include "game/save/Serializers.h"

namespace MainGame::Puzzles {

struct PipesMiniGameData {
    Puzzles::PressureType TargetPressureType = Puzzles::PressureType::Low;
    Puzzles::PressureType PressureType = Puzzles::PressureType::Low;
    float Pressure = 0.0f;

    [[nodiscard]] bool IsComplete() const { return PressureType == TargetPressureType; }

    static void Describe(engine::RecordFields<PipesMiniGameData>& f) {
        f.Field("TargetPressureType", &PipesMiniGameData::TargetPressureType)
            .Field("PressureType", &PipesMiniGameData::PressureType)
            .Field("Pressure", &PipesMiniGameData::Pressure);
    }
};

class PipesMiniGameModel final : public Serialization::IProgressSerializer {
public:
    struct SerializedData {
        std::string Guid;
        PipesMiniGameData GameData;

        static void Describe(engine::RecordFields<SerializedData>& f) {
            f.Field("Guid", &SerializedData::Guid).Field("GameData", &SerializedData::GameData);
        }
    };

    explicit PipesMiniGameModel(std::shared_ptr<const PipesMiniGameConfig> config);

    [[nodiscard]] std::string Id() const override { return "MiniGame"; }
    std::string GetSerializedData() override;
    // False for a missing or empty text or one without "Data"; otherwise the entries replace every game's
    // data. Two entries with one id are engine::ArgumentException, and the games stay as they were.
    bool TryDeserialize(const std::optional<std::string>& json) override;
    // One fresh game per identifier of the config (two with one id are engine::ArgumentException).
    void Clear() override;

    // The model's own data object, changed in place by a running game; null when the id has none.
    [[nodiscard]] bool TryGetGameData(const std::string& id, PipesMiniGameData*& data) const;
    // True when every game is in its target band, and when there are none.
    [[nodiscard]] bool CheckComplete() const;

    // Counts the times the records were replaced (a clear or a load): a pointer to a record taken under an
    // earlier generation is freed.
    [[nodiscard]] unsigned Generation() const { return _generation; }

    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }
    void SetPlaying(bool playing) { _isPlaying = playing; }

private:
    using Games = std::vector<std::pair<std::string, std::unique_ptr<PipesMiniGameData>>>;
    static void Add(Games& games, const std::string& id, const PipesMiniGameData& data);

    // In the order the games were entered, which is the order they are saved in.
    Games _gamesData;
    std::shared_ptr<const PipesMiniGameConfig> _config;
    bool _isPlaying = false;
    unsigned _generation = 0;
};

}  // namespace MainGame::Puzzles
