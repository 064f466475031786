/*
 * Checks how items move between the player's hands, storage spots, a basket made of sections and
 * the backpack. The fixture builds a real player with real hands, and helpers make items and spots
 * whose events all write to one log, so a test can compare the order of what happened. A spot
 * takes an item only if the item's preset both allows the spot's type and has a pose for it. Tests
 * usually put an item in the hands, clear the log, and then interact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../player/PlayerRig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/Subscriptions.h"
#include "game/core/events/IEvent.h"
#include "game/game_state/data/PlayerData.h"
#include "game/items/Backpack.h"
#include "game/items/BackpackModel.h"
#include "game/items/BikeBasket.h"
#include "game/items/CharacterInventory.h"
#include "game/items/Item.h"
#include "game/items/ItemKinds.h"
#include "game/items/PositionPreset.h"
#include "game/items/StoragePoint.h"
#include "game/items/StoragePointSubscriptions.h"
#include "game/player/CameraShake.h"
#include "game/player/InputSystem.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "support/RecordEvent.h"

namespace {

using MainGame::Items::BasketSection;
using MainGame::Items::BikeBasket;
using MainGame::Items::Item;
using MainGame::Items::StoragePoint;
using MainGame::Items::StorageType;

using SpotEventRecorder = hush_test::RecordEvent;

// A player with real hands beside storage spots, in the walk scene.
class StorageSpotsTest : public ::testing::Test {
protected:
    StorageSpotsTest() {
        // Counting starts from a cleared model because one test compares its whole serialized
        // text.
        model->Clear();
        auto& scene = rig.scenes.ActiveScene();
        shake = &scene.CreateGameObject("Shake").AddComponent<MainGame::Character::CameraShake>();
        // The held item sits half a metre ahead of the camera.
        auto& itemPoint = scene.CreateGameObject("ItemPoint");
        itemPoint.transform().SetParent(rig.camera, false);
        itemPoint.transform().SetLocalPosition({0, -0.3f, 0.5f});
        // The item point must be bound before the hands are built, since they read it from the
        // bindings. The hands in turn must exist before the player, which receives them by
        // reference.
        rig.bindings->SetItemPoint(&itemPoint.transform());
        hands = std::make_unique<MainGame::Items::CharacterInventory>(
            std::make_shared<MainGame::Items::Backpack>(model), rig.bindings->ItemPoint(),
            rig.bindings->CameraPoint(), playerData);
        player = std::make_shared<MainGame::Character::Player>(input, *rig.bindings, *hands, nullptr, *shake,
                                                               sound, phrases);
        player->Initialize();
    }
    // The player is disposed while the hands, input and other services it was given still exist.
    ~StorageSpotsTest() override { player->Dispose(); }

    // Each call makes a new list with one event, which writes the name to the log when it runs.
    MainGame::Events::EventList Record(const std::string& name) {
        return {std::make_shared<SpotEventRecorder>(log, name)};
    }

    // A free item at `position`; `valid` are the holders its preset allows, `poses` those it has a pose for.
    template <class Kind = Item>
    Kind& MakeItem(const std::string& name, StorageType valid, const std::vector<StorageType>& poses,
                   const engine::Vector3& position = {2, 1, -3}) {
        auto& object = rig.scenes.ActiveScene().CreateGameObject(name);
        object.transform().SetPosition(position);
        auto& body = object.AddComponent<engine::Rigidbody>();
        object.AddComponent<engine::BoxCollider>();
        auto& item = object.AddComponent<Kind>();
        auto preset = std::make_shared<MainGame::Data::Presets::PositionPreset>();
        // The allowed types must be set before the poses are added, because the preset refuses a
        // pose for a type it does not allow and logs a message.
        preset->SetValidTypes(valid);
        for (StorageType type : poses) {
            MainGame::Data::Presets::ItemPreset pose;
            pose.StorageType = type;
            preset->SerializePreset(pose);
        }
        item.SetBody(&body);
        item.SetPositionPreset(preset);
        item.SetLayerObjects({&object});
        // Construction comes last, once the body, preset and layer objects are in place.
        item.Construct();
        return item;
    }

    // Makes a spot with a child object as the point where its item sits. One name serves as the id
    // and the log text: a spot "shelf" logs "shelf" when used, "shelf got Cutter" when it takes an
    // item and "shelf lost Cutter" when the item leaves.
    template <class Spot = StoragePoint>
    Spot& MakeSpot(const std::string& name, StorageType type, const engine::Vector3& position = {-3, 1, 0}) {
        auto& object = rig.scenes.ActiveScene().CreateGameObject(name);
        object.transform().SetPosition(position);
        auto& point = rig.scenes.ActiveScene().CreateGameObject(name + "Point");
        point.transform().SetParent(&object.transform(), false);
        auto& spot = object.AddComponent<Spot>();
        spot.SetItemsPoint(&point.transform());
        spot.SetStorageType(type);
        spot.SetId(name);
        spot.SetStartInteraction(Record(name));
        spot.OnPickup.Subscribe([this, name](Item& item) { log.push_back(name + " got " + item.name()); });
        // The name comes from the spot passed to the handler, not from the captured one, so the
        // log also shows that the event names the right spot.
        spot.OnDrop.Subscribe(
            [this](StoragePoint& from, Item& item) { log.push_back(from.Id() + " lost " + item.name()); });
        spot.Construct(playerData);
        return spot;
    }

    void Hold(Item& item) {
        // A failed assertion leaves only this helper, and the calling test goes on with whatever
        // the hands hold.
        ASSERT_TRUE(player->TryReceive(item));
        rig.StepSeconds(0.5);  // the pick-up move
    }

    // Storage types are flags, so one value can allow several holders. Allowing a holder does not
    // supply a pose for it; poses are listed separately.
    static constexpr StorageType kHandsAndBasket = StorageType::Hands | StorageType::Basket;

    hush_test::PlayerRig rig;
    MainGame::Input::InputSystem input{nullptr, nullptr, nullptr};
    MainGame::Character::SilentPlayer sound;
    MainGame::Character::NoPickupPhrases phrases;
    MainGame::Character::CameraShake* shake = nullptr;
    std::shared_ptr<MainGame::Items::BackpackModel> model =
        std::make_shared<MainGame::Items::BackpackModel>();
    std::shared_ptr<const MainGame::Data::Characters::PlayerData> playerData =
        std::make_shared<MainGame::Data::Characters::PlayerData>();
    // Declared before the player, which refers to the hands, so the fixture's player pointer is
    // released first.
    std::unique_ptr<MainGame::Items::CharacterInventory> hands;
    std::shared_ptr<MainGame::Character::Player> player;
    std::vector<std::string> log;
};

TEST_F(StorageSpotsTest, AShelfTakesTheHeldItemAndGivesItBackButNeverSwaps) {
    StoragePoint& shelf = MakeSpot("shelf", StorageType::Basket);
    Item& cutter = MakeItem("Cutter", kHandsAndBasket, {StorageType::Hands, StorageType::Basket});
    Item& brick = MakeItem("Brick", kHandsAndBasket, {StorageType::Hands, StorageType::Basket}, {3, 1, -3});

    // The spot's own event plays even when there is nothing to move.
    shelf.Interact(*player);  // empty hands, empty shelf
    EXPECT_EQ(log, (std::vector<std::string>{"shelf"}));

    Hold(cutter);
    log.clear();
    shelf.Interact(*player);
    // The interaction event runs before the transfer, so "shelf" precedes "shelf got Cutter".
    EXPECT_EQ(log, (std::vector<std::string>{"shelf", "shelf got Cutter"}));
    EXPECT_EQ(shelf.HeldItem(), &cutter);
    EXPECT_EQ(player->HeldItem(), nullptr);
    EXPECT_EQ(cutter.gameObject().layer(), engine::LayerMask::NameToLayer("InteractionView"));
    EXPECT_EQ(cutter.transform().parent(), shelf.ItemPoint());
    EXPECT_EQ(shelf.Data(), cutter.Data());

    Hold(brick);
    log.clear();
    shelf.Interact(*player);  // full shelf, full hands
    // With both sides full only the event plays, and each side keeps its item.
    EXPECT_EQ(log, (std::vector<std::string>{"shelf"}));
    EXPECT_EQ(shelf.HeldItem(), &cutter);
    EXPECT_EQ(player->HeldItem(), &brick);

    // Emptying the hands turns the same interaction round: the shelf now gives its item.
    player->DropItem();
    log.clear();
    shelf.Interact(*player);
    EXPECT_EQ(log, (std::vector<std::string>{"shelf", "shelf lost Cutter"}));
    EXPECT_EQ(shelf.HeldItem(), nullptr);
    EXPECT_EQ(player->HeldItem(), &cutter);
}

TEST_F(StorageSpotsTest, AnItemWithoutAPoseForTheSpotStaysInTheHands) {
    StoragePoint& shelf = MakeSpot("shelf", StorageType::Basket);
    // The preset allows the basket type but has only a hands pose, so the type check alone would
    // let this item through.
    Item& key = MakeItem("Key", kHandsAndBasket, {StorageType::Hands});
    // The counter shows that the item never leaves the hands; dropping it and taking it back would
    // end with the same holder but count 1.
    int handsDrops = 0;
    hands->OnDrop.Subscribe([&](Item&) { ++handsDrops; });
    Hold(key);
    log.clear();

    shelf.Interact(*player);
    EXPECT_EQ(log, (std::vector<std::string>{"shelf"}));
    EXPECT_EQ(player->HeldItem(), &key);
    EXPECT_EQ(shelf.HeldItem(), nullptr);
    EXPECT_EQ(handsDrops, 0);
}

TEST_F(StorageSpotsTest, ADroppedSpotItemIsLetGoFirstThenFliesAlongTheSpotsForward) {
    StoragePoint& shelf = MakeSpot("shelf", StorageType::Basket);
    Item& cutter = MakeItem("Cutter", kHandsAndBasket, {StorageType::Hands, StorageType::Basket});
    Hold(cutter);
    shelf.Interact(*player);
    // Lets the move onto the shelf finish before the item is thrown off it.
    rig.StepSeconds(0.5);

    bool heldWhenReported = false;
    // The body is sampled inside the report. It is still kinematic there and is freed by the time
    // DropItem returns, so handlers see the item before physics takes over.
    shelf.OnDrop.Subscribe([&](StoragePoint&, Item& item) { heldWhenReported = item.Body()->isKinematic(); });
    shelf.DropItem(100);
    EXPECT_TRUE(heldWhenReported);
    EXPECT_EQ(shelf.HeldItem(), nullptr);
    EXPECT_FALSE(cutter.Body()->isKinematic());
    // A short step turns the push into velocity, which must point along the spot's forward axis.
    rig.StepSeconds(0.02);
    EXPECT_GT(cutter.Body()->velocity().z, 1);  // the spot faces +Z

    shelf.DropItem(100);  // empty: nothing
    EXPECT_EQ(log.back(), "shelf lost Cutter");
}

TEST_F(StorageSpotsTest, AConsumableIsCountedIntoTheBackpackAndDestroyedWhileTheHandsKeepTheirItem) {
    Item& brick = MakeItem("Brick", kHandsAndBasket, {StorageType::Hands});
    // The hands are filled first, to show that a consumable needs no free hand.
    Hold(brick);
    auto& traps =
        MakeItem<MainGame::Items::StickyTrapItem>("StickyTraps", kHandsAndBasket, {StorageType::Hands});
    traps.SetCount(2);
    // The reference turns false once its item is destroyed, which a plain C++ reference could not
    // tell.
    engine::Ref<Item> trapsRef(traps);
    std::vector<std::string> events;
    hands->OnPickup.Subscribe([&](Item& item) { events.push_back("pickup " + item.name()); });
    hands->OnDrop.Subscribe([&](Item& item) { events.push_back("drop " + item.name()); });

    // One interaction reports both a pickup and a drop, though the traps never replace the brick
    // as the held item.
    traps.Interact(*player);
    EXPECT_EQ(events, (std::vector<std::string>{"pickup StickyTraps", "drop StickyTraps"}));
    EXPECT_EQ(player->HeldItem(), &brick);
    // The destruction is checked after a step, which gives it time to take effect.
    rig.StepSeconds(0.02);
    EXPECT_FALSE(trapsRef);
    // The two traps raise the count of type 0 from 0 to 2, and the other counts stay at 0.
    EXPECT_EQ(model->GetSerializedData(),
              R"({"Data":[{"Type":0,"Count":2},{"Type":1,"Count":0},{"Type":2,"Count":0}]})");
}

// Adds a basket whose reactions go to the same log as the sections' events, so a test can see
// which sections were asked before the basket reacted. The basket starts without sections, and
// each test sets its own.
class BasketTest : public StorageSpotsTest {
protected:
    BasketTest() {
        auto& object = rig.scenes.ActiveScene().CreateGameObject("Basket");
        basket = &object.AddComponent<BikeBasket>();
        basket->SetEvents(Record("start"), Record("invalid"), Record("full"));
        basket->OnReceiveItem.Subscribe([this] { log.push_back("received"); });
        basket->Construct(player, nullptr);
    }

    // The order of the list is the order in which the basket tries its sections.
    void UseSections(const std::vector<BasketSection*>& sections) { basket->SetSegments(sections); }

    BikeBasket* basket = nullptr;
};

TEST_F(BasketTest, TheHeldItemGoesToTheFirstFreeSectionThatReallyTakesIt) {
    // The item may go to a workbench-type section but has no pose for it: that section refuses it.
    auto& refusing = MakeSpot<BasketSection>("workbench-section", StorageType::Workbench);
    auto& taking = MakeSpot<BasketSection>("basket-section", StorageType::Basket);
    // The refusing section is put first, so the basket must go on after a refusal instead of
    // giving up.
    UseSections({&refusing, &taking});
    Item& flower = MakeItem("Flower", kHandsAndBasket | StorageType::Workbench,
                            {StorageType::Hands, StorageType::Basket});
    Hold(flower);
    log.clear();

    basket->Interact(*player);
    // The first section plays its event and refuses, the second plays its own and takes the
    // flower, and the basket reports the receipt and its start reaction last.
    EXPECT_EQ(log, (std::vector<std::string>{"workbench-section", "basket-section",
                                             "basket-section got Flower", "received", "start"}));
    EXPECT_EQ(taking.HeldItem(), &flower);
    EXPECT_EQ(refusing.HeldItem(), nullptr);
    EXPECT_EQ(player->HeldItem(), nullptr);
}

TEST_F(BasketTest, AnItemNoSectionTakesIsRefusedAndStaysInTheHands) {
    auto& front = MakeSpot<BasketSection>("front", StorageType::Basket);
    auto& back = MakeSpot<BasketSection>("back", StorageType::Basket);
    UseSections({&front, &back});
    // Allowed in baskets by its preset, but without a basket pose.
    Item& bolt = MakeItem("Bolt", kHandsAndBasket, {StorageType::Hands});
    Hold(bolt);
    log.clear();

    // Starts as true so that the check below proves TryStore wrote false: the sections had room,
    // and the item itself was the obstacle.
    bool full = true;
    EXPECT_FALSE(basket->TryStore(*player, full));
    EXPECT_FALSE(full);
    EXPECT_EQ(player->HeldItem(), &bolt);
    // TryStore has already made the sections play their events, so the log is cleared to leave
    // only what the interaction adds.
    log.clear();
    basket->Interact(*player);
    // Both sections are tried, and the reaction is "invalid" and not "full" because both are still
    // empty.
    EXPECT_EQ(log, (std::vector<std::string>{"front", "back", "invalid"}));
}

TEST_F(BasketTest, RefusalsPlayTheirReactions) {
    auto& section = MakeSpot<BasketSection>("section", StorageType::Basket);
    UseSections({&section});
    struct Case {
        const char* name;
        bool fillSection;
        StorageType itemValid;
        bool holdItem;
        const char* reaction;
    };
    // The case that fills the section comes last, since the filler stays there and would make any
    // later case see a full basket.
    const Case cases[] = {
        {"empty hands", false, kHandsAndBasket, false, "invalid"},
        {"an item the basket may not hold", false, StorageType::Hands, true, "invalid"},
        {"every section full", true, kHandsAndBasket, true, "full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fillSection) {
            Hold(MakeItem("Filler", kHandsAndBasket, {StorageType::Hands, StorageType::Basket}));
            // The filler passes through the hands into the section, which leaves the hands free
            // for the item under test.
            basket->Interact(*player);
            ASSERT_NE(section.HeldItem(), nullptr);
        }
        if (c.holdItem) Hold(MakeItem("Held", c.itemValid, {StorageType::Hands, StorageType::Basket}));
        log.clear();
        basket->Interact(*player);
        // The single entry shows that the basket refused before trying its section, whose event
        // would have been logged too.
        EXPECT_EQ(log, (std::vector<std::string>{c.reaction}));
        // Empties the hands for the next case.
        player->DropItem();
    }
    // The item the basket may not hold came with a basket pose its preset refuses to keep.
    const std::vector<std::string> messages = rig.log.Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "Storage type is invalid for this preset. You can change this at preset asset"),
              messages.end());
}

TEST_F(BasketTest, FullHandsTargetTheBasketEmptyHandsTheSectionsThatHoldAnItem) {
    auto& front = MakeSpot<BasketSection>("front", StorageType::Basket);
    auto& back = MakeSpot<BasketSection>("back", StorageType::Basket);
    UseSections({&front, &back});
    const int view = engine::LayerMask::NameToLayer("InteractionView");
    const int ignore = engine::LayerMask::NameToLayer("Ignore Raycast");

    // While the hands are full the basket is the target, and its sections are unavailable even
    // though they are empty.
    Hold(MakeItem("Apple", kHandsAndBasket, {StorageType::Hands, StorageType::Basket}));
    EXPECT_TRUE(basket->IsAvailable());
    EXPECT_FALSE(front.IsAvailable());
    EXPECT_FALSE(back.IsAvailable());
    EXPECT_EQ(basket->gameObject().layer(), view);

    basket->Interact(*player);  // into the front section: the hands are empty again
    EXPECT_FALSE(basket->IsAvailable());
    // With empty hands a section is available only if it holds something to take: the front one
    // has the apple, the back one has nothing.
    EXPECT_TRUE(front.IsAvailable());
    EXPECT_FALSE(back.IsAvailable());
    // The basket's layer follows its availability: InteractionView while it can be used, Ignore
    // Raycast while it cannot.
    EXPECT_EQ(basket->gameObject().layer(), ignore);

    basket->Clear();
    EXPECT_EQ(front.HeldItem(), nullptr);
    // The hands are still empty, but the cleared section has nothing left to give.
    EXPECT_FALSE(front.IsAvailable());
}

TEST_F(StorageSpotsTest, SubscriptionsFollowASpotUntilReleased) {
    StoragePoint& shelf = MakeSpot("shelf", StorageType::Basket);
    Item& cutter = MakeItem("Cutter", kHandsAndBasket, {StorageType::Hands, StorageType::Basket});
    std::vector<std::string> seen;
    // The handlers write to the list by reference, so the list is declared before the owner and
    // outlives it.
    MainGame::Events::Subscriptions owner;
    owner.Add(std::make_shared<Extensions::Event::StoragePointSubscriptions>(
        shelf, [&](Item& item) { seen.push_back("pickup " + item.name()); },
        [&](StoragePoint&, Item& item) { seen.push_back("drop " + item.name()); }));
    owner.Add(std::make_shared<Extensions::Event::StoringPickUpSubscriptions>(
        *hands, [&](Item& item) { seen.push_back("hands " + item.name()); }));

    // Taking the cutter gives the first entry, storing it the second, and taking it back the last
    // two.
    Hold(cutter);
    shelf.Interact(*player);
    shelf.Interact(*player);
    // The hands take the item before the spot reports that it left.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"hands Cutter", "pickup Cutter", "hands Cutter", "drop Cutter"}));

    owner.UnsubscribeAll();
    // The cutter goes to the shelf and back once more. With live subscriptions this would add
    // three entries, making 7, so a size of 4 shows that all of them were released.
    shelf.Interact(*player);
    shelf.Interact(*player);
    EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
