/*
 * Turns the entry events of several trigger volumes into one event that carries the zone itself,
 * so a listener to many zones knows which was entered.
 */
#include "game/antagonist/interest/PatrolZone.h"

#include "engine/content/FieldReaders.h"
#include "game/antagonist/interest/WayPoint.h"
#include "game/interaction/PlayerTrigger.h"

namespace MainGame::AntagonistBrain {

void PatrolZone::Describe(engine::Fields<PatrolZone>& f) {
    f.Ref("_playerTriggers", &PatrolZone::_playerTriggers).Ref("_points", &PatrolZone::_points);
}

PatrolZone::PatrolZone() = default;
PatrolZone::~PatrolZone() = default;

void PatrolZone::Trigger() {
    OnPlayerEnter.Invoke(*this);
}

void PatrolZone::OnEnable() {
    for (const auto& trigger : _playerTriggers) {
        if (!trigger) continue;
        _subscriptions.push_back(trigger->OnEnter.Connect([this](Character::PlayerBody&) { Trigger(); }));
    }
}

void PatrolZone::OnDisable() {
    // Without this, enabling the zone again would add a second set of handlers and raise the event
    // twice per entry.
    _subscriptions.clear();
}

}  // namespace MainGame::AntagonistBrain
