#pragma once
// A way point that the antagonist can also search (patrol spots, crouch and look-out spots, hiding places).
// The search operations arrive with the patrol.

#include "game/core/IWayPoint.h"

namespace MainGame::AntagonistBrain {

class IPointOfInterest : public IWayPoint {};

}  // namespace MainGame::AntagonistBrain
