#pragma once
// Feeds the look axes of the input system to the camera rotation every frame, unless the game is paused or
// the running continuous interaction does not let the player turn the camera. One per gameplay scene.

#include <memory>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "game/player/TransformRotation.h"

namespace MainGame {
class ContinuousControl;
class GameState;
class IPermissive;
}  // namespace MainGame
namespace MainGame::Input {
class InputSystem;
}

namespace MainGame::Character {

class CameraRotation final : public engine::ITickable, public engine::IDisposable {
public:
    // Follows the continuous control's starts, permission changes and ends until Dispose.
    CameraRotation(std::shared_ptr<Input::InputSystem> inputSystem, TransformRotation& cameraRotation,
                   std::shared_ptr<GameState> gameState,
                   std::shared_ptr<ContinuousControl> continuousControl);
    CameraRotation(const CameraRotation&) = delete;
    CameraRotation& operator=(const CameraRotation&) = delete;

    // Horizontal axis to yaw and vertical to pitch; the two swap places (signs unchanged) while
    // InverseRotation is set.
    void Tick() override;
    void Dispose() override;

    // Turning follows the interaction's CanMoveCamera; when it may not turn, the smoothing memory is cleared
    // so that turning starts from rest again.
    void ChangeActiveRotation(IPermissive& interaction);
    void SetActiveRotation() { _canRotateCamera = true; }
    void SetInverseRotation(bool value) { _inverseRotation = value; }
    [[nodiscard]] bool InverseRotation() const { return _inverseRotation; }
    [[nodiscard]] bool CanRotateCamera() const { return _canRotateCamera; }

private:
    std::shared_ptr<Input::InputSystem> _inputSystem;
    engine::Ref<TransformRotation> _cameraRotation;
    std::shared_ptr<GameState> _gameState;
    std::shared_ptr<ContinuousControl> _continuousControl;
    bool _canRotateCamera = true;
    bool _inverseRotation = false;
    engine::Subscription _start;
    engine::Subscription _changed;
    engine::Subscription _end;
};

}  // namespace MainGame::Character
