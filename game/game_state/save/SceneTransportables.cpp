/*
 * Carries poses both ways between the scene's objects and the tracking record, matched by object
 * id. Initialize reads the record and moves the objects; Save, run by the loading event or called
 * directly, overwrites the record with where they stand now. Both passes skip objects that are
 * gone.
 */
#include "game/game_state/save/SceneTransportables.h"

#include "engine/scene/Scene.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/save/TransportableEntity.h"
#include "game/game_state/save/TransportableTracking.h"

namespace MainGame::Serialization {

SceneTransportables::SceneTransportables(std::shared_ptr<TransportableTracking> tracking,
                                         std::shared_ptr<Scenes::SceneTransfer> sceneTransfer,
                                         const std::vector<TransportableEntity*>& entities)
    : _tracking(std::move(tracking)), _sceneTransfer(std::move(sceneTransfer)) {
    _entities.reserve(entities.size());
    for (TransportableEntity* entity : entities) _entities.emplace_back(entity);
    _gameSceneLoading = _sceneTransfer->OnGameSceneLoading.Connect([this] { Save(); });
}

void SceneTransportables::Dispose() {
    // Ends only the automatic recording; a direct call to Save still writes poses.
    _gameSceneLoading.Reset();
}

void SceneTransportables::Initialize() {
    for (const auto& ref : _entities) {
        TransportableEntity* entity = ref.Get();
        if (!entity) continue;
        EntityPosition recorded;
        // An object whose id has no record stays at the pose it already has.
        if (_tracking->TryGetPosition(entity->Id(), recorded))
            entity->SetPosition(recorded.Position.Position, recorded.Position.Rotation);
    }
}

void SceneTransportables::Save() {
    // Objects that share an id write to the same entry, so the last one in the list decides the
    // recorded pose.
    for (const auto& ref : _entities)
        if (const TransportableEntity* entity = ref.Get()) _tracking->SetPosition(entity->GetPosition());
}

std::vector<TransportableEntity*> SceneTransportables::FindEntities(const engine::Scene& scene) {
    return scene.FindObjectsOfType<TransportableEntity>(true);
}

}  // namespace MainGame::Serialization
