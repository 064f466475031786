#pragma once
// A one-time trigger that plays a cutscene when it is used up, then runs its scene events and raises
// OnCutsceneEnded. A saved used-up state is restored through the base's initialization and plays nothing.

#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "game/core/events/IEvent.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"
#include "game/interaction/DisposeInteraction.h"

namespace MainGame::Cutscenes {

class CutSceneTrigger final : public Interaction::DisposableBehaviour {
public:
    HUSH_CLONABLE(CutSceneTrigger)
    static void Describe(engine::Fields<CutSceneTrigger>& f) {
        f.Base<Interaction::DisposableBehaviour>()
            .Ref("_cutScenePlayer", &CutSceneTrigger::_cutScenePlayer)
            .Field("_cutsceneEnded", &CutSceneTrigger::_cutsceneEnded);
    }

    CutSceneTrigger() = default;
    CutSceneTrigger(const CutSceneTrigger& other)
        : DisposableBehaviour(other),
          _cutScenePlayer(other._cutScenePlayer),
          _cutsceneEnded(other._cutsceneEnded) {}
    void OnCloned(const engine::CloneMap& map) override;

    engine::Event<> OnCutsceneEnded;

protected:
    // Starts the play without waiting for it.
    void OnDispose() override;

private:
    engine::Task<> PlayCutscene();

    engine::Ref<CutScenePlayer> _cutScenePlayer;
    Events::EventList _cutsceneEnded;
};

}  // namespace MainGame::Cutscenes
