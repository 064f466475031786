/*
 * Builds rotations that turn a chosen object axis along or against a direction, with an optional
 * velocity to fix the turn about it. Z variants use the look rotation directly; Y variants pass it
 * through X90.
 */
#include "game/environment/collision_effects/interactions/particles/AlignmentAxisUtilities.h"

#include "engine/math/Math.h"

namespace Knock::Interactions {
namespace {

// The right-hand factor turns about the object's own x axis: +Y ends where the look's +Z was, and
// +Z ends opposite the look's +Y.
engine::Quaternion X90(const engine::Quaternion& look) {
    return look * engine::Rotation::AngleAxis(90, engine::Vectors::right);
}

}  // namespace

engine::Quaternion AlignmentAxisUtilities::GetRotationForAlignment(AlignmentAxis axis,
                                                                   const engine::Vector3& direction) {
    switch (axis) {
        case AlignmentAxis::ZDown:
            // For a floor normal of (0, 1, 0), +Z points to (0, -1, 0), into the floor.
            return engine::Rotation::LookRotation(-direction);
        case AlignmentAxis::ZUp:
            return engine::Rotation::LookRotation(direction);
        case AlignmentAxis::YDown:
            return X90(engine::Rotation::LookRotation(-direction));
        case AlignmentAxis::YUp:
            return X90(engine::Rotation::LookRotation(direction));
    }
    // Reached only by a value outside the enum.
    return engine::Rotation::identity;
}

engine::Quaternion AlignmentAxisUtilities::GetVelocityRotation(AlignmentAxis axis,
                                                               const engine::Vector3& normal,
                                                               const engine::Vector3& velocity) {
    switch (axis) {
        case AlignmentAxis::ZDown:
            return engine::Rotation::LookRotation(-normal, velocity);
        case AlignmentAxis::ZUp:
            return engine::Rotation::LookRotation(normal, velocity);
        case AlignmentAxis::YDown:
            return X90(engine::Rotation::LookRotation(-normal, velocity));
        case AlignmentAxis::YUp:
            // X90 sends +Z opposite the look's up, so velocity is negated to bring +Z along it:
            // normal (0, 1, 0) and velocity (0, 0, 3) give +Y up and +Z towards (0, 0, 1).
            return X90(engine::Rotation::LookRotation(normal, -velocity));
    }
    return engine::Rotation::identity;
}

}  // namespace Knock::Interactions
