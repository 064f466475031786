/*
 * Translates events of the player and of continuous interactions into states of the context
 * buttons. Each controller subscribes in its constructor, and its handler works out a state and
 * passes it to the view. The views are held as references and looked up at each event, so a view
 * that is gone is passed over. The player and the continuous control must not be null.
 */
#include "game/ui/buttons/SwitchButtonControllers.h"

#include <optional>

#include "engine/core/NotNull.h"
#include "game/core/PlatformSettings.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/IShelter.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"
#include "game/items/Item.h"
#include "game/player/Player.h"
#include "game/presentation/interactions/LevelChanger.h"
#include "game/presentation/interactions/ViewInteraction.h"
#include "game/presentation/puzzles/ContinuousPuzzles.h"
#include "game/ui/buttons/SwitchButtonViews.h"

namespace MainGame::UI {

SwitchApplyButton::SwitchApplyButton(std::shared_ptr<Character::Player> player,
                                     engine::Ref<SwitchApplyBehaviour> switchButtons)
    : _player(engine::NotNull(std::move(player), "player")), _switchButtons(std::move(switchButtons)) {
    _pickup = _player->OnPickup.Connect([this](Items::Item&) { PickedUp(); });
}

void SwitchApplyButton::PickedUp() {
    // The item in the event is not used: the player's held item decides, and one that cannot be
    // thrown leaves the button unchanged.
    if (!_player->HeldItemData().IsThrowable()) return;
    if (auto* view = _switchButtons.Get()) view->MoveToState(ButtonType::Throw);
}

SwitchCrouchButton::SwitchCrouchButton(std::shared_ptr<Character::Player> player,
                                       engine::Ref<SwitchCrouchBehaviour> switchButtons)
    : _player(engine::NotNull(std::move(player), "player")), _switchButtons(std::move(switchButtons)) {
    // Crouching and standing up share one handler, which asks the player for the posture instead
    // of relying on which event came.
    _crouch = _player->OnCrouch.Connect([this] { SwitchCrouch(); });
    _standUp = _player->OnStandUp.Connect([this] { SwitchCrouch(); });
    _deepWater = _player->OnDeepWaterChanged.Connect([this] { DeepWaterChanged(); });
}

void SwitchCrouchButton::Dispose() {
    _crouch.Reset();
    _standUp.Reset();
    _deepWater.Reset();
}

void SwitchCrouchButton::SwitchCrouch() {
    if (auto* view = _switchButtons.Get())
        view->MoveToState(_player->IsCrouching() ? ButtonType::Sit : ButtonType::Stand);
}

void SwitchCrouchButton::DeepWaterChanged() {
    // The lock is set apart from Sit and Stand, so a change of water does not choose between those
    // two; the drop button has a Locked state instead.
    if (auto* view = _switchButtons.Get()) view->SetLockedState(_player->IsInDeepWater());
}

SwitchDropButton::SwitchDropButton(std::shared_ptr<Character::Player> player,
                                   engine::Ref<SwitchButtons<ButtonType>> switchButtons)
    : _player(engine::NotNull(std::move(player), "player")), _switchButtons(std::move(switchButtons)) {
    _deepWater = _player->OnDeepWaterChanged.Connect([this] { DeepWaterChanged(); });
}

void SwitchDropButton::DeepWaterChanged() {
    if (auto* view = _switchButtons.Get())
        view->MoveToState(_player->IsInDeepWater() ? ButtonType::Locked : ButtonType::Default);
}

SwitchMoveUI::SwitchMoveUI(engine::Ref<SwitchButtons<ButtonType>> switchButtons,
                           std::shared_ptr<ContinuousControl> continuousControl)
    : _switchButtons(std::move(switchButtons)),
      _continuousControl(engine::NotNull(std::move(continuousControl), "continuousControl")) {
    _start = _continuousControl->OnContiniousStart.Connect([this](IPermissive&) { ContinuousStarted(); });
    _end = _continuousControl->OnContiniousEnd.Connect([this] { MoveToDefault(); });
}

void SwitchMoveUI::Dispose() {
    _start.Reset();
    _end.Reset();
}

void SwitchMoveUI::ContinuousStarted() {
    // With _type already Default a start does nothing. Otherwise the first start sets it, and
    // later ones return here.
    if (_type == ButtonType::Default) return;
    _type = ButtonType::Default;
    MoveToDefault();
}

// Also the direct handler of the end event, which moves the view whatever _type holds.
void SwitchMoveUI::MoveToDefault() {
    if (auto* view = _switchButtons.Get()) view->MoveToState(ButtonType::Default);
}

SwitchReturnButton::SwitchReturnButton(engine::Ref<SwitchButtons<ButtonType>> switchButtons,
                                       std::shared_ptr<ContinuousControl> continuousControl,
                                       std::shared_ptr<const PlatformSettings> platformSettings)
    : _switchButtons(std::move(switchButtons)),
      _continuousControl(engine::NotNull(std::move(continuousControl), "continuousControl")),
      _platformSettings(std::move(platformSettings)) {
    // Unlike the control, the platform settings may be null; the handler checks them before use.
    _start = _continuousControl->OnContiniousStart.Connect(
        [this](IPermissive& permissive) { ContinuousStarted(permissive); });
}

void SwitchReturnButton::ContinuousStarted(IPermissive& permissive) {
    // The first kind that matches decides; an interaction of no listed kind leaves the button as it was.
    std::optional<ButtonType> state;
    // The order of the tests matters for an object of several kinds. One that were both a
    // CutScenePlayer and an IWatch would give Skip on each platform, though the IWatch test alone
    // gives None off mobile.
    if (dynamic_cast<Interaction::LevelChanger*>(&permissive)) {
        state = ButtonType::None;
    } else if (dynamic_cast<Puzzles::CellContinuous*>(&permissive)) {
        state = ButtonType::ExitShelter;
    } else if (dynamic_cast<Cutscenes::CutScenePlayer*>(&permissive)) {
        state = ButtonType::Skip;
    } else if (dynamic_cast<IShelter*>(&permissive)) {
        state = ButtonType::ExitShelter;
    } else if (dynamic_cast<Interaction::IWatch*>(&permissive)) {
        // The one case that depends on the platform; null settings count as not mobile.
        state = _platformSettings && _platformSettings->IsMobile() ? ButtonType::Skip : ButtonType::None;
    } else if (dynamic_cast<Puzzles::PipeValve*>(&permissive)) {
        // Default is a state to move to, not the lack of one. That is why state is optional: a
        // valve resets the button, while an unlisted kind leaves state empty and the view
        // untouched.
        state = ButtonType::Default;
    }
    if (!state) return;
    if (auto* view = _switchButtons.Get()) view->MoveToState(*state);
}

}  // namespace MainGame::UI
