#pragma once

namespace MainGame::UI {

// Registers "SliderExtension" (and the engine's widgets it builds on) with the content registry. The
// selectors of the settings are the HUD's (game/ui/hud/HudContent.h).
void RegisterOptionsContent();

}  // namespace MainGame::UI
