#pragma once
// The cutscenes' content types.

namespace MainGame::Cutscenes {

// Registers the components "TimelineAnimation", "Cutscene", "DefaultCutScene", "AbductionCutscene",
// "LookAtCutscene", "ShelterCatchCutscene", "CutSceneChanger", "CutSceneTrigger" and "CutsceneSteps". Safe
// to call more than once.
void RegisterCutscenesContent();

}  // namespace MainGame::Cutscenes
