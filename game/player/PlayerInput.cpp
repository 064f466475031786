/*
 * Turns input signals into player actions and decides who receives them while a continuous
 * interaction runs. PlayerInput handles single presses and filters them by pause, lock, deep water
 * or interaction state. ContinuousUpdater passes the interactions' own enter, exit and permission
 * events on to the shared ContinuousControl. InputMover listens to that control and switches the
 * movement axes between it and the player, setting the player's lock and the interactor as it does
 * so. Dispose drops the connections in all three.
 */
#include "game/player/PlayerInput.h"

#include <string>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/NotNull.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/GameState.h"
#include "game/game_state/Pause.h"
#include "game/interaction/Interactor.h"
#include "game/player/IBackpack.h"
#include "game/player/InputSystem.h"
#include "game/player/Player.h"

namespace MainGame::Character {

// ---- PlayerInput ----

PlayerInput::PlayerInput(std::shared_ptr<Input::InputSystem> input, std::shared_ptr<Player> player,
                         std::shared_ptr<CompositeRoot::Pause> pause,
                         std::shared_ptr<Interaction::Interactor> interactor,
                         std::shared_ptr<ContinuousControl> continuousControl,
                         std::shared_ptr<Items::IBackpack> backpack)
    : _input(engine::NotNull(std::move(input), "input")),
      _player(engine::NotNull(std::move(player), "player")),
      _pause(engine::NotNull(std::move(pause), "pause")),
      _interactor(engine::NotNull(std::move(interactor), "interactor")),
      _continuousControl(engine::NotNull(std::move(continuousControl), "continuousControl")),
      _backpack(engine::NotNull(std::move(backpack), "backpack")) {
    using Items::BackpackItemType;
    // The handlers capture this, so the object must stay in place and alive as long as the
    // connections do.
    _subscriptions.push_back(_input->OnInteract.Connect([this] { Interact(); }));
    _subscriptions.push_back(_input->OnDrop.Connect([this] { DropItemInput(); }));
    _subscriptions.push_back(_input->OnItemAction.Connect([this] { ApplyItem(); }));
    _subscriptions.push_back(_input->OnCrouch.Connect([this] { Crouch(); }));
    _subscriptions.push_back(_input->OnPause.Connect([this] { OnPause(); }));
    _subscriptions.push_back(_input->OnBack.Connect([this] { Back(); }));
    _subscriptions.push_back(
        _input->OnTrap.Connect([this] { UseBackpackItem(BackpackItemType::StickyTrap); }));
    _subscriptions.push_back(
        _input->OnSpray.Connect([this] { UseBackpackItem(BackpackItemType::SleepingSpray); }));
    _subscriptions.push_back(
        _input->OnPetard.Connect([this] { UseBackpackItem(BackpackItemType::PetardBox); }));
}

void PlayerInput::Dispose() {
    _subscriptions.clear();
}

bool PlayerInput::Paused() const {
    return _pause->IsPause();
}

void PlayerInput::Interact() {
    engine::Log::Info("Interact");
    // The lock is not consulted: a full lock comes with a continuous interaction, which refuses on its own.
    if (_continuousControl->IsContinuous() || Paused()) return;
    (void)_interactor->TryInteract(*_player);
}

void PlayerInput::DropItemInput() {
    if (Paused() || _player->Locked() || _player->IsInDeepWater()) return;
    _player->DropItem();
}

void PlayerInput::ApplyItem() {
    // Unlike dropping, throwing is allowed in deep water. The same input signal also reaches
    // ContinuousUpdater::Action, and under a full lock this check leaves the press to that
    // handler.
    if (Paused() || _player->Locked()) return;
    const PickedItemData& held = _player->HeldItemData();
    // Both tests come before the pointer returned by Throwable is dereferenced.
    if (held.IsInteractable() && held.IsThrowable()) _player->ThrowItem(*held.Throwable());
}

void PlayerInput::Crouch() {
    // Player::SetDeepWater stands the player up on entering, and refusing the toggle here keeps
    // the crouch button from undoing that in the water.
    if (Paused() || _player->Locked() || _player->IsInDeepWater()) return;
    _player->ToggleCrouch();
}

// Does nothing in the other cases; opening the pause is not handled here.
void PlayerInput::OnPause() {
    // An interaction that may not be paused takes the pause button as back.
    if (_continuousControl->IsContinuous() && !_continuousControl->CanPause()) _continuousControl->Back();
}

void PlayerInput::Back() {
    engine::Log::Info("Back");
    if (!_continuousControl->IsContinuous()) return;
    // A running interaction ignores back in one case only: it may be paused and the game is
    // paused. One that may not be paused gets back even when Paused is true.
    if (!_continuousControl->CanPause() || !Paused()) _continuousControl->Back();
}

void PlayerInput::UseBackpackItem(Items::BackpackItemType type) {
    // Stricter than ApplyItem: a continuous interaction blocks the backpack even when its
    // permissions leave the player unlocked.
    if (Paused() || _player->Locked() || _continuousControl->IsContinuous()) return;
    if (_backpack->CanUseItem(type)) _backpack->UseItem(type);
}

// ---- ContinuousUpdater ----

ContinuousUpdater::ContinuousUpdater(std::shared_ptr<ContinuousControl> continuous,
                                     std::shared_ptr<GameState> gameState,
                                     std::shared_ptr<Input::InputSystem> input,
                                     std::vector<std::shared_ptr<IContinuous>> continuousInteractions)
    : _continuous(engine::NotNull(std::move(continuous), "continuous")),
      _gameState(engine::NotNull(std::move(gameState), "gameState")),
      _input(engine::NotNull(std::move(input), "input")) {
    _subscriptions.push_back(_input->OnItemAction.Connect([this] { Action(); }));
    for (auto& interaction : continuousInteractions) {
        // Empty entries are skipped, not treated as an error.
        if (!interaction) continue;
        // The handlers capture this raw pointer. It stays valid after the shared pointer is moved
        // into _continuousInteractions, because the object itself does not move and the list keeps
        // it alive.
        IContinuous* raw = interaction.get();
        _subscriptions.push_back(raw->OnEnter.Connect([this, raw] { _continuous->EnterContinious(*raw); }));
        _subscriptions.push_back(raw->OnExit.Connect([this, raw] { _continuous->ExitContinious(*raw); }));
        // The record is the interaction's for its whole life (ChangeData rewrites it in place).
        if (const auto permissions = raw->Permessions())
            _subscriptions.push_back(
                permissions->OnChanged.Connect([this, raw] { _continuous->PermissionsChanged(*raw); }));
        _continuousInteractions.push_back(std::move(interaction));
    }
}

void ContinuousUpdater::Dispose() {
    // Connections go first: the handlers hold raw pointers to the interactions, and clearing the
    // list may destroy those.
    _subscriptions.clear();
    _continuousInteractions.clear();
}

// Back and action are both dropped during a pause, whereas the plain forwards below pass through
// regardless of it.
void ContinuousUpdater::InputBack() {
    if (!_gameState->IsPause()) _continuous->Back();
}

void ContinuousUpdater::Action() {
    if (!_gameState->IsPause()) _continuous->Action();
}

bool ContinuousUpdater::IsContinuous() const {
    return _continuous->IsContinuous();
}
bool ContinuousUpdater::IsDriving() const {
    return _continuous->IsDriving();
}
bool ContinuousUpdater::ContinuousReturnable() const {
    return _continuous->ContinuousReturnable();
}
void ContinuousUpdater::EnterContinious(IContinuous& continuous) {
    _continuous->EnterContinious(continuous);
}
void ContinuousUpdater::ExitContinious(IContinuous& continuous) {
    _continuous->ExitContinious(continuous);
}
void ContinuousUpdater::PermissionsChanged(IContinuous& permissions) {
    _continuous->PermissionsChanged(permissions);
}
void ContinuousUpdater::Interrupt() {
    _continuous->Interrupt();
}

// ---- InputMover ----

InputMover::InputMover(std::shared_ptr<Input::InputSystem> input, std::shared_ptr<Player> player,
                       std::shared_ptr<Interaction::Interactor> interactor,
                       std::shared_ptr<ContinuousControl> continuousControl)
    : _input(engine::NotNull(std::move(input), "input")),
      _player(engine::NotNull(std::move(player), "player")),
      _interactor(engine::NotNull(std::move(interactor), "interactor")),
      _continuousControl(engine::NotNull(std::move(continuousControl), "continuousControl")),
      _currentMovable(_player.get()) {
    _subscriptions.push_back(_continuousControl->OnContiniousStart.Connect(
        [this](IPermissive& interaction) { ContiniousStart(interaction); }));
    _subscriptions.push_back(_continuousControl->OnContiniousEnd.Connect([this] { ContiniousEnd(); }));
    _subscriptions.push_back(_continuousControl->OnContiniousChanged.Connect(
        [this](IPermissive& interaction) { ContiniousChanged(interaction); }));
}

void InputMover::Dispose() {
    _subscriptions.clear();
}

// _currentMovable points at either the player or the continuous control, both kept alive by
// members of this object, so it is not checked for null. While the control is the target,
// Player::Move gets no calls from here.
void InputMover::FixedTick() {
    _currentMovable->Move(_input->ForwardMovement(), _input->SideMovement());
}

void InputMover::ContiniousStart(IPermissive& interaction) {
    _currentMovable = _continuousControl.get();
    const auto permissions = interaction.Permessions();
    // A record-less interaction is treated like a new record: full lock, no interactor.
    _player->ChangeLockState(permissions ? permissions->PlayerLock() : PlayerLock::LockFull);
    // Lock and interactor are set independently: permissions with LockMovement and CanInteract
    // true stop the walking but leave the interactor on.
    _interactor->SetIsActive(permissions && permissions->CanInteract());
}

void InputMover::ContiniousChanged(IPermissive& interaction) {
    // The lock stays the one the interaction started with.
    const auto permissions = interaction.Permessions();
    _interactor->SetIsActive(permissions && permissions->CanInteract());
}

// Undoes the start whatever lock was applied then. Unlock also shows the held item and clears a
// lock set through Player::SetLocked, so such a lock does not survive the end of an interaction.
void InputMover::ContiniousEnd() {
    _currentMovable = _player.get();
    _player->ChangeLockState(PlayerLock::Unlock);
    _interactor->SetIsActive(true);
}

}  // namespace MainGame::Character
