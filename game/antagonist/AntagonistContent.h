#pragma once
// The antagonist's content types: its patrol way points, the noises it hears, the action that switches a way
// point, its movement over the navigation mesh, its animator driver and state behaviours, its looks.

namespace MainGame::AntagonistBrain {

// Registers the antagonist's components ("WayPoint", "HearableSoundBehaviour", "AgentMovement", ...), its
// scene event action "EnableWaypoint", its attentiveness levels ("Attentiveness"), the per-scene tuning
// ("SceneStatsData"), the path teleport's numbers ("PathTeleportConfig") and its animator state behaviours
// with engine::Content. Safe to call more than once.
void RegisterAntagonistContent();

}  // namespace MainGame::AntagonistBrain
