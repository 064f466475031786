#pragma once
// A tween mover over one transform: its local position and rotation move together, and a new move or
// Stop kills the running one where it stands (the latest move wins the pose).
//
//   TransformMovement movement(hinge);
//   co_await movement.LocalMove(0.5f, openPosition, openRotation, engine::Ease::Unset);

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/async/Task.h"
#include "engine/math/Types.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace MainGame::Presentation {

class TransformMovement {
public:
    explicit TransformMovement(engine::Transform& target) : _target(target) {}
    // Kills the running tweens: a routine still awaiting a move ends.
    ~TransformMovement() { Stop(); }
    TransformMovement(const TransformMovement&) = delete;
    TransformMovement& operator=(const TransformMovement&) = delete;

    // Duration exactly 0: sets the pose at once and completes, leaving a running move alone. Otherwise kills
    // the running position and rotation tweens, tweens both to the targets (rotation the shortest way) and
    // completes when both have ended, completed or killed. A cancelled `token` ends the wait (not the
    // tweens) with OperationCanceledException. A destroyed target: nothing moves and the move completes.
    engine::Task<> LocalMove(float duration, engine::Vector3 localPosition, engine::Quaternion localRotation,
                             engine::Ease ease, engine::CancellationToken token = {});
    // Kills the running tweens where they stand, without completing them.
    void Stop();

private:
    engine::Ref<engine::Transform> _target;
    engine::Tween _position;
    engine::Tween _rotation;
};

}  // namespace MainGame::Presentation
