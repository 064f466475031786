/*
 * Turns two kinds of input into one event, OnHearSound. Player steps arrive through subscriptions
 * and pass a chain of tests on sight, crouching, muted zones and distance, while world noises come
 * in by a direct call to HearSound and are tested for distance alone. Both paths stop quietly once
 * the antagonist's body is gone.
 */
#include "game/antagonist/AntagonistEarsSensor.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/NotNull.h"
#include "engine/math/Math.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/game_state/zones/CheckVolume.h"
#include "game/game_state/zones/GameZone.h"
#include "game/player/Player.h"

namespace MainGame::AntagonistBrain {

// The checks run in the order the fields are declared, so with both stats and player missing the
// exception names stats.
AntagonistEarsSensor::AntagonistEarsSensor(std::shared_ptr<Character::Player> player,
                                           AntagonistBody& antagonist, std::shared_ptr<AntagonistStats> stats,
                                           std::shared_ptr<CheckVolume> checkVolume)
    : _stats(engine::NotNull(std::move(stats), "stats")),
      _player(engine::NotNull(std::move(player), "player")),
      _antagonist(antagonist),
      _checkVolume(engine::NotNull(std::move(checkVolume), "checkVolume")) {
    _subscriptions.push_back(_player->OnStep.Connect([this] { HearStep(); }));
    // A climbing step is heard as a footstep; where the player climbs does not matter.
    _subscriptions.push_back(
        _player->OnClimbStep.Connect([this](const Character::ClimbingData&) { HearStep(); }));
}

AntagonistEarsSensor::~AntagonistEarsSensor() = default;

void AntagonistEarsSensor::Dispose() {
    // Clearing the list drops both step connections; HearSound does not depend on them and still
    // raises the event if called afterwards.
    _subscriptions.clear();
}

void AntagonistEarsSensor::HearStep() {
    if (!_stats->CanSeePlayer()) return;  // Ghost, a dead player, seeing switched off
    if (_player->IsCrouching()) return;
    // Read once, so the muted zone test, the distance and the reported sound all use the same
    // point.
    const engine::Vector3 position = _player->Position();
    if (CheckMuted(position)) return;
    const AntagonistBody* antagonist = _antagonist.Get();
    // With a HearDistance of 5, a step at 4.9 is heard and one at exactly 5 is not. The negated
    // comparison also rejects a distance that is not a number.
    if (!antagonist) return;
    // Steps are measured from the body's own object, world noises from its movement's (Position).
    if (!(engine::Vector::Distance(position, antagonist->transform().position()) < _stats->HearDistance()))
        return;
    OnHearSound.Invoke(HearableSound{1, position});
}

void AntagonistEarsSensor::HearSound(float soundRadius, int priority, engine::Vector3 position) {
    const AntagonistBody* antagonist = _antagonist.Get();
    if (!antagonist) return;
    // A radius of 0 is never heard, even at the antagonist's own position, since the distance has
    // to be smaller.
    if (!(engine::Vector::Distance(antagonist->Position(), position) < soundRadius)) return;
    engine::Log::Info(
        engine::Format("soundRadius = {0}, priority = {1}, soundPos = {2}", soundRadius, priority, position));
    OnHearSound.Invoke(HearableSound{priority, position});
}

bool AntagonistEarsSensor::CheckMuted(const engine::Vector3& position) const {
    return _checkVolume->Contains(Environment::GameZone::Type::MuteSteps, position);
}

}  // namespace MainGame::AntagonistBrain
