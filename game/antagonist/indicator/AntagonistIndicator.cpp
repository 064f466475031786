/*
 * Decides on each tick whether the proximity sound should run and how loud it is. Two flags gate
 * the work: one is set from outside through SetActive, the other follows the death, restore and
 * travel events. Both must be true before the antagonist's state and distance are looked at.
 */
#include "game/antagonist/indicator/AntagonistIndicator.h"

#include <utility>

#include "engine/core/Exception.h"
#include "engine/math/Math.h"
#include "game/antagonist/Antagonist.h"
#include "game/antagonist/KillPlayer.h"
#include "game/antagonist/RestorePlayer.h"
#include "game/antagonist/indicator/AntagonistIndicatorsConfig.h"
#include "game/antagonist/indicator/AntagonistSoundIndicator.h"
#include "game/game_state/cutscenes/Travel.h"
#include "game/player/Player.h"
#include "game/player/PlayerBody.h"

namespace MainGame::AntagonistBrain {

AntagonistIndicator::AntagonistIndicator(std::shared_ptr<Character::Player> player,
                                         std::shared_ptr<Antagonist> antagonist,
                                         std::shared_ptr<const AntagonistIndicatorsConfig> config,
                                         engine::Ref<AntagonistSoundIndicator> soundIndicator,
                                         std::shared_ptr<KillPlayer> killPlayer,
                                         std::shared_ptr<RestorePlayer> restorePlayer,
                                         std::shared_ptr<Travel> travel)
    : _player(std::move(player)),
      _antagonist(std::move(antagonist)),
      _config(std::move(config)),
      _soundIndicator(soundIndicator),
      _killPlayer(std::move(killPlayer)),
      _restorePlayer(std::move(restorePlayer)),
      _travel(std::move(travel)) {
    // Checked before anything is subscribed, so a failed construction leaves no handler behind.
    // The sound reference must already resolve here.
    if (!_player || !_antagonist || !_config || !_soundIndicator || !_killPlayer || !_restorePlayer ||
        !_travel)
        throw engine::ArgumentNullException("AntagonistIndicator needs every one of its services");
    // The handlers capture this, so the subscriptions must not outlive the object; Dispose drops
    // them earlier.
    _onDeath = _killPlayer->OnDeath.Connect([this](DeathType type) { OnPlayerKilled(type); });
    _onRestored = _restorePlayer->OnRestored.Connect([this](RestoreType type) { OnPlayerRestored(type); });
    _onTravel = _travel->OnTravel.Connect([this] { OnExitScene(); });
}

void AntagonistIndicator::SetActive(bool active) {
    _isActive = active;
    // Switching on starts nothing here: the next Tick does, if playing is allowed.
    if (!active && _soundIndicator && _soundIndicator->IsPlaying()) _soundIndicator->Stop();
}

void AntagonistIndicator::Tick() {
    // The scene's sound goes before the scene's services when the scene is torn down.
    if (_canPlay && _isActive && _soundIndicator) UpdateSound();
}

void AntagonistIndicator::UpdateSound() {
    const bool disabled = _antagonist->EnemyState() == States::EnemyState::Disabled;
    // Comparing the wanted state with IsPlaying calls Play or Stop only on a change, not on every
    // frame.
    if (_soundIndicator->IsPlaying() && disabled) {
        _soundIndicator->Stop();
    } else if (!_soundIndicator->IsPlaying() && !disabled) {
        _soundIndicator->Play();
    }
    // Asked again because the branches above may have changed it: a sound started in this tick
    // gets its volume at once. With a MaxDistance of 20, a distance of 5 reads the curve at 0.25.
    if (_soundIndicator->IsPlaying()) {
        const float distance = engine::Vector::Distance(_player->Body().Position(), _antagonist->Position());
        _soundIndicator->SetVolume(_config->GetVolume(distance));
    }
}

void AntagonistIndicator::OnPlayerKilled(DeathType) {
    // Stopping alone would not last, since the next Tick would start the sound again.
    _canPlay = false;
    StopSound();
}

void AntagonistIndicator::OnPlayerRestored(RestoreType) {
    // Only lifts the block; the next Tick restarts the sound if the indicator is active and the
    // antagonist is not disabled.
    _canPlay = true;
}

void AntagonistIndicator::OnExitScene() {
    _canPlay = false;
    StopSound();
}

void AntagonistIndicator::StopSound() {
    if (_soundIndicator) _soundIndicator->Stop();
}

void AntagonistIndicator::Dispose() {
    _onDeath.Reset();
    _onRestored.Reset();
    _onTravel.Reset();
}

}  // namespace MainGame::AntagonistBrain
