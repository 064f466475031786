/*
 * Maps interactable ids to scene names and moves that map to and from JSON. The map is empty after
 * construction, so Clear or TryDeserialize must run before TryGetSceneById can find anything. When
 * loading fails, the data set supplies the map instead.
 */
#include "game/game_state/save/ActiveCrossSceneInteractables.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/save/JsonSerialize.h"
#include "game/save/Wrapper.h"

namespace MainGame::Serialization {

ActiveCrossSceneInteractables::ActiveCrossSceneInteractables(
    std::shared_ptr<const InteractionsDataSet> dataSet)
    : _dataSet(std::move(dataSet)) {}

bool ActiveCrossSceneInteractables::TryGetSceneById(const std::string& id, std::string& scene) const {
    const auto found = _scenes.find(id);
    if (found == _scenes.end()) {
        scene.clear();
        return false;
    }
    scene = found->second;
    return true;
}

void ActiveCrossSceneInteractables::Clear() {
    _scenes = _dataSet->GetInteractablesData();
}

std::string ActiveCrossSceneInteractables::GetSerializedData() {
    Wrapper<std::vector<InteractionData>> record;
    record.Data.reserve(_scenes.size());
    for (const auto& [id, scene] : _scenes) record.Data.emplace_back(scene, id);
    return JsonSerialize::Serialize(record);
}

bool ActiveCrossSceneInteractables::TryDeserialize(const std::optional<std::string>& json) {
    engine::Log::Info("Load interactions from file");
    if (json && !json->empty()) {
        try {
            const auto record =
                JsonSerialize::Deserialize<Wrapper<std::optional<std::vector<InteractionData>>>>(json);
            // The optional separates a record without Data, which fails, from an empty list, which
            // loads as a valid empty map.
            if (record.Data) {
                engine::OrderedDictionary<std::string> scenes;
                // A repeated id keeps its last scene: id 7 in scene A and then in scene B ends up
                // in B.
                for (const auto& interaction : *record.Data) scenes[interaction.Id] = interaction.Scene;
                _scenes = std::move(scenes);
                return true;
            }
        } catch (const engine::JsonException& error) {
            // Only logged: control falls through to the fallback below.
            engine::Log::Exception(error);
        }
    }
    _scenes = _dataSet->GetInteractablesData();
    return false;
}

}  // namespace MainGame::Serialization
