#pragma once
// The content types every area shares: entity data, the platform settings, and the scene components that run
// lists of scene event actions.

namespace MainGame {

// Registers "EntityData", "PlatformSettings", the generic animation components and the scene sound
// components with engine::Content. Safe to call more than once.
void RegisterCoreContent();

namespace Events {
// Registers "InvokeEvents" and "StartEvents" with engine::Content. The actions in their lists are registered
// by the areas that own them. Safe to call more than once.
void RegisterEventsContent();
}  // namespace Events

}  // namespace MainGame
