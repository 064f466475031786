#pragma once
// The environment area's content types.

namespace MainGame::Environment {

// Registers "ReplaceItems" and the surface types with engine::Content. Safe to call more than once.
void RegisterEnvironmentContent();
// Registers the surface types alone ("SurfaceData", "SurfaceManager", "SurfaceIdentifier", "SurfaceEffect"):
// the areas whose components name a surface lookup. Safe to call more than once.
void RegisterSurfaceContent();
// Registers the contact triggers that report thrown objects and items ("ItemTrigger", "ProjectileTrigger"):
// the antagonist's stuns and the environment's throw targets use them. Safe to call more than once.
void RegisterContactContent();

}  // namespace MainGame::Environment
