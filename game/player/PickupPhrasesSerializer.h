#pragma once
// Which pick-up lines have been said, per item: the progress record "PickupPhrases".

#include <memory>
#include <optional>
#include <string>

#include "engine/json/JsonValue.h"
#include "game/player/PickupPhraseData.h"
#include "game/player/PickupPhrasesConfig.h"
#include "game/save/Serializers.h"

namespace MainGame::Character {

class PickupPhrasesSerializer final : public Serialization::IProgressSerializer {
public:
    explicit PickupPhrasesSerializer(std::shared_ptr<const PickupPhrasesConfig> config);

    [[nodiscard]] std::string Id() const override { return "PickupPhrases"; }

    // The entry of an item, shared so that marking it said changes what the next checkpoint writes.
    [[nodiscard]] bool TryGetPhrase(const std::string& id, std::shared_ptr<PickupPhraseData>& data) const;

    // A new game: one unsaid entry per item of the asset.
    void Clear() override;
    std::string GetSerializedData() override;
    // A record with "Data" replaces the table with its entries (items of the asset that it lacks get none);
    // a missing or empty text, one without "Data" or one that does not read fails and changes nothing.
    bool TryDeserialize(const std::optional<std::string>& json) override;

private:
    std::shared_ptr<const PickupPhrasesConfig> _config;
    engine::OrderedDictionary<std::shared_ptr<PickupPhraseData>> _phrases;
};

}  // namespace MainGame::Character
