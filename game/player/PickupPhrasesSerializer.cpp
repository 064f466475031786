/*
 * Keeps the table of pick-up entries and converts it to and from the saved text. Clear fills it
 * from the config, TryDeserialize from a record, and only the id and flag are written.
 */
#include "game/player/PickupPhrasesSerializer.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/save/JsonSerialize.h"
#include "game/save/Wrapper.h"

namespace MainGame::Character {

using Serialization::JsonSerialize;
using Serialization::Wrapper;

PickupPhrasesSerializer::PickupPhrasesSerializer(std::shared_ptr<const PickupPhrasesConfig> config)
    : _config(std::move(config)) {}

// On a miss `data` is reset to null, whatever it held before.
bool PickupPhrasesSerializer::TryGetPhrase(const std::string& id,
                                           std::shared_ptr<PickupPhraseData>& data) const {
    const auto found = _phrases.find(id);
    data = found == _phrases.end() ? nullptr : found->second;
    return data != nullptr;
}

void PickupPhrasesSerializer::Clear() {
    // Entries handed out earlier are cut off from the table, so later changes to them are not
    // saved.
    _phrases.clear();
    for (const auto& [itemId, phrase] : _config->GetData()) {
        _phrases[itemId] =
            std::make_shared<PickupPhraseData>(phrase, PickupPhraseData::SerializationData{itemId, false});
    }
}

std::string PickupPhrasesSerializer::GetSerializedData() {
    Wrapper<std::vector<PickupPhraseData::SerializationData>> record;
    record.Data.reserve(_phrases.size());
    for (const auto& [itemId, data] : _phrases) record.Data.push_back(data->Serialization);
    return JsonSerialize::Serialize(record);
}

bool PickupPhrasesSerializer::TryDeserialize(const std::optional<std::string>& json) {
    if (!json || json->empty()) return false;
    // The optional tells a record without "Data", which fails, from an empty list, which succeeds
    // and empties the table.
    std::optional<std::vector<PickupPhraseData::SerializationData>> saved;
    try {
        saved = JsonSerialize::Deserialize<
                    Wrapper<std::optional<std::vector<PickupPhraseData::SerializationData>>>>(json)
                    .Data;
    } catch (const engine::JsonException& error) {
        engine::Log::Exception(error);
        return false;
    }
    if (!saved) return false;
    engine::OrderedDictionary<std::shared_ptr<PickupPhraseData>> phrases;
    for (auto& record : *saved) {
        // Copied because the record is moved from before the id is used as the key.
        const std::string itemId = record.ItemId;
        // If an id is repeated, the last record wins.
        phrases[itemId] = std::make_shared<PickupPhraseData>(_config->GetPhrase(itemId), std::move(record));
    }
    // Swapped in only once complete, so an earlier failure leaves the old table.
    _phrases = std::move(phrases);
    return true;
}

}  // namespace MainGame::Character
