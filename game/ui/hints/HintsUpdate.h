#pragma once
// A scene's way in to the hints: what other subsystems call when a hinted object has been dealt with. It also
// keeps the hints' scenes in step with the tracked items, and completes the hints of the scene's finished
// hint entities.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "game/game_state/save/ItemsTracking.h"
#include "game/ui/hints/HintEntitysHandler.h"
#include "game/ui/hints/HintsSystem.h"

namespace MainGame::Interaction {
class IInteractable;
}

namespace MainGame::Hints {

class HintsUpdate final : public engine::IDisposable {
public:
    // The tracking and the handler may be absent (a scene without either).
    HintsUpdate(std::shared_ptr<HintsSystem> hintsSystem,
                std::shared_ptr<Serialization::ItemsTracking> itemsTracking,
                std::shared_ptr<HintEntitysHandler> hintEntitysHandler);
    ~HintsUpdate() override;
    HintsUpdate(const HintsUpdate&) = delete;
    HintsUpdate& operator=(const HintsUpdate&) = delete;

    // An interactable without data names no hint and completes nothing.
    void SetHintCompleted(const Interaction::IInteractable& interactable);
    void SetHintCompleted(const std::string& id);

    void Dispose() override;

private:
    std::shared_ptr<HintsSystem> _hintsSystem;
    std::shared_ptr<Serialization::ItemsTracking> _itemsTracking;
    std::shared_ptr<HintEntitysHandler> _hintEntitysHandler;
    engine::Subscription _itemChanged, _entityCompleted;
};

}  // namespace MainGame::Hints
