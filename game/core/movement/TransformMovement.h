#pragma once
// A tween mover over one transform: position and rotation (and, in one form, the local scale) move together.
// A new move kills the running tweens of the same kind where they stand (the latest move wins the pose);
// cancelling a move's token kills its tweens and ends its task normally.
//
//   TransformMovement movement(hinge);
//   co_await movement.LocalMove(0.5f, openPosition, openRotation, engine::Ease::Unset);

#include <vector>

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

    // Each completes when all its tweens have ended (completed or killed). Duration exactly 0: sets the pose
    // at once and completes, leaving a running move alone. A destroyed target: nothing moves and the move
    // completes. Rotations take the shortest way.
    //
    // World position, world rotation and local scale.
    engine::Task<> SimpleMove(float duration, engine::Vector3 position, engine::Quaternion rotation,
                              engine::Vector3 localScale, engine::Ease ease,
                              engine::CancellationToken token = {});
    // World position and world rotation.
    engine::Task<> SimpleMove(float duration, engine::Vector3 position, engine::Quaternion rotation,
                              engine::Ease ease, engine::CancellationToken token = {});
    // Local position and local rotation.
    engine::Task<> LocalMove(float duration, engine::Vector3 localPosition, engine::Quaternion localRotation,
                             engine::Ease ease, engine::CancellationToken token = {});
    // Kills the running tweens where they stand, without completing them.
    void Stop();

private:
    engine::Task<> Move(bool local, float duration, const engine::Vector3& position,
                        const engine::Quaternion& rotation, const engine::Vector3* localScale,
                        engine::Ease ease, engine::CancellationToken token);
    static engine::Task<> AwaitAll(std::vector<engine::Tween> tweens, engine::CancellationToken token);

    engine::Ref<engine::Transform> _target;
    engine::Tween _move;
    engine::Tween _rotate;
    engine::Tween _scale;
};

}  // namespace MainGame::Presentation
