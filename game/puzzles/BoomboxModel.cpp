/*
 * Keeps two lists: the full set of known tapes, fixed at construction, and the inserted ones,
 * which point into that set. Saving writes only the inserted ids and the index of the last tape
 * played, and loading looks each id up in the full set again. The index counts positions in the
 * inserted list, so the order of that list must survive a save.
 */
#include "game/puzzles/BoomboxModel.h"

#include <algorithm>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "game/save/JsonSerialize.h"

namespace MainGame::Puzzles {

using Serialization::JsonSerialize;

BoomboxModel::BoomboxModel(const std::vector<std::shared_ptr<const TapeConfig>>& tapes) {
    for (const auto& tape : tapes) {
        // Null entries are dropped here, so the lookups can read Id without a check.
        if (!tape) continue;
        if (FindConfig(tape->Id)) throw engine::ArgumentException("Two tapes have the id " + tape->Id);
        _configs.push_back(tape);
    }
}

std::shared_ptr<const TapeConfig> BoomboxModel::FindConfig(const std::string& id) const {
    // At most one tape can match, because the constructor refuses duplicate ids.
    for (const auto& config : _configs)
        if (config->Id == id) return config;
    return nullptr;
}

std::shared_ptr<const TapeConfig> BoomboxModel::SelectNextTape() {
    if (_activeTapeConfigs.empty()) throw engine::InvalidOperationException("The boombox has no tapes");
    // After Clear the index is -1, so the first call gives tape 0. With three tapes, index 2
    // becomes 3 and wraps to 0.
    int next = _currentTapeIndex + 1;
    if (next >= static_cast<int>(_activeTapeConfigs.size())) next = 0;
    _currentTapeIndex = next;
    return _activeTapeConfigs[next];
}

bool BoomboxModel::ActivateTape(std::shared_ptr<const TapeConfig> tape) {
    if (!tape) return false;
    // Only a tape of the game's set can be saved and found again at the next load; any other would make
    // every later load fail and clear the whole progress.
    auto known = FindConfig(tape->Id);
    if (!known) {
        engine::Log::Error("Tape config " + tape->Id + " could not found");
        return false;
    }
    const bool inserted = std::any_of(_activeTapeConfigs.begin(), _activeTapeConfigs.end(),
                                      [&](const auto& active) { return active->Id == tape->Id; });
    // A repeated tape keeps its old place, so the saved index still points at the same tape.
    if (inserted) return true;
    _activeTapeConfigs.push_back(std::move(known));
    return true;
}

void BoomboxModel::Clear() {
    // The known set stays, since later loads and insertions search it.
    _currentTapeIndex = -1;
    _activeTapeConfigs.clear();
}

std::string BoomboxModel::GetSerializedData() {
    SerializedData record;
    for (const auto& tape : _activeTapeConfigs) record.ActiveTapes.push_back(tape->Id);
    record.CurrentTapeIndex = _currentTapeIndex;
    return JsonSerialize::Serialize(record);
}

bool BoomboxModel::TryDeserialize(const std::optional<std::string>& json) {
    if (!json || json->empty()) return false;
    const auto record = JsonSerialize::Deserialize<SerializedData>(json);
    _currentTapeIndex = record.CurrentTapeIndex;
    _activeTapeConfigs.clear();
    for (const auto& id : record.ActiveTapes) {
        auto tape = FindConfig(id);
        if (!tape) {
            engine::Log::Error("Tape config " + id + " could not found");
            return false;
        }
        _activeTapeConfigs.push_back(std::move(tape));
    }
    return true;
}

}  // namespace MainGame::Puzzles
