#pragma once
// The content types of the death road's scene objects: death zones and restore places.

namespace MainGame {

// DeathZone, DefaultRestore and BarnAbduction. Their Construct (the zone's KillPlayer) comes from the
// scene's container.
void RegisterDeathContent();

}  // namespace MainGame
