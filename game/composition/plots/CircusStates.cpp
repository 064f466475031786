/*
 * Two story states of the circus: the default one only logs its start, while the end one finishes
 * the game once the player both holds the target item and stands in the trigger, in whichever
 * order that happens.
 */
#include "game/composition/plots/CircusStates.h"

#include "engine/content/FieldReaders.h"
#include "engine/core/Log.h"
#include "game/composition/plots/FarmStates.h"
#include "game/core/ExtensionUtilities.h"
#include "game/items/Item.h"
#include "game/player/PlayerBody.h"

namespace MainGame::States {

void CircusDefault::OnInitialize() {
    engine::Log::Info("Start Circus Default");
}

void CircusEnd::Describe(engine::Fields<CircusEnd>& f) {
    f.Base<BaseState<CircusState>>()
        .Asset("_targetItem", &CircusEnd::_targetItem)
        .Ref("_playerTrigger", &CircusEnd::_playerTrigger)
        .Ref("_clownTeeth", &CircusEnd::_clownTeeth)
        .Ref("_endGameTrigger", &CircusEnd::_endGameTrigger)
        .Field("_touchWallEvents", &CircusEnd::_touchWallEvents);
}

// Runs only when the scene is loaded in this state, as Enter does not call it.
void CircusEnd::OnInitialize() {
    engine::Log::Info("Start Circus End");
    _playerTrigger->gameObject().SetActive(true);
    _endGameTrigger->gameObject().SetActive(true);
    _clownTeeth->SetEnabled(false);
}

// Handlers are connected while the component is enabled, whichever state is current, so each
// checks InState or calls a method that does.
void CircusEnd::OnEnable() {
    if (_player) {
        _subscriptions.push_back(_player->OnPickup.Connect([this](Items::Item& item) { OnPickup(item); }));
        _subscriptions.push_back(_player->OnDropItem.Connect([this](Items::Item&) {
            if (InState(CircusState::End)) _itemPickedUp = false;
        }));
    }
    if (_playerTrigger) {
        _subscriptions.push_back(
            _playerTrigger->OnEnter.Connect([this](Character::PlayerBody&) { OnPlayerEnter(); }));
    }
}

void CircusEnd::OnDisable() {
    // Dropping the stored connections keeps a second enabling from handling each event twice.
    _subscriptions.clear();
}

void CircusEnd::OnPickup(Items::Item& item) {
    if (!InState(CircusState::End) || !IsEntity(item, _targetItem.get())) return;
    _itemPickedUp = true;
    // Covers a pickup made inside the trigger, where no new enter event would follow.
    if (_playerTrigger->IsPlayerInTrigger()) _endGameTrigger->EndGame();
}

void CircusEnd::OnPlayerEnter() {
    if (!InState(CircusState::End)) return;
    // Entering without the item plays the wall events instead.
    if (_itemPickedUp) {
        _endGameTrigger->EndGame();
    } else {
        Extensions::ExtensionUtilities::Invoke(_touchWallEvents);
    }
}

}  // namespace MainGame::States
