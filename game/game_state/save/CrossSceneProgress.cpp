/*
 * Keeps a collection of records in step with the store: each load swaps in what the saved text
 * holds, and saving writes the records as they stand at that moment.
 */
#include "game/game_state/save/CrossSceneProgress.h"

#include "engine/core/Log.h"

namespace MainGame::Serialization {

CrossSceneProgress::CrossSceneProgress(std::shared_ptr<GeneralSerializationData> generalSerializationData)
    : _generalSerializationData(std::move(generalSerializationData)) {
    _dataLoaded = _generalSerializationData->OnDataLoaded.Connect([this] { Load(); });
    if (_generalSerializationData->Loaded()) Load();
}

void CrossSceneProgress::Dispose() {
    _dataLoaded.Reset();
}

void CrossSceneProgress::Load() {
    (void)TryDeserialize(_generalSerializationData->GetData(Id()));
    // Raised after a failed read too, when the collection is empty. During the constructor's own
    // load nobody can be connected yet.
    OnLoaded.Invoke();
}

void CrossSceneProgress::Clear() {
    _serializedCollection.Clear();
}

std::string CrossSceneProgress::GetSerializedData() {
    return JsonSerialize::SerializeUntyped(_serializedCollection);
}

bool CrossSceneProgress::TryDeserialize(const std::optional<std::string>& json) {
    try {
        _serializedCollection = JsonSerialize::DeserializeUntyped(json);
        return true;
    } catch (const engine::JsonException& error) {
        engine::Log::Exception(error);
        // The throw skipped the assignment, so the earlier records would otherwise survive.
        _serializedCollection.Clear();
        return false;
    }
}

}  // namespace MainGame::Serialization
