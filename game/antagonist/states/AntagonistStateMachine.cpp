/*
 * Runs the antagonist's states, one live object at a time. MoveToState binds the enter operation
 * and calls Transition, which disposes the old state, makes the new one from the factory stored
 * under its name, stores it, enters it and raises the event. Disposed states wait in _retired, and
 * the count in _holds decides when they are freed, so a state can start a transition from its own
 * code. After Dispose, ticks and transitions return at once.
 */
#include "game/antagonist/states/AntagonistStateMachine.h"

#include <array>
#include <exception>

#include "engine/core/Exception.h"
#include "engine/di/Container.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/states/CatchState.h"
#include "game/antagonist/states/ChaseState.h"
#include "game/antagonist/states/DisabledState.h"
#include "game/antagonist/states/LinkingState.h"
#include "game/antagonist/states/LookAroundState.h"
#include "game/antagonist/states/MoveToPointState.h"
#include "game/antagonist/states/StunState.h"

namespace MainGame::AntagonistBrain::States {

namespace {

// Turns a container factory into a plain function that shares ownership of it, so the factory
// lives as long as its entry in _states. A null factory becomes an empty function, which the
// constructor leaves out.
template <class TState>
AntagonistStateMachine::StateFactory Adapt(std::shared_ptr<StateFactoryOf<TState>> factory) {
    if (!factory) return {};
    return [factory = std::move(factory)](AntagonistStateMachine& machine) {
        return std::shared_ptr<IAntagonistState>(factory->Create(machine));
    };
}

}  // namespace

AntagonistStateMachine::Hold::~Hold() {
    // Holds nest, and only the last to end frees the states. For example, a tick brings the count
    // to 1 and a transition inside it to 2; when the transition ends the count is 1 and nothing is
    // freed, and when the tick ends it is 0 and the list goes.
    if (--_machine->_holds > 0 || _machine->_retired.empty()) return;
    // Moved out first: a state's destructor must not find itself still listed.
    auto retired = std::move(_machine->_retired);
    _machine->_retired.clear();
}

AntagonistStateMachine::AntagonistStateMachine(AntagonistBody& antagonist, Factories factories)
    : _antagonist(antagonist) {
    // Pointers into the by-value parameter let the loop move each function out, which the array's
    // const elements would not allow if they held the functions themselves.
    const std::array<std::pair<std::string_view, StateFactory*>, 7> entries = {{
        {LookAroundStateHash, &factories.lookAround},
        {MoveToPointStateHash, &factories.moveToPoint},
        {ChaseStateHash, &factories.chase},
        {CatchStateHash, &factories.catchPlayer},
        {DisabledStateHash, &factories.disabled},
        {StunStateHash, &factories.stun},
        {LinkingStateHash, &factories.linking},
    }};
    for (const auto& [name, factory] : entries) {
        // An empty factory gets no key, so a transition to that state fails at the lookup with the
        // state's name in the error.
        if (*factory) _states.emplace(std::string(name), std::move(*factory));
    }
}

// The factories are matched by position, and after Adapt they all have the same type, so two
// swapped arguments would still compile. Keep this order equal to the fields of Factories.
AntagonistStateMachine::AntagonistStateMachine(AntagonistBody& antagonist,
                                               std::shared_ptr<StateFactoryOf<LookAroundState>> lookAround,
                                               std::shared_ptr<StateFactoryOf<MoveToPointState>> moveToPoint,
                                               std::shared_ptr<StateFactoryOf<ChaseState>> chase,
                                               std::shared_ptr<StateFactoryOf<CatchState>> catchPlayer,
                                               std::shared_ptr<StateFactoryOf<DisabledState>> disabled,
                                               std::shared_ptr<StateFactoryOf<StunState>> stun,
                                               std::shared_ptr<StateFactoryOf<LinkingState>> linking)
    : AntagonistStateMachine(antagonist, Factories{Adapt(std::move(lookAround)),
                                                   Adapt(std::move(moveToPoint)), Adapt(std::move(chase)),
                                                   Adapt(std::move(catchPlayer)), Adapt(std::move(disabled)),
                                                   Adapt(std::move(stun)), Adapt(std::move(linking))}) {}

AntagonistStateMachine::~AntagonistStateMachine() = default;

void AntagonistStateMachine::Initialize() {
    if (_disposed) return;
    MoveToState<DisabledState>();
}

void AntagonistStateMachine::Tick() {
    // After a failed transition the old state may still be stored although it is disposed; the
    // last test keeps it from being updated.
    if (_disposed || !_currentState || _currentDisposed) return;
    const auto hold = KeepStates();
    _currentState->Update();
}

void AntagonistStateMachine::Dispose() {
    if (_disposed) return;
    // Set before the state is disposed, so a transition started by that disposal returns at once.
    _disposed = true;
    const auto hold = KeepStates();
    DisposeCurrent();
    // States hold services that hold the machine: let go of the last one and of the factories, or the
    // scene's antagonist would outlive its container.
    _currentState.reset();
    _states.clear();
}

// Transition calls this after the factory has run, so a new state needs a branch here as well as a
// key and a factory; without the branch the state is made, disposed and the transition throws.
EnemyState AntagonistStateMachine::GetEnumState(std::string_view name) {
    if (name == LookAroundStateHash) return EnemyState::LookAround;
    if (name == ChaseStateHash) return EnemyState::Chase;
    if (name == MoveToPointStateHash) return EnemyState::MoveToPoint;
    if (name == CatchStateHash) return EnemyState::CatchPlayer;
    if (name == DisabledStateHash) return EnemyState::Disabled;
    if (name == StunStateHash) return EnemyState::Stun;
    if (name == LinkingStateHash) return EnemyState::Linking;
    throw engine::NotImplementedException("The method or operation is not implemented.");
}

void AntagonistStateMachine::ThrowNotEnterable(std::string_view name) {
    throw engine::InvalidOperationException("The factory of " + std::string(name) +
                                            " made a state without that enter operation");
}

void AntagonistStateMachine::DisposeCurrent() {
    if (!_currentState || _currentDisposed) return;
    // The flag is set before the call, so a transition started from inside the state's Dispose
    // does not dispose it a second time. Callers must have a hold, since the end of a hold is what
    // empties _retired.
    _currentDisposed = true;
    _retired.push_back(_currentState);
    _currentState->Dispose();
}

void AntagonistStateMachine::Transition(std::string_view name, const EnterBinder& enter) {
    if (_disposed) return;
    const auto hold = KeepStates();

    // Comes before the factory runs, so the old state's handlers are gone when the new state's
    // constructor subscribes its own.
    DisposeCurrent();

    std::shared_ptr<IAntagonistState> state;
    std::function<void()> init;
    EnemyState type{};
    try {
        const auto factory = _states.find(name);
        if (factory == _states.end()) {
            throw engine::KeyNotFoundException("The given key '" + std::string(name) +
                                               "' was not present in the dictionary.");
        }
        state = factory->second(*this);
        if (!state)
            throw engine::InvalidOperationException("The factory of " + std::string(name) + " made none");
        // Only binds the enter operation and does not call it. A state lacking that operation is
        // thus found while the catch block can still dispose it and before it is stored.
        init = enter(*state, name);
        type = GetEnumState(name);
    } catch (...) {
        // The old state stays disposed; one made but never entered is disposed too (it has subscribed).
        if (state) {
            _retired.push_back(state);
            state->Dispose();
        }
        throw;
    }

    // Compares with the type being left, so it must run before _currentStateType is overwritten.
    // Disabled to Stun switches the body on, Chase to Stun does not, and Init then finds the body
    // active.
    if (type != EnemyState::Disabled && _currentStateType == EnemyState::Disabled)
        _antagonist.SetActive(true);

    // A transition started meanwhile (by the old state's disposal, or while the body was switched on) has
    // stored a live state of its own: this one replaces it, so only one state is ever live.
    DisposeCurrent();
    _currentState = std::move(state);
    _currentDisposed = false;
    _currentStateType = type;

    // Init may itself move on. If ChaseState cannot reach the player, its Init enters
    // LookAroundState and that inner transition raises the event; then control returns here and
    // the event is raised again. Observers are called twice and read LookAround both times. The
    // hold keeps the chase object alive until its Init has returned.
    init();
    OnStateChanged.Invoke();
}

}  // namespace MainGame::AntagonistBrain::States
