/*
 * Maintains the candidate scenes of each interactable id and draws one of them per id. Authoring
 * calls build up the lists scene by scene; the draw only reads them.
 */
#include "game/game_state/save/InteractionsDataSet.h"

#include <algorithm>
#include <utility>

#include "game/core/ExtensionUtilities.h"

namespace MainGame::Serialization {

SceneInteractionData::SceneInteractionData(std::string id) : _id(std::move(id)) {}

std::string SceneInteractionData::GetRandomScene() const {
    std::string scene;
    (void)::Extensions::ExtensionUtilities::TryGetRandom(_scenes, scene);
    return scene;
}

void SceneInteractionData::AddScene(const std::string& scene) {
    // A scene listed twice would be drawn twice as often.
    if (!Contains(scene)) _scenes.push_back(scene);
}

void SceneInteractionData::RemoveScene(const std::string& scene) {
    std::erase(_scenes, scene);
}

bool SceneInteractionData::Contains(const std::string& scene) const {
    return std::find(_scenes.begin(), _scenes.end(), scene) != _scenes.end();
}

engine::OrderedDictionary<std::string> InteractionsDataSet::GetInteractablesData() const {
    engine::OrderedDictionary<std::string> scenes;
    // Should an id occur twice, the later draw replaces the earlier one.
    for (const auto& data : _dataSet) scenes[data.Id()] = data.GetRandomScene();
    return scenes;
}

// Example: with A in [S1] and B in [S1, S2], passing only A for S2 gives A [S1, S2] and B [S1].
void InteractionsDataSet::SetInteractables(const std::vector<InteractionData>& interactions,
                                           const std::string& currentScene) {
    for (const auto& interaction : interactions) {
        auto found = std::find_if(_dataSet.begin(), _dataSet.end(), [&](const SceneInteractionData& data) {
            return data.Id() == interaction.Id;
        });
        if (found == _dataSet.end())
            found = _dataSet.insert(_dataSet.end(), SceneInteractionData(interaction.Id));
        found->AddScene(currentScene);
    }
    for (auto& data : _dataSet) {
        const bool listed =
            std::any_of(interactions.begin(), interactions.end(),
                        [&](const InteractionData& interaction) { return interaction.Id == data.Id(); });
        if (!listed && data.Contains(currentScene)) data.RemoveScene(currentScene);
    }
}

}  // namespace MainGame::Serialization
