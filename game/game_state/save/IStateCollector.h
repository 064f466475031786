#pragma once
// Where scene serializers keep the saved states of objects, keyed by object id ("Satables" for doors and
// used-up objects, "Collectables" for trinkets).

#include <string>

#include "game/game_state/save/StateData.h"

namespace MainGame::Serialization {

class IStateCollector {
public:
    virtual ~IStateCollector() = default;
    // False and an empty record when the id has no saved state.
    [[nodiscard]] virtual bool TryGetData(const std::string& id, StateData& data) const = 0;
    // Adds or replaces the state under data.Id.
    virtual void SetData(const StateData& data) = 0;
};

}  // namespace MainGame::Serialization
