#include "game/game_state/GameState.h"

#include "engine/core/Log.h"
#include "game/game_state/save/JsonSerialize.h"
#include "game/game_state/save/Wrapper.h"

namespace MainGame {

using Serialization::JsonSerialize;
using Serialization::Wrapper;

std::string GameState::GetSerializedData() {
    engine::Log::Info("Save game state in file");
    return JsonSerialize::Serialize(Wrapper<GameStateSerialized>(_state));
}

bool GameState::TryDeserialize(const std::optional<std::string>& json) {
    // Only a missing or empty text is "no wrapper"; a reader error reaches the caller.
    if (!json || json->empty()) {
        _state = GameStateSerialized{};
        return false;
    }
    _state = JsonSerialize::Deserialize<Wrapper<GameStateSerialized>>(json).Data;
    return true;
}

void GameState::Clear() {
    _state.AdditionalLifes = 0;
    _state.PlayerKilled = false;
    _state.IsAbducted = false;
    _isPause = false;
    Immortal = false;
}

void GameState::SetLifes(int lifes) {
    _state.Lifes = lifes;
    OnLifesChanged.Invoke();
}

}  // namespace MainGame
