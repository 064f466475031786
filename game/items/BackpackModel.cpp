/*
 * Stores the run's counters as shared objects and converts them to and from JSON, where the list
 * sits inside a Wrapper. Loading and clearing put new objects in the list instead of changing the
 * old ones, so whoever still holds an old counter keeps its value. AddItems changes a counter in
 * place, which its holders do see.
 */
#include "game/items/BackpackModel.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/save/JsonSerialize.h"
#include "game/save/Wrapper.h"

namespace MainGame::Items {

using Serialization::JsonSerialize;
using Serialization::Wrapper;

std::string BackpackModel::GetSerializedData() {
    std::vector<BackpackItemModel> items;
    items.reserve(_storedItems.size());
    // The record holds plain values, so each shared counter is copied out.
    for (const auto& item : _storedItems) items.push_back(*item);
    return JsonSerialize::Serialize(Wrapper<std::vector<BackpackItemModel>>(std::move(items)));
}

bool BackpackModel::TryDeserialize(const std::optional<std::string>& json) {
    if (!json || json->empty()) return false;
    // A missing "Data" and a null one both leave the optional empty.
    const auto record =
        JsonSerialize::Deserialize<Wrapper<std::optional<std::vector<BackpackItemModel>>>>(json);
    if (!record.Data) return false;

    std::vector<std::shared_ptr<BackpackItemModel>> items;
    // A repeated type overwrites the earlier entry but keeps its place: StickyTrap 1,
    // SleepingSpray 2, StickyTrap 5 becomes StickyTrap 5, SleepingSpray 2.
    auto enter = [&items](BackpackItemModel item) {
        for (auto& existing : items) {
            if (existing->Type == item.Type) {
                *existing = item;
                return;
            }
        }
        items.push_back(std::make_shared<BackpackItemModel>(item));
    };
    for (const auto& item : *record.Data) enter(item);
    // Runs after the loaded entries, so kinds that were absent are appended behind them with 0
    // charges.
    for (auto type : engine::EnumValues<BackpackItemType>()) {
        bool found = false;
        for (const auto& existing : items) found = found || existing->Type == type;
        if (!found) enter(BackpackItemModel(type, 0));
    }
    // The list is replaced only once it is complete; the early returns above leave the current
    // counters as they were.
    _storedItems = std::move(items);
    return true;
}

void BackpackModel::Clear() {
    _storedItems = {std::make_shared<BackpackItemModel>(BackpackItemType::StickyTrap, 0),
                    std::make_shared<BackpackItemModel>(BackpackItemType::SleepingSpray, 0),
                    std::make_shared<BackpackItemModel>(BackpackItemType::PetardBox, 0)};
}

std::shared_ptr<BackpackItemModel> BackpackModel::Find(BackpackItemType type) const {
    for (const auto& item : _storedItems)
        if (item->Type == type) return item;
    return nullptr;
}

std::shared_ptr<BackpackItemModel> BackpackModel::GetItem(BackpackItemType type) const {
    auto item = Find(type);
    if (!item) throw engine::KeyNotFoundException(engine::Format("Item with type {0} was not found", type));
    return item;
}

void BackpackModel::AddItems(BackpackItemType type, int count) {
    auto item = Find(type);
    if (!item) {
        // Here a missing counter is only logged and the charges are dropped, whereas GetItem
        // throws.
        engine::Log::Error(engine::Format("Item with type {0} was not found", type));
        return;
    }
    item->Count += count;
}

}  // namespace MainGame::Items
