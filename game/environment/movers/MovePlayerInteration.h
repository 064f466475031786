#pragma once
// Puts the player at a point while a move animation plays (climbing through a window, dropping into a
// pit): the start events, then the player placed, then, when the animation has ended, the end events.
//
//   {"type": "MovePlayerInteration", "_moveAnimation": "Window:TimelineAnimation",
//    "_movePoint": "Window/Inside:Transform", "_startInteraction": [...], "_endInteraction": [...]}

#include <utility>

#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/animation/BaseAnimation.h"
#include "game/core/events/IEvent.h"
#include "game/interaction/EnvironmentInteraction.h"

namespace MainGame::Interaction {

class MovePlayerInteration final : public EnvironmentInteraction {
public:
    HUSH_CLONABLE(MovePlayerInteration)
    static void Describe(engine::Fields<MovePlayerInteration>& f) {
        f.Base<EnvironmentInteraction>()
            .Ref("_moveAnimation", &MovePlayerInteration::_moveAnimation)
            .Ref("_movePoint", &MovePlayerInteration::_movePoint)
            .Field("_startInteraction", &MovePlayerInteration::_startInteraction)
            .Field("_endInteraction", &MovePlayerInteration::_endInteraction);
    }

    struct Settings {
        engine::Ref<Animations::BaseAnimation> moveAnimation;
        engine::Ref<engine::Transform> movePoint;
        Events::EventList startInteraction;
        Events::EventList endInteraction;
    };

    MovePlayerInteration() = default;
    explicit MovePlayerInteration(Settings settings)
        : _moveAnimation(std::move(settings.moveAnimation)),
          _movePoint(std::move(settings.movePoint)),
          _startInteraction(std::move(settings.startInteraction)),
          _endInteraction(std::move(settings.endInteraction)) {}
    MovePlayerInteration(const MovePlayerInteration& other)
        : EnvironmentInteraction(other),
          _moveAnimation(other._moveAnimation),
          _movePoint(other._movePoint),
          _startInteraction(other._startInteraction),
          _endInteraction(other._endInteraction) {}
    void OnCloned(const engine::CloneMap& map) override;

protected:
    // The run starts (its start events come before the player is placed), then the player goes to the
    // point's world pose; without a point the player stays.
    void OnInteract(Character::Player& actor) override;

private:
    // Without an animation the end events follow at once. Ends quietly when the interaction goes meanwhile.
    engine::Task<> Move();

    engine::Ref<Animations::BaseAnimation> _moveAnimation;
    engine::Ref<engine::Transform> _movePoint;
    Events::EventList _startInteraction;
    Events::EventList _endInteraction;
};

}  // namespace MainGame::Interaction
