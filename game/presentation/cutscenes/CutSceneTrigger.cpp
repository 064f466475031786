/*
 * Starts the cutscene from the dispose hook as a detached task and reports its end to the scene
 * events first, then to code listeners.
 */
#include "game/presentation/cutscenes/CutSceneTrigger.h"

#include "engine/core/Exception.h"
#include "engine/scene/Instantiate.h"
#include "game/core/ExtensionUtilities.h"

namespace MainGame::Cutscenes {

void CutSceneTrigger::OnCloned(const engine::CloneMap& map) {
    DisposableBehaviour::OnCloned(map);
    map.Remap(_cutScenePlayer);
    engine::CloneValues(_cutsceneEnded, map);
}

void CutSceneTrigger::OnDispose() {
    PlayCutscene().Forget();
}

engine::Task<> CutSceneTrigger::PlayCutscene() {
    if (!_cutScenePlayer)
        throw engine::InvalidOperationException("CutSceneTrigger " + name() + ": no cutscene player");
    // The trigger may be destroyed while the cutscene plays, so its life record is held locally
    // and checked before members are touched again.
    const auto life = Life();
    auto play = _cutScenePlayer->Play();
    co_await play;
    if (!life->alive) co_return;
    Extensions::ExtensionUtilities::Invoke(_cutsceneEnded);
    OnCutsceneEnded.Invoke();
}

}  // namespace MainGame::Cutscenes
