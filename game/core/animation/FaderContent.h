#pragma once

namespace MainGame::Animations {

// Registers "CanvasFader", "ColorizableCanvasFader" and "DangerAnimation" (and the engine's UI widgets they
// fade) with engine::Content. Safe to call more than once.
void RegisterFaderContent();

}  // namespace MainGame::Animations
