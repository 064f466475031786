// The electric traps in whole runs, in-process on a copy of the demo location with the antagonist's
// abilities on, a trap template of the game's own and quick trap numbers (at most two, one a second, 1.5 m
// apart, a 2 s slow-down), the antagonist blind to the player: traps are laid only while it walks to a point
// or chases, the oldest is pushed out and goes two seconds later, and a shock the player walks into is ended
// at once, everything given back, by a death and by the abilities going off.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DemoLocation.h"
#include "Run.h"
#include "engine/content/Content.h"
#include "engine/json/Enums.h"
#include "engine/json/JsonValue.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "game/antagonist/AntagonistAbilities.h"
#include "game/antagonist/KillPlayer.h"
#include "game/antagonist/body/AntagonistBindings.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/obstacles/ElectricTrap.h"
#include "game/antagonist/obstacles/ElectricTrapActivator.h"
#include "game/antagonist/obstacles/PlayerWallsRepel.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/states/DisabledState.h"
#include "game/antagonist/states/LookAroundState.h"
#include "game/game_state/IVisualizationService.h"
#include "game/player/CameraShake.h"
#include "game/player/Player.h"
#include "game/player/PlayerBody.h"
#include "game/ui/hud/VisualizationService.h"

namespace {

using MainGame::AntagonistBrain::States::EnemyState;
using MainGame::Traps::ElectricTrap;

class ElectricTraps : public hush_test::DemoLocation {
protected:
    ElectricTraps() {
        MakeContent();
        engine::Content::SetRoot(root);
    }

    void MakeContent() {
        root = folder.Path() / "content";
        hush_test::CopyGameContent(root);
        for (const char* difficulty : {"Ghost", "Low", "Medium", "Hard"}) {
            const auto settings = root / "assets/Difficulty" / (std::string(difficulty) + ".json");
            auto json = engine::json::Parse(hush_test::ReadAll(settings));
            json["_canSeePlayer"] = false;
            hush_test::WriteAll(settings, json.dump());
            hush_test::WriteAll(
                root / "assets/Difficulty/Traps" / (std::string(difficulty) + ".json"),
                R"({"type": "ElectricTrapsConfig", "MaxTraps": 2, "MinSpawnTime": 1, "MaxSpawnTime": 1,
                      "TouchEffectDuration": 2, "MinDistanceBetweenTraps": 1.5})");
        }
        hush_test::WriteAll(root / "assets/Data/ElectricTrapsConfig.json",
                            R"({"type": "ElectricTrapsConfig", "TrapPrefab": "ElectricTrap"})");
        hush_test::WriteAll(root / "templates/ElectricTrap.json",
                            R"({"name": "ElectricTrap", "layer": "Ignore Raycast",
                  "components": [{"type": "SphereCollider", "isTrigger": true, "center": [0, 0.5, 0], "radius": 0.6},
                                 {"type": "PlayerTrigger"},
                                 {"type": "ElectricTrap", "_playerTrigger": "ElectricTrap:PlayerTrigger",
                                  "_particles": ["ElectricTrap/Sparks:ParticleSystem"]}],
                  "children": [{"name": "Sparks", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}]})");
    }

    // A new game with the antagonist's abilities on.
    void Start() {
        StartRun(false);
        app.StepFrames(5);
        engine::Container& level = *run->SceneContainer();
        abilities = level.Resolve<MainGame::AntagonistBrain::AntagonistAbilities>();
        activator = level.Resolve<MainGame::Traps::ElectricTrapActivator>();
        machine = level.Resolve<MainGame::AntagonistBrain::States::AntagonistStateMachine>();
        player = level.Resolve<MainGame::Character::Player>();
        body = level.Resolve<MainGame::Character::PlayerBody>();
        repel = level.Resolve<MainGame::Traps::PlayerWallsRepel>();
        shake = level.Resolve<MainGame::Character::CameraShake>();
        kill = level.Resolve<MainGame::KillPlayer>();
        visual = std::dynamic_pointer_cast<MainGame::UI::VisualizationService>(
            level.Resolve<MainGame::UI::IVisualizationService>());
        antagonist = &level.Resolve<MainGame::AntagonistBrain::AntagonistBindings>()->Body();
        abilities->SetActiveAbilities(true);
    }

    // Steps frame by frame for at most `seconds` until `done`; each new trap's state is written down.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (done()) return true;
            app.StepFrames(1);
            const auto now = activator->Traps();
            for (ElectricTrap* trap : now) {
                if (trap && seen.insert(trap->GetInstanceID()).second)
                    laidIn.push_back(machine->CurrentStateType());
            }
        }
        return done();
    }
    void StepSeconds(double seconds) {
        StepUntil([] { return false; }, seconds);
    }
    [[nodiscard]] std::size_t Count() const { return activator->Traps().size(); }
    [[nodiscard]] bool Trapped() const { return body->Movement()->SpeedModel().IsTrap(); }
    [[nodiscard]] bool Shocked() const {
        return Trapped() && !repel->IsActive() && visual->IsVignettePulsing() && shake->Drunk() > 0;
    }
    [[nodiscard]] bool GivenBack() const {
        return !Trapped() && repel->IsActive() && !visual->IsVignettePulsing() && shake->Drunk() == 0 &&
               !shake->IsDrunkFading();
    }
    // A live trap, the laying then stopped; the antagonist held where it is, away from the player.
    ElectricTrap* OneTrap() {
        ElectricTrap* live = nullptr;
        EXPECT_TRUE(StepUntil(
            [this, &live] {
                for (ElectricTrap* trap : activator->Traps())
                    if (trap && trap->IsActive()) live = trap;
                return live != nullptr;
            },
            60));
        activator->SetIsActive(false);
        machine->MoveToState<MainGame::AntagonistBrain::States::DisabledState>();
        return live;
    }
    // The player walks into the trap: the shock starts in the next physics step.
    void WalkInto(ElectricTrap& trap) {
        const engine::Vector3 at = trap.transform().position();
        player->SetPosition({at.x, at.y, at.z});
        ASSERT_TRUE(StepUntil([this] { return Shocked(); }, 1));
    }

    std::filesystem::path root;
    std::shared_ptr<MainGame::AntagonistBrain::AntagonistAbilities> abilities;
    std::shared_ptr<MainGame::Traps::ElectricTrapActivator> activator;
    std::shared_ptr<MainGame::AntagonistBrain::States::AntagonistStateMachine> machine;
    std::shared_ptr<MainGame::Character::Player> player;
    std::shared_ptr<MainGame::Character::PlayerBody> body;
    std::shared_ptr<MainGame::Traps::PlayerWallsRepel> repel;
    std::shared_ptr<MainGame::Character::CameraShake> shake;
    std::shared_ptr<MainGame::KillPlayer> kill;
    std::shared_ptr<MainGame::UI::VisualizationService> visual;
    MainGame::AntagonistBrain::AntagonistBody* antagonist = nullptr;
    std::set<int> seen;
    std::vector<EnemyState> laidIn;
};

TEST_F(ElectricTraps, AreLaidOnlyWhileTheAntagonistWalksToAPointOrChases) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(StepUntil([this] { return laidIn.size() >= 4; }, 90));
    for (const EnemyState state : laidIn) {
        EXPECT_TRUE(state == EnemyState::MoveToPoint || state == EnemyState::Chase)
            << engine::EnumNameOf(state);
    }
    // Held still, however long it waits, it lays none.
    machine->MoveToState<MainGame::AntagonistBrain::States::DisabledState>();
    const std::size_t laid = laidIn.size();
    StepSeconds(5);
    EXPECT_EQ(laidIn.size(), laid);
    // The abilities going off take every trap with them.
    abilities->SetActiveAbilities(false);
    EXPECT_EQ(Count(), 0u);
    EXPECT_FALSE(activator->IsActive());
}

TEST_F(ElectricTraps, TheOldestIsPushedOutStopsAtOnceAndGoesTwoSecondsLater) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(StepUntil([this] { return Count() > 0; }, 60));
    engine::Ref<ElectricTrap> oldest(activator->Traps().front());
    ASSERT_TRUE(StepUntil([this] { return laidIn.size() >= 3; }, 90));
    EXPECT_EQ(Count(), 2u);
    ASSERT_TRUE(oldest);
    EXPECT_FALSE(oldest->IsActive());
    EXPECT_NE(activator->Traps().front(), oldest.Get());
    activator->SetIsActive(false);
    StepSeconds(1.8);
    EXPECT_TRUE(oldest);
    StepSeconds(0.3);
    EXPECT_FALSE(oldest);
}

TEST_F(ElectricTraps, AShockIsEndedAtOnceByADeathAndByTheAbilitiesGoingOff) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Walked into, the trap shocks once: it stays listed, switched off, until the shock ends.
    ElectricTrap* trap = OneTrap();
    ASSERT_NE(trap, nullptr);
    engine::Ref<ElectricTrap> touched(trap);
    ASSERT_NO_FATAL_FAILURE(WalkInto(*trap));
    EXPECT_FALSE(touched->IsActive());
    kill->Kill(MainGame::DeathType::Steam, nullptr);
    EXPECT_TRUE(GivenBack());
    StepSeconds(3);
    EXPECT_FALSE(Trapped());
    EXPECT_TRUE(touched) << "a death leaves the traps where they are";

    // Removing all traps mid-shock: the shock's end never comes, so it gives everything back itself.
    ASSERT_TRUE(StepUntil([this] { return !player->Locked(); }, 30));  // restored
    abilities->SetActiveAbilities(true);  // the restore's look-around, then the patrol again
    // The steam's restore leaves the antagonist as the test held it: set it looking around, then patrolling.
    machine->MoveToState<MainGame::AntagonistBrain::States::LookAroundState>();
    ElectricTrap* second = OneTrap();
    ASSERT_NE(second, nullptr);
    ASSERT_NO_FATAL_FAILURE(WalkInto(*second));
    abilities->SetActiveAbilities(false);
    EXPECT_TRUE(GivenBack());
    EXPECT_EQ(Count(), 0u);
    StepSeconds(3);
    EXPECT_TRUE(GivenBack());
}

}  // namespace
