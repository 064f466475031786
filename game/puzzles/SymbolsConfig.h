#pragma once
// The glowing signs of the symbol photo puzzle, one asset for the whole game: every sign's entity data (its
// Id keys the saved state) and the photo item that photographing the last one gives.
//
//   {"type": "SymbolsConfig", "_symbolsData": ["Entities/SignA", "Entities/SignB"],
//    "PhotoPrefab": "Items/SymbolsPhoto"}

#include <memory>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/content/ObjectTemplate.h"
#include "game/core/EntityData.h"

namespace MainGame::Puzzles {

class SymbolsConfig {
public:
    static void Describe(engine::Fields<SymbolsConfig>& f) {
        f.Asset("_symbolsData", &SymbolsConfig::_symbolsData)
            .Asset("PhotoPrefab", &SymbolsConfig::PhotoPrefab);
    }

    [[nodiscard]] const std::vector<std::shared_ptr<const IEntityData>>& GetSymbols() const {
        return _symbolsData;
    }

    std::vector<std::shared_ptr<const IEntityData>> _symbolsData;
    std::shared_ptr<const engine::ObjectTemplate> PhotoPrefab;
};

}  // namespace MainGame::Puzzles
