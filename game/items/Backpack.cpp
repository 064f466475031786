/*
 * Routes each request about a consumable kind to that kind's activator and tells listeners the
 * count that results. The constructor gives the same model to all three activators, so charges
 * that AddItem puts into the model are the ones UseItem later spends. Adding goes straight to the
 * model, while using goes through the activator, which also drives the gadget.
 */
#include "game/items/Backpack.h"

#include <utility>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/NotNull.h"
#include "game/items/traps/TrapHandler.h"
#include "game/player/gadgets/PetardsHandler.h"
#include "game/player/gadgets/SleepingSprayHandler.h"

namespace MainGame::Items {

Backpack::Backpack(std::shared_ptr<BackpackModel> backpackModel,
                   std::shared_ptr<Traps::TrapHandler> trapHandler,
                   std::shared_ptr<Character::SleepingSprayHandler> sprayHandler,
                   std::shared_ptr<Character::PetardsHandler> petardsHandler, engine::Transform* itemPoint,
                   engine::Transform* cameraPoint)
    : _backpackModel(engine::NotNull(std::move(backpackModel), "backpackModel")),
      _itemPoint(itemPoint),
      _cameraPoint(cameraPoint) {
    _activators.emplace_back(
        BackpackItemType::StickyTrap,
        std::make_unique<StickyTrapActivator>(_backpackModel, std::move(trapHandler), itemPoint));
    // Both handlers are copied here, not moved, because the petard activator below needs them
    // again.
    _activators.emplace_back(
        BackpackItemType::SleepingSpray,
        std::make_unique<SleepingSprayActivator>(_backpackModel, sprayHandler, petardsHandler));
    _activators.emplace_back(BackpackItemType::PetardBox, std::make_unique<PetardsActivator>(
                                                              _backpackModel, petardsHandler, sprayHandler));
}

IBackpackItemActivator& Backpack::Activator(BackpackItemType type) const {
    for (const auto& [kind, activator] : _activators)
        if (kind == type) return *activator;
    // CanUseItem, UseItem and AddItem all let this exception through; AddItem reaches it only
    // after the model has dealt with the charges.
    throw engine::KeyNotFoundException(engine::Format("Item with type {0} was not found", type));
}

bool Backpack::CanUseItem(BackpackItemType type) const {
    return Activator(type).CanUse();
}

void Backpack::UseItem(BackpackItemType type) {
    IBackpackItemActivator& activator = Activator(type);
    activator.Use();
    // The count is read after Use: from 3 charges, a laid trap reports 2 and a refused one reports
    // 3 again.
    OnItemsCountChanged.Invoke(type, activator.Count());
}

void Backpack::AddItem(const IBackpackPlacing& item) {
    const BackpackItemType type = item.BackpackItemType();
    _backpackModel->AddItems(type, item.Count());
    OnItemsCountChanged.Invoke(type, Activator(type).Count());
}

std::map<BackpackItemType, int> Backpack::GetItemsCount() const {
    std::map<BackpackItemType, int> counts;
    for (const auto& [kind, activator] : _activators) counts.emplace(kind, activator->Count());
    return counts;
}

}  // namespace MainGame::Items
