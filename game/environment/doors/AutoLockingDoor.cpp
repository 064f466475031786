/*
 * Runs the door's transitions as coroutines: three state objects, registered by SetStates, drive
 * the leaves, the latch animator and the event lists through the door's own methods. A use sets
 * the swing, switches the state title and starts the change. A close may end in LatchShut, which
 * locks from inside the running transition, while unlocking ends by moving on to Open. Each
 * transition works under the token it is handed; `_token` serves just InitLocked and IniOpened.
 * Construct has to supply the player before a close can finish.
 */
#include "game/environment/doors/AutoLockingDoor.h"

#include <utility>

#include "engine/async/Wait.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Exception.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/ExtensionUtilities.h"
#include "game/interaction/OpeningStates.h"
#include "game/interaction/TwoSideDoor.h"
#include "game/player/Player.h"

namespace MainGame::Interaction {

using Extensions::ExtensionUtilities;
using Extensions::Async::AsyncExtensions;

namespace {

// The latch animation's wait; false when `token` stopped it (the transition ends there, quietly).
engine::Task<bool> WaitLatch(float seconds, engine::CancellationToken token) {
    // Cancellation becomes a return value here, so the states can stop on a plain test instead of
    // each needing a handler.
    try {
        co_await engine::Delay(seconds, token);
    } catch (const engine::OperationCanceledException&) {
        co_return false;
    }
    co_return true;
}

}  // namespace

// The states hold the door by reference that reads as null once it is gone; every step after a wait checks
// the token first, which the door cancels when it is destroyed.
class AutoLockingDoor::AutoLockingOpenState final : public States::ITransformationState {
public:
    explicit AutoLockingOpenState(AutoLockingDoor& door) : _door(&door) {}
    engine::Task<> Transform(engine::CancellationToken token) override {
        _door->SetIsAvailable(false);
        ExtensionUtilities::Invoke(_door->_openEvents);
        auto open = _door->Open(token);
        co_await open;
        // A cancelled open leaves availability alone: setting it here could free the door in the
        // middle of the transition that replaced this one.
        if (token.IsCancellationRequested()) co_return;
        if (auto* door = _door.Get()) door->SetIsAvailable(true);
    }

private:
    engine::Ref<AutoLockingDoor> _door;
};

class AutoLockingDoor::AutoLockingCloseState final : public States::ITransformationState {
public:
    explicit AutoLockingCloseState(AutoLockingDoor& door) : _door(&door) {}
    engine::Task<> Transform(engine::CancellationToken token) override {
        _door->SetIsAvailable(false);
        ExtensionUtilities::Invoke(_door->_closeEvents);
        auto close = _door->Close(token);
        co_await close;
        if (token.IsCancellationRequested() || !_door) co_return;
        // The side is measured now, with the leaves shut, and not when the door was used: a player
        // who closes it from 120 degrees and walks round to 60 in the meantime leaves it
        // unlatched. Exactly 90 does not latch either.
        if (_door->GetAngle(_door->ThePlayer()) > 90) {
            _door->PlayAnimatorClose();
            ExtensionUtilities::Invoke(_door->_lockAnimationEvents);
            // A set time, not the clip's real length: if `_lockAnimationDuration` is shorter than
            // the "Close" clip, the door locks and becomes usable while the latch still moves.
            auto latch = WaitLatch(_door->_lockAnimationDuration, token);
            if (!co_await latch || !_door) co_return;
            _door->LatchShut();
        }
        // Reached with or without the latch, since a locked door must stay usable: using it is the
        // way to unlatch it.
        _door->SetIsAvailable(true);
    }

private:
    engine::Ref<AutoLockingDoor> _door;
};

class AutoLockingDoor::AutoLockingLockedState final : public States::ITransformationState {
public:
    explicit AutoLockingLockedState(AutoLockingDoor& door) : _door(&door) {}
    // Ends with the open under a new token: the open state's transition makes the door available again.
    engine::Task<> Transform(engine::CancellationToken token) override {
        _door->SetIsAvailable(false);
        _door->PlayAnimatorOpen();
        ExtensionUtilities::Invoke(_door->_lockAnimationEvents);
        // The same duration covers the latch in both directions, so the "Open" and "Close" clips
        // should be about equally long.
        auto latch = WaitLatch(_door->_lockAnimationDuration, token);
        if (!co_await latch || !_door) co_return;
        // Must stay the last step: MoveToState replaces the token this transition runs under, so
        // code after it would belong to a cancelled transition.
        _door->MoveToState(OpeningState::Open);
    }

private:
    engine::Ref<AutoLockingDoor> _door;
};

AutoLockingDoor::AutoLockingDoor() : _token(std::make_unique<engine::CancellationTokenSource>()) {}

AutoLockingDoor::AutoLockingDoor(Settings settings, Latch latch)
    : OpenInteraction(std::move(settings)),
      _animator(std::move(latch.animator)),
      _forward(std::move(latch.forward)),
      _lockAnimationDuration(latch.lockAnimationDuration),
      _openEase(latch.openEase),
      _closeEase(latch.closeEase),
      _openEvents(std::move(latch.openEvents)),
      _closeEvents(std::move(latch.closeEvents)),
      _lockedEvents(std::move(latch.lockedEvents)),
      _lockAnimationEvents(std::move(latch.lockAnimationEvents)),
      _token(std::make_unique<engine::CancellationTokenSource>()) {}

// The copy gets a token source of its own, so destroying one door does not stop the other's
// leaves. The player and the animator handlers are left out.
AutoLockingDoor::AutoLockingDoor(const AutoLockingDoor& other)
    : OpenInteraction(other),
      _animator(other._animator),
      _forward(other._forward),
      _lockAnimationDuration(other._lockAnimationDuration),
      _openEase(other._openEase),
      _closeEase(other._closeEase),
      _openEvents(other._openEvents),
      _closeEvents(other._closeEvents),
      _lockedEvents(other._lockedEvents),
      _lockAnimationEvents(other._lockAnimationEvents),
      _token(std::make_unique<engine::CancellationTokenSource>()) {}

// Repeats the cancel in OnDestroy for a door deleted without that call, so it may meet a source
// that is already disposed.
AutoLockingDoor::~AutoLockingDoor() {
    AsyncExtensions::CancelAndDispose(_token);
}

void AutoLockingDoor::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_token);
    OpenInteraction::OnDestroy();
}

// The copied references point at the source's objects until the map swaps them for the clone's. A
// new reference or event list needs an entry both here and in the copy constructor, or the clone
// would work the original's latch.
void AutoLockingDoor::OnCloned(const engine::CloneMap& map) {
    OpenInteraction::OnCloned(map);
    map.Remap(_animator);
    map.Remap(_forward);
    engine::CloneValues(_openEvents, map);
    engine::CloneValues(_closeEvents, map);
    engine::CloneValues(_lockedEvents, map);
    engine::CloneValues(_lockAnimationEvents, map);
}

void AutoLockingDoor::Construct(std::shared_ptr<Character::Player> player) {
    _player = std::move(player);
    InteractableEntity::Construct();
}

void AutoLockingDoor::SetStates() {
    _states[OpeningState::Open] = std::make_shared<AutoLockingOpenState>(*this);
    _states[OpeningState::Closed] = std::make_shared<AutoLockingCloseState>(*this);
    _states[OpeningState::Locked] = std::make_shared<AutoLockingLockedState>(*this);
}

// The handlers capture `this`, so their handles are kept in `_animatorEvents` and dropped together
// by Unsubscribe. A door without an animator subscribes to nothing and raises no error here,
// unlike LatchAnimator.
void AutoLockingDoor::Subscribe() {
    auto* animator = _animator.Get();
    if (!animator) return;
    _animatorEvents = {
        animator->AddEventHandler("PlayOpenEvents", [this] { PlayOpenEvents(); }),
        animator->AddEventHandler("PlayCloseEvents", [this] { PlayCloseEvents(); }),
        animator->AddEventHandler("PlayLockEvents", [this] { PlayLockEvents(); }),
        animator->AddEventHandler("PlayLockAnimationEvents", [this] { PlayLockAnimationEvents(); })};
}

void AutoLockingDoor::Unsubscribe() {
    _animatorEvents.clear();
}

// The swing is set first because the opening that ChangeState may start already depends on it.
void AutoLockingDoor::OnInteract(Character::Player& actor) {
    SwitchRotation(actor);
    SwitchStateTitle();
    ChangeState();
}

void AutoLockingDoor::LatchShut() {
    if (_stateTitle != OpeningState::Closed) {
        MoveToState(OpeningState::Locked);
        return;
    }
    // Not MoveToState: its fresh token would cancel the close transition that runs this, leaving the door
    // Animating, with no OnAnimationEnded, and unavailable for good.
    _stateTitle = OpeningState::Locked;
    OnChangeState().Invoke(OpeningState::Locked);
}

void AutoLockingDoor::InitLocked() {
    _stateTitle = OpeningState::Locked;
    LatchAnimator().Play("Close", 0, 1.0f);
    // These moves run under `_token` because no transition is there to lend one, and they are
    // forgotten: the caller does not wait for them, and destroying the door cancels them.
    for (const auto& opening : Opening) {
        if (auto* o = opening.Get()) o->Close(0, _token->Token()).Forget();
    }
}

void AutoLockingDoor::IniOpened() {
    _stateTitle = OpeningState::Open;
    LatchAnimator().Play("Open", 0, 1.0f);
    for (const auto& opening : Opening) {
        if (auto* o = opening.Get()) o->Open(0, _token->Token()).Forget();
    }
}

// The tasks are gathered before the single await so that the leaves move side by side: two leaves
// of one second each take one second, not two. Openings that no longer exist are skipped.
engine::Task<> AutoLockingDoor::Open(engine::CancellationToken token) {
    std::vector<engine::Task<>> moves;
    for (const auto& opening : Opening) {
        if (auto* o = opening.Get()) moves.push_back(o->Open(token, _openEase));
    }
    auto all = engine::WhenAll(std::move(moves));
    co_await all;
}

engine::Task<> AutoLockingDoor::Close(engine::CancellationToken token) {
    std::vector<engine::Task<>> moves;
    for (const auto& opening : Opening) {
        if (auto* o = opening.Get()) moves.push_back(o->Close(token, _closeEase));
    }
    auto all = engine::WhenAll(std::move(moves));
    co_await all;
}

// Works from the same angle as the latch test: an agent at 120 degrees makes the door swing
// backward, and a player still standing there when it has closed makes it latch.
void AutoLockingDoor::SwitchRotation(const IDoorsOpening& agent) {
    SwingAwayFrom(Opening, GetAngle(agent));
}

float AutoLockingDoor::GetAngle(const IDoorsOpening& agent) const {
    return DoorAngle(transform(), _forward.Get(), agent.Position());
}

engine::Animator& AutoLockingDoor::LatchAnimator() {
    return engine::Required(_animator, name(), "_animator");
}

// The close state asks for the player after the leaves have shut, so a missing player shows up at
// the end of a close and not at its start.
const Character::Player& AutoLockingDoor::ThePlayer() const {
    if (!_player) throw engine::InvalidOperationException(name() + " was given no player to latch against");
    return *_player;
}

void AutoLockingDoor::PlayAnimatorOpen() {
    LatchAnimator().Play("Open");
}

void AutoLockingDoor::PlayAnimatorClose() {
    LatchAnimator().Play("Close");
}

// The open state runs the same list when it starts, so a clip that raises "PlayOpenEvents" runs it
// again.
void AutoLockingDoor::PlayOpenEvents() {
    ExtensionUtilities::Invoke(_openEvents);
}

void AutoLockingDoor::PlayCloseEvents() {
    ExtensionUtilities::Invoke(_closeEvents);
}

// No state runs this list itself: it depends on a clip raising "PlayLockEvents" or on a direct
// call.
void AutoLockingDoor::PlayLockEvents() {
    ExtensionUtilities::Invoke(_lockedEvents);
}

void AutoLockingDoor::PlayLockAnimationEvents() {
    ExtensionUtilities::Invoke(_lockAnimationEvents);
}

}  // namespace MainGame::Interaction
