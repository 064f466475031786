// Mock-ups of absent items: a used-up respawnable item shows its model where it lay, and a basket's
// decorative sections show frozen copies of what the real sections hold.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../HandsRig.h"
#include "engine/content/Content.h"
#include "engine/math/Math.h"
#include "game/core/CoreContent.h"
#include "game/core/ISpawner.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/cutscenes/Travel.h"
#include "game/game_state/data/ItemSceneTransform.h"
#include "game/game_state/data/ItemsDataCollection.h"
#include "game/game_state/data/ScenesData.h"
#include "game/game_state/save/ItemsTracking.h"
#include "game/items/ItemsContent.h"
#include "game/items/RespawnItems.h"
#include "game/items/SceneItems.h"
#include "game/items/StoragePoint.h"
#include "game/items/mockups/BasketItemsMockup.h"
#include "game/items/mockups/RespawnedItemMockup.h"
#include "support/KindData.h"
#include "support/World.h"

namespace mockups_test {

using MainGame::Data::Items::ItemSceneTransform;
using MainGame::Items::BasketSection;
using MainGame::Items::StorageType;
using MainGame::Serialization::ItemsTracking;
using ::testing::ElementsAre;

// Drives two mock-up components through the events they listen to and checks which scene objects
// they show. In RespawnRig a shared tracking object holds the item records; the mock-up settles
// its state from them when constructed and reacts to spawn permissions set later. In BasketRig
// real sections are filled with items, and the spawned or travel event makes the mock-up build
// copies under the decorative sections, paired by index. Records therefore go in before a respawn
// mock-up is made, whereas baskets may be filled after theirs.
std::shared_ptr<ItemSceneTransform> Tracker(const std::string& itemId, const std::string& scene,
                                            bool canSpawn, const engine::Vector3& position = {2, 0, 3}) {
    // The record id joins kind and scene, as in "rope@demo", so the same kind in two scenes makes
    // two records. The default position and the 45 degree turn are what a shown model is compared
    // with.
    return std::make_shared<ItemSceneTransform>(position, engine::Rotation::Euler(0, 45, 0), canSpawn, scene,
                                                itemId + "@" + scene, itemId, "", "Items/Respawn/Rope");
}

struct RespawnRig {
    RespawnRig() {
        // Records name their scene by text, so the active scene must be called "demo" for
        // "rope@demo" to count as here.
        world.scenes.SetActiveScene(world.scenes.CreateScene("demo"));
        tracking =
            std::make_shared<ItemsTracking>(std::make_shared<MainGame::Scenes::SceneTransfer>(
                                                std::make_shared<MainGame::Data::Scenes::ScenesData>()),
                                            std::make_shared<MainGame::Data::Items::ItemsDataCollection>());
        respawn = std::make_shared<MainGame::RespawnItems>(
            tracking, std::make_shared<MainGame::Data::Items::ItemsDataCollection>());
    }

    // The fields are set before Construct, which looks up the kind and shows or hides the model at
    // once.
    MainGame::RespawnedItemMockup& Mockup() {
        auto& object = world.Scene().CreateGameObject("RopeSpot");
        auto& mockup = object.AddComponent<MainGame::RespawnedItemMockup>();
        mockup.SetFields(rope, &model.transform());
        mockup.Construct(respawn, tracking);
        return mockup;
    }

    // Members are initialised in this order and before the constructor body, so the world has to
    // stay above the model created in it.
    hush_test::World world;
    engine::GameObject& model = world.Scene().CreateGameObject("RopeModel");
    // The kind's id must equal the item id in the records, which is why a "saw" record leaves the
    // rope's model alone.
    std::shared_ptr<const MainGame::IEntityData> rope = std::make_shared<hush_test::KindData>("rope");
    std::shared_ptr<ItemsTracking> tracking;
    std::shared_ptr<MainGame::RespawnItems> respawn;
};

TEST(ScenesAndMockups, ARespawnableItemsMockUpShowsOnlyWhereItWasUsedUp) {
    RespawnRig r;
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<ItemSceneTransform>> trackers;
        bool shown;
    };
    // The model shows only if some record matches in kind, names the active scene and may not
    // spawn. In the fourth case a search that stopped at the first rope record would see only Farm
    // and wrongly hide it.
    const Case cases[] = {
        {"used up here", {Tracker("rope", "demo", false)}, true},
        {"lying here", {Tracker("rope", "demo", true)}, false},
        {"used up in another scene", {Tracker("rope", "Farm", false)}, false},
        {"first record elsewhere, used up here",
         {Tracker("rope", "Farm", false), Tracker("rope", "demo", false)},
         true},
        {"not tracked", {}, false},
        {"another kind used up here", {Tracker("saw", "demo", false)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rig is shared by all cases, so records left from the previous one would change the
        // next.
        r.tracking->Clear();
        for (const auto& tracker : c.trackers) r.tracking->AddItem(tracker);
        // Starts the model in the opposite state, after the records are added, so a mock-up that
        // did nothing would fail every case.
        r.model.SetActive(!c.shown);

        r.Mockup();

        EXPECT_EQ(r.model.activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_LT(engine::Vector::Distance(r.model.transform().position(), {2, 0, 3}), 1e-5f);
            // The angle gets a wider tolerance than the distance because recovering a tiny angle
            // from float quaternions is imprecise.
            EXPECT_LT(
                engine::Rotation::Angle(r.model.transform().rotation(), engine::Rotation::Euler(0, 45, 0)),
                0.01f);
        }
    }
}

TEST(ScenesAndMockups, ARespawnableItemsMockUpHidesWhenTheRespawnBringsItBack) {
    RespawnRig r;
    // Kept in a variable because the removal below needs the very record that was added.
    auto used = Tracker("rope", "demo", false);
    r.tracking->AddItem(used);
    r.Mockup();
    // The model must be seen on first, or finding it off at the end would prove nothing.
    ASSERT_TRUE(r.model.activeSelf());

    r.tracking->RemoveItem(used);  // no event of its own: the model stays until the respawn adds one
    r.tracking->SetSpawnPermission(Tracker("saw", "demo", true));
    EXPECT_TRUE(r.model.activeSelf()) << "another kind's respawn changes nothing";
    // The rope returns at another place, (5, 0, 5) and not (2, 0, 3), and the model still hides:
    // kind decides, not position.
    r.tracking->SetSpawnPermission(Tracker("rope", "demo", true, {5, 0, 5}));
    EXPECT_FALSE(r.model.activeSelf());
}

// Reports nothing by itself: the scene items only need something to listen to.
class NoSpawner final : public MainGame::ISpawner<MainGame::Items::Item> {
public:
    // The real items come from the hands rig and the copies from their templates, so no test
    // depends on an item from here.
    MainGame::Items::Item* Spawn(const engine::ObjectTemplate*, const engine::Vector3&,
                                 const engine::Quaternion&) override {
        return nullptr;
    }
};

struct BasketRig {
    BasketRig() {
        MainGame::RegisterCoreContent();
        MainGame::Items::RegisterItemsContent();
        transfer = std::make_shared<MainGame::Scenes::SceneTransfer>(
            std::make_shared<MainGame::Data::Scenes::ScenesData>());
        tracking = std::make_shared<ItemsTracking>(
            transfer, std::make_shared<MainGame::Data::Items::ItemsDataCollection>());
        // The tests use this object only for its OnItemsSpawned event, which they raise by hand;
        // hence the null services and the empty list of storages.
        sceneItems = std::make_shared<MainGame::Serialization::SceneItems>(
            std::make_shared<NoSpawner>(), tracking, transfer, nullptr, nullptr, nullptr,
            std::vector<std::shared_ptr<MainGame::Items::IItemStoring>>{});
        for (const char* name : {"Front", "Back"}) {
            auto& object = rig.world.Scene().CreateGameObject(name);
            auto& point =
                rig.world.Scene().CreateGameObject(std::string(name) + "Point", &object.transform());
            auto& section = object.AddComponent<BasketSection>();
            section.SetItemsPoint(&point.transform());
            section.SetStorageType(StorageType::Basket);
            section.SetId(name);
            section.Construct(rig.data);
            // The scene owns the section. Sharing ownership with an empty pointer gives a
            // shared_ptr that never deletes, so it must not be used once the rig's world is gone.
            sections.push_back(std::shared_ptr<BasketSection>(std::shared_ptr<void>(), &section));
            auto& fake = rig.world.Scene().CreateGameObject(std::string("Fake") + name);
            // Front goes to x = -2 and Back to x = 2, so the two decorative sections stand apart.
            fake.transform().SetPosition({name[0] == 'F' ? -2.0f : 2.0f, 1, 5});
            fakes.push_back(&fake.transform());
        }
    }
    // The content cache outlives a single test, so it is emptied to keep loaded templates from
    // reaching the next one.
    ~BasketRig() { engine::Content::ClearCache(); }

    // The path decides which template the mock-up later copies. A failed assertion leaves only
    // this helper, not the test that called it.
    void Fill(BasketSection& section, const std::string& kind, const std::string& path) {
        auto& item = rig.NewItem(kind);
        item.SetResourcesPath(path);
        ASSERT_TRUE(section.TryReceive(item));
    }
    // Either service may be null. The sections are handed over before they are filled, since their
    // contents are read only when copies are made.
    MainGame::BasketItemsMockup& Mockup(std::shared_ptr<MainGame::Travel> withTravel,
                                        std::shared_ptr<MainGame::Serialization::SceneItems> withItems) {
        auto& mockup = rig.world.Scene().CreateGameObject("Cart").AddComponent<MainGame::BasketItemsMockup>();
        mockup.SetFakeSections(fakes);
        mockup.Construct(std::move(withTravel), std::move(withItems), sections);
        return mockup;
    }
    // "<copy> on <decorative section>" for every copy shown.
    static std::vector<std::string> Shown(const MainGame::BasketItemsMockup& mockup) {
        std::vector<std::string> shown;
        // A copy hangs directly under its decorative section, so its parent's name tells where it
        // was put.
        for (engine::GameObject* copy : mockup.Mockups())
            shown.push_back(copy->name() + " on " + copy->transform().parent()->gameObject().name());
        return shown;
    }

    hush_test::HandsRig rig;
    std::shared_ptr<MainGame::Scenes::SceneTransfer> transfer;
    std::shared_ptr<ItemsTracking> tracking;
    std::shared_ptr<MainGame::Serialization::SceneItems> sceneItems;
    std::shared_ptr<MainGame::Travel> travel = std::make_shared<MainGame::Travel>();
    std::vector<std::shared_ptr<BasketSection>> sections;
    std::vector<engine::Transform*> fakes;
};

TEST(ScenesAndMockups, BasketMockUpsShowFrozenCopiesAndAreRebuilt) {
    BasketRig r;
    auto& mockup = r.Mockup(r.travel, r.sceneItems);
    r.Fill(*r.sections[0], "key", "Items/Respawn/Key");
    r.Fill(*r.sections[1], "saw", "Items/Respawn/Saw");

    // The items arrived after the mock-up was constructed; this event is what makes it look into
    // the sections.
    r.sceneItems->OnItemsSpawned.Invoke();

    EXPECT_THAT(r.Shown(mockup), ElementsAre("Key(Clone) on FakeFront", "Saw(Clone) on FakeBack"));
    for (engine::GameObject* copy : mockup.Mockups()) {
        const auto* item = copy->GetComponent<MainGame::Items::Item>();
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->IsAvailable()) << "frozen";
        EXPECT_LT(engine::Vector::Magnitude(copy->transform().localPosition()), 1e-5f) << "the basket pose";
    }
    // Copies the list of pointers for a later comparison of addresses. The objects behind them are
    // gone by then and must not be read.
    auto before = mockup.Mockups();

    r.travel->OnTravel.Invoke();
    // Gives the world a frame, so that the removed copies have left the scene before the items are
    // counted; with them there would be six, not four.
    r.rig.world.Step();
    EXPECT_THAT(r.Shown(mockup), ElementsAre("Key(Clone) on FakeFront", "Saw(Clone) on FakeBack"));
    EXPECT_EQ(r.rig.world.Scene().FindObjectsOfType<MainGame::Items::Item>().size(), 4u)
        << "the old copies are gone, the two real items and two new copies stay";
    EXPECT_NE(mockup.Mockups(), before);
}

TEST(ScenesAndMockups, BasketMockUpsSkipWhatCannotBeCopied) {
    BasketRig r;
    auto& mockup = r.Mockup(r.travel, r.sceneItems);
    r.Fill(*r.sections[1], "rope", "Items/Unknown");  // the front stays empty; the back's template is unknown
    r.sceneItems->OnItemsSpawned.Invoke();
    // Neither an empty section nor an unknown template yields a copy, and neither stops the event
    // from being handled.
    EXPECT_TRUE(mockup.Mockups().empty());

    r.Fill(*r.sections[0], "key", "Items/Respawn/Key");
    // One decorative section now faces two real ones. Pairing goes by index, so unequal counts
    // cancel the whole build, even for the front section that has a partner.
    mockup.SetFakeSections({r.fakes[0]});
    // Drops earlier messages, so that the check below sees only what this call logs.
    r.rig.world.log.Clear();
    mockup.CreateMockups();
    EXPECT_THAT(r.rig.world.log.Messages(engine::LogType::Error),
                ElementsAre("Sections number must be equal to FakeScetions number"));
    EXPECT_TRUE(mockup.Mockups().empty());
}

TEST(ScenesAndMockups, BasketMockUpsWithoutTheirServicesLogAndSubscribeToNothing) {
    BasketRig r;
    r.rig.world.log.Clear();
    // Only the travel service is missing, which accounts for exactly one error.
    auto& mockup = r.Mockup(nullptr, r.sceneItems);
    EXPECT_EQ(r.rig.world.log.Messages(engine::LogType::Error).size(), 1u);
    r.Fill(*r.sections[0], "key", "Items/Respawn/Key");

    // The section holds an item and the event is raised, yet nothing appears: the mock-up was
    // never given this travel object to subscribe to.
    r.travel->OnTravel.Invoke();
    EXPECT_TRUE(mockup.Mockups().empty());
    r.sceneItems->OnItemsSpawned.Invoke();
    EXPECT_THAT(r.Shown(mockup), ElementsAre("Key(Clone) on FakeFront")) << "the services it has still work";
}

}  // namespace mockups_test
