#pragma once
// Shows the collected count on the HUD counter whenever a trinket of the scene is taken.

#include <memory>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "game/ui/buttons/PauseButtons.h"

namespace MainGame::Serialization {
class SceneCollectables;
}

namespace MainGame::UI {

class CollectableVisualize final : public engine::IDisposable {
public:
    // Either may be missing (a scene without a HUD): then nothing is shown.
    CollectableVisualize(std::shared_ptr<Serialization::SceneCollectables> sceneCollectables,
                         engine::Ref<CollectableUI> collectableUI);
    CollectableVisualize(const CollectableVisualize&) = delete;
    CollectableVisualize& operator=(const CollectableVisualize&) = delete;

    void Dispose() override;

private:
    void Visualize();

    std::shared_ptr<Serialization::SceneCollectables> _sceneCollectables;
    engine::Ref<CollectableUI> _collectableUI;
    engine::Subscription _collect;
};

}  // namespace MainGame::UI
