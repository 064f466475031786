#pragma once
// The least of an item that the player needs until the items area brings the full one: a scene component
// with its entity id (the id its pick-up phrase is kept under).

#include <string>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace MainGame::Items {

class Item : public engine::Behaviour {
public:
    HUSH_CLONABLE(Item)
    static void Describe(engine::Fields<Item>& f) { f.Field("_id", &Item::_id); }

    [[nodiscard]] const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }

private:
    std::string _id;
};

}  // namespace MainGame::Items
