#pragma once
// Bringing the player back after a death, after a life won back, and when a run saved in the middle of a
// restore goes on. One restorer per restore type; a restore frees the camera and the player, sends the
// antagonist looking around, saves all progress (the saved game state still says the player is dead and
// which restore runs, so a run continued from it repeats the restore), plays the queued end-of-game
// animations, then lets the restorer place the characters and play its wake-up scene. A restorer that
// cannot place the player sends the run to the abduction scene. A new Restore or Dispose cancels a
// running one, which then raises nothing more.

#include <map>
#include <memory>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "game/antagonist/restore/IRestorePlayer.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/animation/AnimationsQueue.h"
#include "game/game_state/IPlayerRestore.h"

namespace MainGame {
class GameEnder;
}
namespace MainGame::AntagonistBrain {
class Antagonist;
}
namespace MainGame::Character {
class CameraMotion;
class Player;
}  // namespace MainGame::Character
namespace MainGame::Data::Scenes {
class ScenesData;
}
namespace MainGame::Serialization {
class GameProgress;
}

namespace MainGame {

class RestorePlayer final : public IPlayerRestore, public engine::IDisposable {
public:
    // `antagonist` may be null (a location without one). Two restorers of one type are a configuration
    // error: engine::ArgumentException.
    RestorePlayer(std::shared_ptr<Character::Player> player,
                  std::shared_ptr<AntagonistBrain::Antagonist> antagonist,
                  std::shared_ptr<Character::CameraMotion> camera,
                  std::shared_ptr<Serialization::GameProgress> gameProgress,
                  std::shared_ptr<GameEnder> gameEnder,
                  std::shared_ptr<const Data::Scenes::ScenesData> scenesData,
                  std::vector<std::shared_ptr<IRestorePlayer>> restores);
    ~RestorePlayer() override;
    RestorePlayer(const RestorePlayer&) = delete;
    RestorePlayer& operator=(const RestorePlayer&) = delete;

    // The restorer has placed the characters.
    engine::Event<RestoreType> OnRestored;

    // Every restorer's Initialize; the location's plot calls it when it initialises.
    void Initialize();
    // Without a restorer for `type` logs "Cannot get restore by type {0}" and does nothing else.
    void Restore(RestoreType type) override;
    void AddAnimation(Animations::IEndGameAnimation* animation, int priority) override;
    void Dispose() override;

private:
    engine::Task<> RestoreRoutine(IRestorePlayer& restore, engine::CancellationToken token);
    void SetCamera();
    void SetCharacters();

    std::map<RestoreType, std::shared_ptr<IRestorePlayer>> _restores;
    Animations::AnimationsQueue _animations;
    std::shared_ptr<Character::Player> _player;
    std::shared_ptr<AntagonistBrain::Antagonist> _antagonist;
    std::shared_ptr<Character::CameraMotion> _camera;
    std::shared_ptr<Serialization::GameProgress> _gameProgress;
    std::shared_ptr<GameEnder> _gameEnder;
    std::shared_ptr<const Data::Scenes::ScenesData> _scenesData;
    Extensions::Async::AsyncExtensions::Source _token;
};

}  // namespace MainGame
