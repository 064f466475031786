/*
 * Keeps one best score in memory and ties it to the shared store. Each load the store reports
 * pulls the stored text in through TryDeserialize, while Save hands this object to the store as
 * the serializer to write.
 */
#include "game/items/MiniGameRecord.h"

#include "engine/core/Log.h"
#include "game/save/JsonSerialize.h"

namespace MainGame::Items {

using Serialization::JsonSerialize;

MiniGameRecord::MiniGameRecord(
    std::shared_ptr<Serialization::GeneralSerializationData> generalSerializationData)
    : _generalSerializationData(std::move(generalSerializationData)) {
    // The callback holds a bare this, so Dispose has to drop the connection before the object goes
    // away.
    _dataLoaded = _generalSerializationData->OnDataLoaded.Connect([this] { Load(); });
    if (_generalSerializationData->Loaded()) Load();
}

void MiniGameRecord::Dispose() {
    _dataLoaded.Reset();
}

void MiniGameRecord::Load() {
    std::optional<std::string> json;
    if (_generalSerializationData->TryGetData(Id(), json) && json && !json->empty())
        (void)TryDeserialize(json);
}

std::string MiniGameRecord::GetSerializedData() {
    return JsonSerialize::Serialize(Record(_lastScore));
}

bool MiniGameRecord::TryDeserialize(const std::optional<std::string>& json) {
    try {
        _lastScore = JsonSerialize::Deserialize<Record>(json).Score;
    } catch (const engine::JsonException& error) {
        engine::Log::Warning(std::string("The egg game's best score could not be read: ") + error.what());
    }
    return true;
}

void MiniGameRecord::Save(int score) {
    // Ties write nothing: with a best of 12, a score of 12 returns here and 13 is stored.
    if (score <= _lastScore) return;
    _lastScore = score;
    _generalSerializationData->Save(*this);
}

}  // namespace MainGame::Items
