#pragma once
// A one-shot door: the first use swings it the other way for good (open, or shut when it starts open) and
// uses it up. Its saved state is the dispose interaction's Available/Disposed; on every restore its pose
// follows the state at once.
//
//   {"type": "SingleOpenDoor", "_opening": "Gate:Opening", "_isOpenByDefault": false}
//
// The scene places the opening closed; a door open by default is opened at once when it initialises as
// available. The event action lists are given in code.

#include <utility>

#include "engine/content/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/core/events/IEvent.h"
#include "game/interaction/DisposeInteraction.h"
#include "game/interaction/Opening.h"

namespace MainGame::Interaction {

class SingleOpenDoor final : public DisposeInteraction {
public:
    HUSH_CLONABLE(SingleOpenDoor)
    static void Describe(engine::Fields<SingleOpenDoor>& f) {
        f.Base<DisposeInteraction>()
            .Ref("_opening", &SingleOpenDoor::_opening)
            .Field("_isOpenByDefault", &SingleOpenDoor::_isOpenByDefault);
    }

    SingleOpenDoor() = default;
    SingleOpenDoor(engine::Ref<Opening> opening, bool isOpenByDefault, Events::EventList openEvents = {},
                   Events::EventList closeEvents = {})
        : _opening(std::move(opening)),
          _openEvents(std::move(openEvents)),
          _closeEvents(std::move(closeEvents)),
          _isOpenByDefault(isOpenByDefault) {}
    SingleOpenDoor(const SingleOpenDoor& other)
        : DisposeInteraction(other),
          _opening(other._opening),
          _openEvents(other._openEvents),
          _closeEvents(other._closeEvents),
          _isOpenByDefault(other._isOpenByDefault) {}

    void OnCloned(const engine::CloneMap& map) override { map.Remap(_opening); }

protected:
    // Uses the door up, then runs its events and swings it over the opening's default duration.
    void OnInteract(Character::Player& actor) override;
    void OnMoveToState() override;
    // Unavailable, in the used-up pose at once.
    void OnDisposeInitialize() override;
    // Available, in the default pose at once.
    void OnAvailableInitialize() override;

private:
    // The opening to the open (or closed) pose, not awaited; nothing without an opening.
    void Swing(bool open, float duration);
    void SwingDefault(bool open);

    engine::Ref<Opening> _opening;
    Events::EventList _openEvents;
    Events::EventList _closeEvents;
    bool _isOpenByDefault = false;
};

}  // namespace MainGame::Interaction
