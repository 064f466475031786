#pragma once
// Progress: the fixed, ordered list of progress records. Loads each from the store, writes them all at
// checkpoints, clears them for a new game, and keeps the two flags "continue" depends on.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "game/save/GeneralSerializationData.h"
#include "game/save/Serializers.h"

namespace MainGame {
class GameState;
class GameEnder;
}  // namespace MainGame

namespace MainGame::Serialization {

class GameProgress final : public engine::IDisposable {
public:
    GameProgress(std::vector<std::shared_ptr<IProgressSerializer>> serializers,
                 std::vector<std::shared_ptr<IClearable>> clearables,
                 std::shared_ptr<GeneralSerializationData> generalSerialization,
                 std::shared_ptr<GameState> gameState, std::shared_ptr<GameEnder> gameEnder);
    // Loads every progress record in order; the first that fails clears all progress.
    void Deserialize();
    // A checkpoint: every progress record into the store, then the file.
    void Save();
    // A new game: every clearable reset, every progress record blanked, the file written.
    void Clear();
    void CheckContinue();
    void Load(ISerializer& serializer);
    void Dispose() override;

    [[nodiscard]] bool CanContinue() const { return _canContinue; }
    [[nodiscard]] bool SavesExists() const { return _savesExists; }

    engine::Event<> OnSaving;
    engine::Event<> OnLoaded;

private:
    std::shared_ptr<GeneralSerializationData> _generalSerialization;
    std::shared_ptr<GameState> _gameState;
    std::shared_ptr<GameEnder> _gameEnder;
    std::vector<std::shared_ptr<IProgressSerializer>> _serializers;
    std::vector<std::shared_ptr<IClearable>> _clearables;
    bool _canContinue = false;
    bool _savesExists = false;
    engine::Subscription _dataLoaded;
    engine::Subscription _restart;
};

}  // namespace MainGame::Serialization
