#pragma once
// Brings the scene back to the state the player left it in, when the location's plot state initialises:
// the scene's tracked items (free ones, then stored ones), each item re-placer of the scene, the openings,
// then the used-up objects (with the cross-scene choice).
//
// Bound in the scene container as "self", single, created on first use.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/ItemsFilter.h"
#include "game/game_state/save/ActiveCrossSceneInteractables.h"
#include "game/game_state/save/IReplaceItems.h"
#include "game/game_state/save/ISceneItems.h"
#include "game/game_state/save/ISerializeState.h"
#include "game/game_state/save/SceneStatesSerializer.h"
#include "game/save/DisposableState.h"
#include "game/save/OpeningState.h"

namespace MainGame::Serialization {

class SceneLoader {
public:
    SceneLoader(std::shared_ptr<ISceneItems> sceneItems,
                std::shared_ptr<ActiveCrossSceneInteractables> activeInteractables,
                std::shared_ptr<Scenes::SceneTransfer> sceneTransfer,
                std::shared_ptr<SceneStatesSerializer<States::Opening::OpeningState>> openingSerializer,
                std::shared_ptr<SceneStatesSerializer<Interaction::DisposableState>> disposableSerializer,
                std::vector<std::shared_ptr<IReplaceItems>> replaceItems = {})
        : _sceneItems(std::move(sceneItems)),
          _activeInteractables(std::move(activeInteractables)),
          _sceneTransfer(std::move(sceneTransfer)),
          _openingSerializer(std::move(openingSerializer)),
          _disposableSerializer(std::move(disposableSerializer)),
          _replaceItems(std::move(replaceItems)) {}

    engine::Event<> OnSceneDataLoaded;
    // False until LoadSceneData has run; then true for the scene's life.
    [[nodiscard]] bool IsDataLoaded() const { return _isDataLoaded; }

    // Once per scene start, by the current plot state, with its own filter or one that passes everything.
    void LoadSceneData(const Data::Items::IItemsFilter& itemsFilter) {
        LoadItemsFromMemory(itemsFilter);
        LoadOpening();
        LoadDisposables();
        _isDataLoaded = true;
        OnSceneDataLoaded.Invoke();
    }
    void LoadItemsFromMemory(const Data::Items::IItemsFilter& filter) {
        if (_sceneItems) _sceneItems->SpawnFromMemory(filter);
        for (const auto& replace : _replaceItems)
            if (replace) replace->Replace();
    }
    void LoadOpening() { LoadFromMemory(*_openingSerializer); }
    void LoadDisposables() { LoadFromMemory(*_disposableSerializer); }

    // Restores one state kind of the current scene, highest priority first (equal priorities in scene
    // order). A deactivatable object whose cross-scene choice is another scene, or no scene at all, is
    // deactivated and left at that. Every other one moves to its saved state when it has one and is then
    // initialised; one without a saved state is initialised with its editor state. Saved states of ids that
    // no object of the scene has stay in the collector. A disposed serializer restores nothing.
    template <class T>
    void LoadFromMemory(SceneStatesSerializer<T>& serializer) {
        auto statables = serializer.GetStates();
        std::stable_sort(statables.begin(), statables.end(),
                         [](const auto& a, const auto& b) { return PriorityOf(a) > PriorityOf(b); });
        for (const auto& ref : statables) {
            ISerializeState<T>* statable = ref.Get();
            if (!statable) continue;  // destroyed since the scene was built, or by an earlier restore
            const std::string id = statable->Id();
            std::string scene;
            if (_activeInteractables->TryGetSceneById(id, scene) && scene != _sceneTransfer->CurrentScene()) {
                if (auto* deactivatable = dynamic_cast<IDeactivatableSerializeState<T>*>(statable)) {
                    deactivatable->Deactivate();
                    continue;
                }
            }
            T state{};
            if (serializer.TryGetData(id, state)) statable->MoveToState(state);
            statable->Initialize();
        }
    }

private:
    template <class R>
    static int PriorityOf(const R& ref) {
        const auto* statable = ref.Get();
        return statable ? statable->Priority() : 0;
    }

    std::shared_ptr<ISceneItems> _sceneItems;
    std::shared_ptr<ActiveCrossSceneInteractables> _activeInteractables;
    std::shared_ptr<Scenes::SceneTransfer> _sceneTransfer;
    std::shared_ptr<SceneStatesSerializer<States::Opening::OpeningState>> _openingSerializer;
    std::shared_ptr<SceneStatesSerializer<Interaction::DisposableState>> _disposableSerializer;
    std::vector<std::shared_ptr<IReplaceItems>> _replaceItems;
    bool _isDataLoaded = false;
};

}  // namespace MainGame::Serialization
