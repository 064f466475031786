#pragma once
// Reports an item hitting or entering an area (pushing collectables, throwing at openings). A contact
// counts when
//   - it comes the way the trigger listens (a trigger entry with `_isTrigger`, a collision without),
//   - with `_speedLimit`, its rigid body moves faster than `_minSpeed` (metres per second; no body fails),
//   - the contact's object (or, for a collider below it, its body's object) carries an Item;
// then OnItemEntered runs and OnItemEnter carries the item. Nothing is kept between contacts.
//
//   {"type": "ItemTrigger", "_isTrigger": true, "_speedLimit": false, "_minSpeed": 0}

#include "engine/core/Event.h"
#include "game/environment/contact/ContactTrigger.h"

namespace MainGame::Items {
class Item;
}

namespace MainGame::AntagonistBrain::Stun {

class ItemTrigger : public ContactTrigger {
public:
    HUSH_CLONABLE(ItemTrigger)
    static void Describe(engine::Fields<ItemTrigger>& f);

    ItemTrigger() = default;
    // A copy has the settings and none of the subscribers.
    ItemTrigger(const ItemTrigger& other) : ContactTrigger(other) {}

    engine::Event<Items::Item&> OnItemEnter;

protected:
    // Runs just before OnItemEnter.
    virtual void OnItemEntered(Items::Item& /*item*/) {}

    void Contact(engine::Rigidbody* body, const engine::GameObject& contact) override;
};

}  // namespace MainGame::AntagonistBrain::Stun
