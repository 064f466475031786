#pragma once
// A world pose that the antagonist's movement reads: chase targets, way points, the player, the body.

#include "engine/math/Types.h"

namespace MainGame::AntagonistBrain::Movement {

class ITransform {
public:
    virtual ~ITransform() = default;
    [[nodiscard]] virtual engine::Vector3 Position() const = 0;
    [[nodiscard]] virtual engine::Quaternion Rotation() const = 0;
};

}  // namespace MainGame::AntagonistBrain::Movement
