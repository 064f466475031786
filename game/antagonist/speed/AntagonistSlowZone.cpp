/*
 * Counts the antagonist's colliders inside the zone and calls the speed service only when the
 * count leaves or returns to 0.
 */
#include "game/antagonist/speed/AntagonistSlowZone.h"

#include "engine/core/Exception.h"
#include "engine/physics/Rigidbody.h"
#include "game/antagonist/speed/ChangeAntagonistSpeed.h"

namespace MainGame::AntagonistBrain {

namespace {
ChangeAntagonistSpeed& SlowZoneSpeed(ChangeAntagonistSpeed* speed) {
    if (!speed) throw engine::InvalidOperationException("AntagonistSlowZone: Construct was not called");
    return *speed;
}
}  // namespace

AntagonistBody* AntagonistSlowZone::TryGetComponent(engine::Collider& collider) const {
    const engine::Rigidbody* rigidbody = collider.attachedRigidbody();
    if (!rigidbody) return nullptr;
    return rigidbody->GetComponent<AntagonistBody>();
}

void AntagonistSlowZone::Enter(AntagonistBody&) {
    // The service is called before the count moves, so a throw leaves the zone uncounted.
    if (_collisionsCount == 0) SlowZoneSpeed(_antagonistSpeed).SetSlowZone(true);
    ++_collisionsCount;
}

void AntagonistSlowZone::Exit(AntagonistBody&) {
    // An exit without a counted entry is ignored, which keeps the count from going negative. After
    // two entries, the first exit only lowers it to 1.
    if (_collisionsCount <= 0) return;
    if (_collisionsCount == 1) SlowZoneSpeed(_antagonistSpeed).SetSlowZone(false);
    --_collisionsCount;
}

}  // namespace MainGame::AntagonistBrain
