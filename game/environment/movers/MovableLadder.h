#pragma once
// A one-shot prop (a ladder, a plank) that slides into place along its mover's path when used. The used
// state is saved: a scene loaded with it shows the prop in place and offers no use.
//
//   {"type": "MovableLadder", "_move": "Ladder:MovableBehaviour", "_startMove": [...], "_endMove": [...]}
//   with a SerializeDisposableState whose "_switcher" is the ladder.

#include <memory>
#include <utility>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/scene/Ref.h"
#include "game/core/events/IEvent.h"
#include "game/environment/movers/MovableBehaviour.h"
#include "game/interaction/DisposeInteraction.h"

namespace MainGame::Interaction {

class MovableLadder final : public DisposeInteraction {
public:
    HUSH_CLONABLE(MovableLadder)
    static void Describe(engine::Fields<MovableLadder>& f) {
        f.Base<DisposeInteraction>()
            .Ref("_move", &MovableLadder::_move)
            .Field("_startMove", &MovableLadder::_startMove)
            .Field("_endMove", &MovableLadder::_endMove);
    }

    MovableLadder() = default;
    MovableLadder(engine::Ref<MovableBehaviour> move, Events::EventList startMove, Events::EventList endMove)
        : _move(std::move(move)), _startMove(std::move(startMove)), _endMove(std::move(endMove)) {}
    // A copy has the settings and no run.
    MovableLadder(const MovableLadder& other)
        : DisposeInteraction(other),
          _move(other._move),
          _startMove(other._startMove),
          _endMove(other._endMove) {}
    void OnCloned(const engine::CloneMap& map) override;

protected:
    // Used up first, then a fresh run from the start pose (not awaited).
    void OnInteract(Character::Player& actor) override;
    // Only the pose: availability stays as the editor or the scene set it.
    void OnAvailableInitialize() override;
    // In place and unusable, as after a live use.
    void OnDisposeInitialize() override;
    // Disposed: the end pose; Available: the start pose. engine::NotImplementedException for any other value.
    void OnMoveToState() override;
    void OnDestroy() override;

private:
    // The start events, the move, then (unless cancelled meanwhile) the end events.
    engine::Task<> MoveLadder(engine::CancellationToken token);

    engine::Ref<MovableBehaviour> _move;
    Events::EventList _startMove;
    Events::EventList _endMove;
    std::unique_ptr<engine::CancellationTokenSource> _token;
};

}  // namespace MainGame::Interaction
