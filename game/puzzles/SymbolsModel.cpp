/*
 * Tracks which signs are still to be photographed, in a record obtained from the cross-scene
 * store. Queries and changes go through Data(), which fetches the current record or builds one
 * from the config, so no method works on a record left over from before a load.
 */
#include "game/puzzles/SymbolsModel.h"

#include <algorithm>
#include <utility>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "game/game_state/save/CrossSceneProgress.h"
#include "game/puzzles/SymbolsConfig.h"
#include "game/save/JsonSerialize.h"

namespace MainGame::Puzzles {

void SymbolsModel::RegisterRecordType() {
    Serialization::RecordTypes::Register<SerializedData>(RecordName);
}

SymbolsModel::SymbolsModel(std::shared_ptr<Serialization::CrossSceneProgress> crossSceneProgress,
                           std::shared_ptr<const SymbolsConfig> config)
    : _crossSceneProgress(std::move(crossSceneProgress)), _config(std::move(config)) {
    if (!_crossSceneProgress) throw engine::ArgumentNullException("crossSceneProgress");
    if (!_config) throw engine::ArgumentNullException("config");
    // The record written at the next checkpoint must have a name, whoever registered it first.
    RegisterRecordType();
    // Called for its side effect: the store holds a record from construction on, even if no sign
    // is ever queried.
    Data();
}

SymbolsModel::SerializedData& SymbolsModel::Data() {
    std::shared_ptr<SerializedData> stored;
    if (_crossSceneProgress->TryGetData(stored)) {
        // The member keeps the record alive while callers use the returned reference. A stored
        // record is taken as it is, without being compared with the config.
        _serializedData = std::move(stored);
        return *_serializedData;
    }
    _serializedData = std::make_shared<SerializedData>();
    // Empty config entries are skipped, and entries sharing an Id collapse into one, so the total
    // counts distinct Ids.
    for (const auto& symbol : _config->GetSymbols())
        if (symbol) _serializedData->SymbolsState[symbol->Id()] = true;
    _crossSceneProgress->SetData(_serializedData);
    return *_serializedData;
}

void SymbolsModel::DeactivateSymbol(const std::string& id) {
    auto& state = Data().SymbolsState;
    const auto found = state.find(id);
    if (found == state.end()) {
        engine::Log::Error("Symbol with id " + id + " does not exist");
        return;
    }
    found->second = false;
}

bool SymbolsModel::HasActiveSymbols() {
    // With no signs at all this is false, the same answer as when every sign is done. For states
    // false, true, true it is true, with 1 deactivated of 3.
    const auto& state = Data().SymbolsState;
    return std::any_of(state.begin(), state.end(), [](const auto& entry) { return entry.second; });
}

int SymbolsModel::DeactivatedSymbolsNumber() {
    const auto& state = Data().SymbolsState;
    return static_cast<int>(
        std::count_if(state.begin(), state.end(), [](const auto& entry) { return !entry.second; }));
}

int SymbolsModel::AllSymbolsNumber() {
    return static_cast<int>(Data().SymbolsState.size());
}

std::shared_ptr<const engine::ObjectTemplate> SymbolsModel::PhotoPrefab() const {
    return _config->PhotoPrefab;
}

// The reference points into the current record; do not keep it across later calls, which may
// switch to another record.
const engine::OrderedDictionary<bool>& SymbolsModel::SymbolsState() {
    return Data().SymbolsState;
}

}  // namespace MainGame::Puzzles
