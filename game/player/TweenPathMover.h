#pragma once
// Moves one transform through a list of tween points, one after another, each point's position and
// rotation reached over its duration with its ease, in local or world space as the point says (scale is
// left alone): one tween sequence, on scaled time. A new move, Stop and Skip all end the running one, and
// its awaiting task then completes normally, wherever the transform got to.

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/async/Task.h"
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
    [[nodiscard]] bool IsMoving() const { return _moving; }

private:
    engine::Ref<engine::Transform> _target;
    Utils::Transformation::TransformPoint _end;
    engine::Tween _sequence;
    bool _moving = false;
};

}  // namespace MainGame::Character
