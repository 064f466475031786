// The pipe over the pit on the death road's rig: the antagonist (behind its facade, over stand-in states)
// switched off for the pipe's cutscene and put down at a teleport point, or left alone when it was off
// already; the pit's own interaction standing in while the pipe is unusable; a run ended with the pipe.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "game/antagonist/death/DeathRig.h"
#include "game/antagonist/states/MoveToPointState.h"
#include "game/antagonist/zones/PipeInteraction.h"
#include "game/core/animation/RecordingAnimation.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/HidePlayer.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"
#include "support/RecordEvent.h"

namespace zones_test {

using MainGame::AntagonistBrain::States::EnemyState;
using MainGame::Interaction::DisposableState;
using MainGame::Interaction::PipeInteraction;

// Builds a pipe whose events and cutscene animation write to two logs, so that tests can read what
// happened and in what order. A test puts the antagonist in a state, uses the pipe, ends the
// cutscene with FinishCutscene and then checks state, place and logs.
class PipeTest : public ::testing::Test {
protected:
    PipeTest() {
        engine::Scene& scene = world.rig.Scene();
        // A floor with its navigation mesh, so the antagonist can be put down.
        engine::GameObject& floor = scene.CreateGameObject("Floor");
        // The box is 1 high and centred at -0.5, so its top lies at y = 0, and it reaches 20 to
        // each side. The teleport point at (-6, 0, 8) is therefore on the mesh. The collider gets
        // its size while the floor is inactive, and the floor must be active again before the
        // bake.
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.SetActive(false);
        floor.AddComponent<engine::BoxCollider>().SetSize({40, 1, 40});
        floor.SetActive(true);
        engine::NavMesh::Bake(scene);
        world.rig.parts.PlacePlayer({0, 0, 0});
        world.rig.parts.PlaceAgent({0, 0, 5});

        teleport = &scene.CreateGameObject("AntagonistOut").transform();
        teleport->SetPositionAndRotation({-6, 0, 8}, engine::Rotation::Euler(0, 180, 0));
        engine::GameObject& cutsceneObject = scene.CreateGameObject("PipeCutscene");
        controlAnimation = &cutsceneObject.AddComponent<hush_test::RecordingAnimation>();
        controlAnimation->Record("pipe", animations);
        cutscene = &cutsceneObject.AddComponent<MainGame::Cutscenes::CutScenePlayer>();
        cutscene->Animation = controlAnimation;
        // The cutscene gets what it depends on before the pipe is built around it.
        cutscene->Construct(hide, continuous);
        pitObject = &scene.CreateGameObject("PitInteraction");
        pipe = &scene.CreateGameObject("Pipe").AddComponent<PipeInteraction>(
            PipeInteraction::Parts{nullptr,
                                   cutscene,
                                   pitObject,
                                   {teleport},
                                   {std::make_shared<hush_test::RecordEvent>(trace, "success")},
                                   {std::make_shared<hush_test::RecordEvent>(trace, "end")}});
        // The pipe refuses to run without the antagonist, so this has to come before the first
        // Interact.
        pipe->Construct(world.antagonist);
    }
    ~PipeTest() override {
        // Static, so it outlives every fixture: whatever the animation records from here on no
        // longer goes to the member log. The animation is used here, so a test must not destroy
        // the cutscene's object.
        static hush_test::RecordingAnimation::Trace afterTheTest;
        controlAnimation->Record("pipe", afterTheTest);
    }

    MainGame::Character::Player& Player() { return *world.death->player; }
    engine::Vector3 AntagonistAt() const { return world.antagonist->Position(); }
    // Ends the animation by hand, then steps twice so that the pipe's ending has run before a test
    // checks anything.
    void FinishCutscene() {
        controlAnimation->Finish();
        world.rig.Step(2);
    }

    // Both logs are declared before the world and so are destroyed after it; the events and the
    // animation in the scene write into them.
    std::vector<std::string> trace;
    hush_test::RecordingAnimation::Trace animations;
    death_test::DeathRig world;
    std::shared_ptr<MainGame::HidePlayer> hide = std::make_shared<MainGame::HidePlayer>();
    std::shared_ptr<MainGame::ContinuousControl> continuous = std::make_shared<MainGame::ContinuousControl>();
    // These raw pointers refer to objects the scene owns. Once a test destroys one of those
    // objects, its pointer must not be used again.
    engine::Transform* teleport = nullptr;
    hush_test::RecordingAnimation* controlAnimation = nullptr;
    MainGame::Cutscenes::CutScenePlayer* cutscene = nullptr;
    engine::GameObject* pitObject = nullptr;
    PipeInteraction* pipe = nullptr;
};

// The pipe is used up as soon as the interaction starts, not when the cutscene ends. "success" is
// recorded at once, "end" only after the cutscene, when the antagonist takes both the position and
// the rotation of the teleport point.
TEST_F(PipeTest, APatrollingAntagonistIsOffForTheSceneThenPutDownLookingAround) {
    world.machine->MoveToState<MainGame::AntagonistBrain::States::MoveToPointState>();
    const engine::Vector3 before = AntagonistAt();
    pipe->Interact(Player());
    EXPECT_TRUE(pipe->IsDisposed());
    EXPECT_FALSE(pipe->IsAvailable());
    EXPECT_EQ(trace, std::vector<std::string>{"success"});
    EXPECT_EQ(world.State(), EnemyState::Disabled);
    // A full second is stepped because a patrolling antagonist would have moved by then; state and
    // position are both checked.
    world.rig.StepSeconds(1);
    EXPECT_EQ(world.State(), EnemyState::Disabled) << "for the whole cutscene";
    EXPECT_NEAR(engine::Vector::Distance(AntagonistAt(), before), 0, 1e-3f);

    FinishCutscene();
    EXPECT_EQ(world.State(), EnemyState::LookAround);
    EXPECT_LT(engine::Vector::Distance(AntagonistAt(), teleport->position()), 0.1f) << "on the mesh there";
    EXPECT_LT(engine::Rotation::Angle(world.antagonist->Rotation(), teleport->rotation()), 0.5f);
    EXPECT_EQ(trace, (std::vector<std::string>{"success", "end"}));

    pipe->Interact(Player());
    EXPECT_EQ(trace, (std::vector<std::string>{"success", "end"})) << "used up";
}

// During the cutscene the antagonist is Disabled here just as in the patrolling case, so what
// decides the ending is its state at the moment the pipe was used. The events and the whole
// animation run either way.
TEST_F(PipeTest, AnAntagonistAlreadyOffStaysOffWhereItIs) {
    ASSERT_EQ(world.State(), EnemyState::Disabled);
    const engine::Vector3 before = AntagonistAt();
    pipe->Interact(Player());
    FinishCutscene();
    EXPECT_EQ(world.State(), EnemyState::Disabled);
    EXPECT_NEAR(engine::Vector::Distance(AntagonistAt(), before), 0, 1e-3f);
    EXPECT_EQ(trace, (std::vector<std::string>{"success", "end"}));
    EXPECT_EQ(animations, (hush_test::RecordingAnimation::Trace{"pipe:start", "pipe:play", "pipe:end"}));
}

// Another part moving the antagonist meanwhile takes it out of Disabled; the end sets it to look around all
// the same.
TEST_F(PipeTest, TheEndSetsTheAntagonistLookingAroundWhateverMovedItMeanwhile) {
    world.machine->MoveToState<MainGame::AntagonistBrain::States::MoveToPointState>();
    pipe->Interact(Player());
    // This takes the antagonist out of Disabled while the cutscene is still running.
    world.machine->MoveToState<MainGame::AntagonistBrain::States::MoveToPointState>();
    FinishCutscene();
    EXPECT_EQ(world.State(), EnemyState::LookAround);
}

// Two things must hold before the pipe can be used: the Available state and SetActive(true).
// Restoring the state alone leaves the pit interaction showing, and each SetActive call then swaps
// the two.
TEST_F(PipeTest, ThePitInteractionShowsExactlyWhileThePipeIsUnusable) {
    pipe->MoveToState(DisposableState::Available);
    EXPECT_FALSE(pipe->IsAvailable()) << "a restored pipe waits for the scene";
    EXPECT_TRUE(pitObject->activeSelf());
    pipe->SetActive(true);
    EXPECT_TRUE(pipe->IsAvailable());
    EXPECT_FALSE(pitObject->activeSelf());
    pipe->SetActive(false);
    EXPECT_FALSE(pipe->IsAvailable());
    EXPECT_TRUE(pitObject->activeSelf());

    // For a Disposed pipe SetActive(true) still hides the pit interaction, so the pit follows the
    // active flag here. The interaction itself does nothing, as the empty log shows.
    pipe->MoveToState(DisposableState::Disposed);
    pipe->SetActive(true);
    EXPECT_FALSE(pitObject->activeSelf());
    pipe->Interact(Player());
    EXPECT_TRUE(trace.empty()) << "a used pipe is never used again";
}

// The pipe's own run carries out the ending. With the pipe destroyed halfway, finishing the
// cutscene neither records "end" nor wakes the antagonist, which stays Disabled.
TEST_F(PipeTest, ARunEndsWithThePipe) {
    world.machine->MoveToState<MainGame::AntagonistBrain::States::MoveToPointState>();
    pipe->Interact(Player());
    engine::Destroy(pipe->gameObject());
    // Lets the destruction take effect before the cutscene finishes; from here on the pipe pointer
    // must not be used.
    world.rig.Step();
    FinishCutscene();
    EXPECT_EQ(world.State(), EnemyState::Disabled);
    EXPECT_EQ(trace, std::vector<std::string>{"success"});
}

TEST_F(PipeTest, NeedsTheAntagonistBeforeItCanBeUsed) {
    auto& bare = world.rig.Scene().CreateGameObject("Bare").AddComponent<PipeInteraction>();
    // Cleared so that the message found below can only come from this interaction.
    world.rig.log.Clear();
    bare.Interact(Player());
    EXPECT_TRUE(world.rig.log.Contains("Construct was not called"));
    // The refused interaction does not leave the pipe open for another try.
    EXPECT_TRUE(bare.IsDisposed());
}

}  // namespace zones_test
