#pragma once
// The player's mover: an upright capsule that Move() walks through the world by sweeps, sliding along what
// it meets, stepping up ledges no higher than stepOffset, walking up slopes no steeper than slopeLimit and
// keeping skinWidth away from surfaces. It moves its object's transform; it is not pushed by the
// simulation and pushes nothing, but dynamic bodies bump into it and triggers see it enter. Gravity is
// the caller's: add it to the motion.
//
// The capsule stands along world Y whatever the object's rotation, at the object's position + center, and
// is not scaled. Long moves go in pieces no longer than the radius, so nothing is passed through.
//
// Content: "center", "radius", "height", "slopeLimit", "stepOffset", "skinWidth", "extendedSensorRange",
// "enabled".

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

namespace engine {

enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };
[[nodiscard]] constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
[[nodiscard]] constexpr bool HasFlag(CollisionFlags set, CollisionFlags flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

class CharacterMover final : public Collider {
public:
    CharacterMover() = default;
    CharacterMover(const CharacterMover& other);
    ~CharacterMover() override;
    std::unique_ptr<Component> CloneInto(GameObject& target) const override;

    // Moves by `motion` (world space), sliding along what blocks it; returns which sides touched something
    // during the move (also kept in collisionFlags()). Updates isGrounded, raising OnGroundedChanged when it
    // changes. A disabled mover does not move and returns None.
    CollisionFlags Move(const Vector3& motion);
    // Looks for ground just below the capsule (within twice skinWidth; with extendedSensorRange, while
    // grounded, within stepOffset more, and then steps down onto it), updates isGrounded and raises
    // OnGroundedChanged when it changes. Returns isGrounded.
    bool ProbeGround();

    [[nodiscard]] bool isGrounded() const { return _grounded; }
    [[nodiscard]] CollisionFlags collisionFlags() const { return _flags; }
    // The velocity of the last Move: the distance actually moved over the frame's delta time.
    [[nodiscard]] Vector3 velocity() const { return _velocity; }

    // A velocity to walk at: each fixed step, just before the simulation, the mover moves by it times the
    // step's time. Zero (the default) leaves moving to Move().
    void SetVelocity(const Vector3& velocity) { _desiredVelocity = velocity; }
    [[nodiscard]] Vector3 desiredVelocity() const { return _desiredVelocity; }

    // The new flag, raised after it changed.
    Event<bool> OnGroundedChanged;

    [[nodiscard]] Vector3 center() const { return _center; }
    void SetCenter(const Vector3& center);
    [[nodiscard]] float radius() const { return _radius; }
    void SetRadius(float radius);
    // End to end, caps included (at least twice the radius). Changing it resizes the capsule around its
    // centre at once, without checking for room: to crouch on the same feet, lower the centre by half the
    // difference too.
    [[nodiscard]] float height() const { return _height; }
    void SetHeight(float height);
    // Degrees from level ground; steeper surfaces are walls.
    [[nodiscard]] float slopeLimit() const { return _slopeLimit; }
    void SetSlopeLimit(float degrees) { _slopeLimit = degrees; }
    [[nodiscard]] float stepOffset() const { return _stepOffset; }
    void SetStepOffset(float offset) { _stepOffset = offset < 0 ? 0 : offset; }
    [[nodiscard]] float skinWidth() const { return _skinWidth; }
    void SetSkinWidth(float width) {
        _skinWidth = width < 0.001f ? 0.001f : width;
        ShapeChanged();
    }
    // While grounded and not moving up, keep to ground that falls away by up to stepOffset (down steps and
    // slopes), instead of leaving it.
    [[nodiscard]] bool extendedSensorRange() const { return _extendedSensorRange; }
    void SetExtendedSensorRange(bool extended) { _extendedSensorRange = extended; }

    static void Describe(Fields<CharacterMover>& f);

private:
    friend class physics_detail::WorldImpl;
    void SetGrounded(bool grounded);

    Vector3 _center{0, 0, 0};
    float _radius = 0.5f;
    float _height = 2;
    float _slopeLimit = 45;
    float _stepOffset = 0.3f;
    float _skinWidth = 0.02f;
    bool _extendedSensorRange = false;

    bool _grounded = false;
    CollisionFlags _flags = CollisionFlags::None;
    Vector3 _velocity{0, 0, 0};
    Vector3 _desiredVelocity{0, 0, 0};
};

}  // namespace engine
