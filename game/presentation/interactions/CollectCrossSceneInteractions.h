#pragma once
// Editor tool: records which disposable objects of the open scene belong to the cross-scene interaction
// data set, as this scene's entries. Nothing calls it in play.
//
//   {"type": "CollectCrossSceneInteractions", "_dataSet": "Project/InteractionsData",
//    "_interactables": ["Chest:SerializeDisposableState", "Crate:SerializeDisposableState"]}

#include <memory>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/game_state/save/ISerializeState.h"
#include "game/game_state/save/InteractionsDataSet.h"
#include "game/interaction/IEnvironmentDisposable.h"

namespace MainGame::Interaction {

class CollectCrossSceneInteractions final : public engine::Behaviour {
public:
    using DisposableStateRef = engine::Ref<Serialization::IDeactivatableSerializeState<DisposableState>>;

    static void Describe(engine::Fields<CollectCrossSceneInteractions>& f) {
        f.Asset("_dataSet", &CollectCrossSceneInteractions::_dataSet)
            .Ref("_interactables", &CollectCrossSceneInteractions::_interactables);
    }

    CollectCrossSceneInteractions() = default;
    CollectCrossSceneInteractions(const CollectCrossSceneInteractions& other)
        : engine::Behaviour(other), _dataSet(other._dataSet), _interactables(other._interactables) {}
    HUSH_CLONABLE(CollectCrossSceneInteractions)
    void OnCloned(const engine::CloneMap& map) override;

    // One entry per listed state component (scene: the active scene's path, id: the component's), in list
    // order, written into the data set. InvalidOperationException without a data set; empty list entries
    // are skipped.
    void CollectInteractable();

    // Tools and tests.
    void SetDataSet(std::shared_ptr<const Serialization::InteractionsDataSet> dataSet) {
        _dataSet = std::move(dataSet);
    }
    void SetInteractables(std::vector<DisposableStateRef> interactables) {
        _interactables = std::move(interactables);
    }

private:
    // The editor writes the designers' asset in place; nothing in play does.
    std::shared_ptr<const Serialization::InteractionsDataSet> _dataSet;
    std::vector<DisposableStateRef> _interactables;
};

}  // namespace MainGame::Interaction
