#pragma once
// The saved state of one scene object: its id and its state, written as the member name of the state's
// enumeration ("Open", "Disposed"), so a record keeps its meaning whatever the members' numbers.

#include <string>

#include "engine/json/RecordFields.h"

namespace MainGame::Serialization {

struct StateData {
    std::string Id;
    std::string State;

    friend bool operator==(const StateData&, const StateData&) = default;

    static void Describe(engine::RecordFields<StateData>& f) {
        f.Field("Id", &StateData::Id).Field("State", &StateData::State);
    }
};

}  // namespace MainGame::Serialization
