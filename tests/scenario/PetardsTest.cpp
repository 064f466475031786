// Petards in-process on the demo location, whose player holds a petard box of three and finds a pickup of
// two petards by the traps table: a launch spends a charge, throws a petard along the camera, and
// its blast on the fuse distracts the antagonist, whose patrol heads there; a second use while the first
// launch runs spends nothing, and one after it empties the backpack, which is saved as "Traps".

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DemoLocation.h"
#include "Run.h"
#include "engine/content/Content.h"
#include "engine/di/Container.h"
#include "engine/json/JsonValue.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/game_state/save/GameProgress.h"
#include "game/items/Backpack.h"
#include "game/items/CharacterInventory.h"
#include "game/items/ItemKinds.h"
#include "game/player/gadgets/DropPetard.h"
#include "game/player/gadgets/Petard.h"
#include "game/player/gadgets/PetardsHandler.h"
#include "game/player/gadgets/PetardsLauncher.h"

namespace {

using MainGame::AntagonistBrain::AttentivenessType;
using MainGame::AntagonistBrain::States::EnemyState;
using MainGame::Items::BackpackItemType;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class Petards : public hush_test::DemoLocation {
protected:
    ~Petards() override {
        run.reset();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    }

    void Start() {
        StartRun(false);
        engine::Container& level = *run->SceneContainer();
        backpack = level.Resolve<MainGame::Items::Backpack>();
        inventory = level.Resolve<MainGame::Items::CharacterInventory>();
        handler = level.Resolve<MainGame::Character::PetardsHandler>();
        drop = level.Resolve<MainGame::Character::DropPetard>();
        stats = level.Resolve<MainGame::AntagonistBrain::AntagonistStats>();
        machine = level.Resolve<MainGame::AntagonistBrain::States::AntagonistStateMachine>();
        subscriptions.push_back(
            drop->OnExploded.Connect([this](engine::Vector3 at) { blasts.push_back(at); }));
    }

    void StepSeconds(double seconds) { app.StepFrames(static_cast<int>(seconds * 60 + 0.5)); }
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (done()) return true;
            app.StepFrames(1);
        }
        return done();
    }
    template <class T>
    std::vector<T*> All() {
        std::vector<T*> found;
        for (auto* root : scenes.ActiveScene().GetRootGameObjects())
            for (auto* c : root->GetComponentsInChildren<T>()) found.push_back(c);
        return found;
    }
    // The pickup by the traps table into the backpack, as the hands take it.
    void PickUp() {
        auto pickups = All<MainGame::Items::PetardBoxItem>();
        ASSERT_EQ(pickups.size(), 1u);
        ASSERT_TRUE(inventory->TryReceive(*pickups[0]));
        StepSeconds(0.1);
        EXPECT_TRUE(All<MainGame::Items::PetardBoxItem>().empty()) << "the pickup leaves the world";
    }
    int Count() { return backpack->GetItemsCount()[BackpackItemType::PetardBox]; }

    std::shared_ptr<MainGame::Items::Backpack> backpack;
    std::shared_ptr<MainGame::Items::CharacterInventory> inventory;
    std::shared_ptr<MainGame::Character::PetardsHandler> handler;
    std::shared_ptr<MainGame::Character::DropPetard> drop;
    std::shared_ptr<MainGame::AntagonistBrain::AntagonistStats> stats;
    std::shared_ptr<MainGame::AntagonistBrain::States::AntagonistStateMachine> machine;
    std::vector<engine::Vector3> blasts;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(Petards, APetardsBlastDistractsTheAntagonist) {
    Start();
    ASSERT_TRUE(handler && drop && stats && machine);
    ASSERT_TRUE(StepUntil([&] { return machine->CurrentStateType() == EnemyState::LookAround; }, 10));
    PickUp();
    ASSERT_EQ(Count(), 2);

    backpack->UseItem(BackpackItemType::PetardBox);
    EXPECT_TRUE(log.Contains("Use PetardBox, charges: 1"));
    EXPECT_TRUE(handler->IsLaunching());
    // Up, slid out and thrown along the camera: a dynamic body flying with continuous detection.
    ASSERT_TRUE(StepUntil([&] { return !All<MainGame::Character::Petard>().empty(); }, 1));
    StepSeconds(0.4);
    auto flying = All<MainGame::Character::Petard>();
    ASSERT_EQ(flying.size(), 1u);
    engine::Ref<MainGame::Character::Petard> petard(flying[0]);
    EXPECT_EQ(petard->transform().parent(), nullptr);
    EXPECT_FALSE(petard->Body()->isKinematic());
    EXPECT_NE(stats->AttentivenessType(), AttentivenessType::Distract);

    std::size_t before = 0;  // the log up to the frame of the blast
    ASSERT_TRUE(StepUntil(
        [&] {
            if (blasts.empty()) before = log.Messages().size();
            return !blasts.empty();
        },
        5));
    EXPECT_EQ(blasts.size(), 1u);
    EXPECT_LT(blasts[0].y, 0.5f) << "it explodes where it has landed";
    EXPECT_EQ(stats->AttentivenessType(), AttentivenessType::Distract);
    EXPECT_TRUE(log.Contains("Move to attentiveness state Distract"));
    StepSeconds(0.1);
    EXPECT_FALSE(petard) << "gone with its blast";
    // Its patrol heads for the blast (or a point of interest within 2.5 m of it).
    StepSeconds(1);
    const auto messages = log.Messages();
    bool toBlast = false;
    for (std::size_t i = before; i < messages.size(); ++i) {
        const auto at = messages[i].find("Position (");
        if (!messages[i].starts_with("MoveTo, ") || at == std::string::npos) continue;
        engine::Vector3 target;
        if (std::sscanf(messages[i].c_str() + at, "Position (%f, %f, %f)", &target.x, &target.y, &target.z) !=
            3)
            continue;
        toBlast = toBlast || engine::Vector::Distance(target, blasts[0]) <= 2.5f;
    }
    EXPECT_TRUE(toBlast);
}

TEST_F(Petards, OneLaunchAtATimeEachSpendingOneCharge) {
    Start();
    PickUp();
    backpack->UseItem(BackpackItemType::PetardBox);
    EXPECT_EQ(Count(), 1);
    StepSeconds(0.2);
    backpack->UseItem(BackpackItemType::PetardBox);  // refused while the first launch runs
    EXPECT_EQ(Count(), 1);
    ASSERT_TRUE(StepUntil([&] { return !handler->IsLaunching(); }, 3));
    EXPECT_EQ(All<MainGame::Character::Petard>().size(), 1u);

    backpack->UseItem(BackpackItemType::PetardBox);
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(log.Contains("Use PetardBox, charges: 0"));
    EXPECT_FALSE(backpack->CanUseItem(BackpackItemType::PetardBox));
    ASSERT_TRUE(StepUntil([&] { return blasts.size() == 2; }, 8));
    EXPECT_TRUE(All<MainGame::Character::Petard>().empty());

    run->ProjectContainer().Resolve<MainGame::Serialization::GameProgress>()->Save();
    const auto file = engine::JsonValue::parse(hush_test::ReadAll(folder.Path() / "state.nq3"));
    ASSERT_TRUE(file.contains("Traps"));
    EXPECT_THAT(file["Traps"].get<std::string>(), HasSubstr(R"({"Type":2,"Count":0})"));
}

}  // namespace
