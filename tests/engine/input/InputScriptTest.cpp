// Scripted input: a script drives updates at given frames, a recorded run replays to the same input, and
// scripts come from code or content.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "InputFixture.h"
#include "engine/core/Format.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace input_test {
namespace {

using InputScriptTest = InputTest;

// What the game would see each frame.
std::string Seen(const Player& player) {
    // Forward is printed processed and Side raw, so a full Forward shows as f2 after its
    // sensitivity of 2, while a Side of -0.5 stays s-0.5.
    return Format("i{0}{1}{2} c{3} f{4} s{5}", player.GetButtonDown("Interaction") ? "D" : "-",
                  player.GetButton("Interaction") ? "H" : "-", player.GetButtonUp("Interaction") ? "U" : "-",
                  player.GetButtonDown("Crouch") ? "D" : "-", player.GetAxis("Forward"),
                  player.GetAxisRaw("Side"));
}

InputScript Walk() {
    InputScript script;
    // Move.X is set in frame 1 and no later step resets it, so s-0.5 stays to the end of the run.
    script.Press(0, "Interaction")
        .SetAxis(1, "Forward", 1)
        .At(1, InputEvent::Custom("Touch", "Move.X", -0.5f))
        .Release(2, "Interaction")
        .At(3, InputEvent::Key(KeyCode::C, true))
        .At(3, InputEvent::Key(KeyCode::C, false))  // a tap within one update
        .SetAxis(4, "Forward", 0);
    return script;
}

TEST_F(InputScriptTest, AScriptDrivesTheUpdatesAtItsFrames) {
    input.Play(Walk());
    EXPECT_TRUE(input.IsPlaying());
    std::vector<std::string> seen;
    // Runs past the last step, which is at frame 4, to show that values hold once the script has
    // ended.
    for (int frame = 0; frame < 6; ++frame) {
        Frame();
        seen.push_back(Seen(player));
    }
    EXPECT_THAT(seen, ElementsAre("iDH- c- f0 s0", "i-H- c- f2 s-0.5", "i--U c- f2 s-0.5", "i--- cD f2 s-0.5",
                                  "i--- c- f0 s-0.5", "i--- c- f0 s-0.5"));
    EXPECT_FALSE(input.IsPlaying());

    // The same script in a fresh world reads the same, whatever the frame times.
    Application other;
    InputManager otherInput(other);
    otherInput.Configure("Input/Test");
    otherInput.Play(Walk());
    std::vector<std::string> again;
    for (int frame = 0; frame < 6; ++frame) {
        // Alternates steps of 0.01 and 0.05 seconds: script frames count input updates, not time.
        other.Step(frame % 2 ? 0.05 : 0.01);
        again.push_back(Seen(otherInput.GetPlayer(0)));
    }
    EXPECT_EQ(again, seen);
}

TEST_F(InputScriptTest, ARecordedRunReplaysToTheSameInput) {
    // A run fed by a front end between frames and by a source polled in the input update.
    TouchJoystick& touch = *player.controllers().GetTouchJoystick("Touch");
    // Declared outside the loop because the subscriber captures it by reference and reads it
    // during Frame. The loop below must advance this same variable; one of its own would leave the
    // stick unset.
    int frame = 0;
    const auto token = input.InputSourceUpdate.Subscribe([&] {
        if (frame == 2) touch.SetStick("Move", Vector2(0.25f, 1));
    });
    const std::function<void(int)> feed = [&](int f) {
        if (f == 1) input.PushKey(KeyCode::E, true);
        if (f == 2) input.PushMouseMove(Vector2(4, 0));
        if (f == 3) {
            input.PushKey(KeyCode::E, false);
            input.PushKey(KeyCode::C, true);
            input.PushKey(KeyCode::C, false);
        }
    };
    input.StartRecording();
    std::vector<std::string> seen;
    for (frame = 0; frame < 6; ++frame) {
        feed(frame);
        Frame();
        seen.push_back(Seen(player) + Format(" l{0}", player.GetAxisRaw("Look")));
    }
    const InputScript recorded = input.StopRecording();
    // The handler refers to locals of this test, while the input manager belongs to the fixture
    // and outlives them.
    input.InputSourceUpdate.Unsubscribe(token);
    EXPECT_FALSE(input.IsRecording());
    ASSERT_FALSE(recorded.Empty());

    Application other;
    InputManager replay(other);
    replay.Configure("Input/Test");
    // Nothing feeds this manager but the recording, so equal output means that both the pushed
    // events and the stick set inside the update were captured.
    replay.Play(recorded);
    std::vector<std::string> replayed;
    for (int f = 0; f < 6; ++f) {
        other.Step(1.0 / 60.0);
        replayed.push_back(Seen(replay.GetPlayer(0)) +
                           Format(" l{0}", replay.GetPlayer(0).GetAxisRaw("Look")));
    }
    EXPECT_EQ(replayed, seen);
    // In frame 2 the mouse moved by 4 and the stick went to (0.25, 1), giving l4, s0.25 and f2. In
    // frame 3 the stick holds, but mouse movement lasts one update, so Look is back at 0.
    EXPECT_EQ(seen[2], "i-H- c- f2 s0.25 l4");
    EXPECT_EQ(seen[3], "i--U cD f2 s0.25 l0");

    // The recording keeps as content and reads back the same.
    const JsonValue json = recorded.ToJson();
    // Frame 0 had no input, so the first recorded step is the E press of frame 1.
    EXPECT_EQ(json["steps"][0], json::Parse(R"({"frame":1,"source":"Keyboard","element":"E","value":1})"));
}

TEST_F(InputScriptTest, ScriptsComeFromContentAndBadStepsAreNamed) {
    const auto script = Content::LoadAsset<InputScript>("Input/Walk");
    ASSERT_EQ(script->Steps().size(), 4u);
    input.Play(*script);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        seen.push_back(Seen(player));
    }
    EXPECT_THAT(seen, ElementsAre("i--- c- f2 s0", "iDH- c- f2 s0", "i--U c- f0 s0"));

    InputScript bad;
    // Steps count from zero, so the unknown element "Jump" is reported as step 1. Play refuses the
    // script, whereas a negative frame is already refused by At.
    bad.Press(0, "Interaction").At(2, InputEvent::Custom("Touch", "Jump", 1));
    try {
        input.Play(bad);
        ADD_FAILURE() << "a bad step was accepted";
    } catch (const ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Input script step 1: Custom \"Touch\" has no element \"Jump\"");
    }
    EXPECT_THROW(bad.At(-1, InputEvent::Action("Interaction", 1)), ArgumentOutOfRangeException);

    // Stopping leaves what the script set so far.
    input.Play(InputScript().SetAxis(0, "Forward", 1).SetAxis(5, "Forward", 0));
    Frame();
    input.StopScript();
    // Passes frame 5, where the script would have set Forward back to 0. Since it was stopped, the
    // raw 1 remains and reads as 2.
    Frame(6);
    EXPECT_FLOAT_EQ(player.GetAxis("Forward"), 2);
}

}  // namespace
}  // namespace input_test
