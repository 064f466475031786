#pragma once
// A padlock on a door, opened with a key: Unlock hands it the key's animation, PlayAnimation brings the key
// to the keyhole, plays it, lets the padlock fall and makes the door usable. Both are reached from
// designers' event lists; the lock's own interaction does nothing. Restored as used: the padlock hidden and
// the door usable; restored as unused: the door unusable.
//
//   {"type": "Lock", "_lockBody": "Lock/Body:Rigidbody", "_door": "Door:OpenInteraction",
//    "_keyPosition": "Lock/Keyhole", "_animationDuration": 1}

#include <memory>
#include <utility>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/animation/BaseAnimation.h"
#include "game/core/events/IEvent.h"
#include "game/core/movement/PathMovement.h"
#include "game/interaction/DisposeInteraction.h"
#include "game/interaction/OpenInteraction.h"

namespace MainGame::Interaction {

class Lock final : public DisposeInteraction {
public:
    HUSH_CLONABLE(Lock)
    static void Describe(engine::Fields<Lock>& f) {
        f.Base<DisposeInteraction>()
            .Ref("_lockBody", &Lock::_lockBody)
            .Ref("_door", &Lock::_door)
            .Ref("_keyPosition", &Lock::_keyPosition)
            .Field("_animationDuration", &Lock::_animationDuration)
            .Field("_startInteraction", &Lock::_startInteraction)
            .Field("_invalidInteraction", &Lock::_invalidInteraction)
            .Field("_endAnimation", &Lock::_endAnimation);
    }

    // The editor data, for locks made in code.
    struct Settings {
        engine::Ref<engine::Rigidbody> lockBody;
        engine::Ref<OpenInteraction> door;
        engine::Ref<engine::Transform> keyPosition;
        float animationDuration = 1;
        Events::EventList endAnimation;
    };

    Lock() = default;
    explicit Lock(Settings settings);
    Lock(const Lock& other);
    ~Lock() override;

    // Keeps the key's animation for the next PlayAnimation.
    void Unlock(Animations::BaseAnimation& unlockAnimation) { _unlockAnimation = &unlockAnimation; }
    // The unlock sequence, not awaited: the key's object goes under `_keyPosition` and moves to it (local
    // zero pose, `_animationDuration`, linear), the key's animation plays, the padlock's body falls and the
    // door becomes available; then the kept animation is let go and `_endAnimation` runs. Without a kept
    // animation, or while a sequence runs, it logs a warning and does nothing.
    void PlayAnimation();
    // True while the unlock sequence runs.
    [[nodiscard]] bool Unlocking() const { return _unlocking; }

    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnInteract(Character::Player& /*player*/) override {}
    void OnDisposeInitialize() override;
    void OnAvailableInitialize() override;
    void OnDestroy() override;

private:
    engine::Task<> PlaySequence(engine::Ref<Animations::BaseAnimation> key, engine::CancellationToken token);
    void UnlockDoor();
    void SetDoorAvailable(bool available);

    engine::Ref<engine::Rigidbody> _lockBody;
    engine::Ref<OpenInteraction> _door;
    engine::Ref<engine::Transform> _keyPosition;
    float _animationDuration = 1;
    Events::EventList _startInteraction;    // not read by code
    Events::EventList _invalidInteraction;  // not read by code
    Events::EventList _endAnimation;

    engine::Ref<Animations::BaseAnimation> _unlockAnimation;
    Presentation::PathMovement _move;
    std::unique_ptr<engine::CancellationTokenSource> _token;
    bool _unlocking = false;
};

}  // namespace MainGame::Interaction
