// The pointer past the UI: a press on no UI follows the main camera's ray to a collider and drags it past
// the threshold; world-space canvases are hit along the camera's ray, under the screen canvases; screen
// points to points of a rectangle on either kind of canvas; and the input manager's pointer events drive
// the attached pointer.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/input/InputManager.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiPointer.h"

namespace world_pointer_test {
namespace {

using engine::GameObject;
using engine::PointerEventData;
using engine::Vector2;
using engine::Vector3;
using ::testing::ElementsAre;

// Writes down every pointer event it gets: "kind x,y", with " cam" when it came with a press camera.
class PointerLog final : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    void OnPointerDown(const PointerEventData& d) override { Add("down", d); }
    void OnPointerUp(const PointerEventData& d) override { Add("up", d); }
    void OnBeginDrag(const PointerEventData& d) override { Add("begin", d); }
    void OnDrag(const PointerEventData& d) override { Add("drag", d); }
    void OnEndDrag(const PointerEventData& d) override { Add("end", d); }

    std::vector<std::string> seen;
    const engine::Camera* camera = nullptr;

private:
    void Add(const char* kind, const PointerEventData& d) {
        seen.push_back(engine::Format("{0} {1},{2}{3}", kind, d.position.x, d.position.y,
                                      d.pressEventCamera ? " cam" : ""));
        camera = d.pressEventCamera;
    }
};

class WorldPointerTest : public ::testing::Test {
protected:
    WorldPointerTest() {
        engine::Screen::SetResolution(800, 600);
        GameObject& eye = scenes.ActiveScene().CreateGameObject("Eye");
        eye.SetTag("MainCamera");
        camera = &eye.AddComponent<engine::Camera>();
        camera->SetAspect(800.0f / 600.0f);
    }
    ~WorldPointerTest() override { engine::Screen::SetResolution(1920, 1080); }

    // A lock with a log, its dial a box collider in front of the camera.
    PointerLog& MakeLock(Vector3 at = {0, 0, 5}) {
        GameObject& lock = scenes.ActiveScene().CreateGameObject("Lock");
        auto& log = lock.AddComponent<PointerLog>();
        GameObject& dial = scenes.ActiveScene().CreateGameObject("Dial", &lock.transform());
        dial.transform().SetPosition(at);
        dial.AddComponent<engine::BoxCollider>();
        engine::Physics::SyncTransforms();
        return log;
    }
    // A world canvas 4 x 2 units at z = 5 facing away from the camera, with a 1 x 1 button centred at x = 1.
    GameObject& MakeWorldCanvas() {
        GameObject& root = scenes.ActiveScene().CreateGameObject("Sign");
        root.transform().SetPosition({0, 0, 5});
        auto& canvas = root.AddComponent<engine::Canvas>();
        canvas.SetRenderMode(engine::RenderMode::WorldSpace);
        root.AddComponent<engine::GraphicRaycaster>();
        root.AddComponent<engine::RectTransform>().SetSizeDelta({4, 2});
        GameObject& button = scenes.ActiveScene().CreateGameObject("Button", &root.transform());
        auto& rect = button.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta({1, 1});
        rect.SetAnchoredPosition({1, 0});
        button.AddComponent<engine::Image>();
        return root;
    }
    Vector2 OnScreen(Vector3 world) const { return Vector2(camera->WorldToScreenPoint(world)); }

    engine::Application app;
    engine::SceneManager scenes{app};
    engine::Camera* camera = nullptr;
};

TEST_F(WorldPointerTest, APressOnNoUiDragsTheColliderPastTheThreshold) {
    PointerLog& lock = MakeLock();
    engine::UiPointer pointer(scenes);
    EXPECT_TRUE(pointer.Takes({400, 300}));
    EXPECT_TRUE(pointer.Down({400, 300})) << "the dial's parent takes it";
    pointer.Move({409, 300});  // under the threshold: still a press
    pointer.Move({410, 300});  // 10 pixels from the press point
    pointer.Move({430, 310});
    pointer.Up({430, 310});
    EXPECT_THAT(lock.seen, ElementsAre("down 400,300 cam", "begin 410,300 cam", "drag 410,300 cam",
                                       "drag 430,310 cam", "up 430,310 cam", "end 430,310 cam"));
    EXPECT_EQ(lock.camera, camera);

    lock.seen.clear();
    pointer.Down({400, 300});
    pointer.Move({405, 305});
    pointer.Up({405, 305});
    EXPECT_THAT(lock.seen, ElementsAre("down 400,300 cam", "up 405,305 cam")) << "a wobble is no drag";
}

TEST_F(WorldPointerTest, WhatThePressReachesAndWhatItMisses) {
    PointerLog& lock = MakeLock();
    engine::UiPointer pointer(scenes);
    EXPECT_FALSE(pointer.Takes({20, 20})) << "nothing under the ray";
    EXPECT_FALSE(pointer.Down({20, 20}));
    pointer.Up({20, 20});

    // The UI covers the world.
    GameObject& hud = scenes.ActiveScene().CreateGameObject("HUD");
    hud.AddComponent<engine::Canvas>();
    hud.AddComponent<engine::GraphicRaycaster>();
    GameObject& panel = scenes.ActiveScene().CreateGameObject("Panel", &hud.transform());
    panel.AddComponent<engine::RectTransform>();
    panel.AddComponent<engine::Image>();
    EXPECT_TRUE(pointer.Down({400, 300}));
    pointer.Move({450, 300});
    pointer.Up({450, 300});
    EXPECT_TRUE(lock.seen.empty());
    panel.SetActive(false);

    // A collider on the ignored layer, one beyond the camera's reach, and no main camera: no hit.
    lock.transform().GetChild(0).gameObject().SetLayer(2);
    EXPECT_FALSE(pointer.Takes({400, 300}));
    lock.transform().GetChild(0).gameObject().SetLayer(0);
    camera->SetFarClipPlane(4);
    EXPECT_FALSE(pointer.Takes({400, 300}));
    camera->SetFarClipPlane(1000);
    camera->gameObject().SetTag("Untagged");
    EXPECT_FALSE(pointer.Down({400, 300}));
    pointer.Up({400, 300});
    EXPECT_TRUE(lock.seen.empty());

    // A collider with no receiver above it is hit but not taken.
    camera->gameObject().SetTag("MainCamera");
    lock.SetEnabled(false);
    EXPECT_FALSE(pointer.Takes({400, 300}));
}

TEST_F(WorldPointerTest, ADestroyedPressedObjectEndsThePressQuietly) {
    PointerLog& lock = MakeLock();
    engine::UiPointer pointer(scenes);
    pointer.Down({400, 300});
    pointer.Move({420, 300});
    engine::DestroyImmediate(&lock.gameObject());
    pointer.Move({440, 300});
    pointer.Up({440, 300});
    EXPECT_FALSE(pointer.pressed());
}

TEST_F(WorldPointerTest, ScriptedPointerEventsDriveTheAttachedPointer) {
    PointerLog& lock = MakeLock();
    engine::InputManager input{app};
    const auto pointer = engine::UiPointer::Attach(scenes, input);
    EXPECT_EQ(engine::UiPointer::Attach(scenes, input), pointer) << "one pointer per input";
    EXPECT_EQ(engine::UiPointer::AttachedTo(input), pointer);
    input.Play(engine::InputScript().Drag(1, {400, 300}, {440, 300}, 2));
    app.StepFrames(2, 1.0 / 60.0);
    EXPECT_THAT(lock.seen, ElementsAre("down 400,300 cam"));
    app.StepFrames(3, 1.0 / 60.0);
    EXPECT_THAT(lock.seen, ElementsAre("down 400,300 cam", "begin 420,300 cam", "drag 420,300 cam",
                                       "drag 440,300 cam", "up 440,300 cam", "end 440,300 cam"));
}

TEST_F(WorldPointerTest, AWorldCanvasIsHitAlongTheCameraRayUnderTheScreenCanvases) {
    GameObject& sign = MakeWorldCanvas();
    GameObject& button = sign.transform().Find("Button")->gameObject();
    const Vector2 middle = OnScreen({1, 0, 5});
    EXPECT_EQ(engine::UI::Raycast(scenes, middle), &button);
    EXPECT_EQ(engine::UI::Raycast(scenes, OnScreen({1.6f, 0, 5})), nullptr) << "beside it";
    EXPECT_EQ(engine::UI::ScreenCentre(button), middle);
    const engine::UiRect rect = engine::UI::ScreenRect(button);
    EXPECT_NEAR(rect.min.x, OnScreen({0.5f, -0.5f, 5}).x, 1e-3);
    EXPECT_NEAR(rect.max.y, OnScreen({1.5f, 0.5f, 5}).y, 1e-3);

    // The driver aims at it through the camera, and its events carry that camera.
    int clicks = 0;
    (void)button.AddComponent<engine::Button>().onClick.Subscribe([&] { ++clicks; });
    engine::UiDriver driver(scenes);
    EXPECT_TRUE(driver.Click("Sign/Button").ok());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(engine::UI::EventCamera(button), camera);

    // Turned edge-on, or behind the camera, it is nowhere.
    sign.transform().SetRotation(engine::Rotation::Euler(0, 90, 0));
    EXPECT_EQ(engine::UI::Raycast(scenes, middle), nullptr);
    sign.transform().SetRotation(engine::Rotation::identity);
    sign.transform().SetPosition({0, 0, -5});
    EXPECT_EQ(engine::UI::Raycast(scenes, OnScreen({1, 0, 5})), nullptr);
    sign.transform().SetPosition({0, 0, 5});

    // A screen canvas over it wins.
    GameObject& hud = scenes.ActiveScene().CreateGameObject("HUD");
    hud.AddComponent<engine::Canvas>().SetSortingOrder(-5);
    hud.AddComponent<engine::GraphicRaycaster>();
    GameObject& panel = scenes.ActiveScene().CreateGameObject("Panel", &hud.transform());
    panel.AddComponent<engine::RectTransform>().SetSizeDelta({800, 600});
    panel.AddComponent<engine::Image>();
    EXPECT_EQ(engine::UI::Raycast(scenes, middle), &panel);
}

TEST_F(WorldPointerTest, ScreenPointsBecomePointsOfARectangle) {
    GameObject& sign = MakeWorldCanvas();
    const auto& button = *sign.transform().Find("Button")->gameObject().GetComponent<engine::RectTransform>();
    Vector2 local{7, 7};
    ASSERT_TRUE(engine::ScreenPointToLocalPointInRectangle(button, OnScreen({1.2f, 0.3f, 5}), camera, local));
    EXPECT_NEAR(local.x, 0.2f, 1e-4);
    EXPECT_NEAR(local.y, 0.3f, 1e-4);
    ASSERT_TRUE(engine::ScreenPointToLocalPointInRectangle(button, OnScreen({-1, -1, 5}), camera, local))
        << "outside the rectangle is still on its plane";
    EXPECT_NEAR(local.x, -2, 1e-4);

    // Scaled and turned with its transform: the canvas's local units.
    sign.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    sign.transform().SetRotation(engine::Rotation::Euler(0, 30, 0));
    const Vector3 there = sign.transform().TransformPoint({1.25f, -0.25f, 0});
    ASSERT_TRUE(engine::ScreenPointToLocalPointInRectangle(button, OnScreen(there), camera, local));
    EXPECT_NEAR(local.x, 0.25f, 1e-3);
    EXPECT_NEAR(local.y, -0.25f, 1e-3);

    // No camera, edge-on or behind: false, and the point is left alone.
    local = {7, 7};
    EXPECT_FALSE(engine::ScreenPointToLocalPointInRectangle(button, {400, 300}, nullptr, local));
    sign.transform().SetRotation(engine::Rotation::Euler(0, 90, 0));
    EXPECT_FALSE(engine::ScreenPointToLocalPointInRectangle(button, {400, 300}, camera, local));
    sign.transform().SetRotation(engine::Rotation::identity);
    sign.transform().SetPosition({0, 0, -5});
    EXPECT_FALSE(engine::ScreenPointToLocalPointInRectangle(button, {400, 300}, camera, local));
    EXPECT_EQ(local, Vector2(7, 7));

    // A screen canvas: canvas units from the pivot, whatever camera is given.
    GameObject& hud = scenes.ActiveScene().CreateGameObject("HUD");
    hud.AddComponent<engine::Canvas>();
    hud.AddComponent<engine::CanvasScaler>().SetScaleFactor(2);
    GameObject& box = scenes.ActiveScene().CreateGameObject("Box", &hud.transform());
    auto& rect = box.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({100, 50});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({10, 0});  // bottom-left corner at canvas (210, 150): screen (420, 300)
    ASSERT_TRUE(engine::ScreenPointToLocalPointInRectangle(rect, {440, 310}, nullptr, local));
    EXPECT_EQ(local, Vector2(10, 5));
    ASSERT_TRUE(engine::ScreenPointToLocalPointInRectangle(rect, {400, 300}, camera, local));
    EXPECT_EQ(local, Vector2(-10, 0));
}

}  // namespace
}  // namespace world_pointer_test
