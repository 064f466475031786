/*
 * Turns events from the abduction and two trigger volumes into switching one teleport component on
 * or off. Subscriptions last from OnEnable to OnDisable, so events raised in between are missed,
 * and disabling leaves the teleport as it was last set.
 */
#include "game/antagonist/zones/EnableTeleport.h"

#include <utility>

#include "engine/scene/Instantiate.h"
#include "game/antagonist/PlayerAbduction.h"

namespace MainGame::AntagonistBrain {

// Exchanges references to objects inside the cloned hierarchy for their copies; otherwise the copy
// would listen to the original's triggers and switch its teleport.
void EnableTeleport::OnCloned(const engine::CloneMap& map) {
    map.Remap(_enableTrigger);
    map.Remap(_disableTrigger);
    map.Remap(_teleport);
}

void EnableTeleport::Construct(std::shared_ptr<PlayerAbduction> abduction) {
    _abduction = std::move(abduction);
}

void EnableTeleport::OnEnable() {
    // Each source is optional, and one that is absent now stays unconnected until the next
    // OnEnable.
    if (_abduction) _abductAnimationEnd = _abduction->OnAbductAnimationEnd.Connect([this] { Enable(); });
    if (auto* trigger = _enableTrigger.Get())
        _enter = trigger->OnEnter.Connect([this](AntagonistBody& body) { Enable(body); });
    if (auto* trigger = _disableTrigger.Get())
        _exit = trigger->OnExit.Connect([this](AntagonistBody& body) { Disable(body); });
}

void EnableTeleport::OnDisable() {
    _abductAnimationEnd.Reset();
    _enter.Reset();
    _exit.Reset();
}

void EnableTeleport::SetArmed(bool armed) {
    // Resolved at each call, so a teleport destroyed meanwhile is skipped.
    if (auto* teleport = _teleport.Get()) teleport->SetEnabled(armed);
}

void EnableTeleport::Enable() {
    SetArmed(true);
}

void EnableTeleport::Enable(AntagonistBody&) {
    SetArmed(true);
}

void EnableTeleport::Disable(AntagonistBody&) {
    SetArmed(false);
}

}  // namespace MainGame::AntagonistBrain
