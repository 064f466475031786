#pragma once
// The best (shortest) clear time per difficulty: the record "Records". Not progress: it saves itself
// whenever a better time arrives and no new game clears it; the menu's records view reads it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/json/RecordFields.h"
#include "game/game_state/data/Difficulty.h"
#include "game/save/GeneralSerializationData.h"
#include "game/save/Serializers.h"

namespace MainGame {

struct GameTime {
    float CleanTime = 0;  // seconds of play time
    MainGame::Difficulty Difficulty = MainGame::Difficulty::Ghost;

    static void Describe(engine::RecordFields<GameTime>& f) {
        f.Field("CleanTime", &GameTime::CleanTime);
        f.Field("Difficulty", &GameTime::Difficulty);
    }
};

class Records final : public Serialization::ISerializer, public engine::IDisposable {
public:
    // Loads at once when the store is already loaded, and again whenever it reports a load.
    explicit Records(std::shared_ptr<Serialization::GeneralSerializationData> generalSerializationData);

    [[nodiscard]] std::string Id() const override { return "Records"; }
    // {"Data":[{"CleanTime":..,"Difficulty":<number>},...]} in the order the records were first made.
    std::string GetSerializedData() override;
    // The table becomes the record's "Data"; no text, an empty one or one without "Data" leaves it empty. A
    // text that does not read, or that holds one difficulty twice, is logged as an error and counts as empty:
    // a broken record must not stop the game. Always true.
    bool TryDeserialize(const std::optional<std::string>& json) override;
    void Dispose() override;

    void Load();
    [[nodiscard]] bool TryGetValue(MainGame::Difficulty difficulty, GameTime& record) const;
    // Keeps the time and writes the state file at once when the difficulty has no record yet or the time
    // is strictly shorter; an equal time keeps the old record.
    void SetRecord(float time, MainGame::Difficulty difficulty);

private:
    [[nodiscard]] GameTime* Find(MainGame::Difficulty difficulty);

    std::shared_ptr<Serialization::GeneralSerializationData> _generalSerializationData;
    // A replaced record keeps its place, so the saved order is the order of the first records.
    std::vector<GameTime> _records;
    engine::Subscription _dataLoaded;
};

}  // namespace MainGame
