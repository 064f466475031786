#pragma once
// The phone's vibration in a gameplay scene: one vibration at a time, a preset or a constant one, with a
// priority (a lower one does not cut the one playing; an equal or higher one replaces it). The player's
// fall, interact, drop, item action and crouch vibrate with the scene's VibrationDatas; timeline tracks and
// scene events play their own through VibrationBehaviour. Nothing vibrates while the settings switch
// vibration off (engine::Haptics::IsEnabled).
//
// A vibration is known by the identity of its record: only the record that plays stops it, and one that
// was replaced never stops its successor. One per gameplay scene, made eagerly by the scene's container,
// which disposes it with the scene. Main thread only.

#include <memory>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "game/ui/feedback/VibrationData.h"
#include "game/ui/feedback/VibrationDatas.h"

namespace MainGame::Character {
class Player;
}
namespace MainGame::Input {
class InputSystem;
}

namespace MainGame::Vibrations {

class Vibrations final : public engine::IDisposable {
public:
    // Seconds a preset is taken to last.
    static constexpr float PRESSET_WAIT_TIME = 0.15f;

    // Subscribes to the player's and the input's events; without `vibrationDatas` they vibrate nothing.
    Vibrations(std::shared_ptr<Character::Player> player, std::shared_ptr<Input::InputSystem> input,
               std::shared_ptr<const VibrationDatas> vibrationDatas);
    ~Vibrations() override;
    Vibrations(const Vibrations&) = delete;
    Vibrations& operator=(const Vibrations&) = delete;

    // Plays `data` (after its delay, when it has one) unless vibration is switched off. The values are read
    // when the call is made; `data` is only compared afterwards. Waits count whole milliseconds of game
    // time.
    void PlayVibration(const VibrationData& data);
    // Stops the vibration only when `data` is the one playing.
    void StopVibration(const VibrationData& data);
    // Removes the subscriptions, ends the waits and stops the output; later calls do nothing.
    void Dispose() override;

private:
    engine::Task<> PlayAfter(const VibrationData* data, VibrationData values, engine::CancellationToken life);
    void Play(const VibrationData* data, const VibrationData& values);
    engine::Task<> StopAfter(const VibrationData* data, int milliseconds, engine::CancellationToken token);
    void StopCurrent();
    void PlayOf(const VibrationData VibrationDatas::*which);

    std::shared_ptr<Character::Player> _player;
    std::shared_ptr<Input::InputSystem> _input;
    std::shared_ptr<const VibrationDatas> _vibrationDatas;
    std::unique_ptr<engine::CancellationTokenSource> _cancellationToken;
    // Ends the delayed plays when this goes; no vibration cancels another's delay.
    std::unique_ptr<engine::CancellationTokenSource> _life;
    const VibrationData* _currentVibrationData = nullptr;  // for identity only
    std::int32_t _currentPriority = 0;
    bool _isDisposed = false;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame::Vibrations
