#pragma once
// A two-sided door that starts locked and is unlocked from its far side: while the player stands in
// `_unlockTrigger`, using the locked door plays the unlock animation and then moves the door to
// `_stateAfterUnlock` with availability `_availableAfterUnlock`. From the near side the door answers as a
// locked two-sided door (its locked actions). Without a trigger the first use unlocks it. Uses are ignored
// while the unlock animation plays.
//
//   {"type": "UnlockableDoor", "Opening": ["Door/Leaf:Opening"], "_stateTitle": "Locked",
//    "_trigger": "Door/Zone:DoorsAgentTrigger", "_forward": "Door/Front",
//    "_unlockTrigger": "Door/Back:PlayerTrigger", "_openAnimation": "Door/Unlock:TimelineAnimation",
//    "_stateAfterUnlock": "Open", "_availableAfterUnlock": true}

#include <memory>
#include <utility>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/core/animation/TimelineAnimation.h"
#include "game/core/events/IEvent.h"
#include "game/interaction/PlayerTrigger.h"
#include "game/interaction/TwoSideDoor.h"

namespace MainGame::Character {
class PlayerBody;
}

namespace MainGame::Interaction {

class UnlockableDoor final : public TwoSideDoor {
public:
    HUSH_CLONABLE(UnlockableDoor)
    static void Describe(engine::Fields<UnlockableDoor>& f) {
        f.Base<TwoSideDoor>()
            .Ref("_unlockTrigger", &UnlockableDoor::_unlockTrigger)
            .Ref("_openAnimation", &UnlockableDoor::_openAnimation)
            .Field("_stateAfterUnlock", &UnlockableDoor::_stateAfterUnlock)
            .Field("_availableAfterUnlock", &UnlockableDoor::_availableAfterUnlock)
            .Field("_unlockInteraction", &UnlockableDoor::_unlockInteraction)
            .Field("_used", &UnlockableDoor::_used);
    }

    // The unlocking's editor data, for doors made in code.
    struct UnlockSettings {
        engine::Ref<PlayerTrigger> unlockTrigger;
        engine::Ref<Animations::TimelineAnimation> openAnimation;
        OpeningState stateAfterUnlock = OpeningState::Closed;
        bool availableAfterUnlock = true;
        Events::EventList unlockInteraction;
    };

    UnlockableDoor() = default;
    UnlockableDoor(Settings settings, engine::Ref<DoorsAgentTrigger> trigger,
                   engine::Ref<engine::NavMeshObstacle> obstacle, engine::Ref<engine::Transform> forward,
                   UnlockSettings unlock);
    UnlockableDoor(const UnlockableDoor& other);
    ~UnlockableDoor() override;

    // The unlock actions, the unlock animation played under `token` (when there is one) and awaited; then,
    // unless `token` was cancelled, the state after unlocking and its availability. A cancelled unlock
    // leaves the door locked and its availability as it was.
    engine::Task<> Unlock(engine::CancellationToken token);
    // After a restore: the unlock animation's first frame while locked, its last frame otherwise.
    void Initialize() override;

    [[nodiscard]] bool CanUnlock() const { return _canUnlock; }

    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnInteract(Character::Player& player) override;
    void ExtendSubscribes() override;
    void ExtendUnsubscribes() override;
    void OnDestroy() override;

private:
    void OnBackTriggerEnter(Character::PlayerBody& body);
    void OnBackTriggerExit(Character::PlayerBody& body);
    [[nodiscard]] bool UnlockPlaying() const;

    engine::Ref<PlayerTrigger> _unlockTrigger;
    engine::Ref<Animations::TimelineAnimation> _openAnimation;
    OpeningState _stateAfterUnlock = OpeningState::Closed;
    bool _availableAfterUnlock = true;
    Events::EventList _unlockInteraction;
    bool _canUnlock = false;
    bool _used = false;  // editor data, not read

    engine::Subscription _backEnter;
    engine::Subscription _backExit;
    // Cancelled when the door goes, so an unlock started by a use cannot outlive it.
    std::unique_ptr<engine::CancellationTokenSource> _alive =
        std::make_unique<engine::CancellationTokenSource>();
};

}  // namespace MainGame::Interaction
