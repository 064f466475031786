/*
 * Runs a door's state changes, whether the player toggles it or code calls MoveToState. A full
 * change sets the title first, then runs that title's actions, replaces the token, raises
 * OnChangeState and starts the move. The title picks both the action list and the state object, so
 * it must be right before either is looked up. Moves are started without being awaited, and the
 * token is what stops them when a newer change or the door's destruction comes.
 */
#include "game/interaction/OpenInteraction.h"

#include <utility>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/ExtensionUtilities.h"
#include "game/interaction/OpeningStates.h"

namespace MainGame::Interaction {

using Extensions::ExtensionUtilities;
using Extensions::Async::AsyncExtensions;

OpenInteraction::OpenInteraction(Settings settings)
    : Opening(std::move(settings.opening)),
      _stateTitle(settings.stateTitle),
      _openInteraction(std::move(settings.openInteraction)),
      _closeInteraction(std::move(settings.closeInteraction)),
      _lockedInteraction(std::move(settings.lockedInteraction)) {}

OpenInteraction::OpenInteraction(const OpenInteraction& other)
    : EnvironmentInteraction(other),
      IInteractableSwitcher(other),
      IStateSwitcher(other),
      Opening(other.Opening),
      _stateTitle(other._stateTitle),
      _openInteraction(other._openInteraction),
      _closeInteraction(other._closeInteraction),
      _lockedInteraction(other._lockedInteraction) {}

// A transition still running ends here (its routine sees the token cancelled and touches nothing).
OpenInteraction::~OpenInteraction() {
    AsyncExtensions::CancelAndDispose(_token);
}

void OpenInteraction::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_token);
}

void OpenInteraction::EnsureStates() {
    if (_statesSet) return;
    // Set before the virtual call, so an override that leads back here does not fill the table
    // again.
    _statesSet = true;
    SetStates();
}

void OpenInteraction::SetStates() {
    _states[OpeningState::Open] = std::make_shared<States::Opening::OpenState>(Opening, nullptr);
    _states[OpeningState::Closed] = std::make_shared<States::Opening::CloseState>(Opening, nullptr);
    // The lock state is given no openings, which is why MoveToState uses the Closed state to swing
    // a locked door shut.
    _states[OpeningState::Locked] = std::make_shared<States::Opening::LockState>();
}

std::shared_ptr<States::ITransformationState> OpenInteraction::StateOf(OpeningState state) const {
    const auto it = _states.find(state);
    if (it == _states.end())
        throw engine::KeyNotFoundException(
            engine::Format("The given key '{0}' was not present in the dictionary.", EnumName(state)));
    return it->second;
}

void OpenInteraction::OnInteract(Character::Player&) {
    // From Closed the title becomes Open, so ChangeState runs the open actions and the Open move.
    // A locked door keeps its title, so using it runs the locked actions and raises
    // OnChangeState(Locked) again.
    SwitchStateTitle();
    ChangeState();
}

void OpenInteraction::SwitchStateTitle() {
    if (_stateTitle == OpeningState::Open) {
        _stateTitle = OpeningState::Closed;
    } else if (_stateTitle == OpeningState::Closed) {
        _stateTitle = OpeningState::Open;
    }
}

void OpenInteraction::InvokeEvent() {
    switch (_stateTitle) {
        case OpeningState::Open:
            ExtensionUtilities::Invoke(_openInteraction);
            break;
        case OpeningState::Closed:
            ExtensionUtilities::Invoke(_closeInteraction);
            break;
        case OpeningState::Locked:
            ExtensionUtilities::Invoke(_lockedInteraction);
            break;
    }
}

void OpenInteraction::SetState() {
    EnsureStates();
    // Also creates the first token source: _token is null until the first change, and callers read
    // _token->Token() right after SetState.
    _token = AsyncExtensions::Refresh(_token);
    _currentState = StateOf(_stateTitle);
    // Raised before the new move starts: listeners see the new title and state object while the
    // parts are still where they were.
    _onChangeState.Invoke(_stateTitle);
}

void OpenInteraction::ChangeState() {
    InvokeEvent();
    SetState();
    Transform(_token->Token()).Forget();
}

engine::Task<> OpenInteraction::Transform(engine::CancellationToken token) {
    _animating = true;
    // A local share keeps the state object alive across the await, even when a later change
    // replaces _currentState.
    auto state = _currentState;
    auto move = state->Transform(token);
    co_await move;
    // Must come before any member is touched: the door may be gone by now, or a newer transition
    // may own _animating.
    if (token.IsCancellationRequested()) co_return;
    _animating = false;
    OnAnimationEnded.Invoke();
}

void OpenInteraction::MoveToState(OpeningState state) {
    const OpeningState current = _stateTitle;
    if (state == current) return;
    if (state == OpeningState::Closed && current == OpeningState::Locked) {
        _stateTitle = OpeningState::Closed;
        SetState();
        // Calls the state's own Transform, not this class's, so no OnAnimationEnded follows.
        StateOf(OpeningState::Closed)->Transform(_token->Token()).Forget();
    } else if (state == OpeningState::Locked && current == OpeningState::Open) {
        // Here the close actions run while StateTitle() is still Open; in ChangeState they run
        // after the title has changed.
        ExtensionUtilities::Invoke(_closeInteraction);
        _stateTitle = OpeningState::Locked;
        SetState();
        StateOf(OpeningState::Closed)->Transform(_token->Token()).Forget();
    } else if (state == OpeningState::Locked && current == OpeningState::Closed) {
        _stateTitle = OpeningState::Locked;
        SetState();
    } else {
        // Left for this branch: Open to Closed, Closed to Open, and Locked straight to Open.
        _stateTitle = state;
        ChangeState();
    }
}

}  // namespace MainGame::Interaction
