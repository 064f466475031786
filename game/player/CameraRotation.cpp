/*
 * Gates the player's look input with a single flag. The start or a change of a continuous
 * interaction recomputes the flag from that interaction's permissions, and its end sets it back to
 * true. Tick reads the flag each frame before it touches the axes.
 */
#include "game/player/CameraRotation.h"

#include <string>
#include <utility>

#include "engine/core/Exception.h"
#include "engine/core/NotNull.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/GameState.h"
#include "game/player/InputSystem.h"
#include "game/player/TransformRotation.h"

namespace MainGame::Character {

CameraRotation::CameraRotation(std::shared_ptr<Input::InputSystem> inputSystem,
                               TransformRotation& cameraRotation, std::shared_ptr<GameState> gameState,
                               std::shared_ptr<ContinuousControl> continuousControl)
    : _inputSystem(engine::NotNull(std::move(inputSystem), "inputSystem")),
      _cameraRotation(cameraRotation),
      _gameState(engine::NotNull(std::move(gameState), "gameState")),
      _continuousControl(engine::NotNull(std::move(continuousControl), "continuousControl")) {
    // The handlers capture this, so their subscriptions are kept as members and must not outlive
    // the object.
    _start = _continuousControl->OnContiniousStart.Connect(
        [this](IPermissive& interaction) { ChangeActiveRotation(interaction); });
    _changed = _continuousControl->OnContiniousChanged.Connect(
        [this](IPermissive& interaction) { ChangeActiveRotation(interaction); });
    _end = _continuousControl->OnContiniousEnd.Connect([this] { SetActiveRotation(); });
}

void CameraRotation::Tick() {
    if (!_canRotateCamera || _gameState->IsPause()) return;
    // The reference is empty once the scene has destroyed the rotation, and the frame is then
    // skipped.
    TransformRotation* rotation = _cameraRotation.Get();
    if (!rotation) return;
    const float horizontal = _inputSystem->HorizontalAxis();
    const float vertical = _inputSystem->VerticalAxis();
    if (_inverseRotation) {
        // With horizontal 0.3 and vertical -0.1, this passes yaw -0.1 and pitch 0.3.
        rotation->UpdateRotation(vertical, horizontal);
    } else {
        rotation->UpdateRotation(horizontal, vertical);
    }
}

void CameraRotation::Dispose() {
    // Only the following of interactions ends here; the flag keeps its last value.
    _start.Reset();
    _changed.Reset();
    _end.Reset();
}

void CameraRotation::ChangeActiveRotation(IPermissive& interaction) {
    const auto permissions = interaction.Permessions();
    // A record-less interaction allows what a new record allows: no turning.
    _canRotateCamera = permissions && permissions->CanMoveCamera();
    if (!_canRotateCamera) {
        if (TransformRotation* rotation = _cameraRotation.Get()) rotation->DropOldInputs();
    }
}

}  // namespace MainGame::Character
