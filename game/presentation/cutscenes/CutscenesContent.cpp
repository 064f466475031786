/*
 * Ties each component class to the string name under which content knows it. The includes supply
 * the full class definitions that the registration templates need.
 */
#include "game/presentation/cutscenes/CutscenesContent.h"

#include "engine/content/Content.h"
#include "game/core/animation/TimelineAnimation.h"
#include "game/presentation/cutscenes/AbductionCutscene.h"
#include "game/presentation/cutscenes/CutSceneChanger.h"
#include "game/presentation/cutscenes/CutSceneTrigger.h"
#include "game/presentation/cutscenes/Cutscene.h"
#include "game/presentation/cutscenes/CutsceneSteps.h"
#include "game/presentation/cutscenes/DefaultCutScene.h"
#include "game/presentation/cutscenes/LookAtCutscene.h"
#include "game/presentation/cutscenes/ShelterCatchCutscene.h"
// The changer's injection method (its player's) needs its parameter types complete.
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/HidePlayer.h"

namespace MainGame::Cutscenes {

void RegisterCutscenesContent() {
    using engine::Content;
    // Each string must stay paired with its class: content that uses an old name would no longer
    // match after a change here.
    Content::RegisterComponent<Animations::TimelineAnimation>("TimelineAnimation");
    Content::RegisterComponent<Cutscene>("Cutscene");
    Content::RegisterComponent<DefaultCutScene>("DefaultCutScene");
    Content::RegisterComponent<AbductionCutscene>("AbductionCutscene");
    Content::RegisterComponent<LookAtCutscene>("LookAtCutscene");
    Content::RegisterComponent<ShelterCatchCutscene>("ShelterCatchCutscene");
    // The changer describes no fields of its own, only those of its base CutScenePlayer, which
    // gets no name of its own here.
    Content::RegisterComponent<CutSceneChanger>("CutSceneChanger");
    Content::RegisterComponent<CutSceneTrigger>("CutSceneTrigger");
    // This component describes no fields; its sound comes from the resolver.
    Content::RegisterComponent<CutsceneSteps>("CutsceneSteps");
}

}  // namespace MainGame::Cutscenes
