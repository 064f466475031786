#pragma once
// The doors' and openings' content types.

namespace MainGame::Interaction {

// Registers "Opening", "MeshActiveOpening", "OpeningSet", "OpenInteraction", "SingleOpenDoor",
// "DoorsAgentTrigger", "TwoSideDoor", "SlidingDoor", "ClownTeeth" and "ActivateMeshDoor" with
// engine::Content. Doors with a navigation obstacle also need engine::Navigation::RegisterContent(). Safe to
// call more than once.
void RegisterDoorsContent();

}  // namespace MainGame::Interaction
