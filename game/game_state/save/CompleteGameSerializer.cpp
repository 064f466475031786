/*
 * Keeps the names of finished difficulties in a record of the general store. Load replaces the
 * list from the store and then raises OnLoaded; SaveDifficulty appends to it and saves, and
 * IsComplete searches it.
 */
#include "game/game_state/save/CompleteGameSerializer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/save/JsonSerialize.h"
#include "game/save/Wrapper.h"

namespace MainGame::Serialization {

CompleteGameSerializer::CompleteGameSerializer(
    std::shared_ptr<GeneralSerializationData> generalSerializationData)
    : _generalSerializationData(std::move(generalSerializationData)) {
    _dataLoaded = _generalSerializationData->OnDataLoaded.Connect([this] { Load(); });
    // Without this, a store that had loaded earlier would leave the list empty until its next
    // load.
    if (_generalSerializationData->Loaded()) Load();
}

void CompleteGameSerializer::Dispose() {
    _dataLoaded.Reset();
}

void CompleteGameSerializer::Load() {
    (void)TryDeserialize(_generalSerializationData->GetData(Id()));
    // Set before the event, so a listener that asks Loaded gets true.
    _loaded = true;
    OnLoaded.Invoke();
}

std::string CompleteGameSerializer::GetSerializedData() {
    return JsonSerialize::Serialize(Wrapper<std::vector<std::string>>(_states));
}

bool CompleteGameSerializer::TryDeserialize(const std::optional<std::string>& json) {
    try {
        _states =
            JsonSerialize::Deserialize<Wrapper<std::optional<std::vector<std::string>>>>(json).Data.value_or(
                std::vector<std::string>{});
    } catch (const engine::JsonException& error) {
        engine::Log::Error(std::string("The completed difficulties could not be read: ") + error.what());
        _states.clear();
    }
    return true;
}

void CompleteGameSerializer::SaveDifficulty(Difficulty difficulty) {
    // Keeps names unique: finishing Low twice lists it once and skips the second save.
    if (IsComplete(difficulty)) return;
    _states.emplace_back(EnumName(difficulty));
    // The store is handed this object, so the name must already be in the list.
    _generalSerializationData->Save(*this);
}

bool CompleteGameSerializer::IsComplete(Difficulty difficulty) const {
    return std::find(_states.begin(), _states.end(), EnumName(difficulty)) != _states.end();
}

}  // namespace MainGame::Serialization
