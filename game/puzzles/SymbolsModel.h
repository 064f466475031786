#pragma once
// Which signs of the symbol photo puzzle are still to be photographed. The record lives in the cross-scene
// store (state-file record "CrossSceneSave"), so a photographed sign stays so in every scene and after a
// reload:
//
//   "MainGame.Puzzles.SymbolsModel.SerializedData": {"SymbolsState": {"sign-a": false, "sign-b": true}}
//
// The store owns the record; a load or a progress clear replaces the store's records, so the model asks
// the store for it at each use and makes a fresh one (every sign still to photograph) when it is gone.

#include <memory>
#include <string>

#include "engine/content/ObjectTemplate.h"
#include "engine/json/JsonFwd.h"
#include "engine/json/RecordFields.h"

namespace MainGame::Serialization {
class CrossSceneProgress;
}

namespace MainGame::Puzzles {

class SymbolsConfig;

class SymbolsModel {
public:
    struct SerializedData {
        // A sign's entity Id to true while it is still to be photographed; in the config's order.
        engine::OrderedDictionary<bool> SymbolsState;

        static void Describe(engine::RecordFields<SerializedData>& f) {
            f.Field("SymbolsState", &SerializedData::SymbolsState);
        }
    };
    static constexpr const char* RecordName = "MainGame.Puzzles.SymbolsModel.SerializedData";
    // Registers SerializedData with the cross-scene record types under RecordName; safe to call again.
    static void RegisterRecordType();

    // Both required (ArgumentNullException).
    SymbolsModel(std::shared_ptr<Serialization::CrossSceneProgress> crossSceneProgress,
                 std::shared_ptr<const SymbolsConfig> config);

    // The sign is photographed; an id that is no sign of the config logs an error and changes nothing.
    void DeactivateSymbol(const std::string& id);
    [[nodiscard]] bool HasActiveSymbols();
    [[nodiscard]] int DeactivatedSymbolsNumber();
    [[nodiscard]] int AllSymbolsNumber();
    [[nodiscard]] std::shared_ptr<const engine::ObjectTemplate> PhotoPrefab() const;
    [[nodiscard]] const engine::OrderedDictionary<bool>& SymbolsState();

private:
    // The store's record, made (every sign true) and stored when the store has none.
    SerializedData& Data();

    std::shared_ptr<Serialization::CrossSceneProgress> _crossSceneProgress;
    std::shared_ptr<const SymbolsConfig> _config;
    std::shared_ptr<SerializedData> _serializedData;
};

}  // namespace MainGame::Puzzles
