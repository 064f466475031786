#include "game/items/Backpack.h"

#include <utility>

#include "engine/core/NotNull.h"

namespace MainGame::Items {

namespace {
constexpr BackpackItemType kKinds[] = {BackpackItemType::StickyTrap, BackpackItemType::SleepingSpray,
                                       BackpackItemType::PetardBox};
}

Backpack::Backpack(std::shared_ptr<BackpackModel> backpackModel)
    : _backpackModel(engine::NotNull(std::move(backpackModel), "backpackModel")) {}

bool Backpack::CanUseItem(BackpackItemType) const {
    return false;
}

void Backpack::UseItem(BackpackItemType type) {
    // A use that changed nothing is still reported, as a refused use of an activator is.
    OnItemsCountChanged.Invoke(type, CountOf(type));
}

void Backpack::AddItem(const IBackpackPlacing& item) {
    const BackpackItemType type = item.BackpackItemType();
    _backpackModel->AddItems(type, item.Count());
    OnItemsCountChanged.Invoke(type, CountOf(type));
}

std::map<BackpackItemType, int> Backpack::GetItemsCount() const {
    std::map<BackpackItemType, int> counts;
    for (BackpackItemType type : kKinds) counts.emplace(type, CountOf(type));
    return counts;
}

int Backpack::CountOf(BackpackItemType type) const {
    const auto counter = _backpackModel->Find(type);
    return counter ? counter->Count : 0;
}

}  // namespace MainGame::Items
