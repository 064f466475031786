/*
 * Keeps the opened parts as one JSON text under Id() in the shared store and turns it back into a
 * map on load. Save replaces the whole list, so a caller must pass every hint, not just the
 * changed one.
 */
#include "game/ui/hints/HintsOpeningSerializer.h"

#include "engine/core/Log.h"
#include "game/save/JsonSerialize.h"
#include "game/save/Wrapper.h"

namespace MainGame::Serialization {

using Records = Wrapper<std::vector<Hints::HintSerializationData>>;

HintsOpeningSerializer::HintsOpeningSerializer(std::shared_ptr<GeneralSerializationData> store)
    : _store(std::move(store)) {}

void HintsOpeningSerializer::Save(const std::vector<Hints::HintSerializationData>& hints) {
    _store->SetData(Id(), JsonSerialize::Serialize(Records(hints)));
    _store->Save();
}

std::unordered_map<std::string, Hints::HintOpening> HintsOpeningSerializer::Load() const {
    std::unordered_map<std::string, Hints::HintOpening> openings;
    Records records;
    try {
        records = JsonSerialize::Deserialize<Records>(_store->GetData(Id()));
    } catch (const engine::JsonException& error) {
        engine::Log::Warning(std::string("The opened hints could not be read: ") + error.what());
        return openings;
    }
    // When two records share an id, the later one wins.
    for (auto& record : records.Data) openings[record.Id] = record.Opening;
    return openings;
}

}  // namespace MainGame::Serialization
