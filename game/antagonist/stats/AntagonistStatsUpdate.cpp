/*
 * Drives the attentiveness level from three events: a behaviour state change, the timer running
 * out and an explosion. Each handler decides on a level and goes through TransitionTo, which
 * stores it in the shared AntagonistStats and restarts the timer. The current level is read back
 * from those stats, so a level must be set before any handler or Tick runs.
 */
#include "game/antagonist/stats/AntagonistStatsUpdate.h"

#include <utility>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/player/gadgets/DropPetard.h"

namespace MainGame::AntagonistBrain {

// The levels are copied out while the parameter still holds its pointer; it is moved from last.
// This relies on _states being declared before _attentivenessStates.
AntagonistStats::Update::Update(std::shared_ptr<AntagonistStats> stats,
                                std::shared_ptr<const AttentivenessStates> attentivenessStates,
                                std::shared_ptr<States::AntagonistStateMachine> antagonistStateMachine,
                                std::shared_ptr<Character::DropPetard> dropPetard)
    : _states(attentivenessStates->GetStates()),
      _stats(std::move(stats)),
      _antagonistStateMachine(std::move(antagonistStateMachine)),
      _dropPetard(std::move(dropPetard)),
      _attentivenessStates(std::move(attentivenessStates)) {
    // Must come first: the timer's duration is read from the level this sets, and the handlers
    // connected below use both.
    MoveToState(AntagonistBrain::AttentivenessType::Low);
    _timer = std::make_unique<Timer>(_stats->Attentiveness()->TimeToTransition());
    _stateChanged = _antagonistStateMachine->OnStateChanged.Connect([this] { UpdateState(); });
    _timeOver = _timer->OnTimeOver.Connect([this] { TimeOver(); });
    _exploded =
        _dropPetard->OnExploded.Connect([this](engine::Vector3 position) { SetDistractPoint(position); });
}

AntagonistStats::Update::~Update() = default;

void AntagonistStats::Update::Tick() {
    // A level without a timer leaves the elapsed time standing still.
    if (!_update || !_stats->Attentiveness()->UpdateTimer()) return;
    _timer->Update(engine::Time::deltaTime());
}

void AntagonistStats::Update::SetPermanentAttentiveness(AntagonistBrain::AttentivenessType type) {
    // Cleared before the move, so a state change caused by a listener of the new level is already
    // ignored.
    _update = false;
    MoveToState(type);
}

void AntagonistStats::Update::MoveToState(AntagonistBrain::AttentivenessType type) {
    const auto found = _states.find(type);
    if (found == _states.end())
        throw engine::KeyNotFoundException(engine::Format("Cannot get state by type {0}", type));
    // The type goes first because SetAttentiveness raises the event, and listeners should find
    // type and asset matching.
    _stats->SetAttentivenessType(type);
    _stats->SetAttentiveness(found->second);
    engine::Log::Info(engine::Format("Move to attentiveness state {0}", type));
}

void AntagonistStats::Update::Dispose() {
    _stateChanged.Reset();
    _timeOver.Reset();
    _exploded.Reset();
}

void AntagonistStats::Update::UpdateState() {
    if (!_update) return;
    AntagonistBrain::AttentivenessType next;
    // next has no value until the call returns true. Without an entry for the state, both level
    // and timer carry on; an entry naming the current level still restarts the timer.
    if (_stats->Attentiveness()->TryTransitionBy(_antagonistStateMachine->CurrentStateType(), next))
        TransitionTo(next);
}

void AntagonistStats::Update::TimeOver() {
    if (!_stats->Attentiveness()->UpdateTimer()) return;
    TransitionTo(_stats->Attentiveness()->EndTimeTransition());
}

void AntagonistStats::Update::SetDistractPoint(engine::Vector3) {
    const auto state = _antagonistStateMachine->CurrentStateType();
    if (state == States::EnemyState::Chase || state == States::EnemyState::Disabled) return;
    TransitionTo(AntagonistBrain::AttentivenessType::Distract);
}

void AntagonistStats::Update::TransitionTo(AntagonistBrain::AttentivenessType type) {
    MoveToState(type);
    // Read after the move, so the new level's time counts: going from a 10 second level to a 4
    // second one starts 4 seconds.
    _timer->StartNewTimer(_stats->Attentiveness()->TimeToTransition());
}

}  // namespace MainGame::AntagonistBrain
