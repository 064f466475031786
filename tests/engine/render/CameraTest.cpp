// The camera: rays through screen points, the main camera, and cameras read from content.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace render_test {
namespace {

// Checks the camera against a screen of 800 by 600: rays cast through screen points, the choice of
// the main camera, the range of the field of view, and a camera built from content. The screen
// size is static state, so the fixture sets it before each test and puts another size back
// afterwards. Cameras sit on objects in the active scene, while the main camera and the list of
// cameras are reached through static calls, which is why each test works with its own application
// and scene manager. The expected rays are worked out by hand from the screen size, the field of
// view and the pose.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() { Screen::SetResolution(800, 600); }
    ~CameraTest() override { Screen::SetResolution(1920, 1080); }

    // The tag is set before the camera is added, so the component joins an object that is already
    // tagged. With the default arguments the result is a candidate for the main camera. The object
    // belongs to the scene, and the caller only borrows the reference.
    Camera& MakeCamera(const char* name = "Camera", const char* tag = "MainCamera") {
        GameObject& object = scenes.ActiveScene().CreateGameObject(name);
        object.SetTag(tag);
        return object.AddComponent<Camera>();
    }

    // Declared before the scene manager, which is built from it and so must be destroyed first.
    Application app;
    SceneManager scenes{app};
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << Vector::ToString(actual);
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << Vector::ToString(actual);
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << Vector::ToString(actual);
}

TEST_F(CameraTest, ScreenPointsGiveRaysThroughTheCentreAndTheCornersOfTheView) {
    Camera& camera = MakeCamera();
    camera.SetFieldOfView(90);  // tan(45) = 1: the view's edges are at y = +-z, x = +-aspect * z
    camera.SetNearClipPlane(0.5f);
    EXPECT_FLOAT_EQ(camera.aspect(), 800.0f / 600.0f);

    // The z of 7 must make no difference: the ray still starts on the near plane, 0.5 in front of
    // the camera.
    const Ray centre = camera.ScreenPointToRay(Vector3(400, 300, 7));
    ExpectNear(centre.origin, Vector3(0, 0, 0.5f));
    ExpectNear(centre.direction, Vector3(0, 0, 1));

    const float a = 800.0f / 600.0f;
    struct Corner {
        Vector2 point;
        Vector3 through;  // a point of the ray at z = 1 in the camera's space
    };
    // Screen y grows upwards: (0, 0) is the bottom left corner of the view, and (800, 600) the top
    // right.
    const Corner corners[] = {
        {{0, 0}, {-a, -1, 1}},
        {{800, 0}, {a, -1, 1}},
        {{0, 600}, {-a, 1, 1}},
        {{800, 600}, {a, 1, 1}},
    };
    for (const auto& corner : corners) {
        SCOPED_TRACE(Vector::ToString(corner.through));
        const Ray ray = camera.ScreenPointToRay(corner.point);
        // Directions have length 1. For the top right corner (1.333, 1, 1) has length 1.944, which
        // gives about (0.686, 0.514, 0.514).
        ExpectNear(ray.direction, Vector::Normalized(corner.through));
        // Rays start on the near plane, not at the camera's position. The corner's point has z =
        // 1, so scaling it by the near distance 0.5 gives the start, here (0.667, 0.5, 0.5) for
        // the top right.
        ExpectNear(ray.origin, corner.through * 0.5f);
        EXPECT_NEAR(Vector::Magnitude(ray.direction), 1, 1e-6);
    }

    // The camera's pose carries the rays; its scale does not.
    Transform& pose = camera.transform();
    pose.SetPosition(Vector3(1, 2, 3));
    pose.SetRotation(Rotation::Euler(0, 90, 0));  // looking along +X
    // If the scale counted, the near distance would become 2 and the next ray would start at x = 3
    // instead of 1.5.
    pose.SetLocalScale(Vector3(4, 4, 4));
    const Ray turned = camera.ScreenPointToRay(Vector2(400, 300));
    ExpectNear(turned.origin, Vector3(1.5f, 2, 3));
    ExpectNear(turned.direction, Vector3(1, 0, 0));
    const Ray topRight = camera.ScreenPointToRay(Vector2(800, 600));
    // The quarter turn about Y takes the camera's +Z to +X and its +X to -Z, so the corner (a, 1,
    // 1) becomes (1, 1, -a).
    ExpectNear(topRight.direction, Vector::Normalized(Vector3(1, 1, -a)));

    // A set aspect wins over the screen's until it is reset.
    camera.SetAspect(2);
    pose.SetRotation(Rotation::identity);
    // The middle of the right edge: y is 0 and x is the aspect times tan(45) = 2, although the
    // screen is still 4:3. The position left from before affects the origin only.
    ExpectNear(camera.ScreenPointToRay(Vector2(800, 300)).direction, Vector::Normalized(Vector3(2, 0, 1)));
    camera.ResetAspect();
    // The size changes after the reset, so the camera has to follow the screen again: 600 / 600 =
    // 1 puts the right edge at x = 1.
    Screen::SetResolution(600, 600);
    ExpectNear(camera.ScreenPointToRay(Vector2(600, 300)).direction, Vector::Normalized(Vector3(1, 0, 1)));
    EXPECT_THROW(Screen::SetResolution(0, 600), ArgumentOutOfRangeException);
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Made first but not tagged, so creation order alone cannot make it the main camera.
    Camera& other = MakeCamera("Other", "Untagged");
    Camera& first = MakeCamera("First");
    Camera& second = MakeCamera("Second");
    EXPECT_EQ(Camera::main(), &first);
    EXPECT_EQ(Camera::allCameras().size(), 3u);

    first.SetEnabled(false);
    // The next tagged camera takes over as soon as the first is disabled; no frame has to run in
    // between.
    EXPECT_EQ(Camera::main(), &second);
    // Deactivating the object takes its camera out just as disabling the component does.
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // A tag changed after the camera was added counts at the next lookup.
    other.gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), &other);
    Destroy(other.gameObject());
    // Runs one frame after the request to destroy, before the camera is expected to be gone.
    app.Step(1.0 / 60.0);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, FieldOfViewStaysWithinItsRange) {
    Camera& camera = MakeCamera();
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 60);
    EXPECT_FLOAT_EQ(camera.nearClipPlane(), 0.3f);
    EXPECT_FLOAT_EQ(camera.farClipPlane(), 1000);
    // Values out of range are clamped without an exception: 200 becomes 179, and -5 becomes a
    // small angle above zero, so the view never closes completely.
    camera.SetFieldOfView(200);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 179);
    camera.SetFieldOfView(-5);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 0.00001f);
}

TEST_F(CameraTest, ACameraIsReadFromContent) {
    // Registration and the content root both come before the first load, which depends on them.
    RegisterRenderContent();
    Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/render/content");
    GameObject& eye = Content::Instantiate(*Content::LoadTemplate("Eye"));
    auto* camera = eye.GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 50);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 0.1f);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 200);
    EXPECT_EQ(Camera::main(), camera);
    // The height 1.6 comes from the object's pose and the 0.1 from the near plane read above.
    ExpectNear(camera->ScreenPointToRay(Vector2(400, 300)).origin, Vector3(0, 1.6f, 0.1f));

    // A copy carries the values read from the file and is listed as a camera in its own right.
    GameObject& copy = Instantiate(eye);
    EXPECT_FLOAT_EQ(copy.GetComponent<Camera>()->fieldOfView(), 50);
    EXPECT_EQ(Camera::allCameras().size(), 2u);
}

}  // namespace
}  // namespace render_test
