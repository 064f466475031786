#pragma once
// Stand-ins for the player's services whose areas are not built yet (the held item, the player's sounds, the
// pick-up lines), and the driver that feeds the stick to the routing every physics step until the scene
// container's fixed ticks do. Used by the demo location and the scenario tests.

#include <string>

#include "engine/scene/Component.h"
#include "game/player/ClimbingData.h"
#include "game/player/ICharacterInventory.h"
#include "game/player/IPickupPhrases.h"
#include "game/player/IPlayerSound.h"
#include "game/player/PlayerInput.h"

namespace MainGame::Character {

struct EmptyHands : ICharacterInventory {
    Items::Item* HeldItem() const override { return nullptr; }
    bool TryReceive(Items::Item&) override { return false; }
    void DropItem() override {}
    void DropItem(float) override {}
    void ShowItem() override {}
    void HideItem() override {}
    void DestroyItem() override {}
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
