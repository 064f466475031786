#pragma once
// The throw targets' content types.

namespace MainGame::Interaction {

// Registers "Hive", "HiveContact", "WeakFence", "VentDrop" and "PushCollectable" with engine::Content. Safe
// to call more than once.
void RegisterThrowTargetsContent();

}  // namespace MainGame::Interaction
