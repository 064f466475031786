/*
 * Ties the type name used in content data to the CutScenePlayer class, whose Describe lists the
 * fields to fill.
 */
#include "game/game_state/cutscenes/CutScenePlayerContent.h"

#include "engine/content/Content.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/HidePlayer.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"

namespace MainGame::Cutscenes {

void RegisterCutScenePlayerContent() {
    engine::Content::RegisterComponent<CutScenePlayer>("CutScenePlayer");
}

}  // namespace MainGame::Cutscenes
