// The player walls: their timers, the activator's switching, the start ranges, the touches and the jolt.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TrapParts.h"
#include "engine/render/ParticleSystem.h"

namespace obstacles_test {
namespace {

using MainGame::DeathType;
using MainGame::AntagonistBrain::States::EnemyState;
using MainGame::Puzzles::PlayerWallsConfig;
using MainGame::Traps::PlayerWall;

// Two walls of this folder's template (a blocking collider object, sparks, a cooldown of 1 s).
struct Walls {
    Walls() {
        for (int i = 0; i < 2; ++i) {
            engine::GameObject& object = InstantiateOwn("PlayerWall");
            wall[i] = object.GetComponent<PlayerWall>();
            collider[i] = &object.transform().Find("Collider")->gameObject();
            sparks[i] =
                object.transform().Find("Sparks")->gameObject().GetComponent<engine::ParticleSystem>();
        }
    }
    [[nodiscard]] std::vector<engine::Ref<PlayerWall>> Refs() const { return {wall[0], wall[1]}; }

    PlayerWall* wall[2];
    engine::GameObject* collider[2];
    engine::ParticleSystem* sparks[2];
};

class PlayerWalls : public ::testing::Test {
protected:
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds / voice_test::VoiceRig::kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            rig.Step();
            traps.wallsActivator->Tick();
        }
    }
    [[nodiscard]] bool On(int i) const {
        return walls.wall[i]->IsAvailable() && walls.collider[i]->activeSelf() &&
               walls.sparks[i]->emission().enabled();
    }
    [[nodiscard]] bool Off(int i) const {
        return !walls.wall[i]->IsAvailable() && !walls.collider[i]->activeSelf() &&
               !walls.sparks[i]->emission().enabled();
    }

    voice_test::VoiceRig rig;
    Walls walls;
    TrapParts traps{rig, walls.Refs()};
};

TEST_F(PlayerWalls, StartOffAndTickOnlyWhileActiveAndTheAntagonistWalksToAPoint) {
    EXPECT_TRUE(Off(0) && Off(1));
    const auto& data = *traps.wallsActivator->DataOf(*walls.wall[0]);
    EXPECT_GE(data.TimeToChangeState(), 10);
    EXPECT_LE(data.TimeToChangeState(), 15);
    EXPECT_LE(data.InStateTime(), 10);

    walls.wall[0]->SetActive(true);  // as a scene's event action does: the timer does not know
    for (const auto& [active, state] :
         {std::pair{false, EnemyState::MoveToPoint}, std::pair{true, EnemyState::Chase},
          std::pair{true, EnemyState::LookAround}}) {
        traps.wallsActivator->SetIsActive(active);
        rig.Enter(state);
        const float before = data.InStateTime();
        Run(1);
        EXPECT_FLOAT_EQ(data.InStateTime(), before);
    }
    traps.wallsActivator->SetIsActive(true);
    rig.Enter(EnemyState::MoveToPoint);
    traps.wallsActivator->ActivateWalls();  // no range for this scene: nothing on, an error
    EXPECT_TRUE(rig.log.Contains("Scene " + rig.transfer->CurrentScene() + " not found"));
    EXPECT_TRUE(On(0));
    EXPECT_TRUE(Off(1));
    traps.wallsActivator->DeactivateWalls();  // timers from 0
    walls.wall[0]->SetActive(true);
    const float limit = data.TimeToChangeState() + 5;  // a new draw
    Run(data.TimeToChangeState() + 0.1);               // ready to change, not yet past the offset
    EXPECT_TRUE(data.IsReadyToChangeState());
    double elapsed = data.InStateTime();
    while (On(0) && elapsed < 25) {
        Run(voice_test::VoiceRig::kFrame);
        elapsed += voice_test::VoiceRig::kFrame;
    }
    EXPECT_TRUE(Off(0));  // switched itself off, the timer restarted
    EXPECT_NEAR(elapsed, limit, 0.1);
    EXPECT_LT(data.InStateTime(), 0.1);
}

TEST_F(PlayerWalls, TheActivatorTogglesReadyWallsSwitchesARangeOnAndAllOff) {
    traps.wallsActivator->TryActivateObstacle(
        *walls.wall[0]);  // not ready yet: its timer is below the minimum
    EXPECT_TRUE(Off(0));

    engine::GameObject& stranger = rig.scenes.ActiveScene().CreateGameObject("Stranger");
    traps.wallsActivator->TryActivateObstacle(stranger.AddComponent<PlayerWall>());
    EXPECT_TRUE(rig.log.Contains("Obstacle is not found"));

    traps.wallsConfig->SetTrapsNumber({{rig.transfer->CurrentScene(), 5, 5}});  // more than there are
    traps.wallsActivator->ActivateWalls();
    EXPECT_TRUE(On(0) && On(1));
    traps.wallsActivator->DeactivateWalls();
    EXPECT_TRUE(Off(0) && Off(1));
    EXPECT_FLOAT_EQ(traps.wallsActivator->DataOf(*walls.wall[1])->InStateTime(), 0);

    traps.wallsConfig->SetTrapsNumber({{rig.transfer->CurrentScene(), 1, 1}});
    traps.wallsActivator->ActivateWalls();
    EXPECT_NE(On(0), On(1));

    traps.wallsActivator->SetIsActive(true);
    rig.Enter(EnemyState::MoveToPoint);
    const int on = On(0) ? 0 : 1;
    const auto& data = *traps.wallsActivator->DataOf(*walls.wall[on]);
    Run(data.TimeToChangeState() + 0.1);  // past its time, short of the offset
    traps.wallsActivator->TryActivateObstacle(*walls.wall[on]);
    EXPECT_TRUE(Off(on));
    traps.wallsActivator->TryActivateObstacle(*walls.wall[on]);  // its time starts over
    EXPECT_TRUE(Off(on));
    Run(data.TimeToChangeState() + 0.1);
    traps.wallsActivator->TryActivateObstacle(*walls.wall[on]);
    EXPECT_TRUE(On(on));
}

TEST_F(PlayerWalls, StartRangesAreInclusiveAndDrawnOnEveryCall) {
    PlayerWallsConfig config;
    config.SetTrapsNumber({{"Scenes/A", 1, 2}});
    bool seen[3] = {};
    for (int i = 0; i < 200; ++i) {
        const int n = config.GetStartActiveTrapsNumber("Scenes/A");
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 2);
        seen[n] = true;
    }
    EXPECT_TRUE(seen[1] && seen[2]);
    EXPECT_EQ(config.GetStartActiveTrapsNumber("Scenes/B"), 0);
    EXPECT_TRUE(rig.log.Contains("Scene Scenes/B not found"));
}

TEST_F(PlayerWalls, TouchesCountAsTheWallsStateAndCooldownSay) {
    PlayerWall& wall = *walls.wall[0];
    int player = 0;
    int antagonist = 0;
    auto p = wall.OnPlayerTouch.Connect([&] { ++player; });
    auto a = wall.OnAntagonistTouch.Connect([&] { ++antagonist; });
    wall.PlayerTouch(*rig.playerBody);
    wall.EnemyTouch(*rig.body);
    EXPECT_EQ(player, 0);  // off
    EXPECT_EQ(antagonist, 1);
    wall.SetActive(true);
    wall.PlayerTouch(*rig.playerBody);  // the touch listener made the first touch count at once
    EXPECT_EQ(player, 1);
    wall.PlayCooldown();
    Run(0.5);
    wall.PlayerTouch(*rig.playerBody);
    EXPECT_EQ(player, 1);
    Run(0.6);
    wall.PlayerTouch(*rig.playerBody);
    EXPECT_EQ(player, 2);
    wall.EnemyTouch(*rig.body);
    EXPECT_EQ(antagonist, 2);
}

TEST_F(PlayerWalls, TheJoltPulsesTheVignetteIsRefusedDuringAShockAndBrokenOffByDeath) {
    traps.repel->Touch(*walls.wall[0]);
    // Without a shock animation the jolt ends at once.
    EXPECT_FALSE(traps.visual->IsVignettePulsing());

    // A shock switches the repel off: a touch meanwhile does nothing (a jolt would end the pulse).
    traps.repel->SetActive(false);
    traps.visual->PlayVignetteAnimation();
    traps.repel->Touch(*walls.wall[0]);
    EXPECT_TRUE(traps.visual->IsVignettePulsing());
    traps.repel->SetActive(true);
    traps.death->kill->OnDeath.Invoke(DeathType::Catch);
    EXPECT_FALSE(traps.visual->IsVignettePulsing());
}

}  // namespace
}  // namespace obstacles_test
