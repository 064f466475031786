#pragma once
// The scene in which each interactable placed in several scenes is really present, drawn once per game: the
// progress record "Interactions". Its copies in every other scene are hidden.

#include <memory>
#include <optional>
#include <string>

#include "engine/json/JsonValue.h"
#include "game/game_state/save/InteractionsDataSet.h"
#include "game/save/Serializers.h"

namespace MainGame::Serialization {

class ActiveCrossSceneInteractables final : public IProgressSerializer {
public:
    explicit ActiveCrossSceneInteractables(std::shared_ptr<const InteractionsDataSet> dataSet);

    [[nodiscard]] std::string Id() const override { return "Interactions"; }

    // The scene chosen for `id`; a present id may map to "" (it had no candidate scene), which names no
    // scene, so its copies are hidden everywhere.
    [[nodiscard]] bool TryGetSceneById(const std::string& id, std::string& scene) const;

    // A new game: a fresh random choice.
    void Clear() override;
    std::string GetSerializedData() override;
    // A record with "Data" restores the saved choice. A missing or empty text, one without "Data" or one that
    // does not read is a failed load, and the choice is drawn afresh.
    bool TryDeserialize(const std::optional<std::string>& json) override;

private:
    std::shared_ptr<const InteractionsDataSet> _dataSet;
    engine::OrderedDictionary<std::string> _scenes;
};

}  // namespace MainGame::Serialization
