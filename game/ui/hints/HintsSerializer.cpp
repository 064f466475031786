/*
 * Builds hint states in two passes, first one HintState per hint, then a LinksHintState around
 * each that holds the states it links to. The states come either from hint data, with scenes
 * looked up in this game, or from saved text, with scene, done flag and visualization taken from
 * the record. On both paths the opened parts come from the separate HintsOpeningSerializer record,
 * read once per call and matched by hint id. Saving is split the same way between
 * GetSerializedData and SaveOpening.
 */
#include "game/ui/hints/HintsSerializer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/save/JsonSerialize.h"
#include "game/save/Wrapper.h"

namespace MainGame::Serialization {

using Data::Hints::HintData;
using Hints::HintOpening;
using Hints::HintState;
using Hints::LinksHintState;

namespace {
// A hint without a saved record starts with a default HintOpening.
HintOpening SavedOpening(const std::unordered_map<std::string, HintOpening>& openings,
                         const std::string& id) {
    auto found = openings.find(id);
    return found == openings.end() ? HintOpening{} : found->second;
}
}  // namespace

HintsSerializer::HintsSerializer(std::shared_ptr<const ItemsTracking> tracking,
                                 std::shared_ptr<const Data::Hints::HintDataSet> dataSet,
                                 std::shared_ptr<const ActiveCrossSceneInteractables> crossSceneInteractables,
                                 std::shared_ptr<GeneralSerializationData> store)
    : _openingSerializer(std::make_shared<HintsOpeningSerializer>(std::move(store))),
      _tracking(std::move(tracking)),
      _dataSet(std::move(dataSet)),
      _crossSceneInteractables(std::move(crossSceneInteractables)) {}

// An item lies where its kind's first tracker lies; an interactable of several scenes where this game put it.
bool HintsSerializer::TryFindScene(const std::string& id, std::string& scene) const {
    // The second lookup runs only when the first fails, so a tracked item wins over an
    // interactable with the same id.
    return _tracking->TryGetSceneFor(id, scene) || _crossSceneInteractables->TryGetSceneById(id, scene);
}

// Where the hinted entity lies in this game; a copying hint asks for its source's entity, and falls back to
// its own default scene, not the source's.
std::string HintsSerializer::FindScene(const HintData& hint) const {
    std::string scene;
    if (TryFindScene(hint.Id(), scene)) return scene;
    // One step only: the source's own CopyeFrom is not followed.
    if (hint.CopyeFrom() && TryFindScene(hint.CopyeFrom()->Id(), scene)) return scene;
    return hint.DefaultScene();
}

HintsSerializer::HintsDictionary HintsSerializer::CreateHints(
    const std::vector<std::shared_ptr<const HintData>>& data) const {
    const auto openings = _openingSerializer->Load();
    StatesDictionary states;
    for (const auto& hint : data) {
        if (!hint) continue;
        states[hint->Id()] =
            std::make_shared<HintState>(hint, SavedOpening(openings, hint->Id()), FindScene(*hint));
    }
    return Link(states);
}

bool HintsSerializer::TryDeserialize(const std::optional<std::string>& json, HintsDictionary& hints) const {
    hints.clear();
    const auto openings = _openingSerializer->Load();
    std::unordered_map<std::string, std::shared_ptr<const HintData>> byId;
    // emplace keeps the first hint of a repeated id, while CreateHints lets the last one win.
    for (const auto& hint : _dataSet->GetHints())
        if (hint) byId.emplace(hint->Id(), hint);

    StatesDictionary states;
    for (const auto& saved : Deserialize(json)) {
        auto found = byId.find(saved.Id);
        if (found == byId.end()) {
            engine::Log::Info("Cant get hint data by Id: " + saved.Id);
            // hints was cleared at the top and is filled only after the loop, so one unknown id
            // leaves the caller with nothing.
            return false;
        }
        states[saved.Id] = std::make_shared<HintState>(found->second, SavedOpening(openings, saved.Id),
                                                       saved.Scene, saved.Done, saved.Visualization);
    }
    hints = Link(states);
    return true;
}

// Runs once the HintStates all exist, since a hint may link to one that comes later. A key without
// a state is dropped: with states A and B, and A linking to B and C, A gets only B. The wrapper
// and the links share the same HintState objects, so a change to B shows through A too.
HintsSerializer::HintsDictionary HintsSerializer::Link(const StatesDictionary& states) {
    HintsDictionary hints;
    for (const auto& [id, state] : states) {
        std::vector<std::shared_ptr<HintState>> links;
        for (const auto& key : state->GetLinksKeys()) {
            auto link = states.find(key);
            if (link != states.end()) links.push_back(link->second);
        }
        hints[id] = std::make_shared<LinksHintState>(state, std::move(links));
    }
    return hints;
}

std::string HintsSerializer::GetSerializedData(
    const std::vector<std::shared_ptr<LinksHintState>>* hints) const {
    if (!hints) {
        engine::Log::Info("No hints to save");
        return {};
    }
    std::vector<HintSerialize> records;
    records.reserve(hints->size());
    for (const auto& hint : *hints)
        records.push_back(HintSerialize{hint->Id(), hint->ScenePath(), hint->HintState()->Done(),
                                        hint->VisualizationType()});
    return JsonSerialize::Serialize(Wrapper<std::vector<HintSerialize>>(std::move(records)));
}

void HintsSerializer::SaveOpening(const std::vector<const Hints::IHintState*>& hints) {
    std::vector<Hints::HintSerializationData> records;
    records.reserve(hints.size());
    // The list replaces the stored record whole, so a hint left out loses its saved parts. The
    // pointers must not be null.
    for (const auto* hint : hints)
        records.push_back(Hints::HintSerializationData{hint->HintData().Id(), hint->Opening()});
    _openingSerializer->Save(records);
}

std::vector<HintsSerializer::HintSerialize> HintsSerializer::Deserialize(
    const std::optional<std::string>& json) {
    return JsonSerialize::Deserialize<Wrapper<std::vector<HintSerialize>>>(json).Data;
}

}  // namespace MainGame::Serialization
