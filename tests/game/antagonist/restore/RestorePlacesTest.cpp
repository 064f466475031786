// The wake-up restorer over a default restore place: where the player and the antagonist end up, and the
// place's cutscene before its events.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "game/antagonist/death/DeathRig.h"
#include "game/antagonist/restore/DefaultRestore.h"
#include "game/antagonist/restore/WakeUp.h"
#include "game/antagonist/states/MoveToPointState.h"
#include "game/core/animation/RecordingAnimation.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/HidePlayer.h"
#include "support/RecordEvent.h"

namespace restore_test {

class RestorePlacesTest : public ::testing::Test {
protected:
    RestorePlacesTest() {
        engine::Scene& scene = world.rig.Scene();
        // A floor with its navigation mesh, so the antagonist can be placed.
        engine::GameObject& floor = scene.CreateGameObject("Floor");
        // The box is 1 m high and centred at -0.5, so its top lies at y = 0, the height of the
        // points used below. Its 40 m sides reach from -20 to 20, which takes in all of them.
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.SetActive(false);
        floor.AddComponent<engine::BoxCollider>().SetSize({40, 1, 40});
        // The floor goes live only with its collider at full size, and it must be live before the
        // bake, which works from what the scene holds.
        floor.SetActive(true);
        engine::NavMesh::Bake(scene);
        playerPoint = &scene.CreateGameObject("WakePoint").transform();
        playerPoint->SetPositionAndRotation({4, 0, 6}, engine::Rotation::Euler(0, 90, 0));
        teleport = &scene.CreateGameObject("AntagonistPoint").transform();
        // Both points are well away from where the two characters start: about 7.2 m for the
        // player and 6.7 m for the antagonist. One that did not move cannot pass for one that did.
        teleport->SetPositionAndRotation({-6, 0, 8}, engine::Rotation::Euler(0, 180, 0));
        engine::GameObject& cutsceneObject = scene.CreateGameObject("WakeCutscene");
        animation = &cutsceneObject.AddComponent<hush_test::RecordingAnimation>();
        animation->Record("wake", animations);
        cutscene = &cutsceneObject.AddComponent<MainGame::Cutscenes::CutScenePlayer>();
        cutscene->Animation = animation;
        cutscene->Construct(hide, continuous);
        world.rig.parts.PlacePlayer({0, 0, 0});
        // Comes after the bake, since the agent needs a mesh to stand on.
        world.rig.parts.PlaceAgent({0, 0, 5});
    }

    // Every call adds another restore place to the scene, and the WakeUp it returns refers to that
    // one alone. Without a teleport the place gets an empty list, which means the antagonist stays
    // where it is.
    MainGame::WakeUp WakeUpAt(bool withTeleport) {
        std::vector<engine::Ref<engine::Transform>> teleports;
        if (withTeleport) teleports.emplace_back(teleport);
        auto& place =
            world.rig.Scene()
                .CreateGameObject("SteamRestore")
                .AddComponent<MainGame::DefaultRestore>(
                    playerPoint, teleports,
                    MainGame::Events::EventList{std::make_shared<hush_test::RecordEvent>(trace, "woken")},
                    cutscene);
        return MainGame::WakeUp(death.player, world.antagonist,
                                engine::Ref<MainGame::IRestoreBehaviour>(&place),
                                MainGame::RestoreType::Steam);
    }

    hush_test::RecordingAnimation::Trace animations;  // before the world: the animation writes to it
    // Above the rig for the same reason: the place's event holds a reference to it.
    std::vector<std::string> trace;
    death_test::DeathRig world;
    hush_test::DeathParts& death = *world.death;
    std::shared_ptr<MainGame::HidePlayer> hide = std::make_shared<MainGame::HidePlayer>();
    std::shared_ptr<MainGame::ContinuousControl> continuous = std::make_shared<MainGame::ContinuousControl>();
    engine::Transform* playerPoint = nullptr;
    engine::Transform* teleport = nullptr;
    hush_test::RecordingAnimation* animation = nullptr;
    MainGame::Cutscenes::CutScenePlayer* cutscene = nullptr;
};

// The player always wakes at the place looking straight ahead; the antagonist moves only when it is on and
// the place has somewhere to put it.
TEST_F(RestorePlacesTest, ThePlayerWakesAtThePlaceAndTheAntagonistMovesOnlyWhenOnAndGivenAPoint) {
    struct Case {
        bool antagonistOn, withTeleport, antagonistMoves;
    };
    // The antagonist moves only when both conditions hold; each of the other two cases takes away
    // one of them.
    for (const Case& c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        SCOPED_TRACE(testing::Message() << "on " << c.antagonistOn << ", point " << c.withTeleport);
        if (c.antagonistOn) {
            // Any state but the disabled one would count as on; this one merely stands for it.
            world.machine->MoveToState<MainGame::AntagonistBrain::States::MoveToPointState>();
        } else {
            world.machine->MoveToState<MainGame::AntagonistBrain::States::DisabledState>();
        }
        // Back to the origin, as the case before has left the player at the wake-up point.
        world.rig.parts.PlacePlayer({0, 0, 0});
        // Tilts the view by 30 degrees, so that the check for an identity rotation below shows the
        // restorer levelled it.
        death.player->CameraPoint()->SetLocalRotation(engine::Rotation::Euler(30, 0, 0));
        // Read after the change of state and just before the restore, so that only what the
        // restore does is measured.
        const engine::Vector3 antagonistBefore = world.antagonist->Position();

        MainGame::WakeUp wakeUp = WakeUpAt(c.withTeleport);
        EXPECT_EQ(wakeUp.Type(), MainGame::RestoreType::Steam);
        ASSERT_TRUE(wakeUp.TryRestore());
        EXPECT_LT(engine::Vector::Distance(death.player->Position(), {4, 0, 6}), 1e-3f);
        EXPECT_LT(engine::Rotation::Angle(death.player->Rotation(), playerPoint->rotation()), 0.1f);
        EXPECT_LT(
            engine::Rotation::Angle(death.player->CameraPoint()->localRotation(), engine::Rotation::identity),
            0.1f);
        const engine::Vector3 antagonistNow = world.antagonist->Position();
        if (c.antagonistMoves) {
            // Looser than the player's 1 mm, because the antagonist is put on the navigation mesh,
            // which need not pass exactly through the point.
            EXPECT_LT(engine::Vector::Distance(antagonistNow, teleport->position()), 0.1f)
                << "on the mesh there";
        } else {
            EXPECT_LT(engine::Vector::Distance(antagonistNow, antagonistBefore), 1e-3f);
        }
    }
}

TEST_F(RestorePlacesTest, TheWakeUpPlaysThePlacesCutsceneThenItsEventsUnlessCancelled) {
    MainGame::WakeUp wakeUp = WakeUpAt(false);
    engine::CancellationTokenSource source;
    auto play = wakeUp.PlayAnimation(source.Token());
    // Both entries are there before any step, so the cutscene starts within the call itself. No
    // TryRestore came first: the wake-up does not depend on it.
    EXPECT_EQ(animations, (hush_test::RecordingAnimation::Trace{"wake:start", "wake:play"}));
    animation->Finish();
    world.rig.Step();
    // The events run only once the animation has finished and a step has passed.
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_EQ(trace, std::vector<std::string>{"woken"});

    engine::CancellationTokenSource cancelled;
    auto again = wakeUp.PlayAnimation(cancelled.Token());
    // The animation is already running, so the cutscene still ends as usual, and it is the events
    // after it that must be held back. The trace keeps the single "woken" of the first run.
    cancelled.Cancel();
    animation->Finish();
    world.rig.Step();
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(trace, std::vector<std::string>{"woken"}) << "no events after a cancelled wake-up";
}

TEST_F(RestorePlacesTest, AWakeUpWhosePlaceIsGoneCannotRestore) {
    MainGame::WakeUp wakeUp = WakeUpAt(false);
    // The WakeUp keeps its reference while the place is destroyed under it, so TryRestore has to
    // notice that the place is gone.
    for (auto* place : world.rig.Scene().FindObjectsOfType<MainGame::DefaultRestore>(true))
        engine::Destroy(place->gameObject());
    world.rig.Step();
    EXPECT_FALSE(wakeUp.TryRestore());
    // The failure is also logged, with the name of the type the WakeUp was built with, so the log
    // tells which restore is lacking its place.
    EXPECT_TRUE(world.rig.log.Contains("No restore place for the restore type Steam"));
}

}  // namespace restore_test
