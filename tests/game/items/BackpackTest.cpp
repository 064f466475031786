/*
 * Exercises a backpack on top of its counter model. Pickups go in through AddItem, the model
 * stores their charges, and OnItemsCountChanged passes the kind and its resulting count to a
 * listener. The backpack and the test share one model through a shared_ptr, so counters loaded
 * into the model directly are visible through the backpack too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "game/items/Backpack.h"
#include "game/items/BackpackModel.h"

namespace {

using MainGame::Items::Backpack;
using MainGame::Items::BackpackItemType;
using MainGame::Items::BackpackModel;

struct ConsumablePickup final : MainGame::Items::IBackpackPlacing {
    ConsumablePickup(MainGame::Items::BackpackItemType type, int count) : type(type), count(count) {}
    // The method has the same name as the enum and hides it inside this struct, so the enum is
    // written with its full namespace here.
    MainGame::Items::BackpackItemType BackpackItemType() const override { return type; }
    int Count() const override { return count; }
    MainGame::Items::BackpackItemType type;
    int count;
};

// Members are built in order before the constructor body: model first, since backpack takes it.
// The subscription captures this, so a rig must stay where it was built and not be copied or
// moved.
struct BackpackRig {
    BackpackRig() {
        model->Clear();
        backpack.OnItemsCountChanged.Subscribe(
            [this](BackpackItemType type, int count) { changes.emplace_back(type, count); });
    }
    std::shared_ptr<BackpackModel> model = std::make_shared<BackpackModel>();
    Backpack backpack{model};
    std::vector<std::pair<BackpackItemType, int>> changes;
};

TEST(Backpack, APickupAddsItsChargesAndReportsTheNewCount) {
    BackpackRig rig;
    rig.backpack.AddItem(ConsumablePickup(BackpackItemType::SleepingSpray, 3));
    rig.backpack.AddItem(ConsumablePickup(BackpackItemType::SleepingSpray, 1));
    rig.backpack.AddItem(ConsumablePickup(BackpackItemType::StickyTrap, 2));

    using Change = std::pair<BackpackItemType, int>;
    // The report carries the new total, not the amount added: 3, then 3 + 1 = 4 for the spray.
    EXPECT_EQ(rig.changes, (std::vector<Change>{{BackpackItemType::SleepingSpray, 3},
                                                {BackpackItemType::SleepingSpray, 4},
                                                {BackpackItemType::StickyTrap, 2}}));
    EXPECT_EQ(rig.backpack.GetItemsCount(),
              (std::map<BackpackItemType, int>{{BackpackItemType::StickyTrap, 2},
                                               {BackpackItemType::SleepingSpray, 4},
                                               {BackpackItemType::PetardBox, 0}}));
    // The run's record carries the counters.
    EXPECT_EQ(rig.model->GetSerializedData(),
              R"({"Data":[{"Type":0,"Count":2},{"Type":1,"Count":4},{"Type":2,"Count":0}]})");
}

TEST(Backpack, AKindIsUsableWithAChargeAndAUseWithoutItsGadgetIsRefusedButStillReports) {
    BackpackRig rig;
    rig.backpack.AddItem(ConsumablePickup(BackpackItemType::PetardBox, 5));
    EXPECT_FALSE(rig.backpack.CanUseItem(BackpackItemType::StickyTrap));
    EXPECT_FALSE(rig.backpack.CanUseItem(BackpackItemType::SleepingSpray));
    EXPECT_TRUE(rig.backpack.CanUseItem(BackpackItemType::PetardBox));
    // Drops the report of the pickup, so what is compared below comes from UseItem alone.
    rig.changes.clear();
    // This backpack has no gadgets: nothing is spent.
    rig.backpack.UseItem(BackpackItemType::PetardBox);
    using Change = std::pair<BackpackItemType, int>;
    EXPECT_EQ(rig.changes, (std::vector<Change>{{BackpackItemType::PetardBox, 5}}));
}

TEST(Backpack, ABackpackBuiltBeforeTheModelIsLoadedFindsTheCountersLater) {
    auto model = std::make_shared<BackpackModel>();
    Backpack backpack(model);
    // The model has been neither cleared nor loaded at this point, and the question must still be
    // answered with false.
    EXPECT_FALSE(backpack.CanUseItem(BackpackItemType::SleepingSpray));
    ASSERT_TRUE(model->TryDeserialize(std::string(R"({"Data":[{"Type":1,"Count":3}]})")));
    EXPECT_TRUE(backpack.CanUseItem(BackpackItemType::SleepingSpray));
    EXPECT_EQ(backpack.GetItemsCount().at(BackpackItemType::SleepingSpray), 3);
}

}  // namespace
