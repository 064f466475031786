// Identity records: the designers' asset, and the proxy whose fields can be overridden one by one.

#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "game/core/EntityData.h"

using MainGame::EntityData;
using MainGame::EntityDataProxy;
using MainGame::IEntityData;

namespace entity_data_test {

// A proxy as another component's editor data.
struct ProxyHolder {
    EntityDataProxy proxy;
    // Lists the proxy under the name by which the content loader finds it in the asset.
    static void Describe(engine::Fields<ProxyHolder>& f) { f.Field("proxy", &ProxyHolder::proxy); }
};

// Registers the types before anything is loaded and holds two different records, so a test can
// change a proxy's base and see which fields follow.
class EntityDataTest : public ::testing::Test {
protected:
    EntityDataTest() {
        // Registered with its interface as well, which is what lets the same asset be loaded as
        // either type.
        engine::Content::RegisterAsset<EntityData, IEntityData>("EntityData");
        engine::Content::RegisterAsset<ProxyHolder>("TestProxyHolder");
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        door = engine::Content::LoadAsset<EntityData>("Entities/Door");
        lamp = engine::Content::LoadAsset<EntityData>("Entities/Lamp");
    }

    std::shared_ptr<const EntityData> door;
    std::shared_ptr<const EntityData> lamp;
};

// Goes through the interface, so it compares a proxy with an asset just as well. A field added to
// the interface needs a line here, or a proxy could drop it unnoticed.
void ExpectSame(const IEntityData& actual, const IEntityData& expected) {
    EXPECT_EQ(actual.Name(), expected.Name());
    EXPECT_EQ(actual.InteractionIcon(), expected.InteractionIcon());
    EXPECT_EQ(actual.IconColor(), expected.IconColor());
    EXPECT_EQ(actual.IgnoreTransparent(), expected.IgnoreTransparent());
    EXPECT_EQ(actual.Id(), expected.Id());
}

TEST_F(EntityDataTest, TheAssetReturnsItsFieldsAndLoadsAsTheInterface) {
    EXPECT_EQ(door->Name(), "Items/Door");
    EXPECT_EQ(door->InteractionIcon().name, "Icons/Hand");
    EXPECT_EQ(door->IconColor(), (engine::Color{1, 0.5f, 0.25f, 1}));
    EXPECT_TRUE(door->IgnoreTransparent());
    EXPECT_EQ(door->Id(), "farm-door");
    EXPECT_FALSE(lamp->IgnoreTransparent());  // left out: the default

    const auto asInterface = engine::Content::LoadAsset<IEntityData>("Entities/Door");
    // Both loads give the same object and not two equal ones, so the interface load shares the
    // loaded asset.
    EXPECT_EQ(asInterface.get(), static_cast<const IEntityData*>(door.get()));
}

// Follows one proxy through its whole life: without a base, on the door, with colour and then id
// overridden, on the lamp, and with the colour released again.
TEST_F(EntityDataTest, AProxyReturnsItsBaseUntilAFieldIsOverridden) {
    EntityDataProxy proxy;
    EXPECT_EQ(proxy.Name(), "");  // empty until given a base
    EXPECT_EQ(proxy.Id(), "");

    proxy.SetBaseValue(*door);
    ExpectSame(proxy, *door);

    // The value by itself has no effect; the flag below switches the field over to it, and the
    // other fields still come from the door.
    proxy.ColorOverride.OverriddenValue = engine::Color{0, 1, 0, 1};
    proxy.ColorOverride.IsValueOverridden = true;
    EXPECT_EQ(proxy.IconColor(), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(proxy.Name(), door->Name());
    EXPECT_EQ(proxy.InteractionIcon(), door->InteractionIcon());
    EXPECT_EQ(proxy.IgnoreTransparent(), door->IgnoreTransparent());
    EXPECT_EQ(proxy.Id(), door->Id());

    // A new base changes what is not overridden; the override, and the base behind it, follow the record.
    proxy.IdOverride.OverriddenValue = "slot-1";
    proxy.IdOverride.IsValueOverridden = true;
    proxy.SetBaseValue(*lamp);
    EXPECT_EQ(proxy.Name(), lamp->Name());
    EXPECT_EQ(proxy.InteractionIcon(), lamp->InteractionIcon());
    EXPECT_EQ(proxy.IgnoreTransparent(), lamp->IgnoreTransparent());
    EXPECT_EQ(proxy.IconColor(), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(proxy.Id(), "slot-1");
    // The new base also reaches a field that is overridden at the time. That is why clearing the
    // flag next shows the lamp's colour and not the door's.
    EXPECT_EQ(proxy.ColorOverride.BaseValue, lamp->IconColor());

    proxy.ColorOverride.IsValueOverridden = false;
    EXPECT_EQ(proxy.IconColor(), lamp->IconColor());
}

// The asset overrides the colour only, so the id still comes from the base given in code.
TEST_F(EntityDataTest, OverridesAreEditorData) {
    const auto holder = engine::Content::LoadAsset<ProxyHolder>("Entities/Slot");
    // A copy, because the loaded holder is const and setting a base changes the proxy.
    EntityDataProxy proxy = holder->proxy;
    proxy.SetBaseValue(*door);
    EXPECT_EQ(proxy.IconColor(), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(proxy.Id(), "farm-door");
}

}  // namespace entity_data_test
