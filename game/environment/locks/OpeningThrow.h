#pragma once
// A padlock that a thrown object breaks: the first hit unlocks its door (Locked to Closed), lets the lock's
// body fall and moves the lock out of the interaction ray's way. Saved through a SerializeDisposableState
// whose `_switcher` is this component.
//
//   {"type": "OpeningThrow", "_trigger": "VaultDoor/Padlock:ProjectileTrigger",
//    "_open": "VaultDoor:OpenInteraction", "_lock": "VaultDoor/Padlock/Body:Rigidbody"}

#include <utility>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/environment/contact/ProjectileTrigger.h"
#include "game/interaction/DisposeInteraction.h"
#include "game/interaction/OpenInteraction.h"

namespace MainGame::Interaction {

class OpeningThrow final : public DisposableBehaviour {
public:
    HUSH_CLONABLE(OpeningThrow)
    static void Describe(engine::Fields<OpeningThrow>& f) {
        f.Base<DisposableBehaviour>()
            .Ref("_trigger", &OpeningThrow::_trigger)
            .Ref("_open", &OpeningThrow::_open)
            .Ref("_lock", &OpeningThrow::_lock);
    }

    OpeningThrow() = default;
    OpeningThrow(engine::Ref<AntagonistBrain::Stun::ProjectileTrigger> trigger,
                 engine::Ref<OpenInteraction> open, engine::Ref<engine::Rigidbody> lock)
        : _trigger(std::move(trigger)), _open(std::move(open)), _lock(std::move(lock)) {}
    OpeningThrow(const OpeningThrow& other)
        : DisposableBehaviour(other), _trigger(other._trigger), _open(other._open), _lock(other._lock) {}

    // The projectile handler: the first hit disposes the lock (OnDisposed, no OnChangeState; the serializer
    // reads the state when it collects); later hits do nothing.
    void Open(IThrowable& item);

    void OnCloned(const engine::CloneMap& map) override {
        map.Remap(_trigger);
        map.Remap(_open);
        map.Remap(_lock);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDispose() override;
    void OnDisposeInitialize() override;

private:
    // The door leaves Locked for Closed. A door that is no longer locked keeps its own (saved) state.
    void UnlockDoor();
    void IgnoreRaycast();

    engine::Ref<AntagonistBrain::Stun::ProjectileTrigger> _trigger;
    engine::Ref<OpenInteraction> _open;
    engine::Ref<engine::Rigidbody> _lock;
    engine::Subscription _hit;
};

}  // namespace MainGame::Interaction
