#pragma once
// The content types every area shares: entity data and the platform settings.

namespace MainGame {

// Registers "EntityData" and "PlatformSettings" with engine::Content. Safe to call more than once.
void RegisterCoreContent();

}  // namespace MainGame
