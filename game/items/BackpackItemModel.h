#pragma once
// The backpack's consumables: one counter per kind.

#include "engine/json/Enums.h"
#include "engine/json/RecordFields.h"

namespace MainGame::Items {

enum class BackpackItemType { StickyTrap = 0, SleepingSpray = 1, PetardBox = 2 };
HUSH_ENUM_NAMES(BackpackItemType, StickyTrap, SleepingSpray, PetardBox)

struct BackpackItemModel {
    MainGame::Items::BackpackItemType Type = MainGame::Items::BackpackItemType::StickyTrap;
    int Count = 0;

    BackpackItemModel() = default;
    BackpackItemModel(MainGame::Items::BackpackItemType type, int count) : Type(type), Count(count) {}

    [[nodiscard]] bool CanUse() const { return Count > 0; }

    static void Describe(engine::RecordFields<BackpackItemModel>& f) {
        f.Field("Type", &BackpackItemModel::Type).Field("Count", &BackpackItemModel::Count);
    }
};

}  // namespace MainGame::Items
