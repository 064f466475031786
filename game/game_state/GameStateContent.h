#pragma once
// The run state's content types: the configuration records, the data sets of the project installer, the
// difficulties, and the graphics components.

namespace MainGame {

// Registers the configuration records and data sets ("CameraSettings" ... "InteractionsDataSet") and the
// scene's game zones ("GameZone") and transportable objects ("TransportableEntity"). Safe to call more than
// once.
void RegisterGameStateContent();
// Registers "DifficultyData", "DifficultySettings", "ElectricTrapsConfig" and "FinalSettings" (the final
// chase's numbers).
void RegisterDifficultyContent();
// Registers "VisualSettings", "ChangeCameraGraphics" and "SwitchLightBeam".
void RegisterGraphicsContent();

}  // namespace MainGame
