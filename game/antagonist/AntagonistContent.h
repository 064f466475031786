#pragma once
// The antagonist's content types: its patrol way points, the noises it hears, the action that switches a way
// point.

namespace MainGame::AntagonistBrain {

// Registers the components "WayPoint" and "HearableSoundBehaviour" and the scene event action
// "EnableWaypoint" with engine::Content. Safe to call more than once.
void RegisterAntagonistContent();

}  // namespace MainGame::AntagonistBrain
