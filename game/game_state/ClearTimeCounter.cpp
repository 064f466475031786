/*
 * Adds up play time and carries it through a save as JSON, with the float held in a Wrapper on
 * both the writing and the reading side.
 */
#include "game/game_state/ClearTimeCounter.h"

#include "engine/core/Log.h"
#include "game/save/JsonSerialize.h"
#include "game/save/Wrapper.h"

namespace MainGame {

using Serialization::JsonSerialize;
using Serialization::Wrapper;

void ClearTimeCounter::AddTime(float time) {
    if (time < 0) {
        engine::Log::Error("Cant add negative time");
        return;
    }
    _gameTime += time;
}

std::string ClearTimeCounter::GetSerializedData() {
    return JsonSerialize::Serialize(Wrapper<float>(_gameTime));
}

bool ClearTimeCounter::TryDeserialize(const std::optional<std::string>& json) {
    // Zeroed first, so a missing, empty or unreadable record cannot leave an earlier run's time
    // behind.
    _gameTime = 0;
    if (!json || json->empty()) return false;
    try {
        _gameTime = JsonSerialize::Deserialize<Wrapper<float>>(json).Data;
        return true;
    } catch (const engine::JsonException& error) {
        engine::Log::Exception(error);
        return false;
    }
}

}  // namespace MainGame
