#pragma once
// The saved states of the objects of every scene, keyed by object id: the progress record "Satables".

#include <optional>
#include <string>

#include "engine/json/JsonValue.h"
#include "game/game_state/save/Serializers.h"
#include "game/game_state/save/StateData.h"

namespace MainGame::Serialization {

class StateSerializer final : public IProgressSerializer {
public:
    [[nodiscard]] std::string Id() const override { return "Satables"; }

    // False and an empty record when the id has no saved state.
    [[nodiscard]] bool TryGetData(const std::string& id, StateData& data) const;
    // Adds or replaces the state under data.Id; a replaced id keeps its place in the record.
    void SetData(const StateData& data);

    void Clear() override;
    std::string GetSerializedData() override;
    // False, with no states kept, for a missing or empty text, one without "Data", or one that does not read:
    // being the first progress record, this is what clears progress on a start without saved progress.
    bool TryDeserialize(const std::optional<std::string>& json) override;

private:
    engine::OrderedDictionary<StateData> _states;
};

}  // namespace MainGame::Serialization
