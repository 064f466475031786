/*
 * Lets the antagonist search a hiding place and, if the player is seen and inside, perhaps catch
 * them there. Interact turns the antagonist first and only then decides between the catch and an
 * ordinary look around. The shelter's events are listened to from construction until Dispose, and
 * a shared flag tells a suspended Interact that the object is gone.
 */
#include "game/antagonist/interest/ShelterInterest.h"

#include <cmath>
#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Exception.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/states/CatchState.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/core/ExtensionUtilities.h"
#include "game/game_state/IShelter.h"

namespace MainGame::AntagonistBrain {

ShelterInterest::ShelterInterest(IShelter& shelter, AgentAnimator* agentAnimator, AntagonistBody* antagonist,
                                 std::shared_ptr<AntagonistStats> antagonistStats,
                                 std::shared_ptr<States::AntagonistStateMachine> antagonistStateMachine,
                                 bool availableAtStart, engine::Vector3 position, engine::Quaternion rotation,
                                 float weight, float setPositionDuration, float delay, float timeAvailable)
    : _shelter(shelter),
      _agentAnimator(agentAnimator),
      _antagonist(antagonist),
      _antagonistStats(std::move(antagonistStats)),
      _antagonistStateMachine(std::move(antagonistStateMachine)),
      _position(position),
      _rotation(rotation),
      _weight(weight),
      _setPositionDuration(setPositionDuration),
      _delay(delay),
      _timeAvailable(timeAvailable) {
    if (availableAtStart) {
        _timeAvailable.InitTimer();
    } else {
        _timeAvailable.DropTimer();
    }
    _enter = _shelter.OnEnter.Connect([this] { OnEnterShelter(); });
    _exit = _shelter.OnExit.Connect([this] { OnExitShelter(); });
    // An interrupted stay is handled just like an ordinary exit.
    _interrupted = _shelter.OnInterrupted.Connect([this] { OnExitShelter(); });
}

ShelterInterest::~ShelterInterest() {
    *_alive = false;
    Dispose();
}

void ShelterInterest::Dispose() {
    _enter.Reset();
    _exit.Reset();
    _interrupted.Reset();
}

engine::Task<> ShelterInterest::Interact(engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    // Comes after the cancellation check, so a cancelled call returns quietly even when a
    // collaborator is absent.
    if (!_antagonist || !_agentAnimator || !_antagonistStats || !_antagonistStateMachine)
        throw engine::InvalidOperationException("The hiding place's interest has no antagonist to search it");
    // The coroutine's own copy of the pointer keeps the flag readable after the object's
    // destruction, so it is tested before any member after a wait.
    const std::shared_ptr<bool> alive = _alive;
    co_await _antagonist->ChangeRotationTo(_rotation, _setPositionDuration, token, engine::Ease::Linear);
    if (!*alive || token.IsCancellationRequested()) co_return;
    // Evaluated left to right: the chance is rolled only when the player is seen and in the
    // shelter, judged after the turn has ended.
    if (_antagonistStats->CanSeePlayer() && _inShelter &&
        Extensions::ExtensionUtilities::GetPercentageChance(_antagonistStats->ChanceCatchInShelter())) {
        if (AgentAnimator* animator = _agentAnimator.Get()) animator->PlayLookAround();
        // `_delay` is in seconds: 1.5 becomes 1500 ms, and fractions of a millisecond are cut off.
        co_await engine::DelayMs(static_cast<int>(_delay * 1000), token);
        if (!*alive || token.IsCancellationRequested()) co_return;
        _antagonistStateMachine->MoveToState<States::CatchState>();
        _inShelter = false;
        co_return;
    }
    // Only the ordinary search starts the cool-down; the catch branch has returned before this.
    _timeAvailable.DropTimer();
    AgentAnimator* animator = _agentAnimator.Get();
    if (!animator) co_return;
    // The mood is read after the turn, so a change to Searching during it already selects the fast
    // pose.
    const auto pose = _antagonistStats->AttentivenessType() == AttentivenessType::Searching
                          ? AgentAnimator::InteractionPose::LookAroundFast
                          : AgentAnimator::InteractionPose::LookAround;
    co_await animator->Interaction(pose, token);
}

}  // namespace MainGame::AntagonistBrain
