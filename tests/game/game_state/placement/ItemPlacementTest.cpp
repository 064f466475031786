// The new game's placement: spawn groups drawn into trackers, the collection as content, the filters and the
// registry of item templates.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/core/Random.h"
#include "game/composition/GameContent.h"
#include "game/game_state/data/ItemSceneTransform.h"
#include "game/game_state/data/ItemTemplates.h"
#include "game/game_state/data/ItemsDataCollection.h"
#include "game/game_state/data/ItemsFilter.h"
#include "game/game_state/data/Randomizer.h"
#include "support/World.h"

using namespace MainGame::Data::Items;
using ::testing::HasSubstr;

namespace {

// Two tests rely on this wording: drawing an invalid group must give exactly this text, and
// reading a broken collection must carry it inside a longer content error. The same text also
// covers a group with no items, whatever its number of points.
const char kMessage[] = "The number of points must be greater or equal than the number of items";

class ItemPlacement : public ::testing::Test {
protected:
    // GoogleTest builds the fixture, and with it the world, before it calls SetUp. Registration
    // and the content root have to be in place before a test loads a template or asset.
    void SetUp() override {
        CompositeRoot::RegisterGameContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        // The randomizer draws from this shared state, so a fixed seed gives the same draws in
        // each run and keeps one test from shifting another's results. The bounds on counts below
        // then either hold or fail repeatably.
        engine::Random::InitState(1234);
    }

    // Names are relative to one folder: Template("Key") loads "Items/Placement/Key", the full path
    // that the identity and filter checks spell out.
    static std::shared_ptr<const engine::ObjectTemplate> Template(const std::string& name) {
        return engine::Content::LoadTemplate("Items/Placement/" + name);
    }
    // Points lie on the x axis at 0, 1, 2 and so on, so x alone tells which point was drawn:
    // Points(3) gives x = 0, 1 and 2. The quaternion takes w first, so {1, 0, 0, 0} is no
    // rotation.
    static std::vector<PositionData> Points(int count) {
        std::vector<PositionData> points;
        for (int i = 0; i < count; ++i)
            points.emplace_back(engine::Vector3{float(i), 0, 0}, engine::Quaternion{1, 0, 0, 0});
        return points;
    }
    // The outer Position is the drawn point with its rotation, the inner one its vector. Small
    // whole numbers are exact as floats, so the tests can compare them with == and put them in
    // sets.
    static float X(const ItemPosition& position) { return position.Position.Position.x; }

    hush_test::World world;
};

// Both scenes get the same two items and three points, so only the choice of scene can tell one
// entry from the other. One scene name comes back with both items, which means a group is never
// split between scenes.
TEST_F(ItemPlacement, AGroupInTwoScenesStartsWhollyInOneOfThemAboutHalfTheTime) {
    ItemSpawnData group("pair", true);
    const SpawnMockupData data(std::make_shared<Randomizer>(), {Template("Key"), Template("Saw")}, Points(3),
                               "pair", true);
    group.AddPosition("Farm", data);
    group.AddPosition("Lair", data);
    std::map<std::string, int> counts;
    constexpr int kDraws = 1000;
    for (int i = 0; i < kDraws; ++i) {
        std::vector<ItemPosition> positions;
        std::string scene;
        ASSERT_TRUE(group.TryGetPosition(positions, scene));
        ASSERT_EQ(positions.size(), 2u);
        ++counts[scene];
    }
    EXPECT_EQ(counts.size(), 2u);
    // With 1000 draws this accepts 400 to 600 for Farm. A fair choice has a standard deviation of
    // about 16, so the bounds leave ample room while still catching a lopsided pick.
    EXPECT_NEAR(counts["Farm"], kDraws / 2, kDraws / 10);

    std::vector<ItemPosition> positions;
    std::string scene = "unchanged";
    // A group without entries has nothing to draw: it answers false and leaves the scene argument
    // as it was, which is why the string is filled beforehand.
    EXPECT_FALSE(ItemSpawnData("lost", true).TryGetPosition(positions, scene));
    EXPECT_EQ(scene, "unchanged");
}

TEST_F(ItemPlacement, ARandomizerPutsEveryItemOnAPointOfItsOwn) {
    const Randomizer randomizer;
    const std::vector items{Template("Key"), Template("Saw"), Template("Key")};
    // Three points for three items is the tight case, where each draw uses them all. Five points
    // leave two free in each draw, so the choice of points varies as well as their order.
    for (const int pointCount : {3, 5}) {
        SCOPED_TRACE(pointCount);
        std::set<std::vector<float>> arrangements;
        std::set<float> used;
        for (int draw = 0; draw < 300; ++draw) {
            const auto positions = randomizer.Random(Points(pointCount), items);
            ASSERT_EQ(positions.size(), 3u);
            std::vector<float> xs;
            for (const auto& position : positions) xs.push_back(X(position));
            // A set drops duplicates, so fewer than three values here would mean that two items
            // share an x and therefore a point.
            EXPECT_EQ(std::set<float>(xs.begin(), xs.end()).size(), 3u) << "two items on one point";
            // Only the points are shuffled. The saw is second in the list and must stay at index 1
            // wherever it lands.
            EXPECT_EQ(positions[1].Item->ItemId, "saw") << "items keep the group's order";
            used.insert(xs.begin(), xs.end());
            arrangements.insert(xs);
        }
        // Over the 300 draws each point has to turn up at least once. A draw that only ever took
        // the first three of five points would stop at 3 here.
        EXPECT_EQ(used.size(), static_cast<std::size_t>(pointCount));
        // 3 of 3 points: all 6 orders; 3 of 5: 60 arrangements, most seen in 300 draws.
        EXPECT_GE(arrangements.size(), pointCount == 3 ? 6u : 40u);
    }
    // Called directly, the randomizer answers an empty item list with an empty result. The refusal
    // of a group without items, tested further down, therefore does not come from this call.
    EXPECT_EQ(randomizer.Random(Points(2), {}).size(), 0u);
}

// The seed is set again right before the second draw because the first one has moved the shared
// state on. Two separate Randomizer objects give equal results, so the outcome depends on that
// state and not on the object.
TEST_F(ItemPlacement, TheSharedSeedRepeatsADraw) {
    const std::vector items{Template("Key"), Template("Saw")};
    engine::Random::InitState(99);
    const auto first = Randomizer().Random(Points(6), items);
    engine::Random::InitState(99);
    EXPECT_EQ(Randomizer().Random(Points(6), items), first);
}

// A null randomizer is allowed and means no drawing at all. Two items and four points still give a
// single position, the first item at x = 0; Saw is listed first to show that list order decides.
TEST_F(ItemPlacement, WithoutARandomizerOnlyTheFirstItemStartsAtTheFirstPoint) {
    const SpawnMockupData data(nullptr, {Template("Saw"), Template("Key")}, Points(4), "plain", true);
    const auto positions = data.GetPoints();
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_EQ(positions[0].Item, (ItemIdentity{"saw", "Items/Placement/Saw"}));
    EXPECT_EQ(X(positions[0]), 0.0f);
}

// Building SpawnMockupData with bad counts must succeed, since it happens outside the try block;
// the check belongs to GetPoints. It applies with and without a randomizer.
TEST_F(ItemPlacement, TooFewPointsOrNoItemsThrowWhenDrawn) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<const engine::ObjectTemplate>> items;
        int points;
        bool randomizer;
    };
    // Without a randomizer only one item would be placed, so one point would be enough for it. The
    // third case still has to throw, because the check compares the whole list, two items, with
    // one point.
    const Case cases[] = {
        {"no items", {}, 2, false},
        {"no items, randomizer", {}, 2, true},
        {"fewer points", {Template("Key"), Template("Saw")}, 1, false},
        {"fewer points, randomizer", {Template("Key"), Template("Saw")}, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SpawnMockupData data(c.randomizer ? std::make_shared<Randomizer>() : nullptr, c.items,
                                   Points(c.points), "g", true);
        try {
            (void)data.GetPoints();
            ADD_FAILURE() << "drew an invalid group";
        } catch (const engine::InvalidOperationException& error) {
            EXPECT_STREQ(error.what(), kMessage);
        }
    }
    // The randomizer refuses too few points by itself as well, so a caller that bypasses
    // SpawnMockupData gets the same exception type.
    EXPECT_THROW((void)Randomizer().Random(Points(1), {Template("Key"), Template("Saw")}),
                 engine::InvalidOperationException);
}

// Items are grouped by kind, and a tracker takes its scene, permission and path from the group and
// template it came from. Two trackers of kind "key" share a path but need different ids, since the
// id is what tells them apart.
TEST_F(ItemPlacement, TheCollectionGivesTrackersByKindAndGroupsSharingATemplateBothAddToIt) {
    const auto collection = engine::Content::LoadAsset<ItemsDataCollection>("Placement/Groups");
    const auto items = collection->GetItemsByScenes();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items.begin()->first, "key") << "kinds in the order the groups first name them";
    const auto& keys = items.at("key");
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0]->Scene(), "Farm");
    EXPECT_TRUE(keys[0]->CanSpawn());
    EXPECT_EQ(keys[1]->Scene(), "Lair");
    EXPECT_FALSE(keys[1]->CanSpawn()) << "the group's CanSpawn";
    EXPECT_EQ(keys[1]->Position(), (engine::Vector3{3, 0, 0}));
    EXPECT_EQ(keys[1]->Path(), "Items/Placement/Key");
    EXPECT_EQ(keys[1]->StorageId(), "");
    EXPECT_NE(keys[0]->Id(), keys[1]->Id());
    const auto& saws = items.at("saw");
    ASSERT_EQ(saws.size(), 1u);
    EXPECT_EQ(saws[0]->Path(), "Items/Placement/Saw")
        << "an empty resources path falls back to the template's";
    EXPECT_NE(saws[0]->Position(), keys[0]->Position());

    const auto again = collection->GetItemsByScenes();
    EXPECT_NE(again.at("key")[0]->Id(), keys[0]->Id()) << "fresh trackers on every call";
    // A collection built in code starts with no groups and gives an empty result instead of
    // failing.
    EXPECT_TRUE(ItemsDataCollection().GetItemsByScenes().empty());
}

// Bad groups are refused while the asset is being read, before anything is drawn. The error has to
// lead a content author to the spot, so the parts checked are the file name plus, where given, the
// group id or the JSON path of the element.
TEST_F(ItemPlacement, ReadingACollectionRefusesBadGroups) {
    struct Case {
        const char* asset;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"NoItems", {"NoItems.json", "\"empty-group\"", kMessage}},
        {"FewPoints", {"FewPoints.json", "\"crowded\"", kMessage}},
        {"NotAnItem", {"NotAnItem.json", "$._data[0]._data[0]._items[0]", "not a known item template"}},
        {"OutsideItems", {"OutsideItems.json", "not a known item template"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asset);
        try {
            (void)engine::Content::LoadAsset<ItemsDataCollection>(std::string("Placement/Broken/") + c.asset);
            ADD_FAILURE() << "read";
        } catch (const engine::ContentException& error) {
            for (const auto& part : c.parts) EXPECT_THAT(error.what(), HasSubstr(part));
        }
    }
}

// The asset is loaded through the interface, so the content decides which filter is built. Its
// paths are compared exactly: the lower-case spelling of the key's path is refused, and so is an
// empty path, while the other two filters let both through.
TEST_F(ItemPlacement, FiltersPassTheirPaths) {
    const auto filter = engine::Content::LoadAsset<IItemsFilter>("Placement/KeyFilter");
    const AllPassFilter allPass;
    const ItemsFilter itemsFilter;
    struct Case {
        std::string path;
        bool byPath;
    };
    for (const auto& c : {Case{"Items/Placement/Key", true}, Case{"Items/Placement/Saw", false},
                          Case{"items/placement/key", false}, Case{"", false}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(filter->Validate(c.path), c.byPath);
        EXPECT_TRUE(allPass.Validate(c.path));
        EXPECT_TRUE(itemsFilter.Validate(c.path));
    }

    // The filter is given templates but exposes their paths, in the order given and not sorted.
    PathFilter edited;
    edited.SetItems({Template("Saw"), Template("Key")});
    EXPECT_EQ(edited.Paths(), (std::vector<std::string>{"Items/Placement/Saw", "Items/Placement/Key"}));
    // Index 1 in the expected text is the second element of the list, so the error points at the
    // bad item and not at the filter as a whole.
    EXPECT_THAT([] { (void)engine::Content::LoadAsset<PathFilter>("Placement/Broken/CrateFilter"); },
                ::testing::ThrowsMessage<engine::ContentException>(HasSubstr("$._items[1]")));
}

TEST_F(ItemPlacement, SetItemsReplacesOnlyTheActiveScenesEntries) {
    // Each entry has one item on one point, and x marks which call it came from, so a later
    // comparison shows which version of an entry survived.
    auto entry = [&](const std::string& id, float x, bool canSpawn = true) {
        return SpawnMockupData(nullptr, {Template("Key")}, {PositionData({x, 0, 0}, {1, 0, 0, 0})}, id,
                               canSpawn);
    };
    engine::Scene& farm = world.scenes.CreateScene("Farm");
    engine::Scene& lair = world.scenes.CreateScene("Lair");
    ItemsDataCollection collection;
    world.scenes.SetActiveScene(farm);
    EXPECT_EQ(collection.CurrentScene(), "Farm");
    collection.SetItems({entry("a", 1), entry("b", 2)});
    world.scenes.SetActiveScene(lair);
    collection.SetItems({entry("a", 3, false)});
    world.scenes.SetActiveScene(farm);
    // Before this call group "a" has entries for Farm and Lair, and "b" has one for Farm. Now Farm
    // lists "a" and "c": the Farm entry of "a" goes from x = 1 to x = 4, "b" loses its own, and
    // "c" is appended.
    collection.SetItems({entry("a", 4), entry("c", 5, false)});

    const auto& groups = collection.Data();
    ASSERT_EQ(groups.size(), 3u);
    SpawnMockupData found;
    EXPECT_EQ(groups[0].Id(), "a");
    ASSERT_TRUE(groups[0].TryGetMockupData("Farm", found));
    EXPECT_EQ(found, entry("a", 4)) << "replaced";
    ASSERT_TRUE(groups[0].TryGetMockupData("Lair", found));
    EXPECT_EQ(found, entry("a", 3, false)) << "another scene's entry stays";
    EXPECT_TRUE(groups[0].CanSpawn());
    EXPECT_EQ(groups[1].Id(), "b");
    // The group itself remains although it has no entries left, so "b" keeps index 1 and "c" comes
    // at index 2.
    EXPECT_TRUE(groups[1].Entries().empty()) << "left out of this scene: removed";
    EXPECT_EQ(groups[2].Id(), "c");
    EXPECT_FALSE(groups[2].CanSpawn()) << "a new group takes the entry's CanSpawn";
}

// The lookup answers null for a path it does not accept and does not throw. A path must start with
// "Items/", must not step out of that folder through "..", and must lead to an item template;
// Crate can be loaded from the folder but is not one.
TEST_F(ItemPlacement, OnlyItemTemplatesUnderItemsAreKnown) {
    struct Case {
        std::string path;
        bool known;
    };
    for (const auto& c :
         {Case{"Items/Placement/Key", true}, Case{"Items/Placement/Saw", true}, Case{"Placement/Key", false},
          Case{"Items/Placement/Missing", false}, Case{"Items/Placement/Crate", false},
          Case{"Items/../Placement/Key", false}, Case{"/Items/Placement/Key", false}, Case{"", false}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FindItemTemplate(c.path) != nullptr, c.known);
    }
    EXPECT_EQ(IdentityOf(*Template("Key")), (ItemIdentity{"key", "Items/Placement/Key"}));
    // Unlike the lookup, taking the identity of a template that is not an item throws, and the
    // message names the template's file.
    EXPECT_THAT([&] { (void)IdentityOf(*Template("Crate")); },
                ::testing::ThrowsMessage<engine::ContentException>(HasSubstr("Crate.json")));
}

}  // namespace
