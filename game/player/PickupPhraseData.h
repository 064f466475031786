#pragma once
// One item's pick-up line and whether it has been said.

#include <memory>
#include <string>
#include <utility>

#include "engine/json/RecordFields.h"

namespace MainGame::Data::Phrases {
class PhraseData;
}

namespace MainGame::Character {

class PickupPhraseData {
public:
    // The saved part.
    struct SerializationData {
        std::string ItemId;
        bool Sayed = false;

        friend bool operator==(const SerializationData&, const SerializationData&) = default;

        static void Describe(engine::RecordFields<SerializationData>& f) {
            f.Field("ItemId", &SerializationData::ItemId).Field("Sayed", &SerializationData::Sayed);
        }
    };

    PickupPhraseData(std::shared_ptr<const Data::Phrases::PhraseData> phrase, SerializationData serialization)
        : Phrase(std::move(phrase)), Serialization(std::move(serialization)) {}

    [[nodiscard]] bool Sayed() const { return Serialization.Sayed; }
    void SetSayed(bool sayed) { Serialization.Sayed = sayed; }

    std::shared_ptr<const Data::Phrases::PhraseData> Phrase;  // none when the asset has no line for the item
    SerializationData Serialization;
};

}  // namespace MainGame::Character
