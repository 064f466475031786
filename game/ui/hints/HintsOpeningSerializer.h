#pragma once
// The opened parts of every hint ("HintsOpening"). Not progress: written at once on every change and kept
// through a new game.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/save/GeneralSerializationData.h"
#include "game/ui/hints/HintOpening.h"

namespace MainGame::Serialization {

class HintsOpeningSerializer {
public:
    explicit HintsOpeningSerializer(std::shared_ptr<GeneralSerializationData> store);

    [[nodiscard]] std::string Id() const { return "HintsOpening"; }
    // Stores the record and writes the state file at once.
    void Save(const std::vector<Hints::HintSerializationData>& hints);
    // Hint id to its opened parts; empty when the record is missing, empty, has no "Data" or does not read
    // (a broken record of opened parts must not stop a new game).
    [[nodiscard]] std::unordered_map<std::string, Hints::HintOpening> Load() const;

private:
    std::shared_ptr<GeneralSerializationData> _store;
};

}  // namespace MainGame::Serialization
