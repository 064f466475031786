/*
 * Declares the circus's two story states as components over CircusState, with the scene references
 * that content fills in through Describe. The default state adds only a start-up step. The end
 * state keeps a pickup flag and a list of event subscriptions beside its references, and has
 * OnEnable and OnDisable as its hooks for the time it is active.
 */
#pragma once
// The circus's story: Default, and End (reached from the farm) where carrying the target item into the
// trigger ends the game.

#include <memory>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "game/composition/plots/BaseState.h"
#include "game/core/EntityData.h"
#include "game/core/events/IEvent.h"
#include "game/game_state/LocationStates.h"
#include "game/interaction/OpenInteraction.h"
#include "game/interaction/PlayerTrigger.h"
#include "game/presentation/cutscenes/EndGameTrigger.h"

namespace MainGame::Items {
class Item;
}

namespace MainGame::States {

using GameProgress::CircusState;

class CircusDefault final : public BaseState<CircusState> {
public:
    // Adds no fields of its own: what the base describes is all that content can set here.
    static void Describe(engine::Fields<CircusDefault>& f) { f.Base<BaseState<CircusState>>(); }

protected:
    void OnInitialize() override;
};

class CircusEnd final : public BaseState<CircusState> {
public:
    static void Describe(engine::Fields<CircusEnd>& f);

    std::shared_ptr<const IEntityData> _targetItem;
    engine::Ref<Interaction::PlayerTrigger> _playerTrigger;
    engine::Ref<Interaction::OpenInteraction> _clownTeeth;
    engine::Ref<Cutscenes::EndGameTrigger> _endGameTrigger;
    Events::EventList _touchWallEvents;

protected:
    void OnInitialize() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPickup(Items::Item& item);
    void OnPlayerEnter();

    bool _itemPickedUp = false;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame::States
