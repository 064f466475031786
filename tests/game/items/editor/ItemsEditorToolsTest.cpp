// The editor tools that gather spawn groups, freeze item layouts and write or show position presets.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/CoreContent.h"
#include "game/game_state/GameStateContent.h"
#include "game/game_state/data/StateDataSet.h"
#include "game/interaction/StateContent.h"
#include "game/interaction/StateDataCollector.h"
#include "game/items/ItemsCollector.h"
#include "game/items/ItemsContent.h"
#include "game/items/ItemsDataCollector.h"
#include "game/items/PositionDataSetter.h"
#include "game/items/PresetSetter.h"
#include "game/items/StoragePoint.h"
#include "support/World.h"

using namespace MainGame::Data::Items;
using MainGame::Data::Presets::ItemPreset;
using MainGame::Data::Presets::PositionDataSetter;
using MainGame::Data::Presets::PositionPreset;
using MainGame::Data::Presets::PresetSetter;
using MainGame::Items::StorageType;
using ::testing::Contains;
using ::testing::HasSubstr;
using Utils::Transformation::TransformPoint;

namespace {

// Runs the editor tools in a small scene and reads back what they write. The first three tests
// hand a tool a data set or preset through a shared pointer, call its collect or set methods and
// inspect the same object; the fourth lets a tool move scene objects instead. The last test loads
// a template whose tools are already wired, so their data sets are reached by content path.
// Content is found under the root chosen in SetUp, so nothing may be loaded before that has run.
class ItemsEditorTools : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered before any content is loaded, because the templates and assets named below
        // are built from these modules' types.
        MainGame::RegisterCoreContent();
        MainGame::RegisterGameStateContent();
        MainGame::Items::RegisterItemsContent();
        MainGame::Serialization::RegisterStateContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        // A fixed seed keeps any random draw the same from run to run.
        engine::Random::InitState(7);
    }

    // "Key" becomes "Items/Placement/Key", the same path that the frozen layouts are later
    // expected to carry.
    static std::shared_ptr<const engine::ObjectTemplate> Template(const std::string& name) {
        return engine::Content::LoadTemplate("Items/Placement/" + name);
    }
    // The scene owns the object; callers keep only the address of its transform, so it must stay
    // alive while a mock-up points to it.
    engine::Transform& Point(const engine::Vector3& position) {
        engine::GameObject& object = world.Scene().CreateGameObject("Point");
        object.transform().SetPosition(position);
        return object.transform();
    }

    // Google Test builds a new fixture for each test, so scene objects made by one test do not
    // reach the next.
    hush_test::World world;
};

TEST_F(ItemsEditorTools, AnItemsCollectorSwitchesItselfOffAndGathersTheScenesGroups) {
    engine::GameObject& tool = world.Scene().CreateGameObject("Collector");
    auto& collector = tool.AddComponent<ItemsCollector>();
    // Being switched off does not hinder the tool: CollectData below is an ordinary call and works
    // on an inactive object.
    EXPECT_FALSE(tool.activeSelf()) << "never acts in play";

    auto dataSet = std::make_shared<ItemsDataCollection>();
    collector.SetDataSet(dataSet);
    SpawnMockup mockup;
    mockup.Items = {Template("Key")};
    // These are live transforms; collecting turns them into stored positions, in the order given.
    mockup.Points = {&Point({1, 2, 3}), &Point({4, 5, 6})};
    // The id "group-a" is not set anywhere in the test: it comes from this asset and ends up on
    // both the group and its mock-up entry.
    mockup.Data = engine::Content::LoadAsset<MainGame::IEntityData>("Placement/GroupA");
    mockup.CanSpawn = false;
    collector.SetMockups({mockup});
    collector.CollectData();

    ASSERT_EQ(dataSet->Data().size(), 1u);
    const auto& group = dataSet->Data()[0];
    EXPECT_EQ(group.Id(), "group-a");
    EXPECT_FALSE(group.CanSpawn());
    SpawnMockupData entry;
    // A group files its mock-ups by scene name, so the lookup needs the name of the scene that was
    // collected. The entry is an out parameter, and the assertion stops the test before an
    // unfilled one is read.
    ASSERT_TRUE(group.TryGetMockupData(world.Scene().name(), entry));
    EXPECT_EQ(entry.Id(), "group-a");
    ASSERT_EQ(entry.Points().size(), 2u);
    EXPECT_EQ(static_cast<engine::Vector3>(entry.Points()[1].Position), (engine::Vector3{4, 5, 6}));

    // An invalid group stops the gathering before anything is written.
    mockup.Points.clear();
    // The first mock-up has nothing set, while the second still has its items and data and lacks
    // only its points.
    collector.SetMockups({SpawnMockup{}, mockup});
    EXPECT_THROW(collector.CollectData(), engine::InvalidOperationException);
    // Reads the entry again from the data set; two points mean that the earlier result survived
    // the failed call.
    ASSERT_TRUE(dataSet->Data()[0].TryGetMockupData(world.Scene().name(), entry));
    EXPECT_EQ(entry.Points().size(), 2u);
}

TEST_F(ItemsEditorTools, AnItemsDataCollectorFreezesDistinctPositionsAndTheSpotsItems) {
    engine::GameObject& tool = world.Scene().CreateGameObject("Collector");
    auto& collector = tool.AddComponent<ItemsDataCollector>();
    engine::GameObject& shelf = world.Scene().CreateGameObject("Shelf");
    shelf.transform().SetPosition({7, 1, 0});
    auto& spot = shelf.AddComponent<MainGame::Items::StoragePoint>();
    spot.SetId("shelf-1");

    auto dataSet = std::make_shared<ItemsDataSet>();
    collector.SetDataSet(dataSet);
    // The rotation is a quaternion with its real part first, so {1, 0, 0, 0} means not turned, as
    // the unrotated shelf gives below.
    const PositionData at1({1, 0, 0}, {1, 0, 0, 0});
    const PositionData at2({2, 0, 0}, {1, 0, 0, 0});
    const SpawnMockupData plain(nullptr, {Template("Key")}, {at1, at2}, "plain", true);
    // With a single point to choose from, the randomizer cannot change the outcome: the saw has to
    // land at at2.
    const SpawnMockupData spread(std::make_shared<Randomizer>(), {Template("Saw")}, {at2}, "spread", true);
    // Three groups give two entries: plain puts its key at at1, its first point, spread puts the
    // saw at at2, and the repeated plain adds no third.
    collector.SetMockups({plain, spread, plain});
    StorageMockupData inSpot;
    inSpot._storagePoint = &spot;
    inSpot._itemPrefab = Template("Saw");
    // The second mock-up has neither spot nor item. It still gets an entry, so the results stay in
    // step with the list handed in.
    collector.SetBasketMockups({inSpot, StorageMockupData{}});
    collector.CollectData();

    // An identity pairs the item's id with its template path; the test supplies only the template,
    // and the collector works out both.
    const ItemIdentity key{"key", "Items/Placement/Key"};
    const ItemIdentity saw{"saw", "Items/Placement/Saw"};
    EXPECT_EQ(dataSet->ItemsData(), (std::vector<ItemPosition>{{key, at1}, {saw, at2}}));
    ASSERT_EQ(dataSet->StoragesData().size(), 2u);
    EXPECT_EQ(dataSet->StoragesData()[0].Id, "shelf-1");
    // The stored position is that of the shelf, because a stored item has no point of its own.
    EXPECT_EQ(dataSet->StoragesData()[0].EntityData,
              (ItemPosition{saw, PositionData({7, 1, 0}, {1, 0, 0, 0})}));
    EXPECT_EQ(dataSet->StoragesData()[1], MainGame::Serialization::StorageData{}) << "no spot: all empty";
    EXPECT_EQ(inSpot.GetId(), "shelf-1");
    // Without a spot the id is absent, which is not the same as an empty string.
    EXPECT_EQ(StorageMockupData{}.GetId(), std::nullopt);
}

TEST_F(ItemsEditorTools, APositionDataSetterWritesItsLocalPoseUnderEachType) {
    engine::GameObject& parent = world.Scene().CreateGameObject("Parent");
    // The offset parent tells local from world: the tool's local position is (0, 0.5, 0), but its
    // world position has x = 10.
    parent.transform().SetPosition({10, 0, 0});
    engine::GameObject& tool = world.Scene().CreateGameObject("Setter", &parent.transform());
    tool.transform().SetLocalPosition({0, 0.5f, 0});
    tool.transform().SetLocalScale({2, 2, 2});
    auto& setter = tool.AddComponent<PositionDataSetter>();
    auto preset = std::make_shared<PositionPreset>();
    // The types are flags joined with |. The craft result is left out on purpose, so that the last
    // of the four calls below is refused.
    preset->SetValidTypes(StorageType::Hands | StorageType::Basket | StorageType::Workbench);
    setter.SetPreset(preset);

    setter.SetHandsPosition();
    setter.SetBasketPosition();
    setter.SetWorkbenchPosition();
    // Not among the valid types, so this call logs a message and stores nothing: the preset ends
    // with three poses, not four.
    setter.SetCraftResultPosition();

    // The final true marks the pose as local, so it is meant relative to whatever parent the item
    // gets.
    const TransformPoint expected({0, 0.5f, 0}, {1, 0, 0, 0}, {2, 2, 2}, true);
    ASSERT_EQ(preset->Presets().size(), 3u);
    for (const auto type : {StorageType::Hands, StorageType::Basket, StorageType::Workbench}) {
        TransformPoint point;
        EXPECT_TRUE(preset->TryGetPresetBy(type, point));
        EXPECT_EQ(point, expected);
    }
    EXPECT_THAT(
        world.Log(),
        Contains(HasSubstr("Storage type is invalid for this preset. You can change this at preset asset")));
}

TEST_F(ItemsEditorTools, APresetSetterShowsThePresetsPoseOrLogsTheMissingType) {
    engine::GameObject& tool = world.Scene().CreateGameObject("Setter");
    auto& setter = tool.AddComponent<PresetSetter>();
    engine::Transform& key = Point({5, 5, 5});
    engine::Transform& saw = Point({6, 6, 6});
    // The saw, which has no preset, comes first, so the key is placed only if the tool goes on
    // past an item it cannot place.
    setter.SetItems({{&saw, Template("Saw")}, {&key, Template("Key")}});

    setter.SetType(StorageType::Hands);
    setter.SetItemsPositions();
    EXPECT_EQ(key.localPosition(), (engine::Vector3{0, 0, 0.1f}));
    EXPECT_EQ(key.localScale(), (engine::Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(saw.localPosition(), (engine::Vector3{6, 6, 6})) << "no preset: untouched";

    // Moved away from the preset's pose, as otherwise a second, wrongly applied placement would
    // look the same as none.
    key.SetLocalPosition({1, 1, 1});
    setter.SetType(StorageType::Basket);
    setter.SetItemsPositions();
    EXPECT_EQ(key.localPosition(), (engine::Vector3{1, 1, 1}));
    // The logged pose is all zeros, even its rotation: the lookup found nothing and the blank
    // point is printed but not applied.
    EXPECT_THAT(world.Log(),
                Contains(HasSubstr("Invalid type Basket for preset TransformPoint(Position (0.00, "
                                   "0.00, 0.00), Rotation (0.00, 0.00, 0.00, 0.00), "
                                   "Scale (0.00, 0.00, 0.00), IsLocal False)")));
}

TEST_F(ItemsEditorTools, TheToolsReadFromContentAndWriteTheirDataSets) {
    using namespace MainGame::Data::States;
    engine::GameObject& tools =
        engine::Content::Instantiate(*engine::Content::LoadTemplate("Placement/EditorTools"));
    engine::Transform* door = tools.transform().Find("Door");
    ASSERT_NE(door, nullptr);
    // Moved before collecting, since the door is the group's spawn point and its position at that
    // moment is what gets stored.
    door->SetPosition({3, 0, 3});
    engine::GameObject& collectorObject = tools.transform().Find("Collector")->gameObject();
    EXPECT_FALSE(collectorObject.activeSelf());

    collectorObject.GetComponent<ItemsCollector>()->CollectData();
    // Loading by path gives the data the tool has just written, though the test never handed the
    // tool a data set.
    const auto collected = engine::Content::LoadAsset<ItemsDataCollection>("Placement/Collected");
    ASSERT_EQ(collected->Data().size(), 1u);
    SpawnMockupData entry;
    ASSERT_TRUE(collected->Data()[0].TryGetMockupData(world.Scene().name(), entry));
    EXPECT_EQ(entry, SpawnMockupData(nullptr, {Template("Key")}, {PositionData({3, 0, 3}, {1, 0, 0, 0})},
                                     "group-a", false));

    tools.GetComponent<ItemsDataCollector>()->CollectData();
    const auto layout = engine::Content::LoadAsset<ItemsDataSet>("Placement/ItemsDataSet");
    ASSERT_EQ(layout->ItemsData().size(), 1u);
    EXPECT_EQ(layout->ItemsData()[0].Path(), "Items/Placement/Key");
    // The vector's count constructor makes one default entry, so the template's single basket
    // mock-up froze as empty.
    EXPECT_EQ(layout->StoragesData(), std::vector<MainGame::Serialization::StorageData>(1));

    // The door is also an item of this tool, which moves it. This has to follow the collecting, or
    // the stored position would no longer be (3, 0, 3).
    tools.GetComponent<PresetSetter>()->SetItemsPositions();
    EXPECT_EQ(door->localPosition(), (engine::Vector3{0, 0, 0.1f}));

    // Both collectors write to the same states asset but fill separate lists, so neither result
    // may wipe out the other.
    tools.GetComponent<OpeningDataCollector>()->SetData();
    tools.GetComponent<DisposableDataCollector>()->SetData();
    const auto states = engine::Content::LoadAsset<StateDataSet>("Placement/States");
    using MainGame::Interaction::DisposableState;
    using MainGame::States::Opening::OpeningState;
    EXPECT_EQ(states->OpeningStates(),
              (std::vector<StateDataSet::OpeningData>{{"key", OpeningState::Locked}}));
    EXPECT_EQ(states->DisposableStates(),
              (std::vector<StateDataSet::DisposableData>{{"saw", DisposableState::Disposed}}));
}

}  // namespace
