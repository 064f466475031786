#pragma once
// The scene's bridge between its transportable objects and the project-wide TransportableTracking: when
// the scene container starts its services every recorded object is put back at its pose, and when the
// scene is left for another gameplay scene (never for the menu, never at a restore) every object's pose is
// recorded. Poses of ids no object of the scene has stay in the record untouched.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "game/game_state/save/TransportableEntity.h"

namespace engine {
class Scene;
}
namespace MainGame::Scenes {
class SceneTransfer;
}

namespace MainGame::Serialization {

class TransportableTracking;

class SceneTransportables final : public engine::IDisposable, public engine::IInitializable {
public:
    // Subscribes Save to SceneTransfer.OnGameSceneLoading.
    SceneTransportables(std::shared_ptr<TransportableTracking> tracking,
                        std::shared_ptr<Scenes::SceneTransfer> sceneTransfer,
                        const std::vector<TransportableEntity*>& entities);
    SceneTransportables(const SceneTransportables&) = delete;
    SceneTransportables& operator=(const SceneTransportables&) = delete;

    void Dispose() override;
    // Every object with a recorded pose goes there, in scene order.
    void Initialize() override;
    // Every object's pose into the tracking, in scene order.
    void Save();

    // Every TransportableEntity of the scene, inactive objects included, in scene order.
    [[nodiscard]] static std::vector<TransportableEntity*> FindEntities(const engine::Scene& scene);

private:
    std::shared_ptr<TransportableTracking> _tracking;
    std::shared_ptr<Scenes::SceneTransfer> _sceneTransfer;
    // Weak: the scene owns the objects and may destroy one before the container goes.
    std::vector<engine::Ref<TransportableEntity>> _entities;
    engine::Subscription _gameSceneLoading;
};

}  // namespace MainGame::Serialization
