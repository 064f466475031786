/*
 * Closes a finished run in one pass: the difficulty is read once and used for both the completion
 * mark and the record, and the progress is cleared last. The collaborators go through
 * engine::NotNull in the constructor, and Complete uses them without further checks.
 */
#include "game/game_state/CompleteGame.h"

#include <utility>

#include "engine/core/NotNull.h"
#include "game/game_state/ClearTimeCounter.h"
#include "game/game_state/GameSettings.h"
#include "game/game_state/Records.h"
#include "game/game_state/save/CompleteGameSerializer.h"
#include "game/game_state/save/GameProgress.h"

namespace MainGame {

CompleteGame::CompleteGame(std::shared_ptr<GameSettings> settings,
                           std::shared_ptr<Serialization::CompleteGameSerializer> completeGameSerializer,
                           std::shared_ptr<Serialization::GameProgress> gameProgress,
                           std::shared_ptr<Records> records,
                           std::shared_ptr<ClearTimeCounter> clearTimeCounter)
    : _settings(engine::NotNull(std::move(settings), "settings")),
      _completeGameSerializer(engine::NotNull(std::move(completeGameSerializer), "completeGameSerializer")),
      _gameProgress(engine::NotNull(std::move(gameProgress), "gameProgress")),
      _records(engine::NotNull(std::move(records), "records")),
      _clearTimeCounter(engine::NotNull(std::move(clearTimeCounter), "clearTimeCounter")) {}

void CompleteGame::Complete() {
    const Difficulty difficulty = _settings->Difficulty();
    _completeGameSerializer->SaveDifficulty(difficulty);
    // Has to come before the clearing, which also resets the counter: a run of 1200 s is offered
    // as 1200 here, but would be offered as 0 afterwards.
    _records->SetRecord(_clearTimeCounter->GameTime(), difficulty);
    _gameProgress->Clear();
}

}  // namespace MainGame
