/*
 * Looks up pick-up lines by item id, either one at a time or as a whole table.
 */
#include "game/player/PickupPhrasesConfig.h"

#include "engine/core/Log.h"

namespace MainGame::Character {

// A linear search; an entry that has no phrase returns null without the error.
std::shared_ptr<const Data::Phrases::PhraseData> PickupPhrasesConfig::GetPhrase(
    const std::string& itemId) const {
    for (const auto& entry : _phraseData) {
        if (entry.ItemId == itemId) return entry.Phrase;
    }
    engine::Log::Error("Phrase for item id " + itemId + " not found");
    return nullptr;
}

// Entries for A, B and A again give two keys, with A keeping its first phrase.
engine::OrderedDictionary<std::shared_ptr<const Data::Phrases::PhraseData>> PickupPhrasesConfig::GetData()
    const {
    engine::OrderedDictionary<std::shared_ptr<const Data::Phrases::PhraseData>> data;
    for (const auto& entry : _phraseData) {
        // The first entry of an id counts, as in GetPhrase.
        if (data.find(entry.ItemId) == data.end()) data[entry.ItemId] = entry.Phrase;
    }
    return data;
}

}  // namespace MainGame::Character
