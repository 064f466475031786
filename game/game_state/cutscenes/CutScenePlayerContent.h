#pragma once
// The cutscene player's content type.

namespace MainGame::Cutscenes {

// Registers the component "CutScenePlayer". Safe to call more than once.
void RegisterCutScenePlayerContent();

}  // namespace MainGame::Cutscenes
