#pragma once
// The bookkeeping of a completed game: the difficulty marked as completed, the run's clear time offered as
// that difficulty's record, then a new game's cleared progress. Leaving the scene is the caller's.

#include <memory>

namespace MainGame {
class GameSettings;
class Records;
class ClearTimeCounter;
}  // namespace MainGame
namespace MainGame::Serialization {
class CompleteGameSerializer;
class GameProgress;
}  // namespace MainGame::Serialization

namespace MainGame {

class CompleteGame {
public:
    CompleteGame(std::shared_ptr<GameSettings> settings,
                 std::shared_ptr<Serialization::CompleteGameSerializer> completeGameSerializer,
                 std::shared_ptr<Serialization::GameProgress> gameProgress, std::shared_ptr<Records> records,
                 std::shared_ptr<ClearTimeCounter> clearTimeCounter);

    // Reads the clear time before the progress (the counter with it) is cleared.
    void Complete();

private:
    std::shared_ptr<GameSettings> _settings;
    std::shared_ptr<Serialization::CompleteGameSerializer> _completeGameSerializer;
    std::shared_ptr<Serialization::GameProgress> _gameProgress;
    std::shared_ptr<Records> _records;
    std::shared_ptr<ClearTimeCounter> _clearTimeCounter;
};

}  // namespace MainGame
