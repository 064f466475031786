#pragma once
// The voice lines the hero says the first time some items are picked up, and the priority they play with.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/JsonValue.h"

namespace MainGame::Data::Phrases {
class PhraseData;
}

namespace MainGame::Character {

class PickupPhrasesConfig {
public:
    struct Entry {
        std::string ItemId;  // the id of the item's entity data
        std::shared_ptr<const Data::Phrases::PhraseData> Phrase;
    };

    PickupPhrasesConfig() = default;
    explicit PickupPhrasesConfig(std::vector<Entry> phraseData, int phrasesPriority = 2)
        : _phraseData(std::move(phraseData)), _phrasesPriority(phrasesPriority) {}

    [[nodiscard]] int PhrasesPriority() const { return _phrasesPriority; }

    // The phrase of the first entry for `itemId`; none, with an error logged, when there is none.
    [[nodiscard]] std::shared_ptr<const Data::Phrases::PhraseData> GetPhrase(const std::string& itemId) const;
    // The entries by item id, in the asset's order.
    [[nodiscard]] engine::OrderedDictionary<std::shared_ptr<const Data::Phrases::PhraseData>> GetData() const;

private:
    std::vector<Entry> _phraseData;
    int _phrasesPriority = 2;
};

}  // namespace MainGame::Character
