#pragma once
// The scene's backpack: the run's consumable counters (BackpackModel) as the player fills and uses them.
// Picked-up consumables add their charges here; the HUD follows OnItemsCountChanged. Each kind's activator
// spends its charges: the sticky trap, the sleeping spray, the petard launcher. A gadget the scene lacks
// (null) refuses every use of its kind.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "game/items/BackpackActivators.h"
#include "game/items/BackpackModel.h"
#include "game/items/IBackpackPlacing.h"

namespace MainGame::Items {

class Backpack : public IBackpack {
public:
    // The model is the run's, loaded or cleared before any scene builds a backpack.
    explicit Backpack(std::shared_ptr<BackpackModel> backpackModel,
                      std::shared_ptr<Traps::TrapHandler> trapHandler = nullptr,
                      std::shared_ptr<Character::SleepingSprayHandler> sprayHandler = nullptr,
                      std::shared_ptr<Character::PetardsHandler> petardsHandler = nullptr,
                      engine::Transform* itemPoint = nullptr, engine::Transform* cameraPoint = nullptr);

    // Raised after an add or a use with the kind and its count now.
    engine::Event<Items::BackpackItemType, int> OnItemsCountChanged;

    // The activator's CanUse: it has a charge.
    [[nodiscard]] bool CanUseItem(Items::BackpackItemType type) const override;
    // The activator's Use, then OnItemsCountChanged with its count (also when the use was refused).
    void UseItem(Items::BackpackItemType type) override;
    // The pickup's charges go to its counter, then OnItemsCountChanged reports the new count.
    void AddItem(const IBackpackPlacing& item);
    // One entry per kind.
    [[nodiscard]] std::map<Items::BackpackItemType, int> GetItemsCount() const;

private:
    [[nodiscard]] IBackpackItemActivator& Activator(Items::BackpackItemType type) const;

    std::shared_ptr<BackpackModel> _backpackModel;
    engine::Ref<engine::Transform> _itemPoint;
    engine::Ref<engine::Transform> _cameraPoint;
    // By kind, in the kinds' order.
    std::vector<std::pair<Items::BackpackItemType, std::unique_ptr<IBackpackItemActivator>>> _activators;
};

}  // namespace MainGame::Items
