// Actions from controllers: button states across updates, both directions, processed and raw axes, handlers
// in the input update, map categories, touch and custom controllers.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputFixture.h"
#include "engine/core/Format.h"
#include "engine/scene/Component.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace input_test {
namespace {

// "down held up" of the positive direction as one word each update, for compact expectations.
std::string Buttons(const Player& player, std::string_view action) {
    // The letters stand in fixed places with a dash for false: "DH-" is the first update of a
    // press, "-H-" a hold, "--U" the release.
    return Format("{0}{1}{2}", player.GetButtonDown(action) ? "D" : "-", player.GetButton(action) ? "H" : "-",
                  player.GetButtonUp(action) ? "U" : "-");
}

TEST_F(InputTest, AButtonIsDownForOneUpdateHeldWhileHeldAndUpForOneUpdate) {
    std::vector<std::string> seen;
    input.PushKey(KeyCode::E, true);
    EXPECT_EQ(Buttons(player, "Interaction"), "---");  // nothing changes before the input update
    for (int frame = 0; frame < 5; ++frame) {
        // Pushed before the fourth update, so updates one to three read the key as down and the
        // fourth reports the release.
        if (frame == 3) input.PushKey(KeyCode::E, false);
        Frame();
        seen.push_back(Buttons(player, "Interaction"));
    }
    EXPECT_THAT(seen, ElementsAre("DH-", "-H-", "-H-", "--U", "---"));
}

TEST_F(InputTest, APressAndReleaseWithinOneUpdateStillCountsAsAPress) {
    std::vector<std::string> seen;
    // Both events wait in the queue for the same update. That update reports the press as down and
    // held although the key is already up, and the release follows one update later, so a quick
    // tap is not lost.
    input.PushKey(KeyCode::E, true);
    input.PushKey(KeyCode::E, false);
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        seen.push_back(Buttons(player, "Interaction"));
    }
    EXPECT_THAT(seen, ElementsAre("DH-", "--U", "---"));
}

TEST_F(InputTest, BothDirectionsCanGoDownInOneUpdateAndCancelInTheValue) {
    // Qte is bound in the Spin maps, which are off until enabled here. Q drives its positive and Z
    // its negative direction.
    player.controllers().maps().SetMapsEnabled(true, "Spin");
    input.PushKey(KeyCode::Q, true);
    input.PushKey(KeyCode::Z, true);
    Frame();
    EXPECT_TRUE(player.GetButtonDown("Qte"));
    EXPECT_TRUE(player.GetNegativeButtonDown("Qte"));
    // The two directions keep separate button states, but the value is their sum: 1 - 1 = 0. Once
    // Q is released only Z counts, giving -1.
    EXPECT_FLOAT_EQ(player.GetAxis("Qte"), 0);

    input.PushKey(KeyCode::Q, false);
    Frame();
    EXPECT_FALSE(player.GetNegativeButtonDown("Qte"));
    EXPECT_TRUE(player.GetNegativeButton("Qte"));
    EXPECT_TRUE(player.GetButtonUp("Qte"));
    EXPECT_FLOAT_EQ(player.GetAxis("Qte"), -1);

    // An axis element drives the negative direction by its sign (the joystick's axis is inverted).
    Controller& pad = input.AddJoystick("Pad");
    // The joystick had to be added first, since events for an unknown one are skipped. With the
    // axis inverted, 0.9 arrives as -0.9 and presses the negative direction.
    input.Push(InputEvent::Joystick("Pad", "Axis1", 0.9f));
    Frame();
    EXPECT_TRUE(player.GetNegativeButtonDown("Forward"));
    EXPECT_FALSE(player.GetButton("Forward"));
    EXPECT_FLOAT_EQ(player.GetAxisRaw("Forward"), -0.9f);
    // Disabling a controller works like letting go of it: the next update reports the release and
    // the axis falls to 0.
    pad.SetEnabled(false);
    Frame();
    EXPECT_TRUE(player.GetNegativeButtonUp("Forward"));
    EXPECT_FLOAT_EQ(player.GetAxisRaw("Forward"), 0);
}

TEST_F(InputTest, AxesAreProcessedByDeadZoneAndSensitivityAndRawValuesAreNot) {
    // "Forward": dead zone 0.2, sensitivity 2; read from the touch stick's y.
    struct Case {
        float raw;
        float processed;
        bool positive;
        bool negative;
    };
    // The expected values follow (|raw| - 0.2) / (1 - 0.2) * 2 with the sign put back. So 0.3
    // gives 0.1 / 0.8 * 2 = 0.25, 0.6 gives 1 and 1 gives 2. A raw value of exactly 0.2 still lies
    // in the dead zone and presses no button.
    const Case cases[] = {
        {0, 0, false, false},     {0.1f, 0, false, false},    {0.2f, 0, false, false},
        {-0.2f, 0, false, false}, {0.3f, 0.25f, true, false}, {0.6f, 1, true, false},
        {-0.6f, -1, false, true}, {1, 2, true, false},        {-1, -2, false, true},
    };
    TouchJoystick& touch = *player.controllers().GetTouchJoystick("Touch");
    for (const auto& c : cases) {
        // Adds the raw value to failure messages, as the checks below are the same lines for every
        // case.
        SCOPED_TRACE(c.raw);
        touch.SetStick("Move", Vector2(0, c.raw));
        Frame();
        EXPECT_FLOAT_EQ(player.GetAxisRaw("Forward"), c.raw);
        // Compared with a tolerance because the dead zone arithmetic on floats such as 0.3f is not
        // exact.
        EXPECT_NEAR(player.GetAxis("Forward"), c.processed, 1e-6);
        EXPECT_EQ(player.GetButton("Forward"), c.positive);
        EXPECT_EQ(player.GetNegativeButton("Forward"), c.negative);
    }

    // A key is a full press; the strongest element wins over a weaker stick.
    input.PushKey(KeyCode::W, true);
    // Opposes the key with a weaker stick. The larger magnitude wins outright: the raw value is 1,
    // not 1 - 0.5.
    touch.SetStick("Move", Vector2(0, -0.5f));
    Frame();
    EXPECT_FLOAT_EQ(player.GetAxisRaw("Forward"), 1);
    EXPECT_FLOAT_EQ(player.GetAxis("Forward"), 2);
    // Losing the axis value does not release the button: the stick at -0.5 still holds the
    // negative direction.
    EXPECT_TRUE(player.GetNegativeButton("Forward"));

    // Mouse movement is this update's only, and raw values are not limited to 1.
    input.PushMouseMove(Vector2(5, 0));
    input.PushMouseMove(Vector2(3, 0));
    Frame();
    EXPECT_FLOAT_EQ(player.GetAxisRaw("Look"), 8);
    EXPECT_FLOAT_EQ(player.GetAxis("Look"), 8);
    Frame();
    EXPECT_FLOAT_EQ(player.GetAxisRaw("Look"), 0);
}

TEST_F(InputTest, ButtonActionsReadAsOneMinusOneOrZero) {
    player.controllers().maps().SetMapsEnabled(true, "Spin");
    input.PushKey(KeyCode::Z, true);
    Frame();
    EXPECT_FLOAT_EQ(player.GetAxis("Qte"), -1);
    // Spin was enabled without switching the walk map off, so both maps are active and one key
    // drives two actions.
    input.PushKey(KeyCode::E, true);  // Crouch in the spin map, Interaction in the walk map
    Frame();
    EXPECT_FLOAT_EQ(player.GetAxis("Crouch"), 1);
    EXPECT_FLOAT_EQ(player.GetAxis("Interaction"), 1);
}

// Reads the action in its Update, to show that handlers ran before it in the same frame.
class Reader : public Behaviour {
public:
    // Borrowed from the test, which must set it before the first frame, because Update writes
    // through it without a check.
    std::vector<std::string>* trace = nullptr;

protected:
    void Update() override {
        // Update comes after the input phase of the same frame, so its entry follows those of the
        // handlers.
        if (InputManager::Current().GetPlayer(0).GetButtonDown("Interaction"))
            trace->push_back("Update sees down");
    }
};

TEST_F(InputTest, HandlersRunInTheInputUpdateInTheOrderAddedAndCanBeRemoved) {
    std::vector<std::string> trace;
    scenes.ActiveScene().CreateGameObject("Reader").AddComponent<Reader>().trace = &trace;
    // Both tokens are declared ahead of the handlers because the lambdas capture them by reference
    // and use them when they run, not when they are registered.
    EventToken second;
    EventToken added;
    const EventToken first = player.AddInputEventDelegate(
        [&](const InputActionEventData& data) {
            trace.push_back(Format("first {0} {1} in {2}", data.actionName, data.eventType,
                                   app.CurrentPhase() == Phase::Input ? "Input" : "another phase"));
            // An unassigned token tests false. Without this check the handler would register one
            // more "added" handler at every press.
            if (!added) {
                // Registering from inside a handler takes effect from the next event: "added" is
                // missing from the first press and appears in the second.
                added = player.AddInputEventDelegate([&](const auto&) { trace.push_back("added"); },
                                                     InputActionEventType::ButtonJustPressed, "Interaction");
            }
        },
        InputActionEventType::ButtonJustPressed, "Interaction");
    second = player.AddInputEventDelegate([&](const auto&) { trace.push_back("second"); },
                                          InputActionEventType::ButtonJustPressed, "Interaction");
    player.AddInputEventDelegate([&](const auto&) { trace.push_back("released"); },
                                 InputActionEventType::ButtonJustReleased, "Interaction");

    input.PushKey(KeyCode::E, true);
    Frame();
    Frame();  // held: nothing more
    EXPECT_THAT(trace,
                ElementsAre("first Interaction ButtonJustPressed in Input", "second", "Update sees down"));

    trace.clear();
    input.PushKey(KeyCode::E, false);
    Frame();
    // Removed between two presses, so the second press goes from "first" straight to "added".
    player.RemoveInputEventDelegate(second);
    input.PushKey(KeyCode::E, true);
    Frame();
    EXPECT_THAT(trace, ElementsAre("released", "first Interaction ButtonJustPressed in Input", "added",
                                   "Update sees down"));

    // A handler removed by an earlier one does not run; one that throws is logged and the rest still run.
    trace.clear();
    player.RemoveInputEventDelegate(first);
    player.RemoveInputEventDelegate(added);
    const EventToken thrower = player.AddInputEventDelegate(
        [&](const auto&) {
            // Reads the token as it stands when the handler runs. By then it names the handler
            // registered just below, which comes later in the same round and must be skipped.
            player.RemoveInputEventDelegate(second);
            throw InvalidOperationException("handler failed");
        },
        InputActionEventType::ButtonJustReleased, "Interaction");
    second = player.AddInputEventDelegate([&](const auto&) { trace.push_back("removed, yet ran"); },
                                          InputActionEventType::ButtonJustReleased, "Interaction");
    player.AddInputEventDelegate([&](const auto&) { trace.push_back("after the throw"); },
                                 InputActionEventType::ButtonJustReleased, "Interaction");
    input.PushKey(KeyCode::E, false);
    Frame();
    // The "released" handler from the start of the test is still registered and runs first. The
    // thrower adds no entry, the removed handler is skipped, and the last one runs despite the
    // exception.
    EXPECT_THAT(trace, ElementsAre("released", "after the throw"));
    EXPECT_TRUE(log.Contains("handler failed"));
    player.RemoveInputEventDelegate(thrower);
    player.RemoveInputEventDelegate(thrower);  // twice does nothing
}

TEST_F(InputTest, MapCategoriesAreSwitchedByTag) {
    auto& maps = player.controllers().maps();
    // Turns everything off first, because enabling a category leaves the others as they were.
    maps.SetAllMapsEnabled(false);
    maps.SetMapsEnabled(true, "Spin");
    EXPECT_FALSE(maps.AnyEnabled("Walk"));
    EXPECT_TRUE(maps.AnyEnabled("Spin"));

    input.PushKey(KeyCode::E, true);
    input.PushKey(KeyCode::W, true);
    Frame();
    EXPECT_TRUE(player.GetButtonDown("Crouch"));  // E in the spin map
    // The walk map is off, so E does not reach Interaction, and W, though held, leaves Forward at
    // 0.
    EXPECT_FALSE(player.GetButton("Interaction"));
    EXPECT_FLOAT_EQ(player.GetAxis("Forward"), 0);

    // Switching back reads the keys still held through the walk map from the next update.
    maps.SetAllMapsEnabled(false);
    // Categories can be chosen by index as well as by name; 0 is the walk category here.
    maps.SetMapsEnabled(true, 0);
    // Switching maps does not touch the states of the last update, so Crouch reads as held until
    // the next one. Then it goes up, and Interaction goes down although E was not pressed again.
    EXPECT_TRUE(player.GetButton("Crouch"));
    Frame();
    EXPECT_TRUE(player.GetButtonUp("Crouch"));
    EXPECT_TRUE(player.GetButtonDown("Interaction"));
    EXPECT_FLOAT_EQ(player.GetAxis("Forward"), 2);

    // An unknown category, by name or by index, gives a warning and no exception.
    maps.SetMapsEnabled(true, "Run");
    maps.SetMapsEnabled(true, 7);
    EXPECT_THAT(log.Messages(LogType::Warning),
                ElementsAre("No controller map category \"Run\"", "No controller map category 7"));
}

TEST_F(InputTest, TheTouchJoystickFeedsAxesAndButtons) {
    TouchJoystick* touch = player.controllers().GetTouchJoystick("Touch");
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->stickCount(), 2);
    // Each stick supplies two axes, X before Y, in the order of the sticks.
    EXPECT_THAT(touch->AxisNames(), ElementsAre("Move.X", "Move.Y", "Look.X", "Look.Y"));

    // Expected results: Side passes 0.5 through unchanged, while Forward turns 0.6 into (0.6 -
    // 0.2) / 0.8 * 2 = 1.
    touch->SetStick("Move", Vector2(0.5f, 0.6f));
    touch->SetStick("Look", Vector2(-3, 0));
    touch->Press("Interaction");
    EXPECT_EQ(touch->GetStick("Move"), Vector2(0, 0));  // queued for the next update
    Frame();
    EXPECT_EQ(touch->GetStick("Move"), Vector2(0.5f, 0.6f));
    EXPECT_TRUE(touch->IsPressed("Interaction"));
    EXPECT_FLOAT_EQ(player.GetAxis("Side"), 0.5f);
    EXPECT_FLOAT_EQ(player.GetAxis("Forward"), 1);
    // A stick value beyond 1 is not clamped in the raw reading.
    EXPECT_FLOAT_EQ(player.GetAxisRaw("Look"), -3);
    EXPECT_TRUE(player.GetButtonDown("Interaction"));

    touch->ReleaseStick("Move");
    touch->Release("Interaction");
    Frame();
    EXPECT_FLOAT_EQ(player.GetAxis("Forward"), 0);
    EXPECT_TRUE(player.GetButtonUp("Interaction"));

    // A disabled controller drives nothing.
    touch->SetStick("Move", Vector2(0, 1));
    // Disabled after the stick value was queued but before the update, so that value has no effect
    // either.
    touch->SetEnabled(false);
    Frame();
    EXPECT_FLOAT_EQ(player.GetAxis("Forward"), 0);
}

TEST_F(InputTest, ACustomControllerFedAtTheSourceUpdateOrByCallbackCountsInTheSameUpdate) {
    CustomController* harness = player.controllers().GetControllerWithTag("Harness");
    ASSERT_NE(harness, nullptr);
    // A lookup by tag also checks the kind: Harness exists as a custom controller but is no touch
    // joystick, so this gives null. An unknown tag gives null as well.
    EXPECT_EQ(player.controllers().GetTouchJoystick("Harness"), nullptr);
    EXPECT_EQ(player.controllers().GetControllerWithTag("Pad"), nullptr);

    float stick = 0.25f;
    // Runs inside the input update before actions are evaluated, so the value counts in the same
    // frame. The stick variable is captured by reference, so changing it below is enough to change
    // the next reading.
    const auto token = input.InputSourceUpdate.Subscribe([&] { harness->SetAxisValue(0, stick); });
    Frame();
    EXPECT_FLOAT_EQ(player.GetAxis("Side"), 0.25f);
    stick = -0.5f;
    Frame();
    EXPECT_FLOAT_EQ(player.GetAxis("Side"), -0.5f);
    // Removed so that the callback set next is the only thing feeding the axis.
    input.InputSourceUpdate.Unsubscribe(token);

    // Called with an axis index during the update; axis 0 returns -0.5 * 2 = -1, which is what
    // Side then reads.
    harness->SetAxisUpdateCallback([&](int index) { return index == 0 ? stick * 2 : 0.0f; });
    Frame();
    EXPECT_FLOAT_EQ(player.GetAxis("Side"), -1);
}

TEST_F(InputTest, UnknownNamesAreReportedOnceAndReadAsNothing) {
    EXPECT_FALSE(player.GetButtonDown("Jump"));
    // The second read of "Jump" returns 0 without another error, so the log below lists that name
    // once.
    EXPECT_FLOAT_EQ(player.GetAxis("Jump"), 0);
    player.AddInputEventDelegate([](const auto&) {}, InputActionEventType::ButtonJustPressed, "Fly");
    input.Push(InputEvent::Custom("Touch", "Move.Z", 1));
    // The same bad event again; the log holds one warning for the pair.
    input.Push(InputEvent::Custom("Touch", "Move.Z", 1));
    // Names a joystick that was not added in this test, so the event is skipped with a warning.
    input.Push(InputEvent::Joystick("Pad", "Axis0", 1));
    Frame();
    EXPECT_THAT(log.Messages(LogType::Error),
                ElementsAre("Input action \"Jump\" does not exist", "Input action \"Fly\" does not exist"));
    EXPECT_THAT(log.Messages(LogType::Warning),
                ElementsAre("Input event skipped: Custom \"Touch\" has no element \"Move.Z\"",
                            "Input event skipped: no joystick \"Pad\""));
    // Unlike unknown names, a player index out of range throws.
    EXPECT_THROW((void)input.GetPlayer(1), ArgumentOutOfRangeException);
}

TEST(InputManagerTest, IsOnePerApplicationAndReadyOnceConfiguredOnce) {
    // Built by hand without the fixture, because the fixture would already have created and
    // configured a manager.
    Application app;
    // Without a manager this returns null, so code can ask whether one exists.
    EXPECT_EQ(InputManager::TryCurrent(), nullptr);
    InputManager input(app);
    EXPECT_EQ(&InputManager::Current(), &input);
    EXPECT_THROW(InputManager second(app), InvalidOperationException);
    EXPECT_FALSE(input.IsReady());

    RegisterInputContent();
    Content::SetRoot(kContentRoot);
    try {
        input.Configure("Input/BadBinding");
        ADD_FAILURE() << "a bad binding was accepted";
    } catch (const ContentException& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr("Input/BadBinding.json: $.maps[0].bindings[0].element: Keyboard has no "
                              "element \"Jump\""));
    }
    // The failed attempt leaves the manager unconfigured, so the valid map can still be loaded.
    // After one success a further Configure throws.
    EXPECT_FALSE(input.IsReady());
    input.Configure("Input/Test");
    EXPECT_TRUE(input.IsReady());
    EXPECT_THROW(input.Configure("Input/Test"), InvalidOperationException);
}

TEST(InputMappingTest, CheckNamesTheMemberOfWhatIsWrong) {
    RegisterInputContent();
    Content::SetRoot(kContentRoot);
    const auto base = Content::LoadAsset<InputMapping>("Input/Test");
    struct Case {
        const char* expected;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*change)(InputMapping&);
    };
    // The indices depend on the layout of the test map: adding or moving an action, map or binding
    // there shifts them. A dead zone of 1 is the smallest value above the allowed range.
    const Case cases[] = {
        {"f: $.actions[1]: action \"Interaction\" is listed twice",
         [](InputMapping& m) { m.actions[1].name = "Interaction"; }},
        {"f: $.actions[3].deadZone: must be at least 0 and below 1",
         [](InputMapping& m) { m.actions[3].deadZone = 1; }},
        {"f: $.categories[1]: a category needs a name", [](InputMapping& m) { m.categories[1] = ""; }},
        {"f: $.touchJoysticks[0].tag: tag \"Harness\" is used twice",
         [](InputMapping& m) { m.touchJoysticks[0].tag = "Harness"; }},
        {"f: $.maps[0].category: no category \"Run\" in \"categories\"",
         [](InputMapping& m) { m.maps[0].category = "Run"; }},
        {"f: $.maps[0].bindings[0].action: no action \"Jump\"",
         [](InputMapping& m) { m.maps[0].bindings[0].action = "Jump"; }},
        {"f: $.maps[2].tag: no custom controller with tag \"Pad\"",
         [](InputMapping& m) { m.maps[2].tag = "Pad"; }},
        {"f: $.maps[0].tag: only a map of a custom controller has a tag",
         [](InputMapping& m) { m.maps[0].tag = "Touch"; }},
        {"f: $.maps[2].bindings[0].contribution: an axis drives both directions: use \"invert\"",
         [](InputMapping& m) { m.maps[2].bindings[0].contribution = AxisContribution::Negative; }},
    };
    // The unchanged map must pass first, so that an error in the loop can only come from the one
    // change made there. The argument becomes the prefix of the messages.
    EXPECT_NO_THROW(base->Check("f"));
    for (const auto& c : cases) {
        // Works on a copy, so changes do not pile up from case to case and the loaded asset stays
        // as it was.
        InputMapping mapping = *base;
        c.change(mapping);
        try {
            mapping.Check("f");
            ADD_FAILURE() << "accepted: " << c.expected;
        } catch (const ContentException& error) {
            EXPECT_EQ(std::string(error.what()), c.expected);
        }
    }
}

TEST(InputMappingTest, TheShippedInputMapIsValidAndHasTheGamesActions) {
    RegisterInputContent();
    // The content root is static state and stays changed after this test; the other tests here set
    // their own root before loading.
    Content::SetRoot(HUSH_SOURCE_DIR "/content");
    Application app;
    InputManager input(app);
    input.Configure("Input/Default");
    Player& player = input.GetPlayer(0);
    // Starts after Configure, so the check for an empty log covers only the reads below.
    LogCapture log;
    // Reading an action that does not exist logs an error, as shown for "Jump" above, so silence
    // means that the map defines all of these names.
    for (const char* action :
         {"Crouch", "Interaction", "Drop", "Pause", "Action", "Back", "Hints", "Trap", "Spray", "Petard",
          "Qte", "MovementForward", "MovementSide", "LookVertical", "LookHorizontal", "SpinX", "SpinY"}) {
        (void)player.GetAxis(action);
    }
    EXPECT_THAT(log.Messages(), ::testing::IsEmpty());
    EXPECT_TRUE(player.controllers().maps().AnyEnabled("Default"));
    EXPECT_FALSE(player.controllers().maps().AnyEnabled("Spin"));
    EXPECT_NE(player.controllers().GetTouchJoystick("Touch"), nullptr);
}

}  // namespace
}  // namespace input_test
