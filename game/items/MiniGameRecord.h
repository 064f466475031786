#pragma once
// The egg-catching game's best score. Not progress: it saves itself when it rises and survives a new game.
// Filed as "EggGame", since "MiniGame" is the valve games' progress record.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/json/RecordFields.h"
#include "game/save/GeneralSerializationData.h"
#include "game/save/Serializers.h"

namespace MainGame::Items {

class MiniGameRecord final : public Serialization::ISerializer, public engine::IDisposable {
public:
    struct Record {
        int Score = 0;

        Record() = default;
        explicit Record(int score) : Score(score) {}

        static void Describe(engine::RecordFields<Record>& f) { f.Field("Score", &Record::Score); }
    };

    // Loads at once when the store is already loaded, and again whenever it reports a load.
    explicit MiniGameRecord(
        std::shared_ptr<Serialization::GeneralSerializationData> generalSerializationData);

    [[nodiscard]] std::string Id() const override { return "EggGame"; }
    std::string GetSerializedData() override;
    // Takes the text's score (0 without "Score"). A text that does not read leaves the score as it is: a
    // broken best score must not stop the game. Always true.
    bool TryDeserialize(const std::optional<std::string>& json) override;
    void Dispose() override;

    void Load();
    // Keeps and writes the score at once, only when it beats the best.
    void Save(int score);

    [[nodiscard]] int LastScore() const { return _lastScore; }

private:
    std::shared_ptr<Serialization::GeneralSerializationData> _generalSerializationData;
    int _lastScore = 0;
    engine::Subscription _dataLoaded;
};

}  // namespace MainGame::Items
