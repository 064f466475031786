#pragma once
// How particle effects and decals turn to face a contact. look(v, u) is the rotation whose +Z points along v
// with +Y as close to u as it gets (world up when not given); the Y variants add +90 degrees about the
// object's own x axis, so that its +Y takes the place of +Z.

#include "engine/json/Enums.h"
#include "engine/math/Types.h"

namespace Knock::Interactions {

enum class AlignmentAxis {
    ZDown = 0,
    ZUp = 1,
    YDown = 2,
    YUp = 3,
};
HUSH_ENUM_NAMES(AlignmentAxis, ZDown, ZUp, YDown, YUp)

// The interval between bursts or decals of a slide or roll: seconds of physics time, or distance moved.
enum class InteractionIntervalType {
    Time = 0,
    Distance = 1,
};
HUSH_ENUM_NAMES(InteractionIntervalType, Time, Distance)

struct AlignmentAxisUtilities {
    // The chosen axis along `direction` (Up) or against it (Down).
    [[nodiscard]] static engine::Quaternion GetRotationForAlignment(AlignmentAxis axis,
                                                                    const engine::Vector3& direction);
    // As GetRotationForAlignment for `normal`, turned about it so the remaining axes follow `velocity`.
    [[nodiscard]] static engine::Quaternion GetVelocityRotation(AlignmentAxis axis,
                                                                const engine::Vector3& normal,
                                                                const engine::Vector3& velocity);
};

}  // namespace Knock::Interactions
