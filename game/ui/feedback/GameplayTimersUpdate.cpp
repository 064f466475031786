/*
 * Runs one tick loop per timer as a detached task and steers both loops through cancellation
 * sources. Pause changes start and cancel the pause loop, Initialize starts the tasks loop, and
 * completed hints reset it or end it. When a timer reports its time over, its loop is cancelled
 * first and the event is then passed on to this object's own listeners.
 */
#include "game/ui/feedback/GameplayTimersUpdate.h"

#include "engine/async/Wait.h"
#include "engine/core/NotNull.h"
#include "engine/core/Time.h"
#include "game/core/AsyncExtensions.h"
#include "game/game_state/Pause.h"
#include "game/game_state/data/OtherGameSettings.h"
#include "game/ui/hints/HintsSystem.h"

namespace MainGame::UI {

using Extensions::Async::AsyncExtensions;

GameplayTimersUpdate::GameplayTimersUpdate(std::shared_ptr<Timer> pauseTimer,
                                           std::shared_ptr<Timer> tasksTimer,
                                           std::shared_ptr<CompositeRoot::Pause> pause,
                                           std::shared_ptr<const Data::OtherGameSettings> otherGameSettings,
                                           std::shared_ptr<Hints::HintsSystem> hintsSystem,
                                           engine::Event<bool>* applicationPaused)
    : _pauseTimer(engine::NotNull(std::move(pauseTimer), "pauseTimer")),
      _tasksTimer(engine::NotNull(std::move(tasksTimer), "tasksTimer")),
      _pause(engine::NotNull(std::move(pause), "pause")),
      _otherGameSettings(engine::NotNull(std::move(otherGameSettings), "otherGameSettings")),
      _hintsSystem(engine::NotNull(std::move(hintsSystem), "hintsSystem")),
      _pauseToken(std::make_unique<engine::CancellationTokenSource>()),
      _tasksToken(std::make_unique<engine::CancellationTokenSource>()),
      _pauseTime(engine::Time::realtimeSinceStartup()) {
    _subscriptions.push_back(_pauseTimer->OnTimeOver.Connect([this] { PauseTimeOver(); }));
    _subscriptions.push_back(_tasksTimer->OnTimeOver.Connect([this] { TasksTimeOver(); }));
    _subscriptions.push_back(_pause->OnPauseChanged.Connect([this] { PauseChanged(); }));
    if (applicationPaused)
        _subscriptions.push_back(
            applicationPaused->Connect([this](bool paused) { ApplicationPaused(paused); }));
    _subscriptions.push_back(
        _hintsSystem->OnHintDone.Connect([this](Hints::IHintState&) { TaskCompleted(); }));
}

GameplayTimersUpdate::~GameplayTimersUpdate() {
    Dispose();
}

int GameplayTimersUpdate::TickDelay() const {
    return _otherGameSettings->TickDelay();
}

// Call it once: a second call would start another loop on the same timer and make it run twice as
// fast. The tasks source is never renewed, so once it is cancelled the loop cannot come back in
// this object.
void GameplayTimersUpdate::Initialize() {
    if (_tasksTimer->TimeOver()) return;
    if (_hintsSystem->GetCompletedHintsNumber() == _hintsSystem->GetHintsNumber()) return;
    Update(_tasksTimer, TickDelay(), _tasksToken->Token(), false).Forget();
}

// Static, with the timer held by value, so a loop that is still waiting never touches this object.
// Each round adds the nominal tickDelay, not the measured time. Cancelling during a wait throws
// and ends the loop quietly; cancelling during timer->Update is caught by the loop condition.
engine::Task<> GameplayTimersUpdate::Update(std::shared_ptr<Timer> timer, int tickDelay,
                                            engine::CancellationToken token, bool ignoreTimeScale) {
    const engine::DelayType type =
        ignoreTimeScale ? engine::DelayType::Realtime : engine::DelayType::DeltaTime;
    try {
        while (!token.IsCancellationRequested()) {
            co_await engine::DelayMs(tickDelay, token, type);
            timer->Update(static_cast<float>(tickDelay));
        }
    } catch (const engine::OperationCanceledException&) {
    }
}

void GameplayTimersUpdate::PauseChanged() {
    if (_pauseTimer->TimeOver()) return;
    if (_pause->IsPause()) {
        // The source cancelled at the end of the previous pause stays cancelled, so each pause
        // needs a new one or its loop would end at once.
        _pauseToken = AsyncExtensions::Refresh(std::move(_pauseToken));
        Update(_pauseTimer, TickDelay(), _pauseToken->Token(), true).Forget();
        return;
    }
    AsyncExtensions::TryCancel(_pauseToken);
    _pauseTimer->SetCurrentTime(0);
}

void GameplayTimersUpdate::ApplicationPaused(bool paused) {
    if (paused) {
        _pauseTime = engine::Time::realtimeSinceStartup();
        return;
    }
    // The clock is in seconds and the timer in milliseconds: 12.5 s away adds 12500 in a single
    // step.
    _pauseTimer->Update((engine::Time::realtimeSinceStartup() - _pauseTime) * 1000);
}

void GameplayTimersUpdate::TaskCompleted() {
    _tasksTimer->SetCurrentTime(0);
    if (_hintsSystem->GetCompletedHintsNumber() == _hintsSystem->GetHintsNumber())
        AsyncExtensions::TryCancel(_tasksToken);
}

void GameplayTimersUpdate::PauseTimeOver() {
    AsyncExtensions::TryCancel(_pauseToken);
    OnPauseTimeOver.Invoke();
}

void GameplayTimersUpdate::TasksTimeOver() {
    AsyncExtensions::TryCancel(_tasksToken);
    OnTasksTimeOver.Invoke();
}

void GameplayTimersUpdate::Dispose() {
    // Subscriptions go first, so no handler can start a loop or use a source while the sources are
    // being torn down.
    _subscriptions.clear();
    AsyncExtensions::CancelAndDispose(_pauseToken);
    AsyncExtensions::CancelAndDispose(_tasksToken);
}

}  // namespace MainGame::UI
