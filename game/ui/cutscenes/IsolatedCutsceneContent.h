#pragma once
// Registers the cutscene-only scenes' components ("IsolatedCutscene", "IsolatedFinalCutscene") with the
// content registry.

namespace MainGame::Cutscenes {

void RegisterIsolatedCutsceneContent();

}  // namespace MainGame::Cutscenes
