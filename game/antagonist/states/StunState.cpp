/*
 * Holds the antagonist still for the length of a stun, then chooses what it does next. Both ways
 * of entering meet in Enter, which starts a wait suited to the stun type: a brick runs on a clock,
 * the trap and the spray run until the animator reports that the trap is over. Each wait ends in
 * ExitsStun, which picks the next state. The class subscribes to no events, so sight does not cut
 * the stun short; sight matters once the wait is over.
 */
#include "game/antagonist/states/StunState.h"

#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/di/Resolver.h"
#include "game/antagonist/AntagonistEyesSensor.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/patrol/Patrol.h"
#include "game/antagonist/states/CatchState.h"
#include "game/antagonist/states/ChaseState.h"
#include "game/antagonist/states/LookAroundState.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/core/AsyncExtensions.h"

namespace MainGame::AntagonistBrain::States {

using Extensions::Async::AsyncExtensions;

StunState::StunState(AntagonistStateMachine& stateMachine, AntagonistBrain::AntagonistBody& body,
                     std::shared_ptr<AntagonistBrain::AntagonistStats> stats,
                     AntagonistBrain::AgentAnimator& animator,
                     std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> eyes,
                     std::shared_ptr<AntagonistBrain::Patrol> patrol)
    : _stateMachine(stateMachine),
      _animator(animator),
      _eyesSensor(std::move(eyes)),
      _antagonistStats(std::move(stats)),
      _antagonistBody(body),
      _patrol(std::move(patrol)),
      _token(std::make_unique<engine::CancellationTokenSource>()) {}

StunState::~StunState() {
    AsyncExtensions::CancelAndDispose(_token);
}

std::shared_ptr<StunState> StunState::Create(engine::Resolver& resolver,
                                             AntagonistStateMachine& stateMachine) {
    auto body = resolver.Resolve<AntagonistBrain::AntagonistBody>();
    auto stats = resolver.Resolve<AntagonistBrain::AntagonistStats>();
    auto animator = resolver.Resolve<AntagonistBrain::AgentAnimator>();
    auto eyes = resolver.Resolve<AntagonistBrain::AntagonistEyesSensor>();
    auto patrol = resolver.Resolve<AntagonistBrain::Patrol>();
    // These two are dereferenced below to make references. Eyes and patrol are tested where they
    // are used.
    if (!body) resolver.ThrowNull(typeid(AntagonistBrain::AntagonistBody));
    if (!animator) resolver.ThrowNull(typeid(AntagonistBrain::AgentAnimator));
    return std::make_shared<StunState>(stateMachine, *body, std::move(stats), *animator, std::move(eyes),
                                       std::move(patrol));
}

void StunState::Init(EnemyStunType stunType) {
    // A new hit: the animator is told to play the stun unless it is already in the same one.
    Enter(stunType, true);
}

void StunState::Init() {
    // Entry without an argument takes over the stun type the animator already holds and leaves its
    // animation alone, while the wait starts anew.
    Enter(_animator.StunType(), false);
}

void StunState::Enter(EnemyStunType stunType, bool animate) {
    engine::Log::Info(engine::Format("Antagonist Stunned {0}", stunType));
    _stunType = stunType;
    // Cancels a wait left from an earlier entry, which could otherwise end this stun too early.
    _token = AsyncExtensions::Refresh(std::move(_token));
    const engine::CancellationToken token = _token->Token();
    _antagonistBody.Stop();
    // An equal stun is not restarted: a brick hit during a brick stun keeps the animation running,
    // but the brick delay is still counted from the start. A trap during a brick stun does call
    // Stun, since the types differ.
    if (animate && !(_animator.IsStunned() && _animator.StunType() == stunType)) _animator.Stun(stunType);
    switch (stunType) {
        case EnemyStunType::Brick:
            BrickWait(_antagonistStats->StunDelay(), token).Forget();
            break;
        case EnemyStunType::StickyTrap:
            // TrapWait watches the animator rather than a clock, so the configured delay,
            // converted to float, is given to the animator before the wait begins. The spray sets
            // no duration here.
            _animator.SetStunDuration(static_cast<float>(_antagonistStats->StunTrapDelay()));
            TrapWait(token).Forget();
            break;
        case EnemyStunType::SleepingSpray:
            TrapWait(token).Forget();
            break;
        default:
            break;
    }
}

// Both waits touch nothing of `this` once their token is cancelled: the state may be gone by then.
engine::Task<> StunState::BrickWait(int milliseconds, engine::CancellationToken token) {
    try {
        co_await engine::DelayMs(milliseconds, token);
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    // The delay may finish normally after a cancel, so the token is tested once more before
    // ExitsStun touches the state.
    if (token.IsCancellationRequested()) co_return;
    ExitsStun();
}

engine::Task<> StunState::TrapWait(engine::CancellationToken token) {
    // The predicate captures this pointer rather than the state, so polling needs no live state,
    // just the animator, which belongs to the scene.
    const AgentAnimator* animator = &_animator;
    try {
        // Gives the animator a frame to enter the trap after Stun. If IsInTrap were still false at
        // the first poll, the wait would end at once and the stun with it.
        co_await engine::NextFrame(token);
        co_await engine::WaitWhile([animator] { return animator->IsInTrap(); }, token);
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    if (token.IsCancellationRequested()) co_return;
    ExitsStun();
}

bool StunState::CanCatchPlayer() const {
    return _antagonistStats->CanSeePlayer() && _antagonistBody.IsPlayerInCatchArea();
}

void StunState::ExitsStun() {
    // The move disposes this state: keep it until the end of this call.
    const auto hold = _stateMachine.KeepStates();
    // The order sets the priority: a player who is both in the catch area and visible is caught,
    // not chased. Missing eyes count as not seeing the player.
    if (CanCatchPlayer()) {
        _stateMachine.MoveToState<CatchState>();
    } else if (_eyesSensor && _eyesSensor->IsPlayerVisible()) {
        _stateMachine.MoveToState<ChaseState>();
    } else {
        // The new point is chosen before the move, because the look-around state consults the
        // patrol as it starts. No walk begins here, as this state does not listen for the patrol's
        // change event.
        if (_patrol) _patrol->RecalculatePoint();
        _stateMachine.MoveToState<LookAroundState>();
    }
}

void StunState::Dispose() {
    // Stops a wait still pending when something else moves the machine on. When the wait itself
    // caused the move, it is already past its last token test and has nothing left to do.
    AsyncExtensions::CancelAndDispose(_token);
}

}  // namespace MainGame::AntagonistBrain::States
