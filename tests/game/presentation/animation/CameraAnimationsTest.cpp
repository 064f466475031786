/*
 * Plays the camera animations on a camera rig and checks where the rig or camera ends up, which
 * target has the look-around and when the returned tasks complete. The fixture loads a scene with
 * the animations and gives them the rig's shared motion service, through which the views and
 * camera moves act. A test then starts an animation, steps time past or into its run and reads the
 * transforms and the motion back. Failures travel in the task, so they show when its result is
 * taken.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "game/core/TweenPoint.h"
#include "game/player/CameraMotion.h"
#include "game/presentation/PresentationContent.h"
#include "game/presentation/animation/BounceAnimation.h"
#include "game/presentation/animation/ChangeCameraView.h"
#include "game/presentation/animation/MoveCamera.h"
#include "game/presentation/animation/ReturnCamera.h"
#include "support/CameraRig.h"
#include "support/World.h"

using engine::Vector3;
using MainGame::Animations::BounceAnimation;
using MainGame::Animations::ChangeCameraView;
using MainGame::Animations::MoveCamera;
using MainGame::Animations::ReturnCamera;
using MainGame::Character::CameraBorders;

namespace {

// The tolerance holds for each axis on its own, not for the distance, and a failing axis prints
// the whole vector.
void ExpectNearPoint(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << engine::Vector::ToString(actual);
    EXPECT_NEAR(actual.y, expected.y, tolerance) << engine::Vector::ToString(actual);
    EXPECT_NEAR(actual.z, expected.z, tolerance) << engine::Vector::ToString(actual);
}

// The player's camera rig and the views of tests/content/scenes/animation/CameraViews.json.
struct CameraAnimationsTest : ::testing::Test, hush_test::CameraRig {
    CameraAnimationsTest() {
        auto& scene = world.Scene();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        // The content types are registered before the scene that uses them is loaded.
        MainGame::Presentation::RegisterPresentationContent();
        const auto roots = engine::Content::LoadSceneInto("animation/CameraViews", scene);
        // The tests depend on the order in the scene file: the first root is the desk with the
        // anchors, the second carries the animations. The two views on it are told apart by their
        // component order alone.
        desk = &roots[0]->transform();
        anchor = desk->Find("Anchor");
        look = desk->Find("Look");
        auto views = roots[1]->GetComponents<ChangeCameraView>();
        closer = views[0];
        device = views[1];
        for (auto* view : views) view->Construct(motion, nullptr);
        moveCamera = roots[1]->GetComponent<MoveCamera>();
        moveCamera->Construct(motion);
        returnCamera = roots[1]->GetComponent<ReturnCamera>();
        returnCamera->Construct(motion);
        bounce = roots[1]->GetComponent<BounceAnimation>();
    }

    engine::Transform* desk = nullptr;
    engine::Transform* anchor = nullptr;
    engine::Transform* look = nullptr;
    ChangeCameraView* closer = nullptr;
    ChangeCameraView* device = nullptr;
    MoveCamera* moveCamera = nullptr;
    ReturnCamera* returnCamera = nullptr;
    BounceAnimation* bounce = nullptr;
};

TEST_F(CameraAnimationsTest, ViewLimitsStartAtTheAnchorsYaw) {
    const CameraBorders& borders = closer->Borders();
    EXPECT_EQ(borders.UpperVerticalLimit, 30);
    EXPECT_EQ(borders.LeftHorizontalLimit, 45);
    // Yaw is kept as a positive angle, so -30 becomes 360 - 30 = 330.
    EXPECT_NEAR(borders.AngleXOrigin, 330, 1e-3f);  // the anchor's start yaw of -30
    EXPECT_EQ(closer->CameraTarget(), anchor);
    EXPECT_EQ(closer->DefaultCameraParent(), anchor);

    // Borders and target are both changed here so that ToDefault has something to undo. Afterwards
    // the anchor is the target again and the origin is back at 330.
    closer->SetPlayerBorders();
    EXPECT_EQ(closer->Borders(), motion->DefaultBorders());
    closer->SetTarget(cameraPoint, cameraPoint);
    EXPECT_EQ(closer->CameraTarget(), cameraPoint);
    closer->ToDefault();
    EXPECT_EQ(closer->CameraTarget(), anchor);
    EXPECT_NEAR(closer->Borders().AngleXOrigin, 330, 1e-3f);
}

TEST_F(CameraAnimationsTest, EnteringAViewMovesTheRigUnderTheAnchorAndHandsOverTheLook) {
    auto play = closer->Play();
    // The rig changes parent as soon as Play is called, before any time is stepped; the move then
    // runs under the new parent.
    EXPECT_EQ(rig->parent(), anchor);
    EXPECT_EQ(motion->CameraTarget(), nullptr);  // no look-around during the move
    world.StepSeconds(0.5);
    EXPECT_FALSE(play.IsCompleted());
    world.StepSeconds(0.6);
    ASSERT_TRUE(play.IsCompleted());
    // A failed task also counts as completed, so the result is taken to let a stored exception
    // fail the test.
    play.GetResult();
    // The anchor is its own target: the rig goes to its origin.
    ExpectNearPoint(rig->position(), anchor->position());
    EXPECT_EQ(motion->CameraTarget(), anchor);
    EXPECT_EQ(motion->Borders(), closer->Borders());

    // A different target: the rig goes to the anchor's own local pose, under the anchor; no limits set.
    motion->SetBorders(motion->DefaultBorders());
    auto other = device->Play();
    world.StepSeconds(1.1);
    ASSERT_TRUE(other.IsCompleted());
    // Unlike the first view, which ends on the anchor's origin, this one copies the anchor's local
    // position while being its child, so the offset is applied once more below the anchor.
    ExpectNearPoint(rig->localPosition(), anchor->localPosition());
    EXPECT_EQ(motion->CameraTarget(), look);
    // The defaults put back before this entry are still there; without that reset the first view's
    // limits would remain and hide whether this view sets any.
    EXPECT_EQ(motion->Borders(), motion->DefaultBorders());
}

TEST_F(CameraAnimationsTest, SkippingAViewEndsOnlyARunningEntry) {
    auto play = closer->Play();
    world.StepSeconds(0.5);
    const Vector3 halfway = rig->position();
    // Skip completes the task at once and leaves the rig where it is, without jumping to the
    // anchor. The further second of stepping shows that the tween is really gone.
    closer->Skip();
    ASSERT_TRUE(play.IsCompleted());
    play.GetResult();
    ExpectNearPoint(rig->position(), halfway);
    EXPECT_EQ(motion->CameraTarget(), nullptr);  // not handed over
    world.StepSeconds(1);
    ExpectNearPoint(rig->position(), halfway);

    // After the entry: skip and stop leave the camera's other moves alone.
    auto entered = closer->Play();
    world.StepSeconds(1.1);
    ASSERT_TRUE(entered.IsCompleted());
    // This move is started on the motion directly and belongs to no view. The view's entry is over
    // by now, so its Skip and Stop must not end a move that someone else began.
    auto move = motion->MoveTo(Utils::Transformation::TweenPoint({0, 0, 2}, engine::Rotation::identity, true,
                                                                 1, engine::Ease::Linear));
    closer->Skip();
    closer->Stop();
    EXPECT_FALSE(move.IsCompleted());
    world.StepSeconds(1.1);
    EXPECT_TRUE(move.IsCompleted());
}

TEST_F(CameraAnimationsTest, SecondPlayDuringTheEntryFailsAndLeavesTheEntryRunning) {
    auto play = closer->Play();
    // Play itself does not throw: the refusal comes back as an already completed task that holds
    // the exception. The first entry keeps its tween and still arrives.
    auto second = closer->Play();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_THROW(second.GetResult(), engine::NotImplementedException);
    EXPECT_FALSE(play.IsCompleted());
    world.StepSeconds(1.1);
    ASSERT_TRUE(play.IsCompleted());
    ExpectNearPoint(rig->position(), anchor->position());
}

TEST_F(CameraAnimationsTest, MoveCameraFliesToTheMarkAndReturnCameraBringsItBack) {
    auto move = moveCamera->Play();
    world.StepSeconds(0.6);
    ASSERT_TRUE(move.IsCompleted());
    // Here the camera itself flies, not the rig, so the camera's transform is the one to check.
    ExpectNearPoint(camera->transform().position(), desk->position());

    auto back = returnCamera->Play();
    // The camera gets its old parent back at the start of the return, and the tween then brings
    // its local position to zero.
    EXPECT_EQ(camera->transform().parent(), cameraParent);
    world.StepSeconds(0.6);
    ASSERT_TRUE(back.IsCompleted());
    ExpectNearPoint(camera->transform().localPosition(), {0, 0, 0});

    // Skipping a move puts the camera back on the player at once.
    auto skipped = moveCamera->Play();
    // Gives the camera time to leave the player, so the zero local position below comes from Skip.
    world.StepSeconds(0.2);
    moveCamera->Skip();
    EXPECT_TRUE(skipped.IsCompleted());
    EXPECT_EQ(camera->transform().parent(), cameraParent);
    ExpectNearPoint(camera->transform().localPosition(), {0, 0, 0});
}

TEST_F(CameraAnimationsTest, BounceDropsTheAnchorAndBringsItBack) {
    auto play = bounce->Play();
    world.StepSeconds(0.25);
    // The wide tolerance allows for the frame not landing exactly on the lowest point. The whole
    // bounce is over by 0.25 + 0.76 = 1.01 s.
    ExpectNearPoint(look->localPosition(), {0, -1, 0}, 0.02f);
    world.StepSeconds(0.76);
    ASSERT_TRUE(play.IsCompleted());
    ExpectNearPoint(look->localPosition(), {0, 0, 0});

    auto stopped = bounce->Play();
    world.StepSeconds(0.1);
    bounce->Stop();
    EXPECT_TRUE(stopped.IsCompleted());
    // Stop ends the task but leaves the anchor partly lowered. The Skip after it finds nothing
    // running and must not lift it back either.
    EXPECT_LT(look->localPosition().y, -0.01f);
    bounce->Skip();  // nothing runs: nothing
    EXPECT_LT(look->localPosition().y, -0.01f);
}

TEST_F(CameraAnimationsTest, CopiesKeepTheirDataAndServices) {
    auto& copy = engine::Instantiate(closer->gameObject());
    auto copiedViews = copy.GetComponents<ChangeCameraView>();
    ASSERT_EQ(copiedViews.size(), 2u);
    EXPECT_EQ(copiedViews[0]->CameraTarget(), anchor);  // refs outside the copy stay on the originals
    EXPECT_NEAR(copiedViews[0]->Borders().AngleXOrigin, 330, 1e-3f);
    // The copy was never given its services by Construct, so an entry that succeeds shows that the
    // motion came along with the copy. Without it the task would fail.
    auto play = copiedViews[0]->Play();
    world.StepSeconds(1.1);
    ASSERT_TRUE(play.IsCompleted());
    play.GetResult();
    EXPECT_EQ(motion->CameraTarget(), anchor);

    auto bounced = copy.GetComponent<BounceAnimation>()->Play();
    world.StepSeconds(1.1);
    EXPECT_TRUE(bounced.IsCompleted());
    EXPECT_NE(copy.GetComponent<MoveCamera>(), nullptr);
    EXPECT_NE(copy.GetComponent<ReturnCamera>(), nullptr);
}

TEST_F(CameraAnimationsTest, MissingServicesOrAnchorsFailClearly) {
    auto& bare = world.Scene().CreateGameObject("Bare");
    auto& view = bare.AddComponent<ChangeCameraView>();
    // The setup is completed one piece at a time, so each Play meets the next thing missing: first
    // the motion, then the anchor.
    auto noMotion = view.Play();
    EXPECT_THROW(noMotion.GetResult(), engine::InvalidOperationException);
    view.Construct(motion, nullptr);
    auto noAnchor = view.Play();
    EXPECT_THROW(noAnchor.GetResult(), engine::InvalidOperationException);
    auto toPlayer = view.ToPlayer({});  // no player: no camera point
    EXPECT_THROW(toPlayer.GetResult(), engine::InvalidOperationException);
    // The component is fresh and has no anchor to move, which also has to come back as a failed
    // task.
    auto bounceNothing = bare.AddComponent<BounceAnimation>().Play();
    EXPECT_THROW(bounceNothing.GetResult(), engine::InvalidOperationException);
}

}  // namespace
