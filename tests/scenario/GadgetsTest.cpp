// The backpack's gadgets in whole runs, in-process on a copy of the demo location (the spray can in the
// player's view, pickups of two charges of each gadget by the traps table, the antagonist's trap stun
// trigger), and in the executable's scripted run. Pickups fill the run's
// "Traps" record; the spray puts the antagonist to sleep inside its cone, not behind a wall or pitched away,
// and at the end of a link it was used during; a sticky trap is laid by a wall or on open ground and stuns
// the antagonist that walks in; without a template nothing is spent; the spray and a petard exclude each
// other.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Run.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/InputManager.h"
#include "engine/json/JsonValue.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/Antagonist.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/states/LinkingState.h"
#include "game/antagonist/states/LookAroundState.h"
#include "game/antagonist/states/StunState.h"
#include "game/composition/GameContent.h"
#include "game/composition/GameRun.h"
#include "game/items/Backpack.h"
#include "game/items/BackpackModel.h"
#include "game/items/Item.h"
#include "game/items/traps/StickyTrapBehaviour.h"
#include "game/player/CameraMotion.h"
#include "game/player/Player.h"
#include "game/player/gadgets/PetardsHandler.h"
#include "game/player/gadgets/SleepingSprayHandler.h"
#include "game/save/JsonSerialize.h"
#include "support/TempFolder.h"

namespace {

using engine::Vector3;
using MainGame::AntagonistBrain::Antagonist;
using MainGame::AntagonistBrain::States::EnemyState;
using MainGame::Items::BackpackItemType;

// Fixture for the in-process gadget tests. The shared pointers below stay null until Start has
// run, so each test calls Start first; Face, Give and Wall then set the scene by hand, and the
// checks read the backpack, the gadget handlers, the antagonist's state and the captured log.
class Gadgets : public ::testing::Test {
protected:
    Gadgets() {
        CompositeRoot::RegisterGameContent();
        // Physics settings are applied without an instance, so they outlive a single fixture.
        // Every test begins from the defaults, whatever ran before it in the same process.
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
    }
    ~Gadgets() override {
        // The run goes first, while the content root still points at this test's copy. Only then
        // is the root, which is also shared by the whole process, handed back to the tests' own
        // content.
        run.reset();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    }

    // A copy of the game's content; `trapTemplate` false leaves the traps' table empty.
    void MakeContent(bool trapTemplate = true) {
        root = folder.Path() / "content";
        hush_test::CopyGameContent(root);
        // The table is overwritten in the copy before the root is switched and before the run
        // boots, so nothing in the run can have read the full table first.
        if (!trapTemplate)
            hush_test::WriteAll(root / "assets/Data/TrapsConfig.json",
                                R"({"type": "TrapsConfig", "_traps": []})");
        engine::Content::SetRoot(root);
        // Comes after SetRoot, as in DemoLocation, so that a lookup through the content root finds
        // the copy.
        input.Configure("Input/Default");
    }

    void Start(bool trapTemplate = true) {
        MakeContent(trapTemplate);
        run = std::make_unique<CompositeRoot::GameRun>(app, scenes, input);
        run->Boot();
        run->StartNewGame();
        // Waits at most 600 frames, 10 s at 60 frames a second. The container is tested before the
        // scene's name because both are needed: a container alone does not show that the demo is
        // the active scene.
        for (int frame = 0; frame < 600 && !(run->SceneContainer() && scenes.ActiveScene().name() == "demo");
             ++frame)
            app.StepFrames(1);
        app.StepFrames(10);
        engine::Container& level = *run->SceneContainer();
        player = level.Resolve<MainGame::Character::Player>();
        backpack = level.Resolve<MainGame::Items::Backpack>();
        antagonist = level.Resolve<Antagonist>();
        spray = level.Resolve<MainGame::Character::SleepingSprayHandler>();
        // The petards are the one optional part: the pointer may stay null, and the test that
        // needs them asserts it before use.
        petards = level.TryResolve<MainGame::Character::PetardsHandler>();
        motion = level.Resolve<MainGame::Character::CameraMotion>();
        // The model comes from the project container, unlike the level's services above. Charges
        // are put in through it and counted through the backpack, so the tests also check that the
        // two agree.
        model = run->ProjectContainer().Resolve<MainGame::Items::BackpackModel>();
        // The start cutscene holds the player and the antagonist first.
        for (int i = 0; i < 300 && player->Locked(); ++i) app.StepFrames(1);
    }

    MainGame::Items::Item* ItemNamed(const std::string& name) const {
        // An item already marked for destruction can still be found in the scene, so it is passed
        // over and counts as gone. Null means no live item has that name.
        for (auto* item : scenes.ActiveScene().FindObjectsOfType<MainGame::Items::Item>(true))
            if (item->name() == name && !item->gameObject().IsDestroyRequested()) return item;
        return nullptr;
    }
    std::vector<MainGame::Traps::StickyTrapBehaviour*> Traps() const {
        return scenes.ActiveScene().FindObjectsOfType<MainGame::Traps::StickyTrapBehaviour>(true);
    }
    // The player at `position` looking along +z, pitched by `pitch` degrees (down positive); the antagonist
    // at `at` looking along +z too, held where it stands.
    void Face(const Vector3& position, float pitch, const Vector3& at) {
        player->SetPositionAndRotation(position, engine::Rotation::identity);
        motion->SetRotation(0, pitch);
        antagonist->MoveToState<MainGame::AntagonistBrain::States::LookAroundState>();
        // Placed after the state change, so that whatever entering the state does to the pose is
        // overwritten here.
        antagonist->SetPositionAndRotation(at, engine::Rotation::identity);
        antagonist->Stop();
        // Updating stays off until a test turns it on again; without that, a later MoveTo on the
        // antagonist would not be enough to make it walk.
        antagonist->ActiveAgentUpdating(false);
        // A few frames let the camera and the item point follow the new pose before a gadget is
        // used from them.
        app.StepFrames(3);
    }
    engine::GameObject& Wall(const Vector3& position, const Vector3& size) {
        auto& wall = scenes.ActiveScene().CreateGameObject("TestWall");
        // The position is the middle of the box and the size its full extent: a wall at z 1.1 that
        // is 0.2 thick has its near face at 1.1 - 0.1 = 1.0.
        wall.transform().SetPosition(position);
        wall.AddComponent<engine::BoxCollider>().SetSize(size);
        // Makes the new collider's place known to physics at once, so a gadget used before the
        // next step already meets the wall.
        engine::Physics::SyncTransforms();
        return wall;
    }
    void Give(BackpackItemType type, int count) { model->AddItems(type, count); }
    [[nodiscard]] int Count(BackpackItemType type) const { return backpack->GetItemsCount().at(type); }
    [[nodiscard]] bool Logged(const std::string& line) const { return log.Contains(line); }
    [[nodiscard]] engine::Vector3 CameraForward() const { return motion->Camera()->transform().forward(); }

    hush_test::TempDataFolder folder;
    std::filesystem::path root;
    engine::LogCapture log;
    // Declared before the scenes and the input, which are built with it, and before the run, which
    // takes all three. Members are destroyed in reverse, so nothing outlives what it refers to.
    engine::Application app;
    engine::SceneManager scenes{app};
    engine::InputManager input{app};
    std::unique_ptr<CompositeRoot::GameRun> run;
    std::shared_ptr<MainGame::Character::Player> player;
    std::shared_ptr<MainGame::Items::Backpack> backpack;
    std::shared_ptr<Antagonist> antagonist;
    std::shared_ptr<MainGame::Character::SleepingSprayHandler> spray;
    std::shared_ptr<MainGame::Character::PetardsHandler> petards;
    std::shared_ptr<MainGame::Character::CameraMotion> motion;
    std::shared_ptr<MainGame::Items::BackpackModel> model;
};

TEST_F(Gadgets, PickupsFillTheTrapsRecord) {
    ASSERT_NO_FATAL_FAILURE(Start());
    auto* traps = ItemNamed("StickyTraps(Clone)");
    auto* can = ItemNamed("SleepingSpray(Clone)");
    ASSERT_NE(traps, nullptr);
    ASSERT_NE(can, nullptr);
    ASSERT_TRUE(player->TryReceive(*traps));
    app.StepFrames(30);
    ASSERT_TRUE(player->TryReceive(*can));
    app.StepFrames(30);
    EXPECT_EQ(Count(BackpackItemType::StickyTrap), 2);
    EXPECT_EQ(Count(BackpackItemType::SleepingSpray), 2);
    EXPECT_EQ(ItemNamed("SleepingSpray(Clone)"), nullptr) << "a consumed pickup leaves the world";
    // The comparison is exact, so the order of the entries matters too. The type that was not
    // picked up is still written, with a count of 0.
    EXPECT_EQ(model->GetSerializedData(),
              R"({"Data":[{"Type":0,"Count":2},{"Type":1,"Count":2},{"Type":2,"Count":0}]})");
}

TEST_F(Gadgets, TheSprayPutsTheAntagonistToSleepOnlyInsideItsCone) {
    struct Case {
        std::string name;
        Vector3 antagonist;
        float pitch;
        bool wall;
        bool stunned;
    };
    // The antagonist stands still with its back to the player, so that it neither walks into the view nor
    // catches the player while the can is up.
    const Case cases[] = {
        {"behind a wall", {0, 0, 2.2f}, 0, true, false},
        {"pitched away", {0, 0, 2.2f}, 70, false, false},
        {"beside the cone", {2.5f, 0, 1.2f}, 0, false, false},
        {"ahead", {0, 0, 2.2f}, 0, false, true},
    };
    ASSERT_NO_FATAL_FAILURE(Start());
    Give(BackpackItemType::SleepingSpray, 4);
    int charges = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case looks only at its own lines; a stun or a kill logged earlier would otherwise
        // answer for it.
        log.Clear();
        Face({0, 0, 0}, c.pitch, c.antagonist);
        engine::GameObject* wall = c.wall ? &Wall({0, 1.5f, 1.2f}, {4, 3, 0.2f}) : nullptr;
        ASSERT_TRUE(backpack->CanUseItem(BackpackItemType::SleepingSpray));
        backpack->UseItem(BackpackItemType::SleepingSpray);
        // A charge is spent on a miss as well: the four cases log 3, 2, 1 and 0.
        EXPECT_TRUE(Logged("Use SleepingSpray, charges: " + std::to_string(--charges)));
        app.StepSeconds(1.0, 1.0 / 60);
        EXPECT_EQ(Logged("Antagonist Stunned SleepingSpray"), c.stunned);
        app.StepSeconds(1.5, 1.0 / 60);
        // By now, 2.5 s after the use, the can is down, yet IsActivated still tells whether the
        // spray hit. The can must be down here, or the next case could not use it.
        EXPECT_EQ(spray->IsActivated(), c.stunned);
        EXPECT_FALSE(spray->IsSpray());
        EXPECT_FALSE(Logged("PlayerKilled"));
        // Removed at once, not at the end of a frame, so the next case starts with a clear view.
        if (wall) engine::DestroyImmediate(*wall);
    }
}

TEST_F(Gadgets, ASprayHitMidLinkStunsTheAntagonistAtTheLinksEnd) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Face({0, 0, 0}, 0, {0, 0, 2.2f});
    // The state is entered directly, with no link walked, so it lasts until the test breaks it.
    antagonist->MoveToState<MainGame::AntagonistBrain::States::LinkingState>();
    ASSERT_EQ(antagonist->EnemyState(), EnemyState::Linking);
    Give(BackpackItemType::SleepingSpray, 1);
    backpack->UseItem(BackpackItemType::SleepingSpray);
    app.StepSeconds(2.5, 1.0 / 60);
    // The hit counts, but nobody sleeps mid-link.
    EXPECT_TRUE(spray->IsActivated());
    EXPECT_EQ(antagonist->EnemyState(), EnemyState::Linking);
    EXPECT_FALSE(Logged("Antagonist Stunned SleepingSpray"));

    // No frame is stepped between this call and the checks: the stun held back during the link has
    // to follow from the break itself.
    run->SceneContainer()->Resolve<MainGame::AntagonistBrain::AntagonistBody>()->BreakLink();
    EXPECT_EQ(antagonist->EnemyState(), EnemyState::Stun);
    EXPECT_TRUE(Logged("Antagonist Stunned SleepingSpray"));
}

TEST_F(Gadgets, AStickyTrapIsLaidByAWallOrOnOpenGroundAndStunsTheAntagonistWalkingIn) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The antagonist waits 7 m behind the player, out of the way of both traps until it is sent
    // into one.
    Face({0, 0, 0}, 0, {0, 0, -7});
    Give(BackpackItemType::StickyTrap, 2);
    auto* itemPoint = &scenes.ActiveScene()
                           .Find("Player")
                           ->transform()
                           .Find("CameraRoot/CameraPoint/ItemPoint")
                           ->transform();

    // Open ground: 1.5 ahead of the start point, which lies 0.175 behind and below the item point.
    backpack->UseItem(BackpackItemType::StickyTrap);
    ASSERT_EQ(Traps().size(), 1u);
    const Vector3 start = itemPoint->position() - itemPoint->forward() * 0.175f;
    // Read before any frame is stepped, so this is where the trap is put, still in the air, not
    // where it lands. With a level view along +z it lies 1.5 - 0.175 = 1.325 beyond the item
    // point.
    const Vector3 open = Traps()[0]->transform().position();
    EXPECT_NEAR(open.y, 1.5f, 0.01f);
    EXPECT_NEAR(open.z, start.z + 1.5f, 0.05f);
    EXPECT_TRUE(Logged("Use StickyTrap, charges: 1"));
    EXPECT_EQ(Traps()[0]->Data().Scene, "demo");

    // By a wall 1 m ahead: 0.15 short of its face.
    player->SetPositionAndRotation({-1.5f, 0, 0}, engine::Rotation::identity);
    Wall({-1.5f, 1.5f, 1.1f}, {1, 3, 0.2f});
    app.StepFrames(3);
    backpack->UseItem(BackpackItemType::StickyTrap);
    ASSERT_EQ(Traps().size(), 2u);
    MainGame::Traps::StickyTrapBehaviour* byWall = nullptr;
    // Told apart by position, so the order in which the scene lists the traps does not matter
    // here.
    for (auto* trap : Traps())
        if (trap->transform().position().x < -1) byWall = trap;
    ASSERT_NE(byWall, nullptr);
    // The near face is at 1.1 - 0.1 = 1.0, so the trap is expected at z 0.85.
    EXPECT_NEAR(byWall->transform().position().z, 1.0f - 0.15f, 0.02f);
    EXPECT_TRUE(Logged("Use StickyTrap, charges: 0"));
    EXPECT_EQ(Count(BackpackItemType::StickyTrap), 0);

    // Landed; the antagonist walks into the one on open ground.
    app.StepSeconds(1.0, 1.0 / 60);
    ASSERT_TRUE(Traps()[0]->CanStun());
    // The trap was laid at height 1.5, so taking 1.5 off puts the antagonist on the ground. It
    // stands 2 m beyond the trap, turned back towards the player, with the trap in between.
    antagonist->SetPositionAndRotation(open + Vector3(0, -1.5f, 2), engine::Rotation::Euler(0, 180, 0));
    antagonist->ActiveAgentUpdating(true);
    antagonist->MoveTo(scenes.ActiveScene().Find("Player")->transform());
    bool stunned = false;
    // Looks after every frame, for at most 300 of them, so a stun is caught in the frame it
    // begins.
    for (int frame = 0; frame < 300 && !stunned; ++frame) {
        app.StepFrames(1);
        stunned = antagonist->EnemyState() == EnemyState::Stun;
    }
    EXPECT_TRUE(stunned);
    EXPECT_TRUE(Logged("Antagonist Stunned StickyTrap"));
}

TEST_F(Gadgets, WithoutATemplateNothingIsSpent) {
    ASSERT_NO_FATAL_FAILURE(Start(false));
    Give(BackpackItemType::StickyTrap, 1);
    backpack->UseItem(BackpackItemType::StickyTrap);
    EXPECT_TRUE(Traps().empty());
    EXPECT_EQ(Count(BackpackItemType::StickyTrap), 1);
    EXPECT_TRUE(Logged("Trap Prefab Not Found"));
    // Given without a charge count, so the line would be found whatever number followed it.
    EXPECT_FALSE(Logged("Use StickyTrap"));
}

TEST_F(Gadgets, TheSprayAndAPetardExcludeEachOther) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(petards, nullptr) << "the demo's player has a petard box";
    Face({0, 0, 0}, 0, {0, 0, -7});
    Give(BackpackItemType::SleepingSpray, 1);
    Give(BackpackItemType::PetardBox, 1);
    backpack->UseItem(BackpackItemType::SleepingSpray);
    ASSERT_TRUE(spray->IsSpray());
    // Used with no frame in between, while the can is still up. The refusal must leave the
    // petard's charge unspent.
    backpack->UseItem(BackpackItemType::PetardBox);
    EXPECT_FALSE(petards->IsLaunching());
    EXPECT_EQ(Count(BackpackItemType::PetardBox), 1);
    // Long enough for the can to come down, after which the same petard may be launched.
    app.StepSeconds(2.5, 1.0 / 60);
    backpack->UseItem(BackpackItemType::PetardBox);
    EXPECT_TRUE(petards->IsLaunching());
    // The first charge went on the spray above, so this brings the count back to 1; finding 1 at
    // the end shows that the refused use cost nothing.
    Give(BackpackItemType::SleepingSpray, 1);
    backpack->UseItem(BackpackItemType::SleepingSpray);
    EXPECT_FALSE(spray->IsSpray());
    EXPECT_EQ(Count(BackpackItemType::SleepingSpray), 1);
}

}  // namespace

// The executable's scripted run: each gadget used once, in the order the script plays them, the antagonist
// climbing its link before; the backpack keeps one charge of each.
TEST(GadgetsRun, TheScriptedRunUsesEachGadgetOnce) {
    hush_test::TempDataFolder data;
    // The seed is fixed so that runs are comparable, and the data folder is the test's own, so the
    // save read below can only come from this run.
    const auto result = hush_test::RunHush({"--data-dir", data.Path().string(), "--seed", "15"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::vector<std::string> expected = {"Start linking",
                                               "Enter LinkingState",
                                               "Use PetardBox, charges: 1",
                                               "Move to attentiveness state Distract",
                                               "Use StickyTrap, charges: 1",
                                               "Antagonist Stunned StickyTrap",
                                               "Use SleepingSpray, charges: 1",
                                               "Antagonist Stunned SleepingSpray",
                                               "Enter Catch",
                                               "Abduct IsAbducted: Barn",
                                               "Player restored"};
    EXPECT_TRUE(hush_test::LinesInOrder(result.output, expected));
    // The record is saved as a string inside the state's JSON, hence the escaped quotes. Each
    // gadget ends at 1, in agreement with the "charges: 1" lines above.
    EXPECT_THAT(
        hush_test::ReadAll(data.Path() / "state.nq3"),
        ::testing::HasSubstr(
            R"x("Traps":"{\"Data\":[{\"Type\":0,\"Count\":1},{\"Type\":1,\"Count\":1},{\"Type\":2,\"Count\":1}]}")x"));
}
