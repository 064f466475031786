#pragma once
// The saved states of the objects of every scene, keyed by object id: the progress record "Satables". The
// scene serializers of doors and used-up objects fill it when the player leaves a scene or is restored; it
// reaches the state file at the next checkpoint.

#include <optional>
#include <string>

#include "engine/json/JsonValue.h"
#include "game/game_state/save/IStateCollector.h"
#include "game/game_state/save/StateData.h"
#include "game/save/Serializers.h"

namespace MainGame::Serialization {

class StateSerializer final : public IProgressSerializer, public IStateCollector {
public:
    [[nodiscard]] std::string Id() const override { return "Satables"; }

    // False and an empty record when the id has no saved state.
    [[nodiscard]] bool TryGetData(const std::string& id, StateData& data) const override;
    // Adds or replaces the state under data.Id; a replaced id keeps its place in the record.
    void SetData(const StateData& data) override;

    void Clear() override;
    std::string GetSerializedData() override;
    // False, with no states kept, for a missing or empty text, one without "Data", or one that does not read:
    // being the first progress record, this is what clears progress on a start without saved progress.
    bool TryDeserialize(const std::optional<std::string>& json) override;

private:
    engine::OrderedDictionary<StateData> _states;
};

}  // namespace MainGame::Serialization
