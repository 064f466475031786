#pragma once
// "AntagonistStats.Update", the attentiveness level machine. It starts at Low and moves:
//   - when the behaviour state changes, to the level that the current level's table gives for the new state;
//   - when the current level's time is over (levels with UpdateTimer only), to its EndTimeTransition;
//   - when a firecracker explodes, to Distract, unless the antagonist chases or is disabled.
// Each of these restarts the timer with the new level's TimeToTransition (seconds of game time). It is
// created before the other listeners of the state machine, so that a new state's level is in force when they
// hear of it.

#include <memory>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/math/Types.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/antagonist/stats/AttentivenessStates.h"
#include "game/antagonist/stats/AttentivenessType.h"
#include "game/core/Timer.h"

namespace MainGame::AntagonistBrain::States {
class AntagonistStateMachine;
}
namespace MainGame::Character {
class DropPetard;
}

namespace MainGame::AntagonistBrain {

class AntagonistStats::Update final : public engine::ITickable, public engine::IDisposable {
public:
    // Moves to Low (throws engine::KeyNotFoundException "Cannot get state by type Low" when there is no Low
    // level), starts the timer with Low's time (engine::ArgumentException "Invalid time" for a negative one),
    // then subscribes to the machine's OnStateChanged, the timer and the firecrackers.
    Update(std::shared_ptr<AntagonistStats> stats,
           std::shared_ptr<const AttentivenessStates> attentivenessStates,
           std::shared_ptr<States::AntagonistStateMachine> antagonistStateMachine,
           std::shared_ptr<Character::DropPetard> dropPetard);
    ~Update() override;
    Update(const Update&) = delete;
    Update& operator=(const Update&) = delete;

    // Advances the timer by the frame's time while the level machine runs and the level has a timer.
    void Tick() override;
    // Freezes the level machine at `type` (a developer's tool): state changes and the timer no longer move
    // it; firecrackers still do. For good.
    void SetPermanentAttentiveness(AntagonistBrain::AttentivenessType type);
    // Makes `type` the level: its type, then its asset (raising OnAttentivenessChanged), then the log line
    // "Move to attentiveness state <type>". A type without level throws engine::KeyNotFoundException
    // "Cannot get state by type <type>" and changes nothing. The timer is left alone.
    void MoveToState(AntagonistBrain::AttentivenessType type);
    // Removes the three subscriptions.
    void Dispose() override;

private:
    void UpdateState();
    void TimeOver();
    void SetDistractPoint(engine::Vector3 position);
    // MoveToState, then the timer restarted with the new level's time.
    void TransitionTo(AntagonistBrain::AttentivenessType type);

    AttentivenessStates::States _states;
    std::shared_ptr<AntagonistStats> _stats;
    std::shared_ptr<States::AntagonistStateMachine> _antagonistStateMachine;
    std::shared_ptr<Character::DropPetard> _dropPetard;
    std::unique_ptr<Timer> _timer;
    std::shared_ptr<const AttentivenessStates> _attentivenessStates;
    bool _update = true;
    engine::Subscription _stateChanged;
    engine::Subscription _timeOver;
    engine::Subscription _exploded;
};

}  // namespace MainGame::AntagonistBrain
