/*
 * Passes the player trigger's enter event on as OnTouched when the live flag is set, and ties the
 * sparks' emission to the same flag. The trigger is listened to from OnEnable until OnDisable,
 * whatever the flag says; the designer lists run when a caller asks for them.
 */
#include "game/antagonist/obstacles/ElectricTrap.h"

#include "game/core/ExtensionUtilities.h"
#include "game/player/PlayerBody.h"

namespace MainGame::Traps {

void ElectricTrap::OnCloned(const engine::CloneMap& map) {
    map.Remap(_playerTrigger);
    for (auto& system : _particles) map.Remap(system);
    engine::CloneValues(_touchEvents, map);
    engine::CloneValues(_endTouchEvents, map);
}

void ElectricTrap::OnEnable() {
    if (auto* trigger = _playerTrigger.Get())
        _enter = trigger->OnEnter.Connect([this](Character::PlayerBody& body) { Touch(body); });
}

void ElectricTrap::OnDisable() {
    _enter.Reset();
}

void ElectricTrap::Touch(Character::PlayerBody& /*playerBody*/) {
    if (_isActive) OnTouched.Invoke();
}

// The trigger stays connected while the trap is off, so Touch has to test the flag itself.
void ElectricTrap::SetActive(bool active) {
    _isActive = active;
    for (const auto& system : _particles) {
        if (auto* particles = system.Get()) particles->emission().SetEnabled(active);
    }
}

void ElectricTrap::InvokeStartEvents() {
    Extensions::ExtensionUtilities::Invoke(_touchEvents);
}

void ElectricTrap::InvokeEndEvents() {
    Extensions::ExtensionUtilities::Invoke(_endTouchEvents);
}

}  // namespace MainGame::Traps
