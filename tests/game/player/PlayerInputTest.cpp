#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PlayerRig.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/Pause.h"
#include "game/game_state/data/PlayerData.h"
#include "game/interaction/InteractableSensor.h"
#include "game/interaction/Interactor.h"
#include "game/items/Backpack.h"
#include "game/items/Item.h"
#include "game/items/ItemGrounding.h"
#include "game/player/InputSystem.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "game/player/PlayerInput.h"

namespace {

using namespace MainGame;
using ::testing::ElementsAre;

// Counts drops through either overload and records thrown objects. The held data is a plain
// member, so a test can put an item in the hands without going through a pickup.
struct NoInventory final : Character::EmptyHands {
    void DropItem() override { ++drops; }
    void DropItem(float) override { ++drops; }
    const Character::PickedItemData& HeldItemData() const override { return held; }
    void ThrowItem(Interaction::IThrowable& throwable) override { thrown.push_back(&throwable); }
    int drops = 0;
    Character::PickedItemData held;
    std::vector<Interaction::IThrowable*> thrown;
};
// Refuses one item type and records the others by their enum number, so a use that skipped
// CanUseItem would show up as an extra entry.
struct CountingBackpack final : Items::Backpack {
    CountingBackpack() : Items::Backpack(std::make_shared<Items::BackpackModel>()) {}
    bool CanUseItem(Items::BackpackItemType type) const override {
        return type != Items::BackpackItemType::PetardBox;
    }
    void UseItem(Items::BackpackItemType type) override { used.push_back(static_cast<int>(type)); }
    std::vector<int> used;
};
// An interaction that is also its own return target: it passes itself to its permission data, and
// that is how a back press finds its way to Back. Changing the data changes the permissions the
// control sees for it.
struct Device final : IContinuous, IReturnable {
    Device() : data(PlayerLock::Unlock, this) {}
    std::shared_ptr<ContiniousPermissions> Permessions() override { return data.Permissions; }
    void Interrupt() override {}
    void Back() override { ++backs; }
    ContiniousPermissions::Data data;
    int backs = 0;
};

// Builds the real player, interactor and input routing around one shared input object, pause and
// control, so that one invoked event takes the whole path. The player is not unlocked here; tests
// that need it free do that themselves.
struct PlayerInputTest : ::testing::Test {
    PlayerInputTest() {
        auto& sensor = rig.scenes.ActiveScene()
                           .CreateGameObject("Sensor")
                           .AddComponent<Interaction::InteractableSensor>();
        shake = &rig.scenes.ActiveScene().CreateGameObject("Shake").AddComponent<Character::CameraShake>();
        player = std::make_shared<Character::Player>(*input, *rig.bindings, inventory, nullptr, *shake, sound,
                                                     phrases);
        interactor = std::make_shared<Interaction::Interactor>(sensor, playerData);
        routing =
            std::make_unique<Character::PlayerInput>(input, player, pause, interactor, control, backpack);
        mover = std::make_unique<Character::InputMover>(input, player, interactor, control);
        // Drops messages logged during construction, because the tests compare the complete list
        // of messages.
        rig.log.Clear();
    }
    ~PlayerInputTest() override {
        // The mover and the routing work on the player and the interactor, so they go before those
        // two are disposed.
        mover.reset();
        routing.reset();
        interactor->Dispose();
        player->Dispose();
    }
    hush_test::PlayerRig rig;
    std::shared_ptr<Input::InputSystem> input =
        std::make_shared<Input::InputSystem>(nullptr, nullptr, nullptr);
    NoInventory inventory;
    Character::SilentPlayer sound;
    Character::NoPickupPhrases phrases;
    Data::Characters::PlayerData playerData;
    Character::CameraShake* shake = nullptr;
    std::shared_ptr<Character::Player> player;
    std::shared_ptr<Interaction::Interactor> interactor;
    std::shared_ptr<CompositeRoot::Pause> pause = std::make_shared<CompositeRoot::Pause>();
    std::shared_ptr<ContinuousControl> control = std::make_shared<ContinuousControl>();
    std::shared_ptr<CountingBackpack> backpack = std::make_shared<CountingBackpack>();
    std::unique_ptr<Character::PlayerInput> routing;
    std::unique_ptr<Character::InputMover> mover;
    Device device;
};

TEST_F(PlayerInputTest, OneBackPressReachesTheInteractionOnceUnlessPausedWhereItMayPause) {
    input->OnBack.Invoke();  // nothing runs
    control->EnterContinious(device);
    input->OnBack.Invoke();
    // One press gives one Back call; the press before the interaction began was not kept for
    // later.
    EXPECT_EQ(device.backs, 1);

    pause->SetPause();  // the device forbids pausing: back still leaves it, and so does the pause button
    input->OnBack.Invoke();
    input->OnPause.Invoke();
    EXPECT_EQ(device.backs, 3);

    // The permission changes while the device is running and PermissionsChanged is not called, so
    // the next press must read the current value. Now that pausing is allowed, the pause takes
    // precedence and the count stays at 3.
    device.data.ChangeData(PlayerLock::Unlock, &device, nullptr, nullptr, true, true, false, false, false,
                           false, true, false, /*canPause*/ true);
    input->OnBack.Invoke();
    input->OnPause.Invoke();
    EXPECT_EQ(device.backs, 3);
    // Each of the four OnBack presses is logged, including the two that reached nothing; the two
    // pause presses add no entry.
    EXPECT_THAT(rig.log.Messages(), ElementsAre("Back", "Back", "Back", "Back"));
}

TEST_F(PlayerInputTest, PermissionSetsApplyWhileAnInteractionRunsAndAreUndoneAtItsEnd) {
    // Sets the state from before the interaction, to which the player must return when it ends.
    player->ChangeLockState(PlayerLock::Unlock);
    device.data.ChangeData(PlayerLock::LockFull, &device);
    control->EnterContinious(device);
    EXPECT_TRUE(player->Locked());
    EXPECT_FALSE(interactor->IsActive());

    // A permission change switches the interactor but keeps the lock the interaction started with.
    device.data.ChangeData(PlayerLock::Unlock, &device, nullptr, nullptr, true, true, false, false,
                           /*canInteract*/ true);
    // Permissions altered after the start reach the interactor through this call. Here it turns
    // active again although the player stays fully locked.
    control->PermissionsChanged(device);
    EXPECT_TRUE(interactor->IsActive());
    EXPECT_TRUE(player->Locked());

    input->OnTrap.Invoke();  // refused while an interaction runs
    control->ExitContinious(device);
    // Ending the interaction lifts the lock it brought, even though its permissions had changed to
    // Unlock in the meantime.
    EXPECT_FALSE(player->Locked());
    EXPECT_TRUE(interactor->IsActive());

    input->OnTrap.Invoke();
    input->OnSpray.Invoke();
    input->OnPetard.Invoke();  // this slot is empty
    // The trap and the spray are used once each. Had the press during the interaction counted, the
    // list would be 0, 0, 1.
    EXPECT_THAT(backpack->used, ElementsAre(0, 1));
}

// Pressing interact is logged in all three states, free, busy and paused, so the log tells of the
// key and not of a successful interaction. Dropping is refused for two separate reasons, the pause
// and deep water, and the test lifts the pause first so that the water is checked alone.
TEST_F(PlayerInputTest, InteractIsLoggedAndRefusedDuringAnInteractionOrPause) {
    player->ChangeLockState(PlayerLock::Unlock);
    input->OnInteract.Invoke();
    control->EnterContinious(device);  // Unlock, yet interacting is refused
    input->OnInteract.Invoke();
    control->ExitContinious(device);
    pause->SetPause();
    input->OnInteract.Invoke();
    input->OnDrop.Invoke();
    EXPECT_EQ(inventory.drops, 0);
    pause->Unpause();
    player->SetDeepWater(true);
    input->OnDrop.Invoke();
    EXPECT_EQ(inventory.drops, 0);
    player->SetDeepWater(false);
    input->OnDrop.Invoke();
    // With both obstacles gone a single press drops once; the refused presses were not stored up.
    EXPECT_EQ(inventory.drops, 1);
    EXPECT_THAT(rig.log.Messages(), ElementsAre("Interact", "Interact", "Interact"));
}

}  // namespace

namespace {

// Throwing depends on the held item's object having a throwable component. The brick has one
// beside its Item and the stone does not, so only the brick can end up in the thrown list.
TEST_F(PlayerInputTest, ItemActionThrowsAThrowableHeldItemUnlessPausedOrLocked) {
    auto& brickObject = rig.scenes.ActiveScene().CreateGameObject("Brick");
    auto& brick = brickObject.AddComponent<Items::Item>();
    auto& throwable = brickObject.AddComponent<Interaction::ThrowItem>();
    auto& plain = rig.scenes.ActiveScene().CreateGameObject("Stone").AddComponent<Items::Item>();

    input->OnItemAction.Invoke();  // empty hands
    inventory.held.SetItem(&plain);
    player->SetLocked(false);
    input->OnItemAction.Invoke();  // nothing to throw
    EXPECT_TRUE(inventory.thrown.empty());

    // The brick stays in the hands from here on, so in the next two presses only the lock, and
    // then the pause, can stop the throw.
    inventory.held.SetItem(&brick);
    player->SetLocked(true);
    input->OnItemAction.Invoke();
    player->SetLocked(false);
    pause->SetPause();
    input->OnItemAction.Invoke();
    EXPECT_TRUE(inventory.thrown.empty()) << "locked or paused";
    pause->Unpause();
    input->OnItemAction.Invoke();
    // Exactly one entry, the brick's own component: the two presses refused before it are not made
    // up for.
    EXPECT_EQ(inventory.thrown, std::vector<Interaction::IThrowable*>{&throwable});
}

}  // namespace
