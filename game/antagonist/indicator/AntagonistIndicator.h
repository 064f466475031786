#pragma once
// Plays the proximity sound while the antagonist's abilities have it on: whenever the antagonist is not
// disabled, at the volume its distance to the player gives. A death silences it until the player is
// restored, a travel for the rest of the scene. While it may not play nothing is updated, so the sound
// stays as those events left it.
//
// One per gameplay scene, made at once, ticked every frame and disposed with the scene.

#include <memory>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/indicator/AntagonistSoundIndicator.h"
#include "game/game_state/DeathTypes.h"

namespace MainGame {
class KillPlayer;
class RestorePlayer;
class Travel;
namespace Character {
class Player;
}
}  // namespace MainGame

namespace MainGame::AntagonistBrain {

class Antagonist;
class AntagonistIndicatorsConfig;

class AntagonistIndicator final : public engine::ITickable, public engine::IDisposable {
public:
    // The sound indicator is the scene's; it must outlive this.
    AntagonistIndicator(std::shared_ptr<Character::Player> player, std::shared_ptr<Antagonist> antagonist,
                        std::shared_ptr<const AntagonistIndicatorsConfig> config,
                        engine::Ref<AntagonistSoundIndicator> soundIndicator,
                        std::shared_ptr<KillPlayer> killPlayer, std::shared_ptr<RestorePlayer> restorePlayer,
                        std::shared_ptr<Travel> travel);

    // Switching it off stops the sound at once.
    void SetActive(bool active);
    [[nodiscard]] bool IsActive() const { return _isActive; }
    [[nodiscard]] bool CanPlay() const { return _canPlay; }

    void Tick() override;
    void Dispose() override;

private:
    void UpdateSound();
    void OnPlayerKilled(DeathType deathType);
    void OnPlayerRestored(RestoreType restoreType);
    void OnExitScene();
    void StopSound();

    std::shared_ptr<Character::Player> _player;
    std::shared_ptr<Antagonist> _antagonist;
    std::shared_ptr<const AntagonistIndicatorsConfig> _config;
    engine::Ref<AntagonistSoundIndicator> _soundIndicator;
    std::shared_ptr<KillPlayer> _killPlayer;
    std::shared_ptr<RestorePlayer> _restorePlayer;
    std::shared_ptr<Travel> _travel;
    bool _canPlay = true;
    bool _isActive = false;
    engine::Subscription _onDeath;
    engine::Subscription _onRestored;
    engine::Subscription _onTravel;
};

}  // namespace MainGame::AntagonistBrain
