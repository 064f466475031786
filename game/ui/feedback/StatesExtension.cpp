/*
 * Saves the three kept flags as wrapped JSON and restores them as a whole, so a failed read leaves
 * defaults, never a mix of old and new.
 */
#include "game/ui/feedback/StatesExtension.h"

#include "engine/core/Log.h"
#include "game/save/JsonSerialize.h"
#include "game/save/Wrapper.h"

namespace MainGame {

using Serialization::JsonSerialize;
using Serialization::Wrapper;

std::string StatesExtension::GetSerializedData() {
    return JsonSerialize::Serialize(Wrapper<Serialize>(_state));
}

bool StatesExtension::TryDeserialize(const std::optional<std::string>& json) {
    if (json && !json->empty()) {
        try {
            _state = JsonSerialize::Deserialize<Wrapper<Serialize>>(json).Data;
            return true;
        } catch (const engine::JsonException& error) {
            engine::Log::Warning(std::string("StatesExtension: ") + error.what());
        }
    }
    _state = Serialize{};
    return false;
}

// Cleared flag by flag: assigning a new Serialize, as TryDeserialize does, would also wipe
// AdsPhrasePlayed.
void StatesExtension::Clear() {
    _state.AdsPhraseReady = false;
    _state.LastLifePlayed = false;
    _pauseWaitReady = false;
    _pauseWaitPlayed = false;
    _longTimeReady = false;
    _longTimePlayed = false;
}

}  // namespace MainGame
