#pragma once
// The environment area's content types.

namespace MainGame::Environment {

// Registers "ReplaceItems" with engine::Content. Safe to call more than once.
void RegisterEnvironmentContent();

}  // namespace MainGame::Environment
