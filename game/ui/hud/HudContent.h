#pragma once

namespace MainGame::UI {

// Registers the HUD's switchers ("AnimatableOpenSwitcher", "SwitchButtonFade"), the settings labels and
// selectors ("DifficultyLabel", "GraphicsLabel", "SelectDifficulty", "DifficultyDescription",
// "SelectGraphics", "LocalizedDropdown", "LocalizedText"), "SettingsTransparencyGetter", the text-input form
// "InputUI" with its "InputInteraction", the message lines and pop-up view (MessagesContent.h), and the
// faders and widgets they use, with engine::Content. Safe to call more than once.
void RegisterHudContent();

}  // namespace MainGame::UI
