/*
 * Turns a pick from the selector into a scene change. The selector's event reaches OnSelect, which
 * starts LoadScene and returns without waiting; LoadScene runs the cutscene to its end before
 * asking ExitScene to move. Dispose ends the listening but does not stop a travel already under
 * way.
 */
#include "game/game_state/cutscenes/Travel.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/NotNull.h"
#include "game/game_state/ExitScene.h"

namespace MainGame {

Travel::Travel(std::shared_ptr<ExitScene> exitScene, std::shared_ptr<ISelector<Scenes::SceneIcon>> selector,
               engine::Ref<IAnimatable> cutscene)
    : _exitScene(engine::NotNull(std::move(exitScene), "exitScene")),
      _selector(engine::NotNull(std::move(selector), "selector")),
      _cutscene(std::move(cutscene)) {
    _select = _selector->OnSelect.Connect(
        [this](const Scenes::SceneIcon& scene, SelectResult result) { OnSelect(scene, result); });
}

void Travel::Dispose() {
    _select.Reset();
}

void Travel::OnSelect(const Scenes::SceneIcon& scene, SelectResult result) {
    if (result != SelectResult::Available) return;
    LoadScene(scene).Forget();
}

// Takes the scene by value: OnSelect does not wait for the routine, so a reference could dangle
// across the awaits.
engine::Task<> Travel::LoadScene(Scenes::SceneIcon scene) {
    OnTravel.Invoke();
    _isAnimating = true;
    if (IAnimatable* cutscene = _cutscene.Get()) {
        auto play = cutscene->Play();
        co_await play;
    }
    _isAnimating = false;
    // A default-made Travel gets here without an exit scene.
    if (!_exitScene) {
        engine::Log::Error("Travel has no exit scene: the scene is not left");
        co_return;
    }
    auto move = _exitScene->MoveToScene(scene.SceneArgs().Scene());
    co_await move;
}

}  // namespace MainGame
