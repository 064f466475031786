#pragma once
// The scene's backpack: the run's consumable counters (BackpackModel) as the player fills and uses them.
// Picked-up consumables add their charges here; the HUD follows OnItemsCountChanged.
//
// The activators that use a charge (the sticky trap, the sleeping spray, the petard launcher) arrive with
// their gadgets; until then nothing is usable and a use changes no counter.

#include <map>
#include <memory>

#include "engine/core/Event.h"
#include "game/items/BackpackModel.h"
#include "game/items/IBackpackPlacing.h"

namespace MainGame::Items {

class Backpack : public IBackpack {
public:
    // The model is the run's, loaded or cleared before any scene builds a backpack.
    explicit Backpack(std::shared_ptr<BackpackModel> backpackModel);

    // Raised after an add or a use with the kind and its count now.
    engine::Event<Items::BackpackItemType, int> OnItemsCountChanged;

    [[nodiscard]] bool CanUseItem(Items::BackpackItemType type) const override;
    void UseItem(Items::BackpackItemType type) override;
    // The pickup's charges go to its counter, then OnItemsCountChanged reports the new count.
    void AddItem(const IBackpackPlacing& item);
    // One entry per kind.
    [[nodiscard]] std::map<Items::BackpackItemType, int> GetItemsCount() const;

private:
    [[nodiscard]] int CountOf(Items::BackpackItemType type) const;

    std::shared_ptr<BackpackModel> _backpackModel;
};

}  // namespace MainGame::Items
