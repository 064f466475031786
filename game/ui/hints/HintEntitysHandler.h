#pragma once
// Tells the hints system when an object a hint waits for has been dealt with: a hint entity completed, or an
// item despawned. Nothing is forwarded once the scene is being left.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "game/core/ISpawner.h"
#include "game/core/Subscriptions.h"

namespace MainGame::Interaction {
class IInteractable;
}
namespace MainGame::Items {
class Item;
}
namespace MainGame::Hints {
class IHintEntity;
}
namespace MainGame::Scenes {
class SceneTransfer;
}

namespace MainGame {

class HintEntitysHandler final : public engine::IDisposable {
public:
    // The spawner may be absent (a scene that spawns no items).
    HintEntitysHandler(std::shared_ptr<Scenes::SceneTransfer> sceneTransfer,
                       std::shared_ptr<ISpawner<Items::Item>> itemsSpawner,
                       std::vector<std::shared_ptr<Hints::IHintEntity>> entitys);
    ~HintEntitysHandler() override;
    HintEntitysHandler(const HintEntitysHandler&) = delete;
    HintEntitysHandler& operator=(const HintEntitysHandler&) = delete;

    engine::Event<Interaction::IInteractable&> OnComplete;

    void Dispose() override;

private:
    void Complete(Interaction::IInteractable& interactable);

    std::shared_ptr<Scenes::SceneTransfer> _sceneTransfer;
    std::shared_ptr<ISpawner<Items::Item>> _itemsSpawner;
    std::vector<std::shared_ptr<Hints::IHintEntity>> _entitys;
    Events::Subscriptions subscriptions;
    engine::Subscription _loading, _despawn;
    bool _isExiting = false;
    bool _disposed = false;
};

}  // namespace MainGame
