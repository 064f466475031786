/*
 * Forwards item changes and completed hint entities to the hints system for as long as its two
 * subscriptions live. Both handlers capture this and use _hintsSystem without a check, so the
 * system must not be null and the subscriptions must end before the object does, which the
 * destructor sees to through Dispose.
 */
#include "game/ui/hints/HintsUpdate.h"

#include "game/core/EntityData.h"
#include "game/game_state/data/ItemSceneTransform.h"
#include "game/interaction/IInteractable.h"

namespace MainGame::Hints {

HintsUpdate::HintsUpdate(std::shared_ptr<HintsSystem> hintsSystem,
                         std::shared_ptr<Serialization::ItemsTracking> itemsTracking,
                         std::shared_ptr<HintEntitysHandler> hintEntitysHandler)
    : _hintsSystem(std::move(hintsSystem)),
      _itemsTracking(std::move(itemsTracking)),
      _hintEntitysHandler(std::move(hintEntitysHandler)) {
    if (_itemsTracking) {
        _itemChanged =
            _itemsTracking->OnItemChanged.Connect([this](const Serialization::ItemsTracking::Tracker& item) {
                // The tracker may be empty, in which case there is no item id to update a scene
                // for.
                if (item) _hintsSystem->UpdateSceneFor(item->ItemId());
            });
    }
    if (_hintEntitysHandler) {
        _entityCompleted = _hintEntitysHandler->OnComplete.Connect(
            [this](Interaction::IInteractable& interactable) { SetHintCompleted(interactable); });
    }
}

HintsUpdate::~HintsUpdate() {
    Dispose();
}

// Runs a second time from the destructor after an explicit Dispose, so it has to stay repeatable.
void HintsUpdate::Dispose() {
    _itemChanged.Reset();
    _entityCompleted.Reset();
}

void HintsUpdate::SetHintCompleted(const Interaction::IInteractable& interactable) {
    // The data's id doubles as the hint's id.
    if (const auto* data = interactable.Data()) SetHintCompleted(data->Id());
}

void HintsUpdate::SetHintCompleted(const std::string& id) {
    _hintsSystem->SetCompleted(id);
}

}  // namespace MainGame::Hints
