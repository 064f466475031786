#pragma once
// The electric traps the antagonist leaves behind while its abilities are on: every frame it may lay one at
// its own pose, while it walks to a point or chases, once a random pause has passed and no trap lies near;
// the oldest goes when there are too many. A trap that the player walks into shocks once: the walls stop
// repelling, the player is slowed, the camera sways and shakes and the vignette pulses, for the difficulty's
// time, after which the trap goes. The player's death ends a shock at once; so does removing every trap,
// which also gives the player back what the shock took.
//
// Rules:
// - At most one shock runs: a second touch cancels the first shock, whose trap then stays in the list,
//   switched off, until it is pushed out or all traps go.
// - Each trap's touch subscription is keyed by a counter (a key is never used twice).

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/obstacles/ElectricTrap.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/Subscriptions.h"
#include "game/game_state/DeathTypes.h"

namespace MainGame {
class GameState;
class KillPlayer;
}  // namespace MainGame
namespace MainGame::AntagonistBrain {
class Antagonist;
}
namespace MainGame::Character {
class CameraShake;
class PlayerBody;
}  // namespace MainGame::Character
namespace MainGame::UI {
class IVisualizationService;
}

namespace MainGame::Traps {

class ElectricTrapFactory;
class PlayerWallsRepel;

// One trap's touch listener: added when made, removed by Unsubscribe (harmless once the trap is gone).
class ElectricTrapSubscription final : public Events::ISubscription {
public:
    ElectricTrapSubscription(ElectricTrap& trap, std::function<void()> callback);
    void Unsubscribe() override { _subscription.Reset(); }

private:
    engine::Subscription _subscription;
};

class ElectricTrapActivator final : public engine::ITickable, public engine::IDisposable {
public:
    ElectricTrapActivator(std::shared_ptr<ElectricTrapFactory> factory, std::shared_ptr<GameState> gameState,
                          std::shared_ptr<AntagonistBrain::Antagonist> antagonist,
                          std::shared_ptr<Character::PlayerBody> playerBody,
                          std::shared_ptr<PlayerWallsRepel> wallsRepel,
                          std::shared_ptr<Character::CameraShake> cameraShake,
                          std::shared_ptr<KillPlayer> killPlayer,
                          std::shared_ptr<UI::IVisualizationService> visualizationService);
    ~ElectricTrapActivator() override;

    // Whether traps may be laid; off at first, switched by the antagonist's abilities.
    [[nodiscard]] bool IsActive() const { return _isActive; }
    void SetIsActive(bool active) { _isActive = active; }

    // Lays a trap when the rules allow (see the file comment).
    void Tick() override;
    // Removes every trap at once and ends a running shock, giving the player back what it took.
    void DestroyAllTraps();
    void Dispose() override;

    // The traps in the list, oldest first (null where one was destroyed elsewhere).
    [[nodiscard]] std::vector<ElectricTrap*> Traps() const;
    // A shock has started and not yet ended or been broken off.
    [[nodiscard]] bool IsShocking() const { return _isShocking; }

private:
    struct Entry {
        engine::Ref<ElectricTrap> trap;
        std::string key;
    };

    [[nodiscard]] bool CanSpawn(float now) const;
    void CreateTrap();
    void Touch(const engine::Ref<ElectricTrap>& trap, const std::string& key);
    engine::Task<> TouchAnimation(engine::Ref<ElectricTrap> trap, engine::CancellationToken token);
    void PlayerKilled(DeathType deathType);
    // What the death gives back: speed, sway, vignette, the walls' repel.
    void ResetPlayer();

    std::shared_ptr<ElectricTrapFactory> _factory;
    std::shared_ptr<GameState> _gameState;
    std::shared_ptr<AntagonistBrain::Antagonist> _antagonist;
    std::shared_ptr<Character::PlayerBody> _playerBody;
    std::shared_ptr<PlayerWallsRepel> _wallsRepel;
    std::shared_ptr<Character::CameraShake> _cameraShake;
    std::shared_ptr<KillPlayer> _killPlayer;
    std::shared_ptr<UI::IVisualizationService> _visualizationService;

    std::vector<Entry> _traps;
    Events::ChangeableSubscriptions _subscriptions;
    Extensions::Async::AsyncExtensions::Source _token;
    engine::Subscription _onDeath;
    float _lastSpawnTime = 0;
    float _nextSpawnTime = 0;
    unsigned _nextKey = 0;
    bool _isActive = false;
    bool _isShocking = false;
    bool _disposed = false;
};

}  // namespace MainGame::Traps
