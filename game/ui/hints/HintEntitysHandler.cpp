/*
 * Merges completed hint entities and despawned items into one OnComplete event. The constructor
 * subscribes to both sources, and both pass through Complete, which forwards them until _isExiting
 * is set.
 */
#include "game/ui/hints/HintEntitysHandler.h"

#include "game/game_state/SceneTransfer.h"
#include "game/items/Item.h"
#include "game/ui/hints/HintEntitySubscribtion.h"

namespace MainGame {

HintEntitysHandler::HintEntitysHandler(std::shared_ptr<Scenes::SceneTransfer> sceneTransfer,
                                       std::shared_ptr<ISpawner<Items::Item>> itemsSpawner,
                                       std::vector<std::shared_ptr<Hints::IHintEntity>> entitys)
    : _sceneTransfer(std::move(sceneTransfer)),
      _itemsSpawner(std::move(itemsSpawner)),
      _entitys(std::move(entitys)) {
    for (const auto& entity : _entitys) {
        // The subscription takes the entity by reference, so null entries must be skipped.
        if (!entity) continue;
        subscriptions.Add(std::make_shared<Extensions::Event::HintEntitySubscribtion>(
            *entity, [this](Interaction::IInteractable& x) { Complete(x); }));
    }
    // The flag is never cleared: from the first OnSceneLoading on, items despawned during the
    // scene change do not count as completed.
    if (_sceneTransfer) _loading = _sceneTransfer->OnSceneLoading.Connect([this] { _isExiting = true; });
    if (_itemsSpawner)
        _despawn = _itemsSpawner->OnDespawn.Connect([this](Items::Item& item) { Complete(item); });
}

HintEntitysHandler::~HintEntitysHandler() {
    Dispose();
}

void HintEntitysHandler::Dispose() {
    // The destructor calls Dispose again after an owner has done so, and the second call must do
    // nothing.
    if (_disposed) return;
    _disposed = true;
    subscriptions.UnsubscribeAll();
    _loading.Reset();
    _despawn.Reset();
}

void HintEntitysHandler::Complete(Interaction::IInteractable& interactable) {
    if (_isExiting) return;
    OnComplete.Invoke(interactable);
}

}  // namespace MainGame
