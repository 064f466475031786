#pragma once
// A one-shot player volume: the first time the player walks in while it is armed and no chase is running,
// it is used up (state Disposed, OnDisposed) and runs its scene events. A chase or an unarmed volume leaves
// it ready for the next time. Its used-up state is saved like every one-shot object's, so put a UniqueId and
// a SerializeDisposableState (its `_switcher` this component) beside it; a restored spent volume stays
// silent.
//
//   {"type": "DisposablePlayerTrigger", "_isActive": true, "_triggerEvent": [{"type": "...", ...}]}
//
// `_noChaseOnly` is read from scenes but not consulted: the volume never fires during a chase.

#include <memory>

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "game/core/IActivatable.h"
#include "game/core/events/IEvent.h"
#include "game/game_state/Chase.h"  // complete for the injection the content registry builds
#include "game/interaction/DisposeInteraction.h"

namespace MainGame::Environment {

class DisposablePlayerTrigger : public Interaction::DisposableBehaviour, public IActivatable {
public:
    HUSH_CLONABLE(DisposablePlayerTrigger)
    static void Describe(engine::Fields<DisposablePlayerTrigger>& f) {
        f.Base<Interaction::DisposableBehaviour>()
            .Field("_isActive", &DisposablePlayerTrigger::_isActive)
            .Field("_noChaseOnly", &DisposablePlayerTrigger::_noChaseOnly)
            .Field("_triggerEvent", &DisposablePlayerTrigger::_triggerEvent);
    }

    DisposablePlayerTrigger() = default;
    explicit DisposablePlayerTrigger(Events::EventList triggerEvent, bool isActive = false)
        : _isActive(isActive), _triggerEvent(std::move(triggerEvent)) {}
    // A copy has the settings and its state, and no chase until injected.
    DisposablePlayerTrigger(const DisposablePlayerTrigger& other)
        : DisposableBehaviour(other),
          IActivatable(other),
          _isActive(other._isActive),
          _noChaseOnly(other._noChaseOnly),
          _triggerEvent(other._triggerEvent) {}
    void OnCloned(const engine::CloneMap& map) override;

    // Without a chase service (a scene that has no antagonist) no chase is ever running.
    void Construct(std::shared_ptr<Chase> chase);

    void SetActive(bool active) override { _isActive = active; }
    [[nodiscard]] bool IsActive() const { return _isActive; }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool _isActive = false;
    bool _noChaseOnly = false;
    Events::EventList _triggerEvent;
    std::shared_ptr<Chase> _chase;
};

// The same volume under the name its scenes give it where it moves things into place.
class TriggerPositionSetter final : public DisposablePlayerTrigger {
public:
    HUSH_CLONABLE(TriggerPositionSetter)
    static void Describe(engine::Fields<TriggerPositionSetter>& f) { f.Base<DisposablePlayerTrigger>(); }

    TriggerPositionSetter() = default;
    TriggerPositionSetter(const TriggerPositionSetter& other) : DisposablePlayerTrigger(other) {}
};

}  // namespace MainGame::Environment
