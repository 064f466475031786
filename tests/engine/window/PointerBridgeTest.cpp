// The window's mouse and fingers reach a world object under the main camera as pointer events of the input
// manager: dragged without capturing the mouse or turning the view, recorded like a script's.

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/InputManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UiPointer.h"
#include "engine/window/InputBridge.h"

namespace pointer_bridge_test {
namespace {

using engine::PointerEventData;
using ::testing::ElementsAre;

// Writes each drag callback down as one line of text, so a test compares the order of the calls
// and their positions in a single list. The pointer finds it through the collider on the same
// object.
class DragLog final : public engine::Behaviour,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    void OnBeginDrag(const PointerEventData& d) override { Add("begin", d); }
    void OnDrag(const PointerEventData& d) override { Add("drag", d); }
    void OnEndDrag(const PointerEventData& d) override { Add("end", d); }
    std::vector<std::string> seen;

private:
    void Add(const char* kind, const PointerEventData& d) {
        seen.push_back(engine::Format("{0} {1},{2}", kind, d.position.x, d.position.y));
    }
};

// A left button event in SDL's window pixels, which count y downwards from the top.
SDL_Event MouseButton(int x, int y, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// A move with the left button held. The relative step `dx` is what a captured mouse would turn the
// view by, so a test can tell whether it leaked into the look axis.
SDL_Event MouseMotion(int x, int y, int dx) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.xrel = dx;
    event.motion.state = SDL_BUTTON_LMASK;
    return event;
}

// Finger positions are fractions of the window, not pixels: 0.53 across a screen 1000 wide is 530.
// The id is the same for every event, so a down and a later motion belong to one finger.
SDL_Event Finger(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = 3;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

class PointerBridgeTest : public ::testing::Test {
protected:
    PointerBridgeTest() {
        engine::Log::SetStandardErrorEnabled(false);
        engine::RegisterInputContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/content");
        input.Configure("Input/Default");
        // The resolution is shared by the whole program, so the destructor puts 1920 x 1080 back
        // for the tests that follow.
        engine::Screen::SetResolution(1000, 500);
        engine::GameObject& eye = scenes.ActiveScene().CreateGameObject("Eye");
        eye.SetTag("MainCamera");
        eye.AddComponent<engine::Camera>();
        engine::GameObject& lock = scenes.ActiveScene().CreateGameObject("Lock");
        // Straight ahead of the camera, which stays at the origin, so the middle of the screen
        // (500, 250) falls on the lock.
        lock.transform().SetPosition({0, 0, 5});
        lock.AddComponent<engine::BoxCollider>();
        log = &lock.AddComponent<DragLog>();
        // No frame runs between placing the lock and a test's first press, so the collider's new
        // position is given to physics here.
        engine::Physics::SyncTransforms();
    }
    ~PointerBridgeTest() override {
        engine::Screen::SetResolution(1920, 1080);
        engine::Log::SetStandardErrorEnabled(true);
    }
    void Frame() { app.Step(1.0 / 60.0); }

    engine::LogCapture capture;
    // `app` is declared before `input` and `scenes` because both are built from it; they are also
    // destroyed before it.
    engine::Application app;
    engine::InputManager input{app};
    engine::SceneManager scenes{app};
    // Not owned: the component belongs to the Lock object in the scene.
    DragLog* log = nullptr;
};

TEST_F(PointerBridgeTest, TheFreeMouseDragsAWorldObjectAsRecordedPointerEvents) {
    engine::InputBridge bridge(app, input, {});
    bridge.SetUi(&scenes);
    EXPECT_EQ(engine::UiPointer::AttachedTo(input).get() != nullptr, true);
    input.StartRecording();
    bridge.Handle(MouseButton(500, 250, true));  // the middle of the screen: the lock
    // The answer is there as soon as the press is handled, before any frame runs.
    EXPECT_TRUE(bridge.uiPressed());
    // On a captured mouse 20 pixels would be 2 units of look, at a tenth of a unit per pixel. The
    // look axis checked below stays at 0.
    bridge.Handle(MouseMotion(520, 250, 20));
    bridge.Handle(MouseButton(520, 250, false));
    bridge.EndOfEvents();
    Frame();
    // Press, move and release all arrive before one frame, yet none is lost. The drag begins at
    // the position of the move, 520, not at that of the press, 500.
    EXPECT_THAT(log->seen, ElementsAre("begin 520,250", "drag 520,250", "end 520,250"));
    EXPECT_FALSE(bridge.mouseCaptured());
    EXPECT_EQ(input.GetPlayer(0).GetAxisRaw("LookHorizontal"), 0);
    const engine::InputScript recorded = input.StopRecording();
    // One step each for the press, the move and the release, so index 1 is the move.
    ASSERT_EQ(recorded.Steps().size(), 3u);
    EXPECT_EQ(recorded.Steps()[1].ToEvent(), engine::InputEvent::PointerMove({520, 250}));

    // Beside the lock the click captures the mouse, as ever.
    bridge.Handle(MouseButton(50, 50, true));
    bridge.Handle(MouseButton(50, 50, false));
    EXPECT_TRUE(bridge.mouseCaptured());
}

TEST_F(PointerBridgeTest, AFingerOnAWorldObjectDragsItInsteadOfLooking) {
    engine::InputBridge::Settings settings;
    settings.mouseAsTouch = true;
    engine::InputBridge bridge(app, input, settings);
    bridge.SetUi(&scenes);
    bridge.Handle(Finger(SDL_FINGERDOWN, 0.5f, 0.5f));
    bridge.Handle(Finger(SDL_FINGERMOTION, 0.53f, 0.5f));
    bridge.EndOfEvents();
    Frame();
    // No end yet, because the finger is still down.
    EXPECT_THAT(log->seen, ElementsAre("begin 530,250", "drag 530,250"));
    EXPECT_EQ(input.GetPlayer(0).GetAxisRaw("LookHorizontal"), 0);
    bridge.SetUi(nullptr);  // the press ends with the pointer
    bridge.EndOfEvents();
    Frame();
    // No finger-up event was sent: taking the UI away ends the drag, at the finger's last
    // position.
    EXPECT_THAT(log->seen, ElementsAre("begin 530,250", "drag 530,250", "end 530,250"));
    EXPECT_FALSE(bridge.uiPressed());
}

}  // namespace
}  // namespace pointer_bridge_test
