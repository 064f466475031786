#pragma once
// Moves one transform through a list of tween points, one after another, each point's position and
// rotation reached over its duration with its ease, in local or world space as the point says (scale is
// left alone). Advances in the frame's animation phase on scaled time.
//
// The camera's own small mover until the tween library arrives: a new move, Stop and Skip all end the
// running one, and its awaiting task then completes normally, wherever the transform got to.

#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/TweenPoint.h"

namespace MainGame::Character {

class TweenPathMover {
public:
    TweenPathMover() = default;
    // Ends a running move where it stands.
    ~TweenPathMover();
    TweenPathMover(const TweenPathMover&) = delete;
    TweenPathMover& operator=(const TweenPathMover&) = delete;

    // Ends the running move, then starts this one; completes when the last point is reached, the move is
    // ended, or `target` is destroyed. No points: completes at once. Needs a running Application.
    engine::Task<> Move(engine::Transform& target, std::vector<Utils::Transformation::TweenPoint> points);
    // Ends the running move where it stands. Nothing when none runs.
    void Stop();
    // Puts the transform at the last point and ends the move. Nothing when none runs.
    void Skip();
    [[nodiscard]] bool IsMoving() const { return _done.has_value(); }

private:
    void Advance(float deltaTime);
    void BeginSegment(const engine::Transform& target);
    // Completes the await last: a continuation may start the next move on this mover.
    void Finish();

    engine::Ref<engine::Transform> _target;
    std::vector<Utils::Transformation::TweenPoint> _points;
    std::size_t _index = 0;
    float _elapsed = 0;
    engine::Vector3 _startPosition{0, 0, 0};
    engine::Quaternion _startRotation{1, 0, 0, 0};
    std::optional<engine::TaskCompletionSource<>> _done;
    std::shared_ptr<void> _phase;
};

}  // namespace MainGame::Character
