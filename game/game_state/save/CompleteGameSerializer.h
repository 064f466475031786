#pragma once
// The difficulties on which the game has been completed: the record "CompleteGame", {"Data": ["Low", ...]}
// in the order they were first completed. Not progress: it saves itself when it grows and survives a new
// game; the menu marks the completed difficulties on its labels.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "game/game_state/data/Difficulty.h"
#include "game/save/GeneralSerializationData.h"
#include "game/save/Serializers.h"

namespace MainGame::Serialization {

class CompleteGameSerializer final : public ISerializer, public engine::IDisposable {
public:
    // Loads at once when the store is already loaded, and again whenever it reports a load.
    explicit CompleteGameSerializer(std::shared_ptr<GeneralSerializationData> generalSerializationData);

    // Raised after each load of the record.
    engine::Event<> OnLoaded;

    [[nodiscard]] std::string Id() const override { return "CompleteGame"; }
    std::string GetSerializedData() override;
    // The list becomes the record's "Data"; no text, an empty one or one without "Data" leaves it empty. A
    // text that does not read is logged as an error and counts as empty: a broken record must not stop the
    // game. Always true.
    bool TryDeserialize(const std::optional<std::string>& json) override;
    void Dispose() override;

    void Load();
    // Lists the difficulty and writes the state file at once, unless it is listed already.
    void SaveDifficulty(Difficulty difficulty);
    [[nodiscard]] bool IsComplete(Difficulty difficulty) const;
    // True from the first load on.
    [[nodiscard]] bool Loaded() const { return _loaded; }

private:
    std::shared_ptr<GeneralSerializationData> _generalSerializationData;
    std::vector<std::string> _states;
    bool _loaded = false;
    engine::Subscription _dataLoaded;
};

}  // namespace MainGame::Serialization
