#pragma once
// The scene layer's own components that content files may name.

namespace engine {

// Registers "UniqueId" (engine/scene/UniqueId.h), "SmoothPosition" and "SmoothRotation"
// (engine/scene/SmoothFollow.h) with engine::Content. Safe to call more than once.
void RegisterSceneContent();

}  // namespace engine
