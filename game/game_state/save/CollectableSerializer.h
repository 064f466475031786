#pragma once
// Which hidden collectables of all locations the player has ever taken: the record "Collectables",
// {"Data":[{"Id":..,"State":"Collected"},...]} in the order the ids were first recorded. Not progress: it is
// written into the state file whenever a trinket is taken and no new game clears it. The scenes restore
// their trinkets from it (SceneStatesSerializer<CollectableState>, SceneCollectables); the menu shows the
// count.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "game/game_state/save/IStateCollector.h"
#include "game/game_state/save/StateData.h"
#include "game/save/GeneralSerializationData.h"

namespace MainGame::Data {
class OtherGameSettings;
}

namespace MainGame::Serialization {

class CollectableSerializer final : public IStateCollector, public engine::IDisposable {
public:
    // Loads at once when the store is already loaded, and again whenever it reports a load.
    CollectableSerializer(std::shared_ptr<const Data::OtherGameSettings> otherGameSettings,
                          std::shared_ptr<GeneralSerializationData> generalSerializationData);
    CollectableSerializer(const CollectableSerializer&) = delete;
    CollectableSerializer& operator=(const CollectableSerializer&) = delete;

    // Raised after each load of the record.
    engine::Event<> OnLoaded;

    [[nodiscard]] std::string Id() const { return "Collectables"; }
    [[nodiscard]] bool Loaded() const { return _loaded; }
    // Entries whose state is exactly "Collected", as of the last load or UpdateCounter.
    [[nodiscard]] int CollectedCount() const { return _collectedCount; }
    // The number shown as the maximum (designer data).
    [[nodiscard]] int MaxCount() const;

    void Load();
    // The states become the record's "Data"; no text, an empty one or one without "Data" leaves them
    // empty. A text that does not read is logged as an error and counts as empty.
    void Deserialize(const std::optional<std::string>& json);
    [[nodiscard]] std::string GetSerializedData() const;
    [[nodiscard]] bool TryGetData(const std::string& id, StateData& data) const override;
    // Adds the id at the end, or replaces its state where it stands.
    void SetData(const StateData& data) override;
    void UpdateCounter();
    // The record into the store and the state file written ("Save game"), then "Save collectables".
    void Save();
    void Dispose() override;

private:
    std::shared_ptr<const Data::OtherGameSettings> _otherGameSettings;
    std::shared_ptr<GeneralSerializationData> _generalSerializationData;
    std::vector<StateData> _states;  // keyed by Id, in first-recorded order
    bool _loaded = false;
    int _collectedCount = 0;
    engine::Subscription _dataLoaded;
};

}  // namespace MainGame::Serialization
