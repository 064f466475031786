/*
 * Tests the Player facade, which joins input, movement, inventory, camera shake, sounds and pickup
 * phrases. The fixture wires a real movement rig to fakes that record what they are asked, and
 * routes the rig's stick through Player::Move so that locks and inverted axes apply. Inventory and
 * shake events travel up through the player, which answers with sounds, phrases, speed changes and
 * events of its own. A new player starts locked, so tests that walk unlock it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerRig.h"
#include "game/core/EntityData.h"
#include "game/interaction/HeavyItem.h"
#include "game/items/Item.h"
#include "game/player/InputSystem.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "support/KindData.h"

namespace {

using MainGame::PlayerLock;
using MainGame::Character::ClimbingData;
using MainGame::Items::Item;

// An item of a kind: its entity data's id.
class FacadeItem final : public Item {
public:
    const MainGame::IEntityData* Data() const override { return data.get(); }
    std::shared_ptr<const MainGame::IEntityData> data;
};

// Holds at most one item and raises the pickup and drop events as the player expects them from an
// inventory. Show and hide calls are recorded, since the lock states are checked by them.
class FakeInventory final : public MainGame::Character::EmptyHands {
public:
    Item* HeldItem() const override { return held; }
    MainGame::Interaction::InteractableEntity* Entity(Item& item) const override { return &item; }
    bool TryReceive(Item& item) override {
        // A refused item raises no event and leaves the hands as they were.
        if (!accept) return false;
        held = &item;
        OnPickup.Invoke(item);
        return true;
    }
    void DropItem() override {
        if (!held) return;
        Item& item = *held;
        // The hands are emptied before OnDrop is raised, so a listener that asks for the held item
        // already sees none.
        held = nullptr;
        OnDrop.Invoke(item);
    }
    void DropItem(float) override { DropItem(); }
    void ShowItem() override { calls.push_back("show"); }
    void HideItem() override { calls.push_back("hide"); }
    void DestroyItem() override { held = nullptr; }

    bool accept = true;
    Item* held = nullptr;
    std::vector<std::string> calls;
};

// Writes down the name of each sound in order, so a test can compare the whole sequence and also
// catch sounds that should not have played.
class FakeSound final : public MainGame::Character::IPlayerSound {
public:
    void Step(bool crouching) override { played.push_back(crouching ? "step crouching" : "step"); }
    void ClimbStep(const ClimbingData&) override { played.push_back("climb step"); }
    void Fall() override { played.push_back("fall"); }
    void Crouch() override { played.push_back("crouch"); }
    void StandUp() override { played.push_back("stand up"); }
    void Pickup() override { played.push_back("pickup"); }
    void HeavyPickup() override { played.push_back("heavy pickup"); }
    std::vector<std::string> played;
};

class FakePhrases final : public MainGame::Character::IPickupPhrases {
public:
    void PlayPhrase(const std::string& id) override { said.push_back(id); }
    std::vector<std::string> said;
};

class PlayerFacadeTest : public ::testing::Test {
protected:
    PlayerFacadeTest() {
        rig.PlaceAt({-10, 0, -10});
        shake = &rig.scenes.ActiveScene()
                     .CreateGameObject("Shake")
                     .AddComponent<MainGame::Character::CameraShake>();
        player = std::make_unique<MainGame::Character::Player>(input, *rig.bindings, inventory, nullptr,
                                                               *shake, sound, phrases);
        // From here on the rig moves through the player and not directly through the movement.
        // Without this, locking or inverting the player would have no effect on the walk.
        rig.driver->move = [this] { player->Move(rig.forward, rig.side); };
    }
    // Dispose runs while the rig and the fakes are still alive; members are destroyed only after
    // this body ends.
    ~PlayerFacadeTest() override { player->Dispose(); }

    // Builds an item in the scene whose data id equals the object's name. What makes it heavy is a
    // HeavyItem component on the same object, not anything in the data.
    Item& NewItem(const std::string& id, bool heavy) {
        auto& object = rig.scenes.ActiveScene().CreateGameObject(id);
        auto& item = object.AddComponent<FacadeItem>();
        item.data = std::make_shared<hush_test::KindData>(id);
        if (heavy) object.AddComponent<MainGame::Interaction::HeavyItem>();
        return item;
    }

    hush_test::PlayerRig rig;
    // This input is separate from the rig's stick: rig.Stick moves the body but does not change
    // what this object reads.
    MainGame::Input::InputSystem input{nullptr, nullptr, nullptr};  // no state: the stick reads 0
    FakeInventory inventory;
    FakeSound sound;
    FakePhrases phrases;
    MainGame::Character::CameraShake* shake = nullptr;
    std::unique_ptr<MainGame::Character::Player> player;
};

TEST_F(PlayerFacadeTest, StartsLockedAndMovesOnlyWhenUnlocked) {
    EXPECT_TRUE(player->Locked());
    const auto start = rig.Feet();
    rig.Stick(1, 0);
    rig.StepSeconds(0.5);
    EXPECT_NEAR(rig.Feet().z, start.z, 0.01f);

    player->SetLocked(false);
    player->SetInverseMovement(true);
    rig.StepSeconds(0.5);
    // With inverted movement the forward value drives the side axis: 0.5 s at speed 4 moves x by 2
    // while z stays put.
    EXPECT_NEAR(rig.Feet().x - start.x, 2, 0.1f) << "forward 1 walks sideways, not backwards";
    EXPECT_NEAR(rig.Feet().z, start.z, 0.01f);
    EXPECT_NEAR(shake->MoveSpeed(), 1, 0.05f);
}

// The cases run in order on one player, so each starts from the state the one before left.
// LockInteraction comes after LockMovement, so its true values show that it switches movement and
// shake back on. LockMovement stops both but, unlike LockFull, does not make the player report
// itself as locked.
TEST_F(PlayerFacadeTest, LockStates) {
    struct Case {
        PlayerLock lock;
        bool movement, shake, locked;
        std::vector<std::string> itemCalls;
    };
    for (const Case& c : {Case{PlayerLock::LockFull, false, false, true, {"hide"}},
                          Case{PlayerLock::Unlock, true, true, false, {"show"}},
                          Case{PlayerLock::LockMovement, false, false, false, {}},
                          Case{PlayerLock::LockInteraction, true, true, false, {}}}) {
        // Cleared for each case, so that an empty list means this lock neither shows nor hides the
        // item.
        inventory.calls.clear();
        player->ChangeLockState(c.lock);
        EXPECT_EQ(rig.body->MovementEnabled(), c.movement) << static_cast<int>(c.lock);
        EXPECT_EQ(shake->IsEnabled(), c.shake) << static_cast<int>(c.lock);
        EXPECT_EQ(player->Locked(), c.locked) << static_cast<int>(c.lock);
        EXPECT_EQ(inventory.calls, c.itemCalls) << static_cast<int>(c.lock);
    }
    player->ChangeLockState(static_cast<PlayerLock>(7));
    EXPECT_FALSE(player->Locked()) << "an unknown lock changes nothing";
}

TEST_F(PlayerFacadeTest, DeepWaterOnceStandsUpAndSlows) {
    int changes = 0;
    player->OnDeepWaterChanged.Subscribe([&] { ++changes; });
    player->ToggleCrouch();
    ASSERT_TRUE(player->IsCrouching());
    player->SetDeepWater(true);
    // Repeating the same value must do nothing: one change event, and no second stand-up sound.
    player->SetDeepWater(true);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(player->IsCrouching());
    // The player is standing again, which alone would give 4, so the 2 comes from the water.
    EXPECT_FLOAT_EQ(rig.movement->CurrentSpeed(), 2);
    EXPECT_EQ(sound.played, (std::vector<std::string>{"crouch", "stand up"}));
}

TEST_F(PlayerFacadeTest, PickupsSayPhrasesAndHeavyItemsSlow) {
    int pickups = 0, drops = 0;
    player->OnPickup.Subscribe([&](Item&) { ++pickups; });
    player->OnDropItem.Subscribe([&](Item&) { ++drops; });

    inventory.accept = false;
    // A refused pickup stays silent, and its heaviness must not slow the player either; the sound
    // list below holds no entry for it.
    EXPECT_FALSE(player->TryReceive(NewItem("Rock", true)));
    EXPECT_TRUE(phrases.said.empty());

    inventory.accept = true;
    EXPECT_TRUE(player->TryReceive(NewItem("Rock", true)));
    // The phrase is looked up by the id from the item's data, which NewItem set to "Rock".
    EXPECT_EQ(phrases.said, std::vector<std::string>{"Rock"});
    EXPECT_FLOAT_EQ(rig.movement->CurrentSpeed(), 2);
    player->DropItem();
    // Dropping the heavy item lifts the slow-down, from 4 * 0.5 = 2 back to 4.
    EXPECT_FLOAT_EQ(rig.movement->CurrentSpeed(), 4);

    EXPECT_TRUE(player->TryReceive(NewItem("Key", false)));
    EXPECT_EQ(sound.played, (std::vector<std::string>{"heavy pickup", "pickup"}));
    EXPECT_EQ(pickups, 2);
    EXPECT_EQ(drops, 1);
}

TEST_F(PlayerFacadeTest, StepBeatWithoutStickInputPlaysNothing) {
    int steps = 0;
    player->OnStep.Subscribe([&] { ++steps; });
    // The step beat comes from the camera shake. The player passes it on as OnStep and a sound
    // only if the stick is in use, and here it reads 0.
    shake->Step();
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(PlayerFacadeTest, HardLandingPlaysFallAndReportsIt) {
    int falls = 0;
    player->OnFall.Subscribe([&] { ++falls; });
    player->SetLocked(false);
    // This places the player on a ledge 3 above the ground; the stick then walks it off sideways,
    // and 2 s leave time to land.
    rig.PlaceAt({-20, 3, 0});
    rig.Stick(0, 1);
    rig.StepSeconds(2.0);
    EXPECT_EQ(falls, 1);
    EXPECT_EQ(sound.played, std::vector<std::string>{"fall"});
    // Leaving out the first letter matches both "Exception" and "exception" in the log.
    EXPECT_FALSE(rig.log.Contains("xception"));
}

}  // namespace
