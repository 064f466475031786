#pragma once
// A door with a latch on its marker side. The player opens and closes it like any door and it swings away
// from the player; closed while the player stands on the latch side (the side of `_forward`), it plays the
// latch animation and locks itself, and used while locked it plays the latch back and opens. While any of
// its transitions runs the door cannot be used.
//
//   {"type": "AutoLockingDoor", "Opening": ["Door/Leaf:Opening"], "_stateTitle": "Closed",
//    "_animator": "Door/Latch:Animator", "_forward": "Door/LatchSide", "_lockAnimationDuration": 0.6,
//    "_openEase": "OutQuad", "_closeEase": "InQuad", "_lockAnimationEvents": [{"type": "..."}]}
//
// The latch animator has the states "Open" and "Close". Its clips reach the door's event lists through the
// animator events "PlayOpenEvents", "PlayCloseEvents", "PlayLockEvents" and "PlayLockAnimationEvents".
//
// The latch ends the close transition that runs it: the door turns Locked (OnChangeState(Locked)) without
// replacing that transition's token, so the door becomes available again, Animating goes false and
// OnAnimationEnded is raised once, as for any close.

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/events/IEvent.h"
#include "game/interaction/IDoorsOpening.h"
#include "game/interaction/OpenInteraction.h"

namespace MainGame::Character {
class Player;
}

namespace MainGame::Interaction {

class AutoLockingDoor final : public OpenInteraction {
public:
    HUSH_CLONABLE(AutoLockingDoor)
    static void Describe(engine::Fields<AutoLockingDoor>& f) {
        f.Base<OpenInteraction>()
            .Ref("_animator", &AutoLockingDoor::_animator)
            .Ref("_forward", &AutoLockingDoor::_forward)
            .Field("_lockAnimationDuration", &AutoLockingDoor::_lockAnimationDuration)
            .Field("_openEase", &AutoLockingDoor::_openEase)
            .Field("_closeEase", &AutoLockingDoor::_closeEase)
            .Field("_openEvents", &AutoLockingDoor::_openEvents)
            .Field("_closeEvents", &AutoLockingDoor::_closeEvents)
            .Field("_lockedEvents", &AutoLockingDoor::_lockedEvents)
            .Field("_lockAnimationEvents", &AutoLockingDoor::_lockAnimationEvents);
    }

    // The latch's editor data, for doors made in code.
    struct Latch {
        engine::Ref<engine::Animator> animator;
        engine::Ref<engine::Transform> forward;
        float lockAnimationDuration = 0;
        engine::Ease openEase = engine::Ease::Unset;
        engine::Ease closeEase = engine::Ease::Unset;
        Events::EventList openEvents;
        Events::EventList closeEvents;
        Events::EventList lockedEvents;
        Events::EventList lockAnimationEvents;
    };

    AutoLockingDoor();
    AutoLockingDoor(Settings settings, Latch latch);
    // Copies the editor data; the copy is injected afresh and makes its own states.
    AutoLockingDoor(const AutoLockingDoor& other);
    ~AutoLockingDoor() override;

    // Keeps the player whose side decides the latch, and applies the editor availability.
    void Construct(std::shared_ptr<Character::Player> player);

    // At once into Locked (or Open), raising nothing: the latch animator jumps to the end of its "Close"
    // ("Open") state and every opening closes (opens) with duration 0, its own actions and events still run.
    // InvalidOperationException when the door has no animator.
    void InitLocked();
    void IniOpened();

    // Every opening opens (closes) together over its default duration with the door's ease.
    engine::Task<> Open(engine::CancellationToken token);
    engine::Task<> Close(engine::CancellationToken token);

    // Forward swing below 90 degrees (the agent opposite the latch side), backward otherwise; for the next
    // open.
    void SwitchRotation(const IDoorsOpening& agent);
    // As the two-sided door's: above 90 degrees the agent stands on the latch side.
    [[nodiscard]] float GetAngle(const IDoorsOpening& agent) const;

    // The latch animator's "Open" or "Close" state; InvalidOperationException when the door has none.
    void PlayAnimatorOpen();
    void PlayAnimatorClose();
    void PlayOpenEvents();
    void PlayCloseEvents();
    void PlayLockEvents();
    void PlayLockAnimationEvents();

    [[nodiscard]] float LockAnimationDuration() const { return _lockAnimationDuration; }

    void OnCloned(const engine::CloneMap& map) override;

protected:
    // No priority check: the player's side picks the swing, then the door toggles (a locked door unlatches).
    void OnInteract(Character::Player& actor) override;
    void SetStates() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    class AutoLockingOpenState;
    class AutoLockingCloseState;
    class AutoLockingLockedState;

    // Closed turns Locked for the transition running now (which goes on to its end); any other state moves
    // as MoveToState(Locked) does.
    void LatchShut();
    [[nodiscard]] engine::Animator& LatchAnimator();
    [[nodiscard]] const Character::Player& ThePlayer() const;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> _forward;
    float _lockAnimationDuration = 0;
    engine::Ease _openEase = engine::Ease::Unset;
    engine::Ease _closeEase = engine::Ease::Unset;
    Events::EventList _openEvents;
    Events::EventList _closeEvents;
    Events::EventList _lockedEvents;
    Events::EventList _lockAnimationEvents;

    std::shared_ptr<Character::Player> _player;
    std::unique_ptr<engine::CancellationTokenSource> _token;  // the instant set-ups' only
    std::vector<std::shared_ptr<void>> _animatorEvents;
};

}  // namespace MainGame::Interaction
