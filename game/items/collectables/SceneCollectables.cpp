/*
 * Passes trinket states between the scene and the save in both directions. Loading runs at
 * construction and again on the serializer's OnLoaded; a take on any trinket runs Collect, which
 * writes all of them back.
 */
#include "game/items/collectables/SceneCollectables.h"

#include <string>
#include <utility>

#include "engine/core/NotNull.h"
#include "engine/json/Enums.h"
#include "game/game_state/save/CollectableSerializer.h"
#include "game/items/collectables/SerializeCollectable.h"

namespace MainGame::Serialization {

SceneCollectables::SceneCollectables(std::shared_ptr<CollectableSerializer> serializer,
                                     std::shared_ptr<SceneStatesSerializer<CollectableState>> sceneSerialize,
                                     const std::vector<SerializeCollectable*>& collectables)
    : _serializer(engine::NotNull(std::move(serializer), "serializer")),
      _sceneSerialize(engine::NotNull(std::move(sceneSerialize), "sceneSerialize")) {
    // Held as Ref and tested before each use, so an empty reference is skipped.
    for (SerializeCollectable* collectable : collectables) _collectables.emplace_back(collectable);
    LoadFromMemory();
    for (const auto& collectable : _collectables)
        if (collectable) _subscriptions.push_back(collectable->OnCollect.Connect([this] { Collect(); }));
    _subscriptions.push_back(_serializer->OnLoaded.Connect([this] { LoadFromMemory(); }));
    if (_serializer->Loaded()) LoadFromMemory();
}

void SceneCollectables::Dispose() {
    // The handlers capture this, so they must be disconnected before the object goes away.
    _subscriptions.clear();
}

std::vector<SerializeCollectable*> SceneCollectables::FindCollectables(const engine::Scene& scene) {
    return scene.FindObjectsOfType<SerializeCollectable>(true);
}

int SceneCollectables::CollectedCount() const {
    return _serializer->CollectedCount();
}

int SceneCollectables::MaxCount() const {
    return _serializer->MaxCount();
}

void SceneCollectables::LoadFromMemory() {
    for (const auto& reference : _collectables) {
        SerializeCollectable* collectable = reference.Get();
        if (!collectable) continue;
        CollectableState state{};
        // The state has to be set before Initialize, which derives the look from it. A trinket
        // without a saved entry keeps the state it has.
        if (_sceneSerialize->TryGetData(collectable->Id(), state)) collectable->MoveToState(state);
        collectable->Initialize();
    }
}

void SceneCollectables::Collect() {
    for (const auto& reference : _collectables) {
        SerializeCollectable* collectable = reference.Get();
        if (!collectable) continue;
        _serializer->SetData(
            StateData{collectable->Id(), std::string(EnumName(collectable->GetEnumState()))});
    }
    _serializer->Save();
    _serializer->UpdateCounter();
    // Raised last, so listeners run after the save and the counter update.
    OnCollect.Invoke();
}

}  // namespace MainGame::Serialization
