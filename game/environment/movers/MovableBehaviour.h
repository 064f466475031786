#pragma once
// Moves one transform through its way points as one path, or snaps it to the path's start or end. The start
// is the target's local pose when the component wakes.
//
//   {"type": "MovableBehaviour", "_target": "Ladder:Transform",
//    "_wayPoints": [{"Transform": "LadderPath/Up:Transform", "Ease": "OutQuad", "Duration": 0.6},
//                   {"Transform": "LadderPath/Wall:Transform", "Duration": 1}]}
//
// The move goes through the way points' world poses, while ToEndPoint copies the last way point's local
// pose onto the target's local pose: the two agree when the way points sit beside the target (under the
// same parent), which is how scenes place them.

#include <utility>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/TransformPoint.h"
#include "game/core/movement/PathMovement.h"
#include "game/environment/movers/WayPoint.h"

namespace MainGame::Interaction {

class MovableBehaviour final : public engine::Behaviour {
public:
    HUSH_CLONABLE(MovableBehaviour)
    static void Describe(engine::Fields<MovableBehaviour>& f) {
        f.Ref("_target", &MovableBehaviour::_target).Field("_wayPoints", &MovableBehaviour::_wayPoints);
    }

    MovableBehaviour() = default;
    MovableBehaviour(engine::Ref<engine::Transform> target, std::vector<WayPoint> wayPoints)
        : _target(std::move(target)), _wayPoints(std::move(wayPoints)) {}
    // A copy has the settings and its own mover; it records its start when it wakes.
    MovableBehaviour(const MovableBehaviour& other)
        : engine::Behaviour(other), _target(other._target), _wayPoints(other._wayPoints) {}
    void OnCloned(const engine::CloneMap& map) override;

    // Each stops a running move first; without a target (or, for the end, a way point) nothing moves.
    void ToStartPoint();
    void ToEndPoint();
    // The path through every way point in order; cancelling the token stops it where it is, and the task
    // then ends normally. An already cancelled token moves nothing. engine::InvalidOperationException
    // without a target or for a way point without a transform.
    engine::Task<> Move(engine::CancellationToken token);

    [[nodiscard]] bool IsMoving() const { return _movement.IsMoving(); }
    [[nodiscard]] const Utils::Transformation::TransformPoint& StartPosition() const {
        return _startPosition;
    }

protected:
    void Awake() override;

private:
    static void Apply(engine::Transform& target, const Utils::Transformation::TransformPoint& local);

    engine::Ref<engine::Transform> _target;
    std::vector<WayPoint> _wayPoints;
    // Stops its path when the component is freed, after every OnDestroy of the same destruction: a ladder on
    // the same object cancels its run first and so does not take the stop for an arrival.
    Presentation::PathMovement _movement;
    Utils::Transformation::TransformPoint _startPosition;
};

}  // namespace MainGame::Interaction
