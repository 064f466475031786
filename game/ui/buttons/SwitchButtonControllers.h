#pragma once
// The controllers of the context buttons: each listens to the player or to the continuous interaction and
// moves its button's view to a state. They live as long as the scene container and, on Dispose, remove
// exactly the subscriptions their constructor made.
//
//   SwitchApplyButton   a throwable item picked up: Throw
//   SwitchCrouchButton  crouching or standing: Sit or Stand; deep water: the locked look
//   SwitchDropButton    deep water: Locked, else Default
//   SwitchMoveUI        a continuous interaction starts or ends: Default
//   SwitchReturnButton  a continuous interaction starts: by its kind (passage, puzzle, cutscene, hiding
//                       place, watching, valve), or left as it was

#include <memory>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "game/ui/buttons/SwitchButtonViews.h"

namespace MainGame {
class ContinuousControl;
class IPermissive;
}  // namespace MainGame

namespace MainGame::Character {
class Player;
}

namespace MainGame::UI {

class SwitchApplyButton final : public engine::IDisposable {
public:
    using ButtonType = ApplyButtonType;

    // engine::ArgumentNullException without a player. A view destroyed meanwhile is left alone.
    SwitchApplyButton(std::shared_ptr<Character::Player> player,
                      engine::Ref<SwitchApplyBehaviour> switchButtons);
    ~SwitchApplyButton() override { Dispose(); }
    SwitchApplyButton(const SwitchApplyButton&) = delete;
    SwitchApplyButton& operator=(const SwitchApplyButton&) = delete;

    void Dispose() override { _pickup.Reset(); }

private:
    void PickedUp();

    std::shared_ptr<Character::Player> _player;
    engine::Ref<SwitchApplyBehaviour> _switchButtons;
    engine::Subscription _pickup;
};

class SwitchCrouchButton final : public engine::IDisposable {
public:
    using ButtonType = CrouchButtonType;

    SwitchCrouchButton(std::shared_ptr<Character::Player> player,
                       engine::Ref<SwitchCrouchBehaviour> switchButtons);
    ~SwitchCrouchButton() override { Dispose(); }
    SwitchCrouchButton(const SwitchCrouchButton&) = delete;
    SwitchCrouchButton& operator=(const SwitchCrouchButton&) = delete;

    void Dispose() override;

private:
    void SwitchCrouch();
    void DeepWaterChanged();

    std::shared_ptr<Character::Player> _player;
    engine::Ref<SwitchCrouchBehaviour> _switchButtons;
    engine::Subscription _crouch, _standUp, _deepWater;
};

class SwitchDropButton final : public engine::IDisposable {
public:
    using ButtonType = DropButtonType;

    SwitchDropButton(std::shared_ptr<Character::Player> player,
                     engine::Ref<SwitchButtons<ButtonType>> switchButtons);
    ~SwitchDropButton() override { Dispose(); }
    SwitchDropButton(const SwitchDropButton&) = delete;
    SwitchDropButton& operator=(const SwitchDropButton&) = delete;

    void Dispose() override { _deepWater.Reset(); }

private:
    void DeepWaterChanged();

    std::shared_ptr<Character::Player> _player;
    engine::Ref<SwitchButtons<ButtonType>> _switchButtons;
    engine::Subscription _deepWater;
};

class SwitchMoveUI final : public engine::IDisposable {
public:
    using ButtonType = MoveButtonType;

    // engine::ArgumentNullException without the continuous control.
    SwitchMoveUI(engine::Ref<SwitchButtons<ButtonType>> switchButtons,
                 std::shared_ptr<ContinuousControl> continuousControl);
    ~SwitchMoveUI() override { Dispose(); }
    SwitchMoveUI(const SwitchMoveUI&) = delete;
    SwitchMoveUI& operator=(const SwitchMoveUI&) = delete;

    [[nodiscard]] ButtonType Type() const { return _type; }
    void SetType(ButtonType type) { _type = type; }

    void Dispose() override;

private:
    void ContinuousStarted();
    void MoveToDefault();

    engine::Ref<SwitchButtons<ButtonType>> _switchButtons;
    std::shared_ptr<ContinuousControl> _continuousControl;
    ButtonType _type = ButtonType::Default;
    engine::Subscription _start, _end;
};

class SwitchReturnButton final : public engine::IDisposable {
public:
    using ButtonType = ReturnButtonType;

    // engine::ArgumentNullException without the continuous control; without platform settings the
    // platform counts as desktop.
    SwitchReturnButton(engine::Ref<SwitchButtons<ButtonType>> switchButtons,
                       std::shared_ptr<ContinuousControl> continuousControl,
                       std::shared_ptr<const PlatformSettings> platformSettings);
    ~SwitchReturnButton() override { Dispose(); }
    SwitchReturnButton(const SwitchReturnButton&) = delete;
    SwitchReturnButton& operator=(const SwitchReturnButton&) = delete;

    [[nodiscard]] ButtonType Type() const { return _type; }
    void SetType(ButtonType type) { _type = type; }

    void Dispose() override { _start.Reset(); }

private:
    void ContinuousStarted(IPermissive& permissive);

    engine::Ref<SwitchButtons<ButtonType>> _switchButtons;
    std::shared_ptr<ContinuousControl> _continuousControl;
    std::shared_ptr<const PlatformSettings> _platformSettings;
    ButtonType _type = ButtonType::Default;
    engine::Subscription _start;
};

}  // namespace MainGame::UI
