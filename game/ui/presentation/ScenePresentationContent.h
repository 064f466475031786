#pragma once

namespace MainGame::Animations {

// Registers "TemporaryFader", "SwitchBlackScreen", "LightSceneLoader", "LightSwitcher", "LODFadeSettings",
// "EyesBlink", "TargetFPS", "Teleport" and "DisableOutside" with engine::Content. Safe to call more than
// once.
void RegisterScenePresentationContent();

}  // namespace MainGame::Animations
