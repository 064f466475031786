/*
 * Holds one record per valve game, filled from the config by Clear or from saved text by
 * TryDeserialize. Both build a complete new list first and swap it in only when every entry was
 * accepted, then raise the generation so that holders of old record pointers can notice. Running
 * games change the records in place through TryGetGameData.
 */
#include "game/puzzles/PipesMiniGameModel.h"

#include <algorithm>

#include "engine/core/Exception.h"
#include "game/save/JsonSerialize.h"
#include "game/save/Wrapper.h"

namespace MainGame::Puzzles {

using Serialization::JsonSerialize;
using Serialization::Wrapper;

// No games exist until Clear or a load, and until then CheckComplete returns true.
PipesMiniGameModel::PipesMiniGameModel(std::shared_ptr<const PipesMiniGameConfig> config)
    : _config(std::move(config)) {}

void PipesMiniGameModel::Add(Games& games, const std::string& id, const PipesMiniGameData& data) {
    for (const auto& [existing, _] : games) {
        if (existing == id) throw engine::ArgumentException("Two valve games have the id " + id);
    }
    // Each record has its own allocation, so its address holds while the vector grows or is moved.
    games.emplace_back(id, std::make_unique<PipesMiniGameData>(data));
}

void PipesMiniGameModel::Clear() {
    Games games;
    for (const auto& identifier : _config->GetIdentifiers())
        Add(games, identifier->Guid, PipesMiniGameData{identifier->TargetPressure, PressureType::Low, 0.0f});
    _gamesData = std::move(games);
    ++_generation;
}

std::string PipesMiniGameModel::GetSerializedData() {
    std::vector<SerializedData> records;
    records.reserve(_gamesData.size());
    for (const auto& [id, data] : _gamesData) records.push_back(SerializedData{id, *data});
    return JsonSerialize::Serialize(Wrapper<std::vector<SerializedData>>(std::move(records)));
}

bool PipesMiniGameModel::TryDeserialize(const std::optional<std::string>& json) {
    if (!json || json->empty()) return false;
    // A missing "Data" and a null one both leave the optional empty.
    const auto record = JsonSerialize::Deserialize<Wrapper<std::optional<std::vector<SerializedData>>>>(json);
    if (!record.Data) return false;
    Games games;
    // The config is not consulted: the games are exactly the saved entries, in their saved order.
    for (const auto& entry : *record.Data) Add(games, entry.Guid, entry.GameData);
    _gamesData = std::move(games);
    ++_generation;
    return true;
}

bool PipesMiniGameModel::TryGetGameData(const std::string& id, PipesMiniGameData*& data) const {
    for (const auto& [existing, game] : _gamesData) {
        if (existing == id) {
            // The method is const, yet the caller gets a writable record, because a const
            // unique_ptr still points to mutable data.
            data = game.get();
            return true;
        }
    }
    data = nullptr;
    return false;
}

bool PipesMiniGameModel::CheckComplete() const {
    return std::all_of(_gamesData.begin(), _gamesData.end(),
                       [](const auto& game) { return game.second->IsComplete(); });
}

}  // namespace MainGame::Puzzles
