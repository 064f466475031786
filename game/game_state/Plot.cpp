#include "game/game_state/Plot.h"

#include "engine/core/Log.h"
#include "game/save/JsonSerialize.h"
#include "game/save/Wrapper.h"

namespace MainGame::States::GameProgress {

using Serialization::JsonSerialize;
using Serialization::Wrapper;

std::string Plot::GetSerializedData() {
    engine::Log::Info("Save plot in file");
    return JsonSerialize::Serialize(Wrapper<EpisodeStates>(_episodeStates));
}

bool Plot::TryDeserialize(const std::optional<std::string>& json) {
    _episodeStates = EpisodeStates{};
    if (!json || json->empty()) return false;
    try {
        _episodeStates = JsonSerialize::Deserialize<Wrapper<EpisodeStates>>(json).Data;
        return true;
    } catch (const engine::JsonException& error) {
        engine::Log::Exception(error);
        return false;
    }
}

void Plot::Clear() {
    _episodeStates = EpisodeStates{};
}

}  // namespace MainGame::States::GameProgress
