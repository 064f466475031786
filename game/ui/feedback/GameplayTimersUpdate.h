#pragma once
// Drives the two run-wide timers of the situational voice lines in a gameplay scene. The pause timer counts
// real milliseconds while the game stays paused and starts over whenever the pause ends; time spent with
// the application in the background counts towards it as soon as the application returns. The tasks timer
// counts game milliseconds while hints remain, starts over at every completed hint and stops for good in
// this scene once all are done. Each timer fires once per application run (nothing restarts it).

#include <memory>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "game/core/Timer.h"

namespace CompositeRoot {
class Pause;
}
namespace MainGame::Data {
class OtherGameSettings;
}
namespace MainGame::Hints {
class HintsSystem;
}

namespace MainGame::UI {

class GameplayTimersUpdate final : public engine::IInitializable, public engine::IDisposable {
public:
    // `applicationPaused` is the level starter's OnApplicationPaused (true: to the background); null when
    // the scene has no starter. engine::ArgumentNullException for a missing timer, pause, settings or
    // hints system.
    GameplayTimersUpdate(std::shared_ptr<Timer> pauseTimer, std::shared_ptr<Timer> tasksTimer,
                         std::shared_ptr<CompositeRoot::Pause> pause,
                         std::shared_ptr<const Data::OtherGameSettings> otherGameSettings,
                         std::shared_ptr<Hints::HintsSystem> hintsSystem,
                         engine::Event<bool>* applicationPaused);
    ~GameplayTimersUpdate() override;
    GameplayTimersUpdate(const GameplayTimersUpdate&) = delete;
    GameplayTimersUpdate& operator=(const GameplayTimersUpdate&) = delete;

    engine::Event<> OnPauseTimeOver;
    engine::Event<> OnTasksTimeOver;

    [[nodiscard]] bool IsPauseTimeOver() const { return _pauseTimer->TimeOver(); }
    [[nodiscard]] bool IsTasksTimeOver() const { return _tasksTimer->TimeOver(); }

    // Starts the tasks timer unless it is over or every hint is done.
    void Initialize() override;
    void Dispose() override;

private:
    // Feeds `timer` one tick of `tickDelay` ms after each tick's wait, until `token` is cancelled.
    static engine::Task<> Update(std::shared_ptr<Timer> timer, int tickDelay, engine::CancellationToken token,
                                 bool ignoreTimeScale);
    void PauseChanged();
    void ApplicationPaused(bool paused);
    void TaskCompleted();
    void PauseTimeOver();
    void TasksTimeOver();
    [[nodiscard]] int TickDelay() const;

    std::shared_ptr<Timer> _pauseTimer;
    std::shared_ptr<Timer> _tasksTimer;
    std::shared_ptr<CompositeRoot::Pause> _pause;
    std::shared_ptr<const Data::OtherGameSettings> _otherGameSettings;
    std::shared_ptr<Hints::HintsSystem> _hintsSystem;
    std::unique_ptr<engine::CancellationTokenSource> _pauseToken;
    std::unique_ptr<engine::CancellationTokenSource> _tasksToken;
    float _pauseTime;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame::UI
