/*
 * Drives loading, checkpoints and resets of the progress records through one shared store. Loading
 * hands each serializer its own text and stops at the first failure, which resets everything.
 * Saving gathers all texts in the store before its single write. The two flags follow these steps,
 * while the lives that decide on continuing are read from the game state.
 */
#include "game/game_state/save/GameProgress.h"

#include <typeinfo>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/TypeExtension.h"
#include "game/game_state/GameEnder.h"
#include "game/game_state/GameState.h"

namespace MainGame::Serialization {

GameProgress::GameProgress(std::vector<std::shared_ptr<IProgressSerializer>> serializers,
                           std::vector<std::shared_ptr<IClearable>> clearables,
                           std::shared_ptr<GeneralSerializationData> generalSerialization,
                           std::shared_ptr<GameState> gameState, std::shared_ptr<GameEnder> gameEnder)
    : _generalSerialization(std::move(generalSerialization)),
      _gameState(std::move(gameState)),
      _gameEnder(std::move(gameEnder)),
      _serializers(std::move(serializers)),
      _clearables(std::move(clearables)) {
    if (_generalSerialization->Loaded()) Deserialize();
    _dataLoaded = _generalSerialization->OnDataLoaded.Connect([this] { Deserialize(); });
    // The game ender may be null; restarts then do not clear progress.
    if (_gameEnder) _restart = _gameEnder->OnRestart.Connect([this] { Clear(); });
}

void GameProgress::Dispose() {
    _dataLoaded.Reset();
    _restart.Reset();
}

void GameProgress::Deserialize() {
    engine::Log::Info("Load game progress");
    for (auto& serializer : _serializers) {
        const std::optional<std::string> text = _generalSerialization->GetData(serializer->Id());
        bool loaded = false;
        try {
            loaded = serializer->TryDeserialize(text);
        } catch (const std::exception& error) {
            // A record that does not even parse is a failed load, like any other unreadable record.
            engine::Log::Exception(error);
        }
        const std::string name = Utils::Extensions::TypeExtension::QualifiedName(typeid(*serializer));
        if (!loaded) {
            engine::Log::Info(engine::Format("Cannot load {0}", name));
            // Must come before Clear, which blanks the records and writes the file. A missing or
            // empty text leaves nothing worth keeping.
            if (text && !text->empty()) _generalSerialization->KeepUnreadableFile();
            Clear();
            _canContinue = false;
            _savesExists = false;
            return;
        }
        engine::Log::Info(engine::Format("Success loaded {0}", name));
    }
    // Only _savesExists is set here; _canContinue keeps its value until CheckContinue or the next
    // Save.
    _savesExists = true;
    OnLoaded.Invoke();
}

void GameProgress::Save() {
    engine::Log::Info("Save game progress");
    for (auto& serializer : _serializers)
        _generalSerialization->SetData(serializer->Id(), serializer->GetSerializedData());
    _generalSerialization->Save();
    // With 0 lives the checkpoint is still written and counts as a save, but it cannot be
    // continued.
    _canContinue = _gameState->Lifes() != 0;
    _savesExists = true;
    OnSaving.Invoke();
}

void GameProgress::Clear() {
    engine::Log::Info("Clear game progress");
    for (auto& clearable : _clearables) clearable->Clear();
    // Blanked after the clearables are reset. A later load passes the empty text to the
    // serializers, and ItemsTracking, for one, then keeps the placement it has.
    for (auto& serializer : _serializers) _generalSerialization->SetData(serializer->Id(), "");
    _canContinue = false;
    _savesExists = false;
    _generalSerialization->Save();
}

void GameProgress::CheckContinue() {
    _canContinue = _savesExists && _gameState->Lifes() != 0;
}

// Reloads a single record. Failure is at most logged: no other record is cleared and neither flag
// changes.
void GameProgress::Load(ISerializer& serializer) {
    try {
        (void)serializer.TryDeserialize(_generalSerialization->GetData(serializer.Id()));
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
    }
}

}  // namespace MainGame::Serialization
