// The first-person camera: turning within the borders, the look input through the camera rotation (pause,
// continuous interactions, a golden run of scripted touch input on the shipped input map), the scripted
// camera moves, and the head bob's least form.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/content/Content.h"
#include "engine/di/Container.h"
#include "engine/input/InputManager.h"
#include "engine/input/InputMapping.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/GameSettings.h"
#include "game/game_state/GameState.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/CameraSettings.h"
#include "game/game_state/data/DifficultyData.h"
#include "game/game_state/data/DifficultySettings.h"
#include "game/game_state/data/ScenesData.h"
#include "game/player/CameraMotion.h"
#include "game/player/CameraRotation.h"
#include "game/player/CameraShake.h"
#include "game/player/InputSettings.h"
#include "game/player/InputSystem.h"
#include "game/player/TransformRotation.h"
#include "support/CameraRig.h"
#include "support/World.h"

using engine::Quaternion;
using engine::Vector3;
using MainGame::Character::CameraBorders;
using MainGame::Character::CameraMotion;
using MainGame::Character::CameraRotation;
using MainGame::Character::CameraShake;
using MainGame::Character::TransformRotation;
using MainGame::Input::InputSystem;
using Utils::Transformation::TweenPoint;

namespace {

// Steps a small world frame by frame and checks where the camera rig ends up. Look input runs from
// a touch stick through the input system into the camera rotation, which turns the look target;
// the rig sits on that target and the camera rides on the rig. Scripted moves bypass the input:
// CameraMotion hands back a task, the test steps the world, then reads the task's state and the
// resulting pose. Every test builds its own world, so no angle, border or running move carries
// over from one to the next.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

using CameraRig = hush_test::CameraRig;

// The rig with the input system on the shipped input map and the camera rotation of the scene.
struct LookWorld : CameraRig {
    // The order counts: the content root is set before the input map is configured, and the
    // factory is bound before it is resolved for the input system. The camera rotation comes after
    // everything it is handed.
    LookWorld() {
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/content");
        engine::RegisterInputContent();
        input.Configure("Input/Default");
        factories.BindFactory<MainGame::Input::DefaultInput, engine::Player&,
                              std::shared_ptr<const MainGame::Input::InputMap>>();
        auto settings = std::make_shared<MainGame::Input::InputSettings>(
            std::vector<MainGame::Input::InputSettings::MapEntry>{
                {InputSystem::InputType::Default, std::make_shared<MainGame::Input::InputMap>("Default")}});
        inputSystem = std::make_shared<InputSystem>(
            settings, factories.Resolve<MainGame::Input::DefaultInput::Factory>(), nullptr);
        inputSystem->Initialize();
        // Together with the rotation's 0.25 degrees per unit, this makes one stick unit worth 0.25
        // × 0.25 = 0.0625 degrees a frame, so a stick at 8 turns the unsmoothed view by 0.5
        // degrees each frame.
        inputSystem->SetSensitivity(0.25f);  // the stored sensitivity's default

        auto plain = std::make_shared<MainGame::Data::DifficultySettings>();
        auto difficulties = std::make_shared<MainGame::Data::DifficultyData>(plain, plain, plain, plain);
        auto scenes = std::make_shared<MainGame::Data::Scenes::ScenesData>();
        gameState = std::make_shared<MainGame::GameState>(
            std::make_shared<MainGame::GameSettings>(difficulties),
            std::make_shared<MainGame::Scenes::SceneTransfer>(scenes), scenes);
        cameraRotation = std::make_unique<CameraRotation>(inputSystem, *rotation, gameState, continuous);
        touch = input.GetPlayer(0).controllers().GetTouchJoystick("Touch");
    }
    // Disposes the camera rotation before the input system it was given. Both calls run while the
    // members are still alive, since a destructor's body comes before the destruction of its
    // members.
    ~LookWorld() {
        cameraRotation->Dispose();
        inputSystem->Dispose();
    }

    // One frame, with the camera rotation ticked as the scene container ticks it.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The world steps first, so the tick works with the stick as it was set for this
            // frame.
            world.Step();
            cameraRotation->Tick();
        }
    }
    // Holds the stick for the given frames and lets go without stepping. The release is left for a
    // later frame to see, so two calls in a row with the same values act like one unbroken hold.
    void Look(float x, float y, int frames) {
        touch->SetStick("Look", {x, y});
        Frame(frames);
        touch->ReleaseStick("Look");
    }

    // Needs the world of the base struct, which is constructed before this member.
    engine::InputManager input{world.app};
    engine::Container factories;
    // Not owned: it belongs to the controllers of player 0 and is null until the end of the
    // constructor.
    engine::TouchJoystick* touch = nullptr;
    std::shared_ptr<InputSystem> inputSystem;
    std::shared_ptr<MainGame::GameState> gameState;
    std::shared_ptr<MainGame::ContinuousControl> continuous = std::make_shared<MainGame::ContinuousControl>();
    std::unique_ptr<CameraRotation> cameraRotation;
};

struct PermissiveInteraction final : MainGame::IPermissive {
    // The permissions exist already when this body runs: their member initialiser goes first, even
    // though it is written further down.
    explicit PermissiveInteraction(bool canMoveCamera) { permissions->SetCanMoveCamera(canMoveCamera); }
    std::shared_ptr<MainGame::ContiniousPermissions> Permessions() override { return permissions; }
    std::shared_ptr<MainGame::ContiniousPermissions> permissions =
        std::make_shared<MainGame::ContiniousPermissions>();
};

// Each row sets borders and a start, then repeats the same input. The first row runs 170 + 10 × 8
// × 0.25 = 190, which wraps to -170. The third would reach 90 + 10 × 40 × 0.25 = 190 but is held
// at 90 + 30 = 120.
TEST(TransformRotation, TheYawStaysWithinItsBordersForAnyOriginAndThePitchWithinItsLimits) {
    struct Row {
        const char* name;
        // In order: up, down, left, right, then the yaw from which the side limits are measured.
        // {80, 80, 10, 20, -45} allows a yaw from -55 to -25.
        CameraBorders borders;
        float startYaw, startPitch;  // SetRotation's, normalised
        float horizontal, vertical;  // per frame, 0.25 degrees per unit
        int frames;
        float yaw, pitch;
    };
    // clang-format off
    const Row rows[] = {
        {"origin 0: right past 180 goes on from -180", {80, 80, 180, 180, 0}, 170, 0, 8, 0, 10, -170, 0},
        {"origin 0: left past -180 goes on from 180", {80, 80, 180, 180, 0}, 190, 0, -8, 0, 20, 150, 0},
        {"origin 90, limits 30: right stops at 120", {80, 80, 30, 30, 90}, 90, 0, 40, 0, 10, 120, 0},
        {"origin 90, limits 30: left stops at 60", {80, 80, 30, 30, 90}, 90, 0, -40, 0, 10, 60, 0},
        {"origin 90, limits 180: on from -90", {80, 80, 180, 180, 90}, 260, 0, 8, 0, 10, -80, 0},
        {"origin 180, limits 180: on from 0", {80, 80, 180, 180, 180}, 350, 0, 8, 0, 10, 10, 0},
        {"origin -45, limits 10/20: right stops at -25", {80, 80, 10, 20, -45}, 315, 0, 40, 0, 10, -25, 0},
        {"origin -45, limits 10/20: left stops at -55", {80, 80, 10, 20, -45}, 0, 0, -40, 0, 10, -55, 0},
        {"a set rotation is normalised, then clamped", {80, 60, 180, 180, 0}, 370, 200, 0, 0, 1, 10, -80},
        {"looking up stops at the upper limit", {70, 50, 180, 180, 0}, 0, 0, 0, 40, 10, 0, -70},
        {"looking down stops at the lower limit", {70, 50, 180, 180, 0}, 0, 0, 0, -40, 10, 0, 50},
    };
    // clang-format on
    for (const Row& row : rows) {
        CameraRig r;
        r.motion->SetBorders(row.borders);
        // Borders go first, because the set rotation is clamped against them: a pitch of 200
        // normalises to -160 and ends at the upper limit, -80.
        r.motion->SetRotation(row.startYaw, row.startPitch);
        // Positive vertical input lowers the pitch, which looks up: 40 × 0.25 takes off 10 degrees
        // a frame until -70 stops it.
        for (int i = 0; i < row.frames; ++i) r.rotation->UpdateRotation(row.horizontal, row.vertical);
        EXPECT_NEAR(r.rotation->CurrentXAngle(), row.yaw, 1e-3) << row.name;
        EXPECT_NEAR(r.rotation->CurrentYAngle(), row.pitch, 1e-3) << row.name;
        // Comparing directions checks the look target as it was really turned, beyond the two
        // stored angles.
        ExpectNear(r.cameraPoint->forward(),
                   engine::Rotation::Rotate(engine::Rotation::Euler(row.pitch, row.yaw, 0),
                                            engine::Vectors::forward),
                   row.name);
    }
}

TEST(CameraRotation, GoldenYawAndPitchFromScriptedTouchInput) {
    LookWorld w;
    // The look area drags right for 10 frames, then down and left for 10, then stops.
    engine::InputScript script;
    // A value set by an event holds until the next event for the same control, so one event covers
    // ten frames.
    script.At(0, engine::InputEvent::Custom("Touch", "Look.X", 8))
        .At(10, engine::InputEvent::Custom("Touch", "Look.X", -2))
        .At(10, engine::InputEvent::Custom("Touch", "Look.Y", -4))
        .At(20, engine::InputEvent::Custom("Touch", "Look.X", 0))
        .At(20, engine::InputEvent::Custom("Touch", "Look.Y", 0));
    w.input.Play(script);
    // Ten frames more than the script moves for: a view that kept drifting after the zero events
    // would miss the expected angles.
    w.Frame(30);

    // 10 × 8 × 0.25 × 0.25 right, 10 × 2 × 0.0625 back; pitch 10 × 4 × 0.0625 down.
    EXPECT_FLOAT_EQ(w.rotation->CurrentXAngle(), 3.75f);
    EXPECT_FLOAT_EQ(w.rotation->CurrentYAngle(), 2.5f);
    ExpectNear(w.cameraPoint->localEulerAngles(), {2.5f, 3.75f, 0}, "Euler angles");
    // Right is +x, down is -y: forward = (cos p sin y, -sin p, cos p cos y).
    ExpectNear(w.cameraPoint->forward(), {0.0653409f, -0.0436194f, 0.9969092f}, "forward");
    ExpectNear(w.camera->transform().forward(), w.cameraPoint->forward(),
               "the camera follows the look target");
}

TEST(CameraRotation, PauseAndContinuousInteractionsWithoutCameraPermissionIgnoreLookInput) {
    LookWorld w;
    w.Look(8, 0, 1);
    ASSERT_FLOAT_EQ(w.rotation->CurrentXAngle(), 0.5f);

    w.gameState->SetIsPause(true);
    // Five frames at 8 would add 2.5 degrees of yaw if the pause let them through.
    w.Look(8, 8, 5);
    EXPECT_FLOAT_EQ(w.rotation->CurrentXAngle(), 0.5f);
    w.gameState->SetIsPause(false);

    PermissiveInteraction locked(false);
    w.continuous->OnContiniousStart.Invoke(locked);
    w.Look(8, 8, 5);
    EXPECT_FLOAT_EQ(w.rotation->CurrentXAngle(), 0.5f);
    PermissiveInteraction free(true);
    // The permission can change in the middle of an interaction: no end has been raised, yet the
    // camera turns again.
    w.continuous->OnContiniousChanged.Invoke(free);
    w.Look(8, 0, 1);
    EXPECT_FLOAT_EQ(w.rotation->CurrentXAngle(), 1.0f);
    w.continuous->OnContiniousStart.Invoke(locked);
    // The end has to lift the lock by itself, since the last permission given refused the camera.
    w.continuous->OnContiniousEnd.Invoke();
    w.Look(8, 0, 1);
    EXPECT_FLOAT_EQ(w.rotation->CurrentXAngle(), 1.5f);

    // The inverse rotation swaps the axes, signs unchanged.
    w.cameraRotation->SetInverseRotation(true);
    w.Look(0, 8, 1);
    EXPECT_FLOAT_EQ(w.rotation->CurrentXAngle(), 2.0f);
}

TEST(CameraRotation, SmoothingStartsFromRestAfterAnInteractionThatLockedTheCamera) {
    LookWorld w;
    w.rotation->SetSmoothCameraRotation(true);
    w.Look(8, 0, 1);
    const float fromRest = w.rotation->CurrentXAngle();
    // That is 2 × 0.4167 × 0.25, about 0.208 degrees, against 0.5 for the same stick without
    // smoothing.
    EXPECT_NEAR(fromRest, 8 * 0.25f * (25.0f / 60.0f) * 0.25f, 1e-5);  // 1/60 s × 25 of the way
    w.Look(8, 0, 10);  // the smoothed input has caught up with the stick

    PermissiveInteraction locked(false);
    // Start and end come with no frame between them, so the reset has to hang on these events and
    // not on a locked tick.
    w.continuous->OnContiniousStart.Invoke(locked);
    w.continuous->OnContiniousEnd.Invoke();
    const float before = w.rotation->CurrentXAngle();
    w.Look(8, 0, 1);
    // Smoothed input kept across the lock would add nearly 0.5 degrees here; starting again from
    // zero adds the same 0.208 as the very first frame.
    EXPECT_NEAR(w.rotation->CurrentXAngle() - before, fromRest, 1e-5);
}

TEST(CameraMotion, TakesTheMainCameraAndTheDefaultBorders) {
    CameraRig r;
    EXPECT_EQ(r.motion->Camera(), r.camera);
    EXPECT_FLOAT_EQ(r.camera->fieldOfView(), 60);  // the camera settings' lens
    EXPECT_EQ(r.motion->DefaultBorders(), (CameraBorders{80, 80, 180, 180, 0}));
    r.motion->SetBorders({10, 10, 10, 10, 45});
    EXPECT_EQ(r.motion->Borders(), (CameraBorders{10, 10, 10, 10, 45}));
    EXPECT_EQ(r.motion->DefaultBorders(), (CameraBorders{80, 80, 180, 180, 0}));
    // The player's start: the rig sits on the look target, which the rotation turns.
    EXPECT_EQ(r.rig->parent(), r.cameraPoint);
    EXPECT_EQ(r.motion->CameraTarget(), r.cameraPoint);
    ExpectNear(r.motion->CameraPosition(), {0, 1.6f, 0}, "camera position");

    // With its object inactive this camera no longer counts as the main one, and the constructor
    // throws instead of leaving the motion without a camera.
    r.camera->gameObject().SetActive(false);
    EXPECT_THROW((void)CameraMotion(*r.rotation, MainGame::Data::CameraSettings{}),
                 engine::InvalidOperationException);
}

TEST(CameraMotion, AScriptedMoveOfTheRigIsFollowedToItsEnd) {
    CameraRig r;
    // With no parent, the rig's world pose is set by the tween alone.
    r.motion->SetRotationTarget(nullptr, nullptr);  // a scripted view: the rig on its own
    const Vector3 start = r.rig->position();
    const Vector3 end{2, 1, 4};
    const Quaternion turned = engine::Rotation::Euler(0, 90, 0);
    auto move = r.motion->MoveRotationTo(TweenPoint(end, turned, false, 1, engine::Ease::Linear));
    r.world.StepSeconds(0.5);
    EXPECT_FALSE(move.IsCompleted());
    // Half-way from (0, 1.6, 0) to (2, 1, 4) is (1, 1.3, 2).
    ExpectNear(r.rig->position(), engine::Vector::Lerp(start, end, 0.5f), "halfway");
    EXPECT_NEAR(engine::Rotation::Angle(r.rig->rotation(), engine::Rotation::Euler(0, 45, 0)), 0, 0.1);
    // One frame beyond the 30 that remain, so that rounding in the summed frame times cannot leave
    // the tween just short of its end.
    r.world.Step(31);
    ASSERT_TRUE(move.IsCompleted());
    move.GetResult();
    ExpectNear(r.rig->position(), end, "at the end");
    ExpectNear(r.camera->transform().position(), end, "the camera rides on the rig");
}

TEST(CameraMotion, CameraMovesStopWhereTheyStandSkipToTheDefaultPlaceAndReturn) {
    CameraRig r;
    // The true makes this pose local to the camera's parent; the rig's move in the test before
    // passes false for a world pose.
    const TweenPoint away(Vector3{0, 0, 2}, engine::Rotation::identity, true, 1, engine::Ease::Linear);
    auto stopped = r.motion->MoveTo(away);
    r.world.StepSeconds(0.25);
    // Completes the waiting task right here, without another frame, and leaves the camera at 0.25
    // × 2 = 0.5.
    r.motion->Stop();
    EXPECT_TRUE(stopped.IsCompleted());
    ExpectNear(r.camera->transform().localPosition(), {0, 0, 0.5f}, "stopped a quarter of the way");
    r.world.StepSeconds(0.5);
    ExpectNear(r.camera->transform().localPosition(), {0, 0, 0.5f}, "still there");

    // Returning over time starts from wherever the camera is, under whatever parent.
    r.camera->transform().SetParent(nullptr, true);
    r.camera->transform().SetPosition({5, 5, 5});
    auto returned = r.motion->ReturnCamera(0.5f);
    // The call itself restores the parent; the glide to the local origin takes the frames after
    // it.
    EXPECT_EQ(r.camera->transform().parent(), r.cameraParent);
    r.world.Step(31);
    EXPECT_TRUE(returned.IsCompleted());
    ExpectNear(r.camera->transform().localPosition(), {0, 0, 0}, "returned");

    auto skipped = r.motion->MoveTo(away);
    r.world.Step();
    // Skipping goes to the default place and not to the move's own end, which would be z = 2.
    r.motion->Skip();
    EXPECT_TRUE(skipped.IsCompleted());
    ExpectNear(r.camera->transform().localPosition(), {0, 0, 0}, "skipped to the default place");
}

TEST(CameraMotion, ReParentingTheRigKeepsItsWorldPoseAndOnlyTheOneArgumentFormResetsItsTurn) {
    CameraRig r;
    r.motion->SetRotation(40, 20);  // the look target turns, the rig on it with it
    auto& anchor = r.world.Scene().CreateGameObject("Anchor").transform();
    // The anchor is offset and turned, so a rig that kept its local pose instead of its world pose
    // would land somewhere else.
    anchor.SetPositionAndRotation({3, 0, -2}, engine::Rotation::Euler(0, -70, 10));
    const Vector3 position = r.rig->position();
    const Quaternion rotation = r.rig->rotation();
    // Without a turn to begin with, a kept rotation and a reset one would look the same.
    ASSERT_GT(engine::Rotation::Angle(rotation, engine::Rotation::identity), 1);

    r.motion->SetRotationTarget(nullptr, &anchor);
    EXPECT_EQ(r.rig->parent(), &anchor);
    EXPECT_EQ(r.motion->CameraTarget(), nullptr);
    ExpectNear(r.rig->position(), position, "world position kept");
    EXPECT_NEAR(engine::Rotation::Angle(r.rig->rotation(), rotation), 0, 1e-2);
    // Nothing is turned any more: the look target stays where it was left.
    const Quaternion pointRotation = r.cameraPoint->rotation();
    r.rotation->UpdateRotation(40, 40);
    EXPECT_NEAR(engine::Rotation::Angle(r.cameraPoint->rotation(), pointRotation), 0, 1e-2);
    EXPECT_NEAR(engine::Rotation::Angle(r.rig->rotation(), rotation), 0, 1e-2);

    // The one-argument form puts the rig back on the look target and clears its local turn.
    r.motion->SetRotationTarget(r.cameraPoint);
    EXPECT_NEAR(engine::Rotation::Angle(r.rig->localRotation(), engine::Rotation::identity), 0, 1e-2);
}

TEST(CameraMotion, AfterDisposeMovesCompleteAtOnceAndChangeNothing) {
    CameraRig r;
    auto running = r.motion->MoveTo(
        TweenPoint(Vector3{0, 0, 2}, engine::Rotation::identity, true, 1, engine::Ease::Linear));
    r.world.Step();
    r.motion->Dispose();
    EXPECT_TRUE(running.IsCompleted());
    ExpectNear(r.camera->transform().localPosition(), {0, 0, 0}, "put back when disposed");

    auto move = r.motion->MoveTo(
        TweenPoint(Vector3{0, 0, 2}, engine::Rotation::identity, true, 1, engine::Ease::Linear));
    auto rig = r.motion->MoveRotationTo(
        TweenPoint(Vector3{9, 9, 9}, engine::Rotation::identity, false, 1, engine::Ease::Linear));
    EXPECT_TRUE(move.IsCompleted());
    EXPECT_TRUE(rig.IsCompleted());
    r.motion->SetRotation(90, 0);
    // As long as both moves would have taken, so a tween started in spite of the dispose would
    // show.
    r.world.StepSeconds(1);
    ExpectNear(r.camera->transform().localPosition(), {0, 0, 0}, "the camera did not move");
    ExpectNear(r.rig->position(), {0, 1.6f, 0}, "the rig did not move");
    EXPECT_FLOAT_EQ(r.rotation->CurrentXAngle(), 0);
    // A second dispose has to be harmless.
    r.motion->Dispose();
}

TEST(CameraShake, TheBobSpeedIsClampedAndFollowsOnlyWhileEnabled) {
    hush_test::World world;
    // Built without an animator or an animation extension, so the calls below must manage with
    // neither.
    auto& shake = world.Scene().CreateGameObject("Rig").AddComponent<CameraShake>();
    int steps = 0;
    (void)shake.OnStep.Subscribe([&] { ++steps; });
    shake.Move(1.7f);
    EXPECT_FLOAT_EQ(shake.MoveSpeed(), 1);
    shake.Move(-0.2f);
    EXPECT_FLOAT_EQ(shake.MoveSpeed(), 0);
    shake.Move(0.4f);
    shake.Step();
    shake.Disable();
    EXPECT_FLOAT_EQ(shake.MoveSpeed(), 0);
    shake.Move(0.8f);
    // Not passed on while disabled: the count stays at the one step made before.
    shake.Step();
    EXPECT_FLOAT_EQ(shake.ShakeSpeed(), 0);
    EXPECT_EQ(steps, 1);
    shake.Enable();
    shake.Move(0.8f);
    EXPECT_FLOAT_EQ(shake.MoveSpeed(), 0.8f);
    // With no extension to play the fall, the task comes back completed, so a caller that awaits
    // it does not hang.
    EXPECT_TRUE(shake.FallAnimation({}).IsCompleted());
}

}  // namespace
