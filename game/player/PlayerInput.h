#pragma once
// The scene's input routing: the buttons to the player, the interactor or the running continuous
// interaction, and the movement axes every physics step to the player or to that interaction. Three
// objects per gameplay scene, disposed with it.
//
// One back press reaches ContinuousControl::Back() once: PlayerInput::Back is the only path (see
// ContinuousUpdater).

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"

namespace CompositeRoot {
class Pause;
}

namespace MainGame {
class ContinuousControl;
class GameState;
class IContinuous;
class IPermissive;
namespace Input {
class InputSystem;
}
namespace Interaction {
class Interactor;
}
namespace Items {
class IBackpack;
enum class BackpackItemType;
}  // namespace Items
namespace Character {
class IMovable;
class Player;
}  // namespace Character
}  // namespace MainGame

namespace MainGame::Character {

class PlayerInput final : public engine::IDisposable {
public:
    // Every argument must outlive the routing (services of the run or of the scene).
    PlayerInput(std::shared_ptr<Input::InputSystem> input, std::shared_ptr<Player> player,
                std::shared_ptr<CompositeRoot::Pause> pause,
                std::shared_ptr<Interaction::Interactor> interactor,
                std::shared_ptr<ContinuousControl> continuousControl,
                std::shared_ptr<Items::IBackpack> backpack);
    PlayerInput(const PlayerInput&) = delete;
    PlayerInput& operator=(const PlayerInput&) = delete;

    void Dispose() override;

private:
    void Interact();
    void DropItemInput();
    void ApplyItem();
    void Crouch();
    void OnPause();
    void Back();
    void UseBackpackItem(Items::BackpackItemType type);
    [[nodiscard]] bool Paused() const;

    std::shared_ptr<Input::InputSystem> _input;
    std::shared_ptr<Player> _player;
    std::shared_ptr<CompositeRoot::Pause> _pause;
    std::shared_ptr<Interaction::Interactor> _interactor;
    std::shared_ptr<ContinuousControl> _continuousControl;
    std::shared_ptr<Items::IBackpack> _backpack;
    std::vector<engine::Subscription> _subscriptions;
};

// Connects every continuous interaction of the scene to the continuous control and forwards the action
// button to it.
class ContinuousUpdater final : public engine::IDisposable {
public:
    ContinuousUpdater(std::shared_ptr<ContinuousControl> continuous, std::shared_ptr<GameState> gameState,
                      std::shared_ptr<Input::InputSystem> input,
                      std::vector<std::shared_ptr<IContinuous>> continuousInteractions);
    ContinuousUpdater(const ContinuousUpdater&) = delete;
    ContinuousUpdater& operator=(const ContinuousUpdater&) = delete;

    // Back unless the game is paused. Not bound to the back button: PlayerInput already sends that press.
    void InputBack();
    // The action button, unless the game is paused.
    void Action();

    [[nodiscard]] bool IsContinuous() const;
    [[nodiscard]] bool IsDriving() const;
    [[nodiscard]] bool ContinuousReturnable() const;
    void EnterContinious(IContinuous& continuous);
    void ExitContinious(IContinuous& continuous);
    void PermissionsChanged(IContinuous& permissions);
    void Interrupt();

    void Dispose() override;

private:
    std::shared_ptr<ContinuousControl> _continuous;
    std::shared_ptr<GameState> _gameState;
    std::shared_ptr<Input::InputSystem> _input;
    std::vector<std::shared_ptr<IContinuous>> _continuousInteractions;
    std::vector<engine::Subscription> _subscriptions;
};

// Every physics step sends the movement axes to the player, or while a continuous interaction runs to the
// continuous control; applies the interaction's lock and switches the interactor by its permissions.
class InputMover final : public engine::IFixedTickable, public engine::IDisposable {
public:
    InputMover(std::shared_ptr<Input::InputSystem> input, std::shared_ptr<Player> player,
               std::shared_ptr<Interaction::Interactor> interactor,
               std::shared_ptr<ContinuousControl> continuousControl);
    InputMover(const InputMover&) = delete;
    InputMover& operator=(const InputMover&) = delete;

    void FixedTick() override;
    void Dispose() override;

private:
    void ContiniousStart(IPermissive& interaction);
    void ContiniousChanged(IPermissive& interaction);
    void ContiniousEnd();

    std::shared_ptr<Input::InputSystem> _input;
    std::shared_ptr<Player> _player;
    std::shared_ptr<Interaction::Interactor> _interactor;
    std::shared_ptr<ContinuousControl> _continuousControl;
    IMovable* _currentMovable;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame::Character
