#pragma once
// A door: an environment interaction that the player toggles between Open and Closed and that code locks,
// unlocks, opens and closes through MoveToState. Every state change runs that state's transformation over
// all of the door's openings at once, under a fresh token, so the latest change wins: a door reversed in
// mid-swing stops where it stands and swings back from there, and the replaced transition ends quietly.
//
//   {"type": "OpenInteraction", "Opening": ["Door/Leaf:Opening"], "_stateTitle": "Closed"}
//
// The object state serializer saves StateTitle (SerializeOpenState with this door as its `_switcher`) and the
// scene loader restores it through MoveToState, then Initialize (which does nothing). The door-level event
// action lists are given in code (Settings).

#include <map>
#include <memory>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/core/events/IEvent.h"
#include "game/interaction/EnvironmentInteraction.h"
#include "game/interaction/ITransformationState.h"
#include "game/interaction/Opening.h"
#include "game/save/OpeningState.h"
#include "game/save/StateSwitcher.h"

namespace MainGame::Interaction {

using OpeningState = States::Opening::OpeningState;

class OpenInteraction : public EnvironmentInteraction,
                        public IInteractableSwitcher<OpeningState>,
                        public IStateSwitcher<OpeningState> {
public:
    HUSH_CLONABLE(OpenInteraction)
    static void Describe(engine::Fields<OpenInteraction>& f) {
        f.Base<EnvironmentInteraction>()
            .Ref("Opening", &OpenInteraction::Opening)
            .Field("_stateTitle", &OpenInteraction::_stateTitle);
    }

    // The editor data, for doors made in code.
    struct Settings {
        std::vector<engine::Ref<Interaction::Opening>> opening;
        OpeningState stateTitle = OpeningState::Open;
        Events::EventList openInteraction;
        Events::EventList closeInteraction;
        Events::EventList lockedInteraction;
    };

    OpenInteraction() = default;
    explicit OpenInteraction(Settings settings);
    // Copies the editor data; the copy makes its own states when it is created.
    OpenInteraction(const OpenInteraction& other);
    ~OpenInteraction() override;

    // Raised when a transition started by a state change has run to its end uncancelled.
    engine::Event<> OnAnimationEnded;
    // The door's moving parts.
    std::vector<engine::Ref<Interaction::Opening>> Opening;

    // Raised whenever the door enters a state, also on re-entering Locked.
    [[nodiscard]] engine::Event<OpeningState>& OnChangeState() override { return _onChangeState; }
    [[nodiscard]] OpeningState StateTitle() const override { return _stateTitle; }
    [[nodiscard]] bool Locked() const { return _stateTitle == OpeningState::Locked; }
    // True while a transition started by a state change runs; a replaced one leaves it to its successor.
    [[nodiscard]] bool Animating() const { return _animating; }
    // The state object of the last change; null before the first.
    [[nodiscard]] States::ITransformationState* CurrentState() const { return _currentState.get(); }

    // Nothing to apply: MoveToState already did.
    void Initialize() override {}
    // Nothing for the current state. Closed from Locked: closes without door-level actions or
    // OnAnimationEnded. Locked from Open: the close actions, OnChangeState(Locked), and the door swings shut.
    // Locked from Closed: only OnChangeState(Locked). Otherwise a full change: the new state's door-level
    // actions, OnChangeState, and the transition with Animating and OnAnimationEnded.
    void MoveToState(OpeningState state) override;

    void OnCloned(const engine::CloneMap& map) override {
        for (auto& opening : Opening) map.Remap(opening);
    }

protected:
    // When available: SwitchStateTitle, then ChangeState.
    void OnInteract(Character::Player& actor) override;
    // Open and Closed trade places; Locked stays Locked.
    virtual void SwitchStateTitle();
    // Fills the state table; an override fills all three states.
    virtual void SetStates();
    // Run when the door is enabled and disabled.
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}

    // The door-level actions of the current state, SetState, then the transition (not awaited).
    void ChangeState();
    // Replaces the token (stopping any running transition), takes the current state's object, raises
    // OnChangeState.
    void SetState();
    // The door-level actions of the current state.
    void InvokeEvent();
    // Awaits the current state's transformation, with Animating and OnAnimationEnded.
    engine::Task<> Transform(engine::CancellationToken token);
    // The state object of `state`; KeyNotFoundException when the table has none.
    [[nodiscard]] std::shared_ptr<States::ITransformationState> StateOf(OpeningState state) const;

    void Awake() override { EnsureStates(); }
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override;

    std::map<OpeningState, std::shared_ptr<States::ITransformationState>> _states;
    OpeningState _stateTitle = OpeningState::Open;

private:
    // SetStates once: at creation, or at the first state change if that comes earlier (an inactive door
    // restored from a save).
    void EnsureStates();

    engine::Event<OpeningState> _onChangeState;
    Events::EventList _openInteraction;
    Events::EventList _closeInteraction;
    Events::EventList _lockedInteraction;
    std::shared_ptr<States::ITransformationState> _currentState;
    std::unique_ptr<engine::CancellationTokenSource> _token;
    bool _animating = false;
    bool _statesSet = false;
};

}  // namespace MainGame::Interaction
