#pragma once
// Marks an item that slows the player while carried.

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace MainGame::Character {
class PlayerBody;
}

namespace MainGame::Interaction {

class HeavyItem final : public engine::Behaviour {
public:
    HUSH_CLONABLE(HeavyItem)
    static void Describe(engine::Fields<HeavyItem>&) {}

    void ChangeSpeed(Character::PlayerBody& body);
    void SetDefaultSpeed(Character::PlayerBody& body);
};

}  // namespace MainGame::Interaction
