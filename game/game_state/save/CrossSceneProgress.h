#pragma once
// Small records that belong to no single scene object, one per record type, kept across scenes and reloads:
// the progress record "CrossSceneSave". A record type must be registered with RecordTypes (JsonSerialize.h)
// under its stable name.
//
// The collection holds the very object an owner stored, so an owner that changes its record in place has
// the change written at the next checkpoint. Loading and clearing replace the collection; objects handed out
// before are then no longer in it. The owner's pattern:
//
//   if (!progress.TryGetData(_record)) { _record = std::make_shared<CartPosition>();
//   progress.SetData(_record); } _record->PositionPointIndex = 3;   // saved with the next checkpoint

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "game/save/GeneralSerializationData.h"
#include "game/save/JsonSerialize.h"
#include "game/save/Serializers.h"

namespace MainGame::Serialization {

class CrossSceneProgress final : public IProgressSerializer, public engine::IDisposable {
public:
    // Loads at once when the store is loaded (it always is) and again whenever it raises OnDataLoaded.
    explicit CrossSceneProgress(std::shared_ptr<GeneralSerializationData> generalSerializationData);
    CrossSceneProgress(const CrossSceneProgress&) = delete;
    CrossSceneProgress& operator=(const CrossSceneProgress&) = delete;

    [[nodiscard]] std::string Id() const override { return "CrossSceneSave"; }

    void Load();

    // Stores `data` under T, replacing an earlier record of T.
    template <class T>
    void SetData(std::shared_ptr<T> data) {
        _serializedCollection.Set<T>(std::move(data));
    }
    // The record of type T, or false and null.
    template <class T>
    [[nodiscard]] bool TryGetData(std::shared_ptr<T>& data) const {
        data = _serializedCollection.Get<T>();
        return data != nullptr;
    }
    template <class T>
    [[nodiscard]] bool Contains() const {
        return _serializedCollection.Contains(std::type_index(typeid(T)));
    }
    template <class T>
    void RemoveData() {
        _serializedCollection.Remove(std::type_index(typeid(T)));
    }

    void Clear() override;
    std::string GetSerializedData() override;
    // The collection becomes the saved records; a missing or empty text gives an empty one, and a saved type
    // name that no registered record type has is skipped with a warning. Only a text that does not read is a
    // failed load (the collection is then empty).
    bool TryDeserialize(const std::optional<std::string>& json) override;
    void Dispose() override;

    engine::Event<> OnLoaded;

private:
    std::shared_ptr<GeneralSerializationData> _generalSerializationData;
    UntypedRecords _serializedCollection;
    engine::Subscription _dataLoaded;
};

}  // namespace MainGame::Serialization
