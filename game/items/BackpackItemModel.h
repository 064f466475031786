/*
 * Pairs a consumable kind with its number of charges; Describe ties both members to the JSON keys
 * "Type" and "Count", so changing those strings would break the reading of progress that is
 * already saved.
 */
#pragma once
// The backpack's consumables: one counter per kind.

#include "engine/json/RecordFields.h"
#include "game/player/IBackpack.h"

namespace MainGame::Items {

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
