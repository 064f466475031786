/*
 * Moves the antagonist's body to a fixed point when a trigger reports the player entering; the
 * handler is connected on enable and dropped on disable, and Construct has to supply the body
 * before the first jump.
 */
#include "game/antagonist/zones/TeleportAntagonist.h"

#include "engine/core/Exception.h"
#include "engine/scene/Instantiate.h"
#include "game/antagonist/body/AntagonistBody.h"

namespace MainGame::AntagonistBrain {

void TeleportAntagonist::OnCloned(const engine::CloneMap& map) {
    map.Remap(_trigger);
    map.Remap(_teleportPoint);
}

void TeleportAntagonist::Construct(AntagonistBody& antagonist) {
    _antagonist = &antagonist;
}

void TeleportAntagonist::OnEnable() {
    // Without a trigger nothing is connected, and Teleport can still be called directly.
    if (auto* trigger = _trigger.Get())
        _enter = trigger->OnEnter.Connect([this](Character::PlayerBody& body) { Teleport(body); });
}

void TeleportAntagonist::OnDisable() {
    _enter.Reset();
}

void TeleportAntagonist::Teleport(Character::PlayerBody&) {
    // Both references are checked before the body is touched, so a failed check leaves the
    // antagonist where it was.
    AntagonistBody& antagonist = engine::Required(_antagonist, "TeleportAntagonist " + name(), "_antagonist");
    const engine::Transform& point =
        engine::Required(_teleportPoint, "TeleportAntagonist " + name(), "_teleportPoint");
    antagonist.SetPositionAndRotation(point.position(), point.rotation());
}

}  // namespace MainGame::AntagonistBrain
