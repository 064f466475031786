/*
 * Holds the best clear times in a vector and keeps it in step with the general store. Loading goes
 * through TryDeserialize, which rebuilds the table from nothing each time, while SetRecord changes
 * one entry and hands the whole object to the store. Both look entries up with Find first, which
 * keeps the table to one entry per difficulty.
 */
#include "game/game_state/Records.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/save/JsonSerialize.h"
#include "game/save/Wrapper.h"

namespace MainGame {

using Serialization::JsonSerialize;
using Serialization::Wrapper;

Records::Records(std::shared_ptr<Serialization::GeneralSerializationData> generalSerializationData)
    : _generalSerializationData(std::move(generalSerializationData)) {
    _dataLoaded = _generalSerializationData->OnDataLoaded.Connect([this] { Load(); });
    // The store may have finished loading before this object existed; the subscription alone would
    // then miss that load.
    if (_generalSerializationData->Loaded()) Load();
}

void Records::Dispose() {
    _dataLoaded.Reset();
}

void Records::Load() {
    (void)TryDeserialize(_generalSerializationData->GetData(Id()));
}

std::string Records::GetSerializedData() {
    return JsonSerialize::Serialize(Wrapper<std::vector<GameTime>>(_records));
}

bool Records::TryDeserialize(const std::optional<std::string>& json) {
    _records.clear();
    std::vector<GameTime> records;
    try {
        records =
            JsonSerialize::Deserialize<Wrapper<std::optional<std::vector<GameTime>>>>(json).Data.value_or(
                std::vector<GameTime>{});
    } catch (const engine::JsonException& error) {
        engine::Log::Error(std::string("The records could not be read: ") + error.what());
        return true;
    }
    // Entries are accepted one at a time, so Find sees just those before the current one. With
    // difficulties Ghost, X, Ghost the third entry matches the first, and the whole table is
    // dropped, X included.
    for (const auto& record : records) {
        if (Find(record.Difficulty)) {
            engine::Log::Error("The records could not be read: two records of difficulty " +
                               std::string(EnumName(record.Difficulty)));
            _records.clear();
            return true;
        }
        _records.push_back(record);
    }
    return true;
}

bool Records::TryGetValue(MainGame::Difficulty difficulty, GameTime& record) const {
    auto found = std::find_if(_records.begin(), _records.end(),
                              [difficulty](const GameTime& r) { return r.Difficulty == difficulty; });
    if (found == _records.end()) return false;
    record = *found;
    return true;
}

void Records::SetRecord(float time, MainGame::Difficulty difficulty) {
    GameTime* record = Find(difficulty);
    // With 300 stored, 300 returns here and 299.5 replaces it. A NaN compares false, so it cannot
    // displace a stored time either.
    if (record && !(time < record->CleanTime)) return;
    if (record)
        record->CleanTime = time;
    else
        _records.push_back(GameTime{time, difficulty});
    _generalSerializationData->Save(*this);
}

// The pointer leads into the vector: use it before the next push_back or clear, which may
// invalidate it.
GameTime* Records::Find(MainGame::Difficulty difficulty) {
    auto found = std::find_if(_records.begin(), _records.end(),
                              [difficulty](const GameTime& r) { return r.Difficulty == difficulty; });
    return found == _records.end() ? nullptr : &*found;
}

}  // namespace MainGame
