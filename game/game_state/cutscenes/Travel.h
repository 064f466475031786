#pragma once
// Travelling to another location chosen on the travel map: the travel is announced, the travel cutscene
// plays, and the end-of-scene flow leaves for the chosen scene. Once started there is no way back.
//
// A Travel made without a map (a scene that has none) never travels; its OnTravel still has listeners.

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "game/core/IAnimatable.h"
#include "game/game_state/SceneIcon.h"

namespace MainGame {

class ExitScene;

class Travel final : public engine::IDisposable {
public:
    Travel() = default;
    // Listens to the selector's picks. The cutscene may be absent.
    Travel(std::shared_ptr<ExitScene> exitScene, std::shared_ptr<ISelector<Scenes::SceneIcon>> selector,
           engine::Ref<IAnimatable> cutscene = {});
    Travel(const Travel&) = delete;
    Travel& operator=(const Travel&) = delete;

    // The player has chosen an available location and starts travelling (before the travel cutscene).
    engine::Event<> OnTravel;

    // True while the travel cutscene plays.
    [[nodiscard]] bool IsAnimating() const { return _isAnimating; }

    void Dispose() override;
    // An available location starts LoadScene (not awaited); an unavailable one nothing.
    void OnSelect(const Scenes::SceneIcon& scene, SelectResult result);
    // OnTravel, the cutscene, then ExitScene::MoveToScene of the icon's scene.
    engine::Task<> LoadScene(Scenes::SceneIcon scene);

private:
    std::shared_ptr<ExitScene> _exitScene;
    std::shared_ptr<ISelector<Scenes::SceneIcon>> _selector;
    engine::Ref<IAnimatable> _cutscene;
    engine::Subscription _select;
    bool _isAnimating = false;
};

}  // namespace MainGame
