// SDL's events through the input bridge reach the game's actions as the scripted input does: keys and the
// captured mouse on the desktop, the mouse as a finger on the touch layout, window focus and minimising as
// the Application's notices.

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/InputManager.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/InputBridge.h"

using namespace engine;
using engine::Button;
using engine::Canvas;
using engine::GameObject;
using engine::GraphicRaycaster;
using engine::Image;
using engine::RectTransform;
using engine::SceneManager;
using ::testing::ElementsAre;

namespace window_test {
namespace {

// An Application with the game's own input map, as the executable has it.
struct InputRig {
    InputRig() {
        RegisterInputContent();
        Content::SetRoot(HUSH_SOURCE_DIR "/content");
        input.Configure("Input/Default");
    }
    void Frame() { app.Step(1.0 / 60.0); }

    Application app;
    InputManager input{app};
    Player& player = input.GetPlayer(0);
};

SDL_Event KeyEvent(SDL_Scancode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.type = event.type;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = key;
    return event;
}

SDL_Event MouseMotion(int x, int y, int dx, int dy, Uint32 buttons = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.xrel = dx;
    event.motion.yrel = dy;
    event.motion.state = buttons;
    return event;
}

SDL_Event MouseButtonEvent(int x, int y, bool down, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event WindowEvent(SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    event.window.windowID = 0;  // no window in the tests
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

class InputBridgeTest : public ::testing::Test {
protected:
    InputBridgeTest() { Log::SetStandardErrorEnabled(false); }
    ~InputBridgeTest() override {
        Screen::SetResolution(1920, 1080);
        Log::SetStandardErrorEnabled(true);
    }
    LogCapture log;
};

// What the player reads over a few frames: the movement and look axes and the buttons that are held.
std::vector<std::string> Reading(InputRig& rig, const std::function<void(int frame)>& feed, int frames) {
    std::vector<std::string> seen;
    for (int frame = 0; frame < frames; ++frame) {
        feed(frame);
        rig.Frame();
        std::string held;
        for (const char* button : {"Crouch", "Interaction", "Pause", "Back"}) {
            if (rig.player.GetButton(button)) held += std::string(button) + " ";
        }
        seen.push_back(Format("fwd {0} side {1} look {2},{3} {4}", rig.player.GetAxis("MovementForward"),
                              rig.player.GetAxis("MovementSide"), rig.player.GetAxisRaw("LookHorizontal"),
                              rig.player.GetAxisRaw("LookVertical"), held));
    }
    return seen;
}

TEST_F(InputBridgeTest, KeysAndTheCapturedMouseMoveAndTurnThePlayerAsTheScriptDoes) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;  // on frame 0; the keys are released on frame 2
        std::vector<InputEvent> script;
    };
    const std::vector<Case> cases{
        {"W", {KeyEvent(SDL_SCANCODE_W, true)}, {InputEvent::Action("MovementForward", 1)}},
        {"S", {KeyEvent(SDL_SCANCODE_S, true)}, {InputEvent::Action("MovementForward", -1)}},
        {"A", {KeyEvent(SDL_SCANCODE_A, true)}, {InputEvent::Action("MovementSide", -1)}},
        {"D", {KeyEvent(SDL_SCANCODE_D, true)}, {InputEvent::Action("MovementSide", 1)}},
        {"W+D",
         {KeyEvent(SDL_SCANCODE_W, true), KeyEvent(SDL_SCANCODE_D, true)},
         {InputEvent::Action("MovementForward", 1), InputEvent::Action("MovementSide", 1)}},
        {"E", {KeyEvent(SDL_SCANCODE_E, true)}, {InputEvent::Action("Interaction", 1)}},
        {"C", {KeyEvent(SDL_SCANCODE_C, true)}, {InputEvent::Action("Crouch", 1)}},
        {"left ctrl", {KeyEvent(SDL_SCANCODE_LCTRL, true)}, {InputEvent::Action("Crouch", 1)}},
        {"P", {KeyEvent(SDL_SCANCODE_P, true)}, {InputEvent::Action("Pause", 1)}},
        {"Escape", {KeyEvent(SDL_SCANCODE_ESCAPE, true)}, {InputEvent::Action("Back", 1)}},
        // 10 pixels right and 20 up (SDL counts down) at a tenth of a unit per pixel.
        {"mouse look",
         {MouseMotion(0, 0, 10, -20)},
         {InputEvent::Action("LookHorizontal", 1), InputEvent::Action("LookVertical", 2)}},
        {"left click", {MouseButtonEvent(5, 5, true)}, {InputEvent::Action("Interaction", 1)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InputRig bridged;
        InputBridge bridge(bridged.app, bridged.input, {});
        bridge.SetMouseCaptured(true);
        const auto byBridge = Reading(
            bridged,
            [&](int frame) {
                for (const auto& event : c.events) {
                    if (frame == 0) bridge.Handle(event);
                    if (frame != 2) continue;
                    // Let go of what was pressed.
                    if (event.type == SDL_KEYDOWN) bridge.Handle(KeyEvent(event.key.keysym.scancode, false));
                    if (event.type == SDL_MOUSEBUTTONDOWN) bridge.Handle(MouseButtonEvent(5, 5, false));
                }
                bridge.EndOfEvents();
            },
            4);

        InputRig scripted;
        InputScript script;
        for (const auto& event : c.script) {
            script.At(0, event);
            script.At(event.element.starts_with("Look") ? 1 : 2, InputEvent::Action(event.element, 0));
        }
        scripted.input.Play(script);
        const auto byScript = Reading(
            scripted, [](int) {}, 4);
        EXPECT_EQ(byBridge, byScript);
        EXPECT_NE(byBridge.front(), byBridge.back());  // the case moved something
    }
}

TEST_F(InputBridgeTest, TheMouseLooksOnlyWhileCapturedAndTheCapturingClickOnlyCaptures) {
    InputRig rig;
    InputBridge bridge(rig.app, rig.input, {});
    bridge.Handle(MouseMotion(0, 0, 30, 0));
    rig.Frame();
    EXPECT_EQ(rig.player.GetAxisRaw("LookHorizontal"), 0);

    bridge.Handle(MouseButtonEvent(5, 5, true));
    bridge.Handle(MouseButtonEvent(5, 5, false));
    rig.Frame();
    EXPECT_TRUE(bridge.mouseCaptured());
    EXPECT_FALSE(rig.player.GetButton("Interaction"));

    bridge.Handle(MouseMotion(0, 0, 30, 0));
    rig.Frame();
    EXPECT_FLOAT_EQ(rig.player.GetAxisRaw("LookHorizontal"), 3);
    rig.Frame();  // the mouse is movement: still is zero
    EXPECT_EQ(rig.player.GetAxisRaw("LookHorizontal"), 0);

    // Escape gives the mouse back and still means "back"; so does losing focus.
    bridge.Handle(KeyEvent(SDL_SCANCODE_ESCAPE, true));
    rig.Frame();
    EXPECT_FALSE(bridge.mouseCaptured());
    EXPECT_TRUE(rig.player.GetButtonDown("Back"));
    bridge.SetMouseCaptured(true);
    bridge.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(bridge.mouseCaptured());
}

TEST_F(InputBridgeTest, OnTheMobilePlatformTheMouseDrivesTheTouchLayout) {
    Screen::SetResolution(1000, 500);
    InputRig rig;
    InputBridge::Settings settings;
    settings.mouseAsTouch = true;
    InputBridge bridge(rig.app, rig.input, settings);
    TouchJoystick* touch = rig.player.controllers().GetTouchJoystick("Touch");
    ASSERT_NE(touch, nullptr);
    const float radius = settings.layout.stickRadius * 500;  // 60 pixels

    // A press low on the left holds the stick; dragging up by its radius is full forward.
    bridge.Handle(MouseButtonEvent(100, 400, true));
    bridge.Handle(MouseMotion(100, 400 - static_cast<int>(radius), 0, 0, SDL_BUTTON_LMASK));
    bridge.EndOfEvents();
    rig.Frame();
    EXPECT_FLOAT_EQ(touch->GetStick("Move").y, 1);
    EXPECT_FLOAT_EQ(rig.player.GetAxis("MovementForward"), 1);
    bridge.Handle(MouseButtonEvent(100, 340, false));
    bridge.EndOfEvents();
    rig.Frame();
    EXPECT_EQ(rig.player.GetAxis("MovementForward"), 0);

    // A press on a button holds it until let go.
    const auto& interaction = settings.layout.buttons.front();
    ASSERT_EQ(interaction.name, "Interaction");
    const int bx = static_cast<int>(interaction.center.x * 1000);
    const int by = 500 - static_cast<int>(interaction.center.y * 500);
    bridge.Handle(MouseButtonEvent(bx, by, true));
    bridge.EndOfEvents();
    rig.Frame();
    EXPECT_TRUE(rig.player.GetButtonDown("Interaction"));
    bridge.Handle(MouseButtonEvent(bx, by, false));
    bridge.EndOfEvents();
    rig.Frame();
    EXPECT_FALSE(rig.player.GetButton("Interaction"));

    // Elsewhere a drag turns the view for the frames it moves in.
    bridge.Handle(MouseButtonEvent(600, 100, true));
    bridge.Handle(MouseMotion(640, 100, 40, 0, SDL_BUTTON_LMASK));
    bridge.EndOfEvents();
    rig.Frame();
    EXPECT_FLOAT_EQ(rig.player.GetAxisRaw("LookHorizontal"), 4);
    bridge.EndOfEvents();
    rig.Frame();
    EXPECT_EQ(rig.player.GetAxisRaw("LookHorizontal"), 0);
    EXPECT_EQ(rig.player.GetAxis("MovementForward"), 0);  // the look finger never moved the stick
}

TEST_F(InputBridgeTest, FocusMinimisingSizeAndClosingReachTheApplicationAndTheScreen) {
    InputRig rig;
    InputBridge bridge(rig.app, rig.input, {});
    std::vector<std::string> notices;
    auto paused =
        rig.app.applicationPaused.Connect([&](bool p) { notices.push_back(p ? "paused" : "resumed"); });
    auto focused =
        rig.app.applicationFocused.Connect([&](bool f) { notices.push_back(f ? "focus" : "no focus"); });
    for (auto id : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED,
                    SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        bridge.Handle(WindowEvent(id));
    }
    EXPECT_THAT(notices, ElementsAre("no focus", "paused", "resumed", "focus"));

    bridge.Handle(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600));
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);

    EXPECT_FALSE(bridge.quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    bridge.Handle(quit);
    EXPECT_TRUE(bridge.quitRequested());
}

TEST_F(InputBridgeTest, EveryKeyOfTheInputMapsHasAnSdlKey) {
    std::vector<bool> reached(static_cast<std::size_t>(kKeyCount), false);
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
        if (const auto key = InputBridge::TranslateKey(static_cast<SDL_Scancode>(code)))
            reached[static_cast<std::size_t>(*key)] = true;
    }
    for (int key = 0; key < kKeyCount; ++key) {
        EXPECT_TRUE(reached[static_cast<std::size_t>(key)]) << EnumName(static_cast<KeyCode>(key));
    }
    EXPECT_EQ(InputBridge::TranslateKey(SDL_SCANCODE_W), KeyCode::W);
    EXPECT_EQ(InputBridge::TranslateKey(SDL_SCANCODE_0), KeyCode::Alpha0);
    EXPECT_EQ(InputBridge::TranslateKey(SDL_SCANCODE_LCTRL), KeyCode::LeftControl);
    EXPECT_EQ(InputBridge::TranslateKey(SDL_SCANCODE_F12), KeyCode::F12);
}

// A HUD with one button over the touch layout's Interaction button (bottom right of a 1000 x 500 screen).
struct HudRig : InputRig {
    HudRig() {
        Screen::SetResolution(1000, 500);
        GameObject& hud = scenes.ActiveScene().CreateGameObject("Hud");
        hud.AddComponent<Canvas>();
        hud.AddComponent<GraphicRaycaster>();
        GameObject& box = scenes.ActiveScene().CreateGameObject("Use", &hud.transform());
        auto& rect = box.AddComponent<RectTransform>();
        rect.SetAnchorMin({0.88f, 0.22f});
        rect.SetAnchorMax({0.88f, 0.22f});
        rect.SetSizeDelta({80, 80});
        box.AddComponent<Image>();
        auto& button = box.AddComponent<Button>();
        (void)button.onClick.Subscribe([this] { ++clicks; });
    }
    SceneManager scenes{app};
    int clicks = 0;
};

// SDL's window points (y down) of the button's centre and of a spot on no UI.
constexpr int kButtonX = 880, kButtonY = 500 - 110;
constexpr int kFreeX = 600, kFreeY = 400;

TEST_F(InputBridgeTest, TheFreeDesktopMouseClicksTheUiWithoutCapturingOrReachingTheGame) {
    HudRig rig;
    InputBridge bridge(rig.app, rig.input, {});
    bridge.SetUi(&rig.scenes);
    bridge.Handle(MouseButtonEvent(kButtonX, kButtonY, true));
    EXPECT_TRUE(bridge.uiPressed());
    bridge.Handle(MouseMotion(kButtonX + 5, kButtonY, 5, 0, SDL_BUTTON_LMASK));
    bridge.Handle(MouseButtonEvent(kButtonX + 5, kButtonY, false));
    bridge.EndOfEvents();
    rig.Frame();
    EXPECT_EQ(rig.clicks, 0) << "a drag is no click";
    bridge.Handle(MouseButtonEvent(kButtonX, kButtonY, true));
    bridge.Handle(MouseButtonEvent(kButtonX, kButtonY, false));
    bridge.EndOfEvents();
    rig.Frame();
    EXPECT_EQ(rig.clicks, 1);
    EXPECT_FALSE(bridge.mouseCaptured());
    EXPECT_FALSE(bridge.uiPressed());
    EXPECT_EQ(rig.player.GetAxisRaw("LookHorizontal"), 0);

    // Off the UI the click captures the mouse as ever; captured, the mouse is the game's, over the UI too.
    bridge.Handle(MouseButtonEvent(kFreeX, kFreeY, true));
    bridge.Handle(MouseButtonEvent(kFreeX, kFreeY, false));
    EXPECT_TRUE(bridge.mouseCaptured());
    bridge.Handle(MouseButtonEvent(kButtonX, kButtonY, true));
    bridge.EndOfEvents();
    rig.Frame();
    EXPECT_TRUE(rig.player.GetButtonDown("Interaction"));
    bridge.Handle(MouseButtonEvent(kButtonX, kButtonY, false));
    EXPECT_EQ(rig.clicks, 1);
}

TEST_F(InputBridgeTest, APressTheUiTakesNeverReachesTheTouchControlsOrTheLook) {
    HudRig rig;
    InputBridge::Settings settings;
    settings.mouseAsTouch = true;
    InputBridge bridge(rig.app, rig.input, settings);
    bridge.SetUi(&rig.scenes);

    // On the HUD's button, over the layout's own Interaction button: the UI's alone, drags and all.
    bridge.Handle(MouseButtonEvent(kButtonX, kButtonY, true));
    bridge.EndOfEvents();
    rig.Frame();
    EXPECT_FALSE(rig.player.GetButton("Interaction"));
    bridge.Handle(MouseButtonEvent(kButtonX, kButtonY, false));
    bridge.EndOfEvents();
    rig.Frame();
    EXPECT_EQ(rig.clicks, 1);

    // A finger on the UI and a second one on the stick: the second plays the game.
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    };
    const float bx = kButtonX / 1000.0f, by = kButtonY / 500.0f;
    bridge.Handle(finger(SDL_FINGERDOWN, 1, bx, by));
    bridge.Handle(finger(SDL_FINGERMOTION, 1, bx - 0.2f, by));
    bridge.Handle(finger(SDL_FINGERDOWN, 2, 0.1f, 0.8f));
    bridge.Handle(finger(SDL_FINGERMOTION, 2, 0.1f, 0.68f));  // up by the stick's radius
    bridge.EndOfEvents();
    rig.Frame();
    EXPECT_EQ(rig.player.GetAxisRaw("LookHorizontal"), 0) << "the UI finger's drag turned the view";
    EXPECT_FLOAT_EQ(rig.player.GetAxis("MovementForward"), 1);
    EXPECT_TRUE(bridge.uiPressed());
    bridge.Handle(finger(SDL_FINGERUP, 1, bx - 0.2f, by));
    bridge.Handle(finger(SDL_FINGERUP, 2, 0.1f, 0.68f));
    bridge.EndOfEvents();
    rig.Frame();
    EXPECT_FALSE(bridge.uiPressed());
    EXPECT_EQ(rig.clicks, 1) << "dragged away: no click";

    // Without the UI the same press is the layout's button again.
    bridge.SetUi(nullptr);
    bridge.Handle(MouseButtonEvent(kButtonX, kButtonY, true));
    bridge.EndOfEvents();
    rig.Frame();
    EXPECT_TRUE(rig.player.GetButtonDown("Interaction"));
}

// The events come through SDL's own queue too (its "dummy" video driver needs no display).
TEST_F(InputBridgeTest, EventsPushedThroughSdlsQueueArrive) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // The later tests of this program open real windows: the driver goes back to SDL's choice after this one.
    struct Restore {
        ~Restore() {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        }
    } restore;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    InputRig rig;
    InputBridge bridge(rig.app, rig.input, {});
    SDL_Event key = KeyEvent(SDL_SCANCODE_W, true);
    ASSERT_EQ(SDL_PushEvent(&key), 1) << SDL_GetError();
    SDL_Event event;
    while (SDL_PollEvent(&event)) bridge.Handle(event);
    bridge.EndOfEvents();
    rig.Frame();
    EXPECT_FLOAT_EQ(rig.player.GetAxis("MovementForward"), 1);
}

}  // namespace
}  // namespace window_test
