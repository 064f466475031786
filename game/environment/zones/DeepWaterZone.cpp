/*
 * Turns the enter and exit of single player colliders into one deep water flag on the player. With
 * two colliders the count runs 0, 1, 2, 1, 0, and the flag is set at the first step and cleared at
 * the last.
 */
#include "game/environment/zones/DeepWaterZone.h"

#include <utility>

#include "engine/core/Exception.h"
#include "game/interaction/PlayerTrigger.h"
#include "game/player/Player.h"

namespace MainGame::Environment {

void DeepWaterZone::Construct(std::shared_ptr<Character::Player> player) {
    _player = std::move(player);
}

Character::Player& DeepWaterZone::Player() const {
    if (!_player)
        throw engine::InvalidOperationException("DeepWaterZone " + name() + ": Construct was not called");
    return *_player;
}

Character::PlayerBody* DeepWaterZone::TryGetComponent(engine::Collider& collider) const {
    return Interaction::PlayerTrigger::FindPlayerBody(collider);
}

void DeepWaterZone::Enter(Character::PlayerBody&) {
    // Fetched before the count changes, so the exception for a missing player leaves the count as
    // it was.
    Character::Player& player = Player();
    if (_collisionsCount++ == 0) player.SetDeepWater(true);
}

// An exit nobody entered for (the zone switched on around the player) changes nothing.
void DeepWaterZone::Exit(Character::PlayerBody&) {
    if (_collisionsCount <= 0) return;
    Character::Player& player = Player();
    if (--_collisionsCount == 0) player.SetDeepWater(false);
}

}  // namespace MainGame::Environment
