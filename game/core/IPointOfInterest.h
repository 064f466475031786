#pragma once
// A way point that the antagonist can also search (patrol spots, crouch and look-out spots, hiding places).

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "game/core/IWayPoint.h"

namespace MainGame::AntagonistBrain {

class IPointOfInterest : public IWayPoint {
public:
    // Ends the cool-down at once.
    virtual void ResetAvailable() = 0;
    // The search of the point; starts its cool-down. Cancelled by the behaviour state that awaits it.
    [[nodiscard]] virtual engine::Task<> Interact(engine::CancellationToken token) = 0;
};

}  // namespace MainGame::AntagonistBrain
