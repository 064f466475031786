#pragma once
// The voice lines the hero says the first time some items are picked up, and the priority they play with.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/json/JsonValue.h"
#include "game/game_state/data/PhraseData.h"

namespace MainGame::Character {

class PickupPhrasesConfig {
public:
    struct Entry {
        std::string ItemId;  // the id of the item's entity data
        std::shared_ptr<const Data::Phrases::PhraseData> Phrase;

        static void Describe(engine::Fields<Entry>& f) {
            f.Field("ItemId", &Entry::ItemId).Asset("Phrase", &Entry::Phrase);
        }
    };

    static void Describe(engine::Fields<PickupPhrasesConfig>& f) {
        f.Field("_phraseData", &PickupPhrasesConfig::_phraseData)
            .Field("_phrasesPriority", &PickupPhrasesConfig::_phrasesPriority);
    }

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
