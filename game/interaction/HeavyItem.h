#pragma once
// Marks an item that slows the player while carried.

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace MainGame::Interaction {

// What a heavy item slows: the player's body, which belongs to the player's area above this one.
class IHeavyItemCarrier {
public:
    virtual ~IHeavyItemCarrier() = default;
    virtual void SetHeaviItem(bool value) = 0;
};

class HeavyItem final : public engine::Behaviour {
public:
    HUSH_CLONABLE(HeavyItem)
    static void Describe(engine::Fields<HeavyItem>&) {}

    void ChangeSpeed(IHeavyItemCarrier& body) { body.SetHeaviItem(true); }
    void SetDefaultSpeed(IHeavyItemCarrier& body) { body.SetHeaviItem(false); }
};

}  // namespace MainGame::Interaction
