#pragma once
// Brings the scene's objects back to the states the player left them in, when the location's plot state
// initialises: openings first, then used-up objects (with the cross-scene choice). The items' part of the
// restore comes with the scene items.
//
// Bound in the scene container as "self", single, created on first use.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "game/game_state/SceneTransfer.h"
#include "game/game_state/save/ActiveCrossSceneInteractables.h"
#include "game/game_state/save/ISerializeState.h"
#include "game/game_state/save/SceneStatesSerializer.h"
#include "game/save/DisposableState.h"
#include "game/save/OpeningState.h"

namespace MainGame::Serialization {

class SceneLoader {
public:
    SceneLoader(std::shared_ptr<ActiveCrossSceneInteractables> activeInteractables,
                std::shared_ptr<Scenes::SceneTransfer> sceneTransfer,
                std::shared_ptr<SceneStatesSerializer<States::Opening::OpeningState>> openingSerializer,
                std::shared_ptr<SceneStatesSerializer<Interaction::DisposableState>> disposableSerializer)
        : _activeInteractables(std::move(activeInteractables)),
          _sceneTransfer(std::move(sceneTransfer)),
          _openingSerializer(std::move(openingSerializer)),
          _disposableSerializer(std::move(disposableSerializer)) {}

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

    std::shared_ptr<ActiveCrossSceneInteractables> _activeInteractables;
    std::shared_ptr<Scenes::SceneTransfer> _sceneTransfer;
    std::shared_ptr<SceneStatesSerializer<States::Opening::OpeningState>> _openingSerializer;
    std::shared_ptr<SceneStatesSerializer<Interaction::DisposableState>> _disposableSerializer;
};

}  // namespace MainGame::Serialization
