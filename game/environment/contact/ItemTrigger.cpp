/*
 * Narrows contacts that passed the base's tests to those carrying an Item, looked up on the
 * touched object first and then on its body's object, and announces each one found.
 */
#include "game/environment/contact/ItemTrigger.h"

#include "engine/content/FieldReaders.h"
#include "game/environment/contact/ContactRules.h"
#include "game/items/Item.h"

namespace MainGame::AntagonistBrain::Stun {

void ItemTrigger::Describe(engine::Fields<ItemTrigger>& f) {
    f.Base<ContactTrigger>();
}

void ItemTrigger::Contact(engine::Rigidbody* body, const engine::GameObject& contact) {
    auto* item = ContactRules::FindOn<Items::Item>(contact, body);
    if (!item) return;
    OnItemEntered(*item);
    OnItemEnter.Invoke(*item);
}

}  // namespace MainGame::AntagonistBrain::Stun
