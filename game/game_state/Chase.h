#pragma once
// The chase as the rest of the game sees it: four events and whether a chase runs now. Music, the
// antagonist's speed and voice, doors and triggers follow the events. One per gameplay scene, created
// eagerly with the antagonist's bindings.
//
// It follows the antagonist's state machine with a grace period: entering Chase starts a chase (or resumes
// the one running); leaving it for any state but Linking raises OnChaseEnding and starts the grace period,
// which ends the chase only after the antagonist has stayed out of Chase for ChaseEndDuration seconds of
// game time. Time spent Linking meanwhile does not count (a climb is no escape), a pause stops the clock
// (scaled time), and a return to Chase cancels it with OnChaseResume. A chase that ends by itself raises
// OnChaseEnding twice: when the grace period starts and again right before OnChaseEnded.
//
// Without a state machine (tests of the listeners) only StartChase and StopChase move it; without settings
// the grace period lasts the settings' default, 5 s.

#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "game/game_state/IEnemyStateSource.h"

namespace MainGame::Data {
class OtherGameSettings;
}

namespace MainGame {

class Chase final : public engine::IDisposable {
public:
    // Subscribes to the machine's state changes, when there is a machine.
    explicit Chase(std::shared_ptr<AntagonistBrain::States::IEnemyStateSource> stateMachine = nullptr,
                   std::shared_ptr<const Data::OtherGameSettings> settings = nullptr);
    ~Chase() override;
    Chase(const Chase&) = delete;
    Chase& operator=(const Chase&) = delete;

    engine::Event<> OnChaseStarted;
    // Raised when the antagonist leaves its chase (the grace period starts) and again right before
    // OnChaseEnded.
    engine::Event<> OnChaseEnding;
    engine::Event<> OnChaseEnded;
    // The antagonist came back to its chase while one ran (or during its grace period).
    engine::Event<> OnChaseResume;

    // True from the chase's start until it has ended, grace period included.
    [[nodiscard]] bool IsChase() const { return _isChase; }

    // IsChase becomes true, then OnChaseStarted.
    void StartChase();
    // Cancels a running grace period and ends the chase at once: IsChase false, then OnChaseEnding and
    // OnChaseEnded, also when none ran.
    void StopChase();
    // Drops the subscription and cancels the grace period (silently). Repeatable.
    void Dispose() override;

private:
    void StateChanged();
    // The grace period: a fresh source, then the game-time clock (standing still while Linking) until it
    // passes ChaseEndDuration; EndChase unless cancelled meanwhile.
    engine::Task<> ExitChase();
    void EndChase();
    [[nodiscard]] float ChaseEndDuration() const;

    std::shared_ptr<AntagonistBrain::States::IEnemyStateSource> _stateMachine;
    std::shared_ptr<const Data::OtherGameSettings> _settings;
    std::unique_ptr<engine::CancellationTokenSource> _token;
    engine::Subscription _subscription;
    bool _delay = false;
    bool _isChase = false;
};

}  // namespace MainGame
