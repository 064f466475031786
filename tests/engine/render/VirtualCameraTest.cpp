// The brain on the main camera follows the live virtual camera: highest priority, the newest on a tie,
// aimed at its look-at target, after everything that moved it in the frame; switched off it lets go.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace vcam_test {
namespace {

using namespace engine;

// Steps an application and checks where the main camera ends up for a given set of virtual
// cameras. The fixture puts a Camera and a CameraBrain on one object; the tests add shots, let the
// brain run, and compare the camera's position, aim and lens settings. MakeShot never hands a shot
// to the brain, which finds the live one by itself. The brain writes to the camera and not to the
// shot, so a shot's own rotation can be checked after an aimed frame.
void ExpectAt(const Transform& actual, const Vector3& position) {
    EXPECT_NEAR(Vector::Distance(actual.position(), position), 0, 1e-4f)
        << Vector::ToString(actual.position());
}

class VirtualCameraTest : public ::testing::Test {
protected:
    // The members below have their initialisers run before this body, so the scene manager is
    // ready and the two null pointers are then filled in.
    VirtualCameraTest() {
        GameObject& object = scenes.ActiveScene().CreateGameObject("Main Camera");
        object.SetTag("MainCamera");
        camera = &object.AddComponent<Camera>();
        brain = &object.AddComponent<CameraBrain>();
    }

    // The order of calls matters: between shots of equal priority, the one made later wins.
    VirtualCamera& MakeShot(const char* name, int priority, const Vector3& position, float fov = 40) {
        GameObject& object = scenes.ActiveScene().CreateGameObject(name);
        object.transform().SetPosition(position);
        auto& shot = object.AddComponent<VirtualCamera>();
        shot.SetPriority(priority);
        shot.SetFieldOfView(fov);
        return shot;
    }

    Application app;
    SceneManager scenes{app};
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(VirtualCameraTest, TheCameraCutsToTheHighestPriorityAndTheNewestOnATie) {
    app.Step(0.25);
    ExpectAt(camera->transform(), {0, 0, 0});  // no shot: nothing moves

    auto& low = MakeShot("Low", 5, {1, 0, 0}, 30);
    auto& high = MakeShot("High", 20, {2, 0, 0}, 50);
    app.Step(0.25);
    ExpectAt(camera->transform(), {2, 0, 0});
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 50);

    // Equals High's priority of 20 but is newer, so it takes over without High being changed.
    auto& tie = MakeShot("Tie", 20, {3, 0, 0});
    app.Step(0.25);
    ExpectAt(camera->transform(), {3, 0, 0});

    // Two ways for a shot to drop out: its object is made inactive, or the component is disabled.
    // Low is left with priority 5.
    tie.gameObject().SetActive(false);
    high.SetEnabled(false);
    app.Step(0.25);
    ExpectAt(camera->transform(), {1, 0, 0});
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 30);
    EXPECT_EQ(VirtualCamera::Live(), &low);
}

TEST_F(VirtualCameraTest, LookAtAimsTheCameraAndLeavesTheShotAlone) {
    auto& shot = MakeShot("Shot", 10, {0, 0, -4});
    // A yaw of 90 degrees faces the shot along +x. From (0, 0, -4) the target at (4, 0, 0) lies
    // along (4, 0, 4), which is 45 degrees away, so aiming and not aiming give clearly different
    // results.
    shot.transform().SetRotation(Rotation::Euler(0, 90, 0));
    auto& target = scenes.ActiveScene().CreateGameObject("Target");
    target.transform().SetPosition({4, 0, 0});
    shot.SetLookAt(&target.transform());
    app.Step(0.25);
    EXPECT_NEAR(Vector::Angle(camera->transform().forward(), Vector::Normalized({4, 0, 4})), 0, 0.01f);
    EXPECT_NEAR(Rotation::Angle(shot.transform().rotation(), Rotation::Euler(0, 90, 0)), 0, 0.01f);

    // The shot is not told: it still has this target set when the next frame runs.
    DestroyImmediate(target);
    app.Step(0.25);  // a look-at target that is gone: the shot's own rotation
    EXPECT_NEAR(Vector::Angle(camera->transform().forward(), Vectors::right), 0, 0.01f);
}

TEST_F(VirtualCameraTest, TheBrainFollowsWhatMovedInTheFramesAnimationPhaseAndLetsGoWhenDisabled) {
    auto& shot = MakeShot("Shot", 10, {0, 0, 0});
    // What a timeline does: moves the shot in the Animation phase, after late update.
    auto mover = app.AddPhaseHandler(Phase::Animation, [&] {
        shot.transform().SetPosition({0, 0, Time::time()});
    });
    app.Step(0.25);
    // Time is 0.25 after the first step. The camera has that position in the same step, so the
    // brain must run after the Animation handlers; run earlier, it would still see z = 0.
    ExpectAt(camera->transform(), {0, 0, 0.25f});

    brain->SetEnabled(false);
    app.Step(0.25);
    // The shot has moved on to z = 0.5, but the camera stays where the brain last put it.
    ExpectAt(camera->transform(), {0, 0, 0.25f});
    brain->SetEnabled(true);
    app.Step(0.25);
    // Time kept running while the brain was off, so the camera jumps from 0.25 to 0.75 and does
    // not pass through 0.5.
    ExpectAt(camera->transform(), {0, 0, 0.75f});
}

TEST_F(VirtualCameraTest, AShotFromContentSetsTheFarPlaneItNamesAndKeepsTheNearOne) {
    RegisterRenderContent();
    Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/render/content");
    // Set by hand before the shot takes over, so that the last check can tell whether the near
    // plane was left alone.
    camera->SetNearClipPlane(0.1f);
    GameObject& shot = Content::Instantiate(*Content::LoadTemplate("Shot"));
    EXPECT_EQ(shot.GetComponent<VirtualCamera>()->LookAt(), shot.transform().Find("Target"));
    // Runs the brain directly, with no application step, and expects it to report that it updated
    // the camera.
    EXPECT_TRUE(brain->UpdateCamera());
    ExpectAt(camera->transform(), {0, 2, -5});
    // From (0, 2, -5) this direction leads through the world origin.
    EXPECT_NEAR(Vector::Angle(camera->transform().forward(), Vector::Normalized({0, -2, 5})), 0, 0.01f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 35);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 80);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 0.1f);
}

}  // namespace
}  // namespace vcam_test
