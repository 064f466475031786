/*
 * Connects the scene's collectables to the HUD counter, refreshing it on each OnCollect until
 * Dispose drops the subscription. Nothing is drawn at construction.
 */
#include "game/ui/hud/CollectableVisualize.h"

#include <utility>

#include "game/items/collectables/SceneCollectables.h"

namespace MainGame::UI {

CollectableVisualize::CollectableVisualize(
    std::shared_ptr<Serialization::SceneCollectables> sceneCollectables,
    engine::Ref<CollectableUI> collectableUI)
    : _sceneCollectables(std::move(sceneCollectables)), _collectableUI(std::move(collectableUI)) {
    if (_sceneCollectables) _collect = _sceneCollectables->OnCollect.Connect([this] { Visualize(); });
}

void CollectableVisualize::Dispose() {
    _collect.Reset();
}

void CollectableVisualize::Visualize() {
    // The counter is looked up at each event; the collectables must exist, since only they raise
    // it.
    if (CollectableUI* ui = _collectableUI.Get())
        ui->VisualizeCollecatables(_sceneCollectables->CollectedCount(), _sceneCollectables->MaxCount());
}

}  // namespace MainGame::UI
