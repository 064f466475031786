/*
 * Decides which of two sources sets the antagonist's speed: the speed model, or a per-frame ramp
 * while the stats report permanent visibility. Chase events and slow zones go through SetSpeed,
 * which refreshes the model and passes on its result. The _acceleration flag closes that path
 * during the ramp, whose coroutine calls ApplyToAgent directly until its token is cancelled.
 */
#include "game/antagonist/speed/ChangeAntagonistSpeed.h"

#include <algorithm>
#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/NotNull.h"
#include "engine/core/Time.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/game_state/Chase.h"
#include "game/game_state/data/FinalSettings.h"

namespace MainGame::AntagonistBrain {

using Extensions::Async::AsyncExtensions;

namespace {
// Inside a slow zone the antagonist walks at half its speed.
constexpr float SpeedInSlowZone = 0.5f;
}  // namespace

// _speedModel is built from _stats, so _stats must stay declared before it in the class. The
// handlers are connected here, so a chase event can set the speed even before Initialize.
ChangeAntagonistSpeed::ChangeAntagonistSpeed(AntagonistBody& body, std::shared_ptr<AntagonistStats> stats,
                                             std::shared_ptr<Chase> chase,
                                             std::shared_ptr<const Data::FinalSettings> finalSettings)
    : _body(body),
      _stats(engine::NotNull(std::move(stats), "stats")),
      _chase(engine::NotNull(std::move(chase), "chase")),
      _finalSettings(engine::NotNull(std::move(finalSettings), "finalSettings")),
      _speedModel(_stats->Speed(), _stats->MaxSpeed(), SpeedInSlowZone, _stats->SpeedMultiplier()) {
    _subscriptions.push_back(_chase->OnChaseStarted.Connect([this] { SetSpeed(); }));
    _subscriptions.push_back(_chase->OnChaseEnding.Connect([this] { SetSpeed(); }));
    _subscriptions.push_back(_chase->OnChaseResume.Connect([this] { SetSpeed(); }));
    _subscriptions.push_back(
        _stats->OnPermanentVisibleChanged.Connect([this] { PermanentVisibleChanged(); }));
}

ChangeAntagonistSpeed::~ChangeAntagonistSpeed() {
    // The handlers capture a raw this, so they must be disconnected before the object goes away.
    Dispose();
}

void ChangeAntagonistSpeed::Initialize() {
    SetSpeed();
}

void ChangeAntagonistSpeed::SetSpeed() {
    // Returning before the refresh also freezes the model's speed, which the ramp uses as its
    // lower bound.
    if (_acceleration) return;
    _speedModel.SetDefaultSpeed(_stats->Speed());
    _speedModel.SetSpeedMultiplier(_stats->SpeedMultiplier());
    _speedModel.SetMaxSpeed(_stats->MaxSpeed());
    _speedModel.CalculateSpeed();
    const float speed = _speedModel.CurrentSpeed();
    engine::Log::Info(engine::Format("SetSpeed {0}", speed));
    ApplyToAgent(speed);
}

void ChangeAntagonistSpeed::SetSlowZone(bool isSlow) {
    // Stored even during the ramp, so the first SetSpeed after it already reckons with the zone.
    _speedModel.SetSlowZone(isSlow);
    SetSpeed();
}

void ChangeAntagonistSpeed::Dispose() {
    // Subscriptions go first, so that no visibility change can start another ramp after the
    // cancellation.
    _subscriptions.clear();
    AsyncExtensions::CancelAndDispose(_cancellationTokenSource);
}

void ChangeAntagonistSpeed::PermanentVisibleChanged() {
    const bool visible = _stats->PermanentVisible();
    if (visible) {
        Acceleration().Forget();
    } else {
        AsyncExtensions::TryCancel(_cancellationTokenSource);
    }
    _acceleration = visible;
}

engine::Task<> ChangeAntagonistSpeed::Acceleration() {
    // The loop keeps the token of its own source in a local, so replacing the member later does
    // not change what it watches.
    _cancellationTokenSource = AsyncExtensions::Refresh(_cancellationTokenSource);
    const engine::CancellationToken token = _cancellationTokenSource->Token();
    const float finalSpeed = _finalSettings->FinalChaseMaxSpeed();
    const float duration = _finalSettings->ChangingDurationToFinalChaseMaxSpeed();
    // A duration of 0 would make the rate infinite and the first speed NaN (∞ × 0): no ramp at all then.
    const bool ramp = duration > 0;
    // A final speed of 6 over 3 s gives a rate of 2: the target is 2 after 1 s and 4 after 2 s,
    // and after 5 s the 10 is cut to 6. With a model speed of 2.5, the agent gets 2.5, 4 and 6.
    const float rate = ramp ? finalSpeed / duration : 0;
    float elapsed = 0;
    while (!token.IsCancellationRequested()) {
        const float target = ramp ? rate * elapsed : finalSpeed;
        // Never slower than the model's speed, even where that is above the final speed.
        ApplyToAgent(std::max(_speedModel.CurrentSpeed(), std::min(target, finalSpeed)));
        co_await engine::NextFrame(token);
        // Time is added after the wait, so a ramp's first pass has a target of 0 and applies the
        // model's speed. The loop has no end of its own: once at the final speed, it reapplies it
        // each frame until cancelled.
        elapsed += engine::Time::deltaTime();
    }
}

void ChangeAntagonistSpeed::ApplyToAgent(float speed) {
    if (AntagonistBody* body = _body.Get()) body->SetSpeed(speed);
}

}  // namespace MainGame::AntagonistBrain
