#pragma once
// The interactables that designers placed in more than one scene, each with its candidate scenes; a new game
// draws one scene per id.

#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/json/JsonValue.h"
#include "game/game_state/save/InteractionData.h"

namespace MainGame::Serialization {

class SceneInteractionData {
public:
    static void Describe(engine::Fields<SceneInteractionData>& f) {
        f.Field("_scenes", &SceneInteractionData::_scenes).Field("_id", &SceneInteractionData::_id);
    }

    SceneInteractionData() = default;  // read from designer data
    explicit SceneInteractionData(std::string id);

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] const std::vector<std::string>& Scenes() const { return _scenes; }

    // One candidate drawn uniformly from the shared generator; "" (no scene) when there is none.
    [[nodiscard]] std::string GetRandomScene() const;
    // Appends the scene unless it is listed already.
    void AddScene(const std::string& scene);
    void RemoveScene(const std::string& scene);
    [[nodiscard]] bool Contains(const std::string& scene) const;

private:
    std::vector<std::string> _scenes;
    std::string _id;
};

class InteractionsDataSet {
public:
    static void Describe(engine::Fields<InteractionsDataSet>& f) {
        f.Field("_dataSet", &InteractionsDataSet::_dataSet);
    }

    InteractionsDataSet() = default;
    explicit InteractionsDataSet(std::vector<SceneInteractionData> dataSet) : _dataSet(std::move(dataSet)) {}

    // A fresh choice: every id, in list order, to one of its scenes.
    [[nodiscard]] engine::OrderedDictionary<std::string> GetInteractablesData() const;

    // Authoring, run in each candidate scene with the ids of that scene's cross-scene objects: those ids
    // list `currentScene`, every other id stops listing it. Entries are never removed, only emptied. The
    // elements' own scenes are not used.
    void SetInteractables(const std::vector<InteractionData>& interactions, const std::string& currentScene);

    [[nodiscard]] const std::vector<SceneInteractionData>& DataSet() const { return _dataSet; }

private:
    std::vector<SceneInteractionData> _dataSet;
};

}  // namespace MainGame::Serialization
