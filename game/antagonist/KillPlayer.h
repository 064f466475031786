#pragma once
// The single entry point of the player's death. Kill freezes the player, announces the death, plays the
// given death animation and then announces its end; lives, game over and the restore are the listeners'
// business. It remembers nothing about the death itself: a second Kill is a second death (a second life
// lost) and cancels the first one's animation, whose end is then never announced.

#include <functional>
#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "game/core/AsyncExtensions.h"
#include "game/game_state/DeathTypes.h"

namespace MainGame {
class Chase;
class ContinuousControl;
}  // namespace MainGame
namespace MainGame::Character {
class CameraMotion;
class Player;
}  // namespace MainGame::Character
namespace MainGame::Interaction {
class Interactor;
}
namespace MainGame::UI {
class IPhrasePlayer;
}

namespace MainGame {

class KillPlayer final : public engine::IDisposable {
public:
    using DeathAnimationPlay = std::function<engine::Task<>(engine::CancellationToken)>;

    // `chase` may be null: a location without the antagonist has no chase to stop.
    KillPlayer(std::shared_ptr<Interaction::Interactor> interactor,
               std::shared_ptr<Character::CameraMotion> camera, std::shared_ptr<Character::Player> player,
               std::shared_ptr<ContinuousControl> continuousControl, std::shared_ptr<Chase> chase,
               std::shared_ptr<UI::IPhrasePlayer> phrasePlayer);
    ~KillPlayer() override;
    KillPlayer(const KillPlayer&) = delete;
    KillPlayer& operator=(const KillPlayer&) = delete;

    // The player has just been killed.
    engine::Event<DeathType> OnDeath;
    // The death animation has played to its end (not raised for a cancelled one).
    engine::Event<DeathType> OnDeathAnimationEnded;

    // True while a death animation plays; cutscenes that must not run over it read this. A cancelled
    // animation leaves it set.
    [[nodiscard]] bool DeathAnimation() const { return _deathAnimation; }

    // Freezes the player and raises OnDeath at once, then plays `animation` with the kill's token. An
    // animation that fails is logged and counts as played, so the death road goes on.
    void Kill(DeathType type, DeathAnimationPlay animation);

    // Cancels a running death animation.
    void Dispose() override;

private:
    engine::Task<> DeathRoutine(DeathType type, DeathAnimationPlay animation,
                                engine::CancellationToken token);

    std::shared_ptr<Interaction::Interactor> _interactor;
    std::shared_ptr<Character::CameraMotion> _camera;
    std::shared_ptr<Character::Player> _player;
    std::shared_ptr<ContinuousControl> _continuousControl;
    std::shared_ptr<Chase> _chase;
    std::shared_ptr<UI::IPhrasePlayer> _phrasePlayer;
    Extensions::Async::AsyncExtensions::Source _token;
    bool _deathAnimation = false;
};

}  // namespace MainGame
