#pragma once
// Stand-ins for the player's services: the player's sounds, whose area is not built yet, and for worlds
// without items (test fixtures) hands that never hold anything and no pick-up lines; and the driver that
// feeds the stick to the routing every physics step until the scene container's fixed ticks do.

#include <string>

#include "engine/scene/Component.h"
#include "game/player/ClimbingData.h"
#include "game/player/ICharacterInventory.h"
#include "game/player/IPickupPhrases.h"
#include "game/player/IPlayerSound.h"
#include "game/player/PlayerInput.h"

namespace MainGame::Character {

struct EmptyHands : ICharacterInventory {
    engine::Transform* ItemPoint() const override { return nullptr; }
    bool TryReceive(Items::Item&) override { return false; }
    Items::Item* HeldItem() const override { return nullptr; }
    std::string Id() const override { return "PlayerInventory"; }
    bool TryHandOverTo(Items::IItemsReciving&) override { return false; }
    const PickedItemData& HeldItemData() const override { return _heldItemData; }
    void DropItem() override {}
    void DropItem(float) override {}
    void ThrowItem(Interaction::IThrowable&) override {}
    void ShowItem() override {}
    void HideItem() override {}
    void DestroyItem() override {}
    Interaction::InteractableEntity* Entity(Items::Item&) const override { return nullptr; }

private:
    PickedItemData _heldItemData;
};

struct SilentPlayer final : IPlayerSound {
    void Step(bool) override {}
    void ClimbStep(const ClimbingData&) override {}
    void Fall() override {}
    void Crouch() override {}
    void StandUp() override {}
    void Pickup() override {}
    void HeavyPickup() override {}
};

struct NoPickupPhrases final : IPickupPhrases {
    void PlayPhrase(const std::string&) override {}
};

class InputMoverDriver final : public engine::Behaviour {
public:
    InputMover* mover = nullptr;

protected:
    void FixedUpdate() override {
        if (mover) mover->FixedTick();
    }
};

}  // namespace MainGame::Character
