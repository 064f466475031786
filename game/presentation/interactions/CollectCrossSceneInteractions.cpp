/*
 * Turns the listed references into pairs of scene path and component id and hands them to the data
 * set in a single call, together with the path they belong to.
 */
#include "game/presentation/interactions/CollectCrossSceneInteractions.h"

#include <string>

#include "engine/content/FieldReaders.h"
#include "engine/core/Exception.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace MainGame::Interaction {

void CollectCrossSceneInteractions::OnCloned(const engine::CloneMap& map) {
    for (auto& interactable : _interactables) map.Remap(interactable);
}

void CollectCrossSceneInteractions::CollectInteractable() {
    if (!_dataSet)
        throw engine::InvalidOperationException("CollectCrossSceneInteractions \"" + name() +
                                                "\" has no _dataSet");
    const auto* scenes = engine::SceneManager::TryCurrent();
    const std::string scene = scenes ? scenes->ActiveScene().path() : std::string{};
    std::vector<Serialization::InteractionData> interactions;
    interactions.reserve(_interactables.size());
    for (const auto& interactable : _interactables) {
        // An empty reference adds nothing, so three list entries with one of them empty give two
        // records.
        if (const auto* state = interactable.Get()) interactions.emplace_back(scene, state->Id());
    }
    // The asset is held as const, and this is the one write to it here. It happens even when no
    // record was collected.
    const_cast<Serialization::InteractionsDataSet&>(*_dataSet).SetInteractables(interactions, scene);
}

}  // namespace MainGame::Interaction
