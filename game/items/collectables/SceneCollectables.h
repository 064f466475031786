#pragma once
// The scene's bridge between its trinkets and the collectables save: restores them when the scene is built
// and whenever the save is loaded again, and on any take records the states of all of them and writes the
// save at once.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "game/game_state/save/CollectableState.h"
#include "game/game_state/save/SceneStatesSerializer.h"

namespace MainGame::Serialization {

class CollectableSerializer;
class SerializeCollectable;

class SceneCollectables final : public engine::IDisposable {
public:
    SceneCollectables(std::shared_ptr<CollectableSerializer> serializer,
                      std::shared_ptr<SceneStatesSerializer<CollectableState>> sceneSerialize,
                      const std::vector<SerializeCollectable*>& collectables);
    SceneCollectables(const SceneCollectables&) = delete;
    SceneCollectables& operator=(const SceneCollectables&) = delete;

    // A trinket was taken and the save written (the HUD counter and the collect sound listen).
    engine::Event<> OnCollect;

    [[nodiscard]] int CollectedCount() const;
    [[nodiscard]] int MaxCount() const;

    // Every trinket: its saved state when there is one, then Initialize.
    void LoadFromMemory();
    // Every trinket's id and state into the save, the save written, the counter updated, then OnCollect.
    void Collect();
    void Dispose() override;

    // Every SerializeCollectable of the scene, inactive objects included, in scene order.
    [[nodiscard]] static std::vector<SerializeCollectable*> FindCollectables(const engine::Scene& scene);

private:
    std::shared_ptr<CollectableSerializer> _serializer;
    std::shared_ptr<SceneStatesSerializer<CollectableState>> _sceneSerialize;
    std::vector<engine::Ref<SerializeCollectable>> _collectables;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame::Serialization
