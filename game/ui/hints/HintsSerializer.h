#pragma once
// Builds the hints' run-time states and turns them into the "Hints" text and back; keeps the opened parts
// through its HintsOpeningSerializer.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/json/JsonValue.h"
#include "engine/json/RecordFields.h"
#include "game/game_state/save/ActiveCrossSceneInteractables.h"
#include "game/game_state/save/ItemsTracking.h"
#include "game/save/GeneralSerializationData.h"
#include "game/ui/hints/HintData.h"
#include "game/ui/hints/HintState.h"
#include "game/ui/hints/HintsOpeningSerializer.h"

namespace MainGame::Serialization {

class HintsSerializer {
public:
    struct HintSerialize {
        std::string Id;
        std::string Scene;
        bool Done = false;
        Hints::VisualizationType Visualization = Hints::VisualizationType::Visible;

        static void Describe(engine::RecordFields<HintSerialize>& f) {
            f.Field("Id", &HintSerialize::Id)
                .Field("Scene", &HintSerialize::Scene)
                .Field("Done", &HintSerialize::Done)
                .Field("Visualization", &HintSerialize::Visualization);
        }
    };

    // Hint id to state, in the order the hints were entered; a later hint with the same id takes the
    // earlier one's place.
    using HintsDictionary = engine::OrderedDictionary<std::shared_ptr<Hints::LinksHintState>>;

    HintsSerializer(std::shared_ptr<const ItemsTracking> tracking,
                    std::shared_ptr<const Data::Hints::HintDataSet> dataSet,
                    std::shared_ptr<const ActiveCrossSceneInteractables> crossSceneInteractables,
                    std::shared_ptr<GeneralSerializationData> store);

    // Fresh states for the given hints, with their saved opened parts.
    [[nodiscard]] HintsDictionary CreateHints(
        const std::vector<std::shared_ptr<const Data::Hints::HintData>>& data) const;
    // The states of a saved "Hints" text; only the hints it lists get one. An empty text gives none and true.
    // An id the data set lacks is logged and false, with no states. Malformed text throws
    // engine::JsonException.
    [[nodiscard]] bool TryDeserialize(const std::optional<std::string>& json, HintsDictionary& hints) const;
    // The "Hints" text; no states at all (null) is logged and "".
    [[nodiscard]] std::string GetSerializedData(
        const std::vector<std::shared_ptr<Hints::LinksHintState>>* hints) const;
    // Stores the opened parts of the states and writes the state file at once.
    void SaveOpening(const std::vector<const Hints::IHintState*>& hints);

    // The saved entries of a text; none for no text, an empty one or one without "Data".
    [[nodiscard]] static std::vector<HintSerialize> Deserialize(const std::optional<std::string>& json);

private:
    using StatesDictionary = engine::OrderedDictionary<std::shared_ptr<Hints::HintState>>;

    [[nodiscard]] std::string FindScene(const Data::Hints::HintData& hint) const;
    [[nodiscard]] bool TryFindScene(const std::string& id, std::string& scene) const;
    [[nodiscard]] static HintsDictionary Link(const StatesDictionary& states);

    std::shared_ptr<HintsOpeningSerializer> _openingSerializer;
    std::shared_ptr<const ItemsTracking> _tracking;
    std::shared_ptr<const Data::Hints::HintDataSet> _dataSet;
    std::shared_ptr<const ActiveCrossSceneInteractables> _crossSceneInteractables;
};

}  // namespace MainGame::Serialization
