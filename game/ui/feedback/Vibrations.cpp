/*
 * Turns player and input events, and direct requests, into haptic output along one path:
 * PlayVibration filters, PlayAfter waits out a delay, Play checks the priority and starts the
 * output, and StopAfter ends it when its time is up. The current record's address and priority are
 * the state these steps share. One cancellation source belongs to the current vibration and is
 * renewed whenever another starts; the other lasts as long as the object and covers the delays.
 */
#include "game/ui/feedback/Vibrations.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/async/Wait.h"
#include "engine/platform/Haptics.h"
#include "game/core/AsyncExtensions.h"
#include "game/player/InputSystem.h"
#include "game/player/Player.h"

namespace MainGame::Vibrations {

using Extensions::Async::AsyncExtensions;

namespace {

// Seconds as the whole milliseconds the waits count, truncated; kept inside int's range.
int VibrationMilliseconds(float seconds) {
    // NaN would pass through the clamp, and converting it to int is undefined, so it counts as no
    // wait. Otherwise 0.15f gives 150, while 0.7f, stored slightly below 0.7, gives 699; infinity
    // ends at int's maximum.
    if (std::isnan(seconds)) return 0;
    const double ms = std::trunc(static_cast<double>(seconds) * 1000.0);
    return static_cast<int>(std::clamp(ms, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace

void VibrationData::SetData(engine::HapticPreset presetType, float delay, std::int32_t priority) {
    SetVibrationPresset = true;
    PresetType = presetType;
    DelayTime = delay;
    // A positive delay delays it: a record made delayed once would otherwise play at once for good.
    PlayDelayed = delay > 0;
    Priority = priority;
}

void VibrationData::SetData(const ::MainGame::Vibrations::VibrationDataConstants& constants, float delay,
                            std::int32_t priority) {
    SetVibrationPresset = false;
    VibrationDataConstants = constants;
    DelayTime = delay;
    PlayDelayed = delay > 0;
    Priority = priority;
}

Vibrations::Vibrations(std::shared_ptr<Character::Player> player, std::shared_ptr<Input::InputSystem> input,
                       std::shared_ptr<const VibrationDatas> vibrationDatas)
    : _player(std::move(player)),
      _input(std::move(input)),
      _vibrationDatas(std::move(vibrationDatas)),
      _cancellationToken(std::make_unique<engine::CancellationTokenSource>()),
      _life(std::make_unique<engine::CancellationTokenSource>()) {
    if (_player)
        _subscriptions.push_back(_player->OnFall.Connect([this] { PlayOf(&VibrationDatas::FallVibration); }));
    if (_input) {
        _subscriptions.push_back(
            _input->OnInteract.Connect([this] { PlayOf(&VibrationDatas::DropVibration); }));
        _subscriptions.push_back(_input->OnDrop.Connect([this] { PlayOf(&VibrationDatas::DropVibration); }));
        _subscriptions.push_back(
            _input->OnItemAction.Connect([this] { PlayOf(&VibrationDatas::ThrowVibration); }));
        _subscriptions.push_back(
            _input->OnCrouch.Connect([this] { PlayOf(&VibrationDatas::SwitchCrouchVibration); }));
    }
}

Vibrations::~Vibrations() {
    Dispose();
}

// The member pointer picks the record inside the shared VibrationDatas, so the same move passes
// the same address each time.
void Vibrations::PlayOf(const VibrationData VibrationDatas::*which) {
    if (_vibrationDatas) PlayVibration((*_vibrationDatas).*which);
}

void Vibrations::PlayVibration(const VibrationData& data) {
    if (_isDisposed || !engine::Haptics::IsEnabled()) return;
    if (data.PlayDelayed) {
        PlayAfter(&data, data, _life->Token()).Forget();
    } else {
        Play(&data, data);
    }
}

engine::Task<> Vibrations::PlayAfter(const VibrationData* data, VibrationData values,
                                     engine::CancellationToken life) {
    // The values were copied into this coroutine, so the caller's record is not read after the
    // wait. Priority is judged only now, against whatever is playing when the delay ends.
    co_await engine::DelayMs(VibrationMilliseconds(values.DelayTime), life);
    Play(data, values);
}

void Vibrations::Play(const VibrationData* data, const VibrationData& values) {
    if (_isDisposed) return;
    // With priority 2 playing, a request of 1 is dropped and another 2 takes over. Once nothing
    // plays, the pointer is null and the leftover priority no longer counts.
    if (_currentVibrationData && _currentPriority > values.Priority) return;
    _currentVibrationData = data;
    _currentPriority = values.Priority;
    // Retires the previous vibration's pending stop. When the same record is replayed, the address
    // check in StopAfter would match, and the old wait would cut the replay short.
    _cancellationToken = AsyncExtensions::Refresh(_cancellationToken);
    float seconds = PRESSET_WAIT_TIME;
    if (values.SetVibrationPresset) {
        engine::Haptics::PlayPreset(values.PresetType);
    } else {
        const auto& constants = values.VibrationDataConstants;
        engine::Haptics::PlayConstant(constants.Amplitude, constants.Frequency, constants.Duration);
        seconds = constants.Duration;
    }
    StopAfter(data, VibrationMilliseconds(seconds), _cancellationToken->Token()).Forget();
}

engine::Task<> Vibrations::StopAfter(const VibrationData* data, int milliseconds,
                                     engine::CancellationToken token) {
    co_await engine::DelayMs(milliseconds, token);
    if (_isDisposed) co_return;
    if (data == _currentVibrationData) StopCurrent();
}

void Vibrations::StopVibration(const VibrationData& data) {
    if (&data == _currentVibrationData) StopCurrent();
}

void Vibrations::StopCurrent() {
    _currentVibrationData = nullptr;
    AsyncExtensions::TryCancel(_cancellationToken);
    engine::Haptics::Stop();
}

void Vibrations::Dispose() {
    if (_isDisposed) return;
    // Set before the teardown, so a play or stop step that still gets to run sees it and leaves
    // the haptics alone. It also makes the destructor's call harmless after an explicit Dispose.
    _isDisposed = true;
    _subscriptions.clear();
    AsyncExtensions::CancelAndDispose(_cancellationToken);
    AsyncExtensions::CancelAndDispose(_life);
    engine::Haptics::Stop();
}

}  // namespace MainGame::Vibrations
