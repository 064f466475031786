/*
 * Filters trigger touches into the wall's two events and keeps the collider and the sparks in step
 * with its availability. The wall never starts its own cooldown: a listener to OnPlayerTouch has
 * to call PlayCooldown, or each further touch counts as well.
 */
#include "game/antagonist/obstacles/PlayerWall.h"

#include "engine/core/Time.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/core/ExtensionUtilities.h"
#include "game/player/PlayerBody.h"

namespace MainGame::Traps {

void PlayerWall::OnCloned(const engine::CloneMap& map) {
    map.Remap(_playerTrigger);
    map.Remap(_antagonistTrigger);
    map.Remap(_collider);
    for (auto& system : _particles) map.Remap(system);
    engine::CloneValues(_touchEvents, map);
    engine::CloneValues(_endTouchEvents, map);
}

void PlayerWall::OnEnable() {
    if (auto* trigger = _playerTrigger.Get())
        _playerEnter = trigger->OnEnter.Connect([this](Character::PlayerBody& body) { PlayerTouch(body); });
    if (auto* trigger = _antagonistTrigger.Get())
        _antagonistEnter =
            trigger->OnEnter.Connect([this](AntagonistBrain::AntagonistBody& body) { EnemyTouch(body); });
}

void PlayerWall::OnDisable() {
    _playerEnter.Reset();
    _antagonistEnter.Reset();
}

void PlayerWall::SetActive(bool active) {
    _isAvailable = active;
    if (auto* collider = _collider.Get()) collider->SetActive(active);
    for (const auto& system : _particles) {
        if (auto* particles = system.Get()) particles->emission().SetEnabled(active);
    }
}

void PlayerWall::PlayerTouch(Character::PlayerBody& /*playerBody*/) {
    if (!_isAvailable) return;
    // With a cooldown of 1 and the last touch at 10, a touch at 10.5 is dropped and one at 11
    // counts.
    if (engine::Time::time() - _lastTouchTime < _playerTouchCooldown) return;
    OnPlayerTouch.Invoke();
}

void PlayerWall::EnemyTouch(AntagonistBrain::AntagonistBody& /*antagonistBody*/) {
    OnAntagonistTouch.Invoke();
}

void PlayerWall::Initialize() {
    // Backdates the last touch by a whole cooldown: at time 5 with a cooldown of 1 it becomes 4,
    // and the difference of 1 already passes the test in PlayerTouch.
    _lastTouchTime = engine::Time::time() - _playerTouchCooldown;
}

void PlayerWall::PlayCooldown() {
    _lastTouchTime = engine::Time::time();
}

void PlayerWall::InvokeStartEvents() {
    Extensions::ExtensionUtilities::Invoke(_touchEvents);
}

void PlayerWall::InvokeEndEvents() {
    Extensions::ExtensionUtilities::Invoke(_endTouchEvents);
}

}  // namespace MainGame::Traps
