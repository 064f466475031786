/*
 * Starts and stops climbing for whatever enters or leaves the ladder's trigger, handing over
 * directions measured from placed points.
 */
#include "game/player/Ladder.h"

#include "engine/physics/Collider.h"
#include "game/player/IClimbing.h"

namespace MainGame::Environment {

namespace {
engine::Vector3 WorldPosition(const engine::Ref<engine::Transform>& point, const engine::Vector3& fallback) {
    const engine::Transform* transform = point.Get();
    return transform ? transform->position() : fallback;
}
}  // namespace

Character::ClimbingData Ladder::CurrentData() const {
    // Without a zero point the ladder's own position is the origin.
    const engine::Vector3 zero = WorldPosition(_zeroPoint, transform().position());
    // Plain differences, not normalized here: zero (1, 0, 2) and up (1, 3, 2) give (0, 3, 0).
    return Character::ClimbingData(_surfaceData, WorldPosition(_normal, zero) - zero,
                                   WorldPosition(_forward, zero) - zero, WorldPosition(_up, zero) - zero);
}

void Ladder::OnTriggerEnter(engine::Collider& other) {
    // Colliders whose object has no climbing component are ignored.
    if (auto* climbing = other.gameObject().GetComponent<Character::IClimbing>())
        climbing->StartClimb(CurrentData());
}

void Ladder::OnTriggerExit(engine::Collider& other) {
    if (auto* climbing = other.gameObject().GetComponent<Character::IClimbing>()) climbing->StopClimb();
}

}  // namespace MainGame::Environment
