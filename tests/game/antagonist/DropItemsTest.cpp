/*
 * Checks what the player's hands are told to do when a death, a restore or a travel is announced.
 * DropItems listens to the three events; the tests invoke them directly and read the calls back
 * from hands that record them. DropItems is disposed before the player, and both before the
 * fixture's members are destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../player/PlayerRig.h"
#include "game/antagonist/DropItems.h"
#include "game/antagonist/KillPlayer.h"
#include "game/antagonist/RestorePlayer.h"
#include "game/game_state/cutscenes/Travel.h"
#include "game/player/InputSystem.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "support/DeathParts.h"

namespace {

using MainGame::DeathType;
using MainGame::RestoreType;

// Records the three calls in order and leaves everything else to the empty hands.
struct RecordingHands final : MainGame::Character::EmptyHands {
    void DropItem() override { calls.push_back("drop"); }
    void ShowItem() override { calls.push_back("show"); }
    void HideItem() override { calls.push_back("hide"); }
    std::vector<std::string> calls;
};

struct DropItemsTest : ::testing::Test {
    DropItemsTest() {
        shake = &rig.scenes.ActiveScene()
                     .CreateGameObject("Shake")
                     .AddComponent<MainGame::Character::CameraShake>();
        player = std::make_shared<MainGame::Character::Player>(input, *rig.bindings, hands, nullptr, *shake,
                                                               sound, phrases);
        death = std::make_unique<hush_test::DeathParts>(rig.scenes.ActiveScene(), player);
        // These are the objects DropItems is given, so invoking their events in a test reaches it.
        kill = death->kill;
        restore = death->restore;
        drops = std::make_unique<MainGame::Items::DropItems>(travel, kill, restore, player);
    }
    ~DropItemsTest() override {
        // Also runs after the test that has already disposed it, so a second Dispose has to be
        // harmless.
        drops->Dispose();
        player->Dispose();
    }

    hush_test::PlayerRig rig;
    // The services are declared ahead of the player built from them, so they are destroyed after
    // it.
    MainGame::Input::InputSystem input{nullptr, nullptr, nullptr};
    RecordingHands hands;
    MainGame::Character::SilentPlayer sound;
    MainGame::Character::NoPickupPhrases phrases;
    MainGame::Character::CameraShake* shake = nullptr;
    std::shared_ptr<MainGame::Character::Player> player;
    std::shared_ptr<MainGame::Travel> travel = std::make_shared<MainGame::Travel>();
    std::unique_ptr<hush_test::DeathParts> death;
    std::shared_ptr<MainGame::KillPlayer> kill;
    std::shared_ptr<MainGame::RestorePlayer> restore;
    std::unique_ptr<MainGame::Items::DropItems> drops;
};

TEST_F(DropItemsTest, DeathAndRestoreTypesDropOrHideTheHeldItem) {
    struct Case {
        DeathType death;
        std::vector<std::string> onDeath, onRestore;
    };
    // A caught player drops the item at death, which leaves nothing to do on restore. Steam and
    // Fan only hide it, and the restore has to show it before dropping it.
    for (const Case& c :
         {Case{DeathType::Catch, {"drop"}, {}}, Case{DeathType::Steam, {"hide"}, {"show", "drop"}},
          Case{DeathType::Fan, {"hide"}, {"show", "drop"}}}) {
        SCOPED_TRACE(static_cast<int>(c.death));
        hands.calls.clear();
        kill->OnDeath.Invoke(c.death);
        EXPECT_EQ(hands.calls, c.onDeath);
        // Cleared between the two events so that the calls at death do not count towards the
        // restore.
        hands.calls.clear();
        restore->OnRestored.Invoke(MainGame::Convert(c.death));
        EXPECT_EQ(hands.calls, c.onRestore);
    }
}

TEST_F(DropItemsTest, TravelDropsAndDisposeStopsListening) {
    travel->OnTravel.Invoke();
    EXPECT_EQ(hands.calls, std::vector<std::string>{"drop"});
    drops->Dispose();
    travel->OnTravel.Invoke();
    kill->OnDeath.Invoke(DeathType::Catch);
    // The list was not cleared, so the single entry is the drop from before Dispose.
    EXPECT_EQ(hands.calls, std::vector<std::string>{"drop"});
}

}  // namespace
