#pragma once
// The HUD's controller: turns the gameplay services' events (pick-ups and drops, the object in sight,
// death, continuous interactions, new hints, backpack counts, saving) into calls on the scene's PlayerHUD
// and the view message. The traps ask it for the vignette's pulse and the photo flash.
//
// The vignette-only form (no HUD) serves places without a HUD: there the vignette's animator bool "Pulse"
// is set directly, and a scene without a vignette animator keeps the flag alone.

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "game/game_state/IVisualizationService.h"
#include "game/ui/hud/PlayerHUD.h"

namespace MainGame {
class ContinuousControl;
class ContiniousPermissions;
class KillPlayer;
}  // namespace MainGame
namespace MainGame::Character {
class Player;
}
namespace MainGame::Data {
class OtherGameSettings;
}
namespace MainGame::Hints {
class HintsVisualizer;
}
namespace MainGame::Interaction {
class IInteractable;
class Interactor;
}  // namespace MainGame::Interaction
namespace MainGame::Items {
class Backpack;
}
namespace MainGame::Serialization {
class GameProgress;
}

namespace MainGame::UI {

class Messenger;

class VisualizationService final : public IVisualizationService, public engine::IDisposable {
public:
    explicit VisualizationService(engine::Ref<engine::Animator> vignette = {})
        : _vignette(std::move(vignette)) {}
    // Subscribes to the services, hides the aim point and the look image and shows the backpack's counts.
    // Every service and the HUD are required; `hintChanged` (the hints visualizer's OnHintChanged) may be
    // null where a location has no hints.
    VisualizationService(std::shared_ptr<Character::Player> player,
                         std::shared_ptr<Interaction::Interactor> interactor,
                         std::shared_ptr<Messenger> messenger, std::shared_ptr<KillPlayer> killPlayer,
                         std::shared_ptr<ContinuousControl> continuousControl,
                         std::shared_ptr<const Data::OtherGameSettings> otherSettings,
                         engine::Event<>* hintChanged, std::shared_ptr<Items::Backpack> backpack,
                         engine::Ref<PlayerHUD> hud,
                         std::shared_ptr<Serialization::GameProgress> gameProgress);
    // The same over the scene's hints visualizer (its OnHintChanged; null: no hints), kept as long as the
    // service.
    VisualizationService(std::shared_ptr<Character::Player> player,
                         std::shared_ptr<Interaction::Interactor> interactor,
                         std::shared_ptr<Messenger> messenger, std::shared_ptr<KillPlayer> killPlayer,
                         std::shared_ptr<ContinuousControl> continuousControl,
                         std::shared_ptr<const Data::OtherGameSettings> otherSettings,
                         std::shared_ptr<Hints::HintsVisualizer> hints,
                         std::shared_ptr<Items::Backpack> backpack, engine::Ref<PlayerHUD> hud,
                         std::shared_ptr<Serialization::GameProgress> gameProgress);
    ~VisualizationService() override;
    VisualizationService(const VisualizationService&) = delete;
    VisualizationService& operator=(const VisualizationService&) = delete;

    // Ends every subscription, then disposes the HUD. Once only.
    void Dispose() override;

    void PlayVignetteAnimation() override { SetPulse(true); }
    void StopVignetteAnimation() override { SetPulse(false); }
    // Ends when the HUD's flash ends; at once without a HUD.
    engine::Task<> PlayPhotoFlash(engine::CancellationToken token);

    [[nodiscard]] bool IsVignettePulsing() const { return _pulse; }

private:
    void ShowItemInterface();
    void HideItemInterface();
    void ObjectInSight(Interaction::IInteractable& interactable);
    void ObjectOutOfSight();
    void PlayerKilled();
    void ContinuousEntered(const ContiniousPermissions& permissions);
    void PermissionsChanged(const ContiniousPermissions& permissions);
    void ContinuousLeft();
    void NewHint();
    void BackpackCount(Items::BackpackItemType type, int count);
    void Saving();
    void SetPulse(bool pulse);

    std::shared_ptr<Character::Player> _player;
    std::shared_ptr<Interaction::Interactor> _interactor;
    std::shared_ptr<Messenger> _messenger;
    std::shared_ptr<KillPlayer> _killPlayer;
    std::shared_ptr<ContinuousControl> _continuousControl;
    std::shared_ptr<const Data::OtherGameSettings> _otherSettings;
    std::shared_ptr<Hints::HintsVisualizer> _hints;
    std::shared_ptr<Items::Backpack> _backpack;
    engine::Ref<PlayerHUD> _hud;
    std::shared_ptr<Serialization::GameProgress> _gameProgress;
    engine::Ref<engine::Animator> _vignette;
    std::vector<engine::Subscription> _subscriptions;  // in the order they were made
    bool _pulse = false;
    bool _disposed = false;
};

}  // namespace MainGame::UI
