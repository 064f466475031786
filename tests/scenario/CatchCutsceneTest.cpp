// Catches as the game plays them, in-process on the test content of catch/ (CatchWorld): the catch
// cutscenes of the scene file, the antagonist's animator with its barrel clip taking and releasing the lid,
// the hiding places calling back the manager, and the game state's gameplay binder remembering each pose.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/core/Exception.h"
#include "engine/core/Random.h"
#include "game/antagonist/AntagonistEyesSensor.h"
#include "game/antagonist/KillPlayer.h"
#include "game/antagonist/PlayerAbduction.h"
#include "game/antagonist/RestorePlayer.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/antagonist/stats/SceneAntagonistStats.h"
#include "game/antagonist/stats/SceneStatsData.h"
#include "game/composition/GameStateSetters.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/HidePlayer.h"
#include "game/game_state/Pause.h"
#include "game/game_state/Plot.h"
#include "game/game_state/data/AntagonistEyesData.h"
#include "game/presentation/cutscenes/CatchWorld.h"
#include "game/save/GeneralSerializationData.h"
#include "game/ui/EndGameVariants.h"
#include "support/DeathParts.h"

namespace catch_scenario_test {

using catch_test::CatchPose;

// CatchWorld with the game state's gameplay binder listening to the manager.
class CatchCutsceneScenario : public ::testing::Test {
protected:
    CatchCutsceneScenario() {
        using namespace MainGame;
        engine::Random::InitState(5);
        world.MakeManager({CatchPose::Hit});
        auto eyesData = engine::Content::LoadAsset<Data::Characters::AntagonistEyesData>("Game/Eyes");
        auto sceneStats = std::make_shared<AntagonistBrain::SceneAntagonistStats>(
            std::make_shared<AntagonistBrain::SceneStatsData>(), world.transfer);
        auto stats = std::make_shared<AntagonistBrain::AntagonistStats>(world.state, eyesData, sceneStats);
        eyes = std::make_shared<AntagonistBrain::AntagonistEyesSensor>(stats, world.player, eyesData,
                                                                       *world.bindings);
        death = std::make_unique<hush_test::DeathParts>(world.Scene(), world.player, world.state);
        setter = std::make_unique<GameState::GameplaySetter>(
            world.state, std::make_shared<HidePlayer>(), std::make_shared<ContinuousControl>(),
            death->restore, death->abduction, death->kill, std::make_shared<EndGameVariants>(),
            std::make_shared<CompositeRoot::Pause>(), std::make_shared<States::GameProgress::Plot>(), eyes,
            world.manager, std::make_shared<Serialization::GeneralSerializationData>());
        // What the game state holds when each cutscene starts.
        for (const auto& [pose, cutscene] : world.cutscenes) {
            cutscene->OnStart.Subscribe([this] { posesAtStart.push_back(world.state->LastCatchPose()); });
        }
    }
    ~CatchCutsceneScenario() override {
        setter->Dispose();
        eyes->Dispose();
    }

    // Plays the open catch to its end and returns the pose the game state remembers.
    CatchPose CatchInTheOpen() {
        auto task = world.manager->PlayAbduction();
        world.StepSeconds(1.6);
        EXPECT_TRUE(task.IsCompleted());
        task.GetResult();
        return world.state->LastCatchPose();
    }

    catch_test::CatchWorld world;
    std::unique_ptr<hush_test::DeathParts> death;
    std::shared_ptr<MainGame::AntagonistBrain::AntagonistEyesSensor> eyes;
    std::unique_ptr<MainGame::GameState::GameplaySetter> setter;
    std::vector<CatchPose> posesAtStart;
};

TEST_F(CatchCutsceneScenario, ASeatedAntagonistAlwaysCatchesSitting) {
    for (const bool transformed : {false, true}) {
        world.abilities->SetActiveState(transformed);
        for (int i = 0; i < 3; ++i) {
            world.Seat();
            EXPECT_EQ(CatchInTheOpen(), CatchPose::Sit) << (transformed ? "transformed" : "normal");
        }
    }
}

TEST_F(CatchCutsceneScenario, TheTransformedAntagonistCatchesOnlyInItsOwnPoses) {
    world.abilities->SetActiveState(true);
    std::set<CatchPose> seen;
    for (int i = 0; i < 12; ++i) seen.insert(CatchInTheOpen());
    EXPECT_EQ(seen, (std::set<CatchPose>{CatchPose::Shoulders, CatchPose::ElectricChair,
                                         CatchPose::Strangulation}));
}

TEST_F(CatchCutsceneScenario, TheGameStateKnowsThePoseBeforeTheCutsceneStarts) {
    world.abilities->SetActiveState(true);
    std::vector<CatchPose> remembered;
    for (int i = 0; i < 4; ++i) remembered.push_back(CatchInTheOpen());
    EXPECT_EQ(posesAtStart, remembered);
}

// The catch is cancelled while the clip holds the lid; the clip itself plays on and lets the lid go where
// the hand then is, and nothing puts it back on the barrel.
TEST_F(CatchCutsceneScenario, ABarrelCatchCancelledMidwayLeavesTheLid) {
    catch_test::CatchTestShelter barrel = world.Barrel();
    engine::Transform& lid = world.Point("HidingBarrel/Lid");
    const engine::Vector3 onTheBarrel = lid.localPosition();
    engine::CancellationTokenSource source;
    auto task = world.manager->PlayAbduction(barrel, source.Token());
    EXPECT_EQ(world.state->LastCatchPose(), CatchPose::Barrel);

    world.StepSeconds(0.5);  // past the clip's grab, before its release
    ASSERT_EQ(lid.parent(), &world.AntagonistPoint("RightHand"));
    source.Cancel();
    world.StepSeconds(0.2);
    ASSERT_TRUE(task.IsCompleted());
    task.GetResult();
    EXPECT_EQ(lid.parent(), &world.AntagonistPoint("RightHand")) << "where the cutscene left it";

    // The antagonist walks off with it; the clip's release drops it there.
    world.bindings->transform().SetPosition(world.bindings->transform().position() +
                                            engine::Vector3(2, 0, 0));
    world.StepSeconds(1);
    EXPECT_EQ(lid.parent(), &world.Point("HidingBarrel"));
    EXPECT_NEAR(engine::Vector::Distance(lid.localPosition(), onTheBarrel), 2.0f, 1e-3f)
        << "not put back on the barrel";
}

TEST_F(CatchCutsceneScenario, ACatchWithoutItsCutsceneFailsAndChangesNothing) {
    // The scene has no Hit cutscene: catch until the normal form draws it.
    bool failed = false;
    for (int i = 0; i < 20 && !failed; ++i) {
        world.animator->SetRigWeight(1);
        const CatchPose last = world.state->LastCatchPose();
        const int animatorPose = world.animator->GetInteger("CatchPose");
        auto task = world.manager->PlayAbduction();
        if (!task.IsFaulted()) {
            world.StepSeconds(1.6);
            continue;
        }
        failed = true;
        try {
            task.GetResult();
        } catch (const engine::KeyNotFoundException& error) {
            EXPECT_STREQ(error.what(), "Cannot get Hit catch cutscene");
        }
        EXPECT_EQ(world.state->LastCatchPose(), last) << "the game state keeps the last pose that played";
        EXPECT_EQ(world.animator->GetInteger("CatchPose"), animatorPose);
        EXPECT_EQ(world.animator->rigWeight(), 1.0f);
    }
    EXPECT_TRUE(failed);
}

}  // namespace catch_scenario_test
