#pragma once
// A point the antagonist may walk to (the player is one). The patrol picks among them by weight.

#include <string>

#include "game/core/ITransform.h"
#include "game/core/InterestType.h"

namespace MainGame::AntagonistBrain {

class IWayPoint : public Movement::ITransform {
public:
    [[nodiscard]] virtual ::MainGame::AntagonistBrain::InterestType InterestType() const = 0;
    // The relative chance of being chosen: an available point draws uniformly from 0 to it.
    [[nodiscard]] virtual float Weight() const = 0;
    // Whether the point may be chosen now.
    [[nodiscard]] virtual bool Available() const = 0;
    // What the patrol's log calls the point: a stable text (the object's name for scene points), so a
    // seeded run logs the same trace every time.
    [[nodiscard]] virtual std::string ToString() const { return {}; }
};

}  // namespace MainGame::AntagonistBrain
