#pragma once
// The least of an item that the player needs until the items area brings the full one: an interactable
// scene component with its entity id (the id its pick-up phrase is kept under). As an InteractableEntity it
// carries the TryApplyTo slots a target prop asks the held item through.

#include <string>
#include <utility>

#include "engine/content/Fields.h"
#include "game/interaction/InteractableEntity.h"

namespace MainGame::Items {

class Item : public Interaction::InteractableEntity {
public:
    HUSH_CLONABLE(Item)
    static void Describe(engine::Fields<Item>& f) {
        f.Base<Interaction::InteractableEntity>().Field("_id", &Item::_id);
    }

    Item() = default;
    Item(const Item& other) : Interaction::InteractableEntity(other), _id(other._id) {}

    // Picking up and the rest of an item's use come with the items area.
    void Interact(Character::Player& /*actor*/) override {}

    [[nodiscard]] const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }

private:
    std::string _id;
};

}  // namespace MainGame::Items
