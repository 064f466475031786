/*
 * Joins gameplay events to the HUD. The full constructor checks its services, connects the
 * handlers and sets the opening HUD state; the handlers then look the HUD up again on each call,
 * since it may be gone before the service. Entering a continuous interaction hides some controls
 * and sets others from its permissions, and leaving restores them according to what the player
 * holds. The vignette's pulse works through the HUD or, without one, through an animator.
 */
#include "game/ui/hud/VisualizationService.h"

#include "engine/core/Exception.h"
#include "game/antagonist/KillPlayer.h"
#include "game/core/EntityData.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/data/OtherGameSettings.h"
#include "game/game_state/save/GameProgress.h"
#include "game/interaction/Interactor.h"
#include "game/items/Backpack.h"
#include "game/player/Player.h"
#include "game/ui/Messenger.h"
#include "game/ui/hints/HintsVisualizer.h"

namespace MainGame::UI {

namespace {

// Throws for a null pointer; name completes the message, as in "VisualizationService needs a
// player".
template <class T>
T& Need(const std::shared_ptr<T>& service, const char* name) {
    if (!service) throw engine::ArgumentNullException(std::string("VisualizationService needs ") + name);
    return *service;
}

// The record is read once per event; an interaction without one allows nothing.
std::shared_ptr<ContiniousPermissions> PermissionsOf(IPermissive& permissive) {
    std::shared_ptr<ContiniousPermissions> permissions = permissive.Permessions();
    return permissions ? permissions : std::make_shared<ContiniousPermissions>();
}

}  // namespace

VisualizationService::VisualizationService(
    std::shared_ptr<Character::Player> player, std::shared_ptr<Interaction::Interactor> interactor,
    std::shared_ptr<Messenger> messenger, std::shared_ptr<KillPlayer> killPlayer,
    std::shared_ptr<ContinuousControl> continuousControl,
    std::shared_ptr<const Data::OtherGameSettings> otherSettings, engine::Event<>* hintChanged,
    std::shared_ptr<Items::Backpack> backpack, engine::Ref<PlayerHUD> hud,
    std::shared_ptr<Serialization::GameProgress> gameProgress)
    : _player(std::move(player)),
      _interactor(std::move(interactor)),
      _messenger(std::move(messenger)),
      _killPlayer(std::move(killPlayer)),
      _continuousControl(std::move(continuousControl)),
      _otherSettings(std::move(otherSettings)),
      _backpack(std::move(backpack)),
      _hud(std::move(hud)),
      _gameProgress(std::move(gameProgress)) {
    // The parameters have been moved from, so the members are tested. All checks come before the
    // first Connect, so a missing dependency fails with nothing subscribed.
    Need(_player, "a player");
    Need(_interactor, "an interactor");
    Need(_messenger, "a messenger");
    Need(_killPlayer, "the kill");
    Need(_continuousControl, "a continuous control");
    Need(_otherSettings, "the other game settings");
    Need(_backpack, "a backpack");
    Need(_gameProgress, "the game progress");
    PlayerHUD& view = engine::Required(_hud, "VisualizationService", "PlayerHUD");

    _subscriptions.push_back(_player->OnPickup.Connect([this](Items::Item&) { ShowItemInterface(); }));
    _subscriptions.push_back(_player->OnDropItem.Connect([this](Items::Item&) { HideItemInterface(); }));
    _subscriptions.push_back(
        _interactor->OnGetInSight.Connect([this](Interaction::IInteractable& i) { ObjectInSight(i); }));
    _subscriptions.push_back(
        _interactor->OnGetOutSight.Connect([this](Interaction::IInteractable&) { ObjectOutOfSight(); }));
    // An update runs the same handler as first sight, so a changed icon, availability or name is
    // redrawn in full.
    _subscriptions.push_back(_interactor->OnInteractableUpdated.Connect(
        [this](Interaction::IInteractable& i) { ObjectInSight(i); }));
    _subscriptions.push_back(_killPlayer->OnDeath.Connect([this](DeathType) { PlayerKilled(); }));
    // The temporary shared_ptr from PermissionsOf lives until the end of the full expression, so
    // the record outlasts the handler that takes it by reference.
    _subscriptions.push_back(_continuousControl->OnContiniousStart.Connect(
        [this](IPermissive& p) { ContinuousEntered(*PermissionsOf(p)); }));
    _subscriptions.push_back(_continuousControl->OnContiniousEnd.Connect([this] { ContinuousLeft(); }));
    _subscriptions.push_back(_continuousControl->OnContiniousChanged.Connect(
        [this](IPermissive& p) { PermissionsChanged(*PermissionsOf(p)); }));
    if (hintChanged) _subscriptions.push_back(hintChanged->Connect([this] { NewHint(); }));
    _subscriptions.push_back(_backpack->OnItemsCountChanged.Connect(
        [this](Items::BackpackItemType type, int count) { BackpackCount(type, count); }));
    _subscriptions.push_back(_gameProgress->OnSaving.Connect([this] { Saving(); }));

    // The count event reports later changes, so what the backpack already holds is pushed once
    // here.
    view.DisableLookAt();
    for (const auto& [type, count] : _backpack->GetItemsCount()) view.SetItemsCount(type, count);
}

VisualizationService::VisualizationService(
    std::shared_ptr<Character::Player> player, std::shared_ptr<Interaction::Interactor> interactor,
    std::shared_ptr<Messenger> messenger, std::shared_ptr<KillPlayer> killPlayer,
    std::shared_ptr<ContinuousControl> continuousControl,
    std::shared_ptr<const Data::OtherGameSettings> otherSettings,
    std::shared_ptr<Hints::HintsVisualizer> hints, std::shared_ptr<Items::Backpack> backpack,
    engine::Ref<PlayerHUD> hud, std::shared_ptr<Serialization::GameProgress> gameProgress)
    : VisualizationService(std::move(player), std::move(interactor), std::move(messenger),
                           std::move(killPlayer), std::move(continuousControl), std::move(otherSettings),
                           hints ? &hints->OnHintChanged : nullptr, std::move(backpack), std::move(hud),
                           std::move(gameProgress)) {
    // The delegated constructor has already connected to this object's event; keeping the pointer
    // makes the event live as long as the service that listens to it.
    _hints = std::move(hints);
}

// The handlers capture this, so no subscription may outlive the service. The HUD is left alone
// here; only Dispose disposes it.
VisualizationService::~VisualizationService() {
    for (engine::Subscription& subscription : _subscriptions) subscription.Reset();
}

void VisualizationService::Dispose() {
    if (_disposed) return;
    _disposed = true;
    for (engine::Subscription& subscription : _subscriptions) subscription.Reset();
    if (PlayerHUD* hud = _hud.Get()) hud->Dispose();
}

engine::Task<> VisualizationService::PlayPhotoFlash(engine::CancellationToken token) {
    PlayerHUD* hud = _hud.Get();
    if (!hud) co_return;
    auto flash = hud->PlayPhotoFlash(std::move(token));  // named: see PlayerHUD::PlayPhotoFlash
    co_await flash;
}

void VisualizationService::SetPulse(bool pulse) {
    // Stored whatever draws the pulse, so IsVignettePulsing answers even with neither a HUD nor an
    // animator. The animator is tried only when there is no HUD.
    _pulse = pulse;
    if (PlayerHUD* hud = _hud.Get()) {
        pulse ? hud->PlayVignetteAnimation() : hud->StopVignetteAnimation();
    } else if (engine::Animator* animator = _vignette.Get()) {
        animator->SetBool("Pulse", pulse);
    }
}

// The handlers below run only while the HUD exists: a scene torn down before the service draws nothing.

void VisualizationService::ShowItemInterface() {
    PlayerHUD* hud = _hud.Get();
    if (!hud) return;
    hud->ShowDropButton();
    if (_player->HeldItemData().IsInteractable()) hud->ShowApplyButton();
}

// The player still describes the leaving item here, so a throwable one takes the apply button with it.
void VisualizationService::HideItemInterface() {
    PlayerHUD* hud = _hud.Get();
    if (!hud) return;
    hud->HideDropButton();
    // For an item that is not interactable the apply button is left as it is, since its pick-up
    // did not show the button either.
    if (_player->HeldItemData().IsInteractable()) hud->HideApplyButton();
}

// Sets the interaction button and the view message from one object. The two are decided apart: an
// object that is unavailable but visible hides the button and still shows its name.
void VisualizationService::ObjectInSight(Interaction::IInteractable& interactable) {
    PlayerHUD* hud = _hud.Get();
    if (!hud) return;
    const IEntityData* data = interactable.Data();
    if (interactable.IsAvailable()) {
        hud->ShowInteraction();
        if (data) {
            const engine::Sprite& icon = data->InteractionIcon();
            // Only the icon falls back to the default here; the colour and the group flag still
            // come from the object's data.
            hud->SetInteractionIcon(icon.empty() ? _otherSettings->DefaultInteraction() : icon);
            hud->SetInteractionColor(data->IconColor());
            hud->IgnoreInteractionGroup(data->IgnoreTransparent());
        } else {
            hud->SetInteractionIcon(_otherSettings->DefaultInteraction());
            hud->SetInteractionColor(_otherSettings->DefaultInteractionColor());
            hud->IgnoreInteractionGroup(false);
        }
    } else {
        hud->HideInteraction();
    }
    // Sent whether or not the object is available, so the message for the object seen before is
    // replaced even when this one has no name to show.
    _messenger->ShowViewMessage(data && interactable.IsVisible() ? data->Name() : std::string());
}

void VisualizationService::ObjectOutOfSight() {
    PlayerHUD* hud = _hud.Get();
    if (!hud) return;
    hud->HideInteraction();
    _messenger->ShowViewMessage(std::string());
}

void VisualizationService::PlayerKilled() {
    if (PlayerHUD* hud = _hud.Get()) hud->HideAll();
}

void VisualizationService::ContinuousEntered(const ContiniousPermissions& permissions) {
    PlayerHUD* hud = _hud.Get();
    if (!hud) return;
    // PermissionsChanged does not touch these four controls, so it cannot bring them back.
    // ContinuousLeft does, the drop button only for a held item.
    hud->HideCrouch();
    hud->HideDropButton();
    hud->HideHint();
    hud->HideBackpack();
    _messenger->HideViewMessage();
    PermissionsChanged(permissions);
}

void VisualizationService::PermissionsChanged(const ContiniousPermissions& permissions) {
    PlayerHUD* hud = _hud.Get();
    if (!hud) return;
    // Every control here is set both ways, shown or hidden, so the result depends on this record
    // alone and not on the one applied before it.
    permissions.CanMoveCamera() ? hud->EnableLookAt() : hud->DisableLookAt();
    permissions.CanAction() ? hud->ShowApplyButton() : hud->HideApplyButton();
    permissions.CanMove() ? hud->ShowMovement() : hud->HideMovement();
    // The back button needs both flags: with CanReturn true and ShowReturnButton false it is
    // hidden.
    permissions.CanReturn() && permissions.ShowReturnButton() ? hud->ShowBackButton() : hud->HideBackButton();
    permissions.CanPause() ? hud->ShowPause() : hud->HidePause();
}

void VisualizationService::ContinuousLeft() {
    PlayerHUD* hud = _hud.Get();
    if (!hud) return;
    hud->EnableLookAt();
    hud->ShowCrouch();
    hud->HideBackButton();
    hud->ShowMovement();
    hud->ShowHint();
    hud->ShowPause();
    hud->ShowBackpack();
    // The permissions may have changed the apply button, so it is set again from the held item:
    // shown for an interactable one, hidden for any other item or empty hands. The early return
    // skips the hide at the end.
    if (_player->HeldItem()) {
        hud->ShowDropButton();
        if (_player->HeldItemData().IsInteractable()) {
            hud->ShowApplyButton();
            return;
        }
    }
    hud->HideApplyButton();
}

// Reached only when the constructor was given a hint event.
void VisualizationService::NewHint() {
    if (PlayerHUD* hud = _hud.Get()) hud->NewHint();
}

void VisualizationService::BackpackCount(Items::BackpackItemType type, int count) {
    if (PlayerHUD* hud = _hud.Get()) hud->SetItemsCount(type, count);
}

void VisualizationService::Saving() {
    if (PlayerHUD* hud = _hud.Get()) hud->ShowSave();
}

}  // namespace MainGame::UI
