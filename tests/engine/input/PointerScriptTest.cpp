// Pointer steps: read from content beside the other kinds, played at their frames in order, named when
// bad, recorded and replayed, and the drag shorthand's frames.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputFixture.h"
#include "engine/core/Format.h"

using namespace engine;
using ::testing::ElementsAre;

namespace input_test {
namespace {

using PointerScriptTest = InputTest;

// Every pointer event the manager applies, with the update it came in.
struct PointerLog {
    // The handler captures this and the manager by reference, so the log has to stay where it was
    // built and must not outlive the manager. seen is declared before subscription, so it exists
    // before the handler is connected and is destroyed after the subscription.
    explicit PointerLog(InputManager& input)
        : subscription(input.PointerInput.Connect([this, &input](PointerPhase phase, Vector2 at) {
              seen.push_back(Format("{0} {1} {2},{3}", input.updateCount(), phase, at.x, at.y));
          })) {}
    std::vector<std::string> seen;
    Subscription subscription;
};

TEST_F(PointerScriptTest, PointerStepsFromContentPlayAtTheirFramesBesideTheOthers) {
    const auto script = Content::LoadAsset<InputScript>("Input/Drag");
    ASSERT_EQ(script->Steps().size(), 4u);
    EXPECT_EQ(script->Steps()[0].position, Vector2(0, 0)) << "other steps need no position";
    EXPECT_EQ(script->Steps()[2].ToEvent(), InputEvent::PointerMove({520.5f, 250}));

    // The log connects before Play so that it misses no step. A step at frame n runs in update n +
    // 1: in the replay test below, a step recorded at frame 0 is logged in update 1.
    PointerLog log(input);
    input.Play(*script);
    Frame();
    EXPECT_TRUE(player.GetButton("Interaction"));
    EXPECT_TRUE(log.seen.empty());
    Frame(3);
    EXPECT_THAT(log.seen, ElementsAre("2 Down 500,250", "3 Move 520.5,250", "3 Up 520.5,240"));
}

TEST_F(PointerScriptTest, APointerStepNamingNoPhaseIsRefused) {
    InputScript bad;
    // The bad step follows a good one and has both index 1 and frame 1, which is the number the
    // error text gives.
    bad.PointerDown(0, {1, 2}).At(1, InputEvent{InputSource::Pointer, {}, "Press", 0, {1, 2}});
    try {
        input.Play(bad);
        ADD_FAILURE() << "a bad step was accepted";
    } catch (const ArgumentException& error) {
        EXPECT_STREQ(error.what(),
                     "Input script step 1: the pointer has no element \"Press\" (Down, Move or Up)");
    }
    EXPECT_THROW(InputScript().Drag(0, {0, 0}, {10, 0}, 0), ArgumentOutOfRangeException);
}

TEST_F(PointerScriptTest, ADragIsADownEvenMovesAndAnUpOnFramesOfTheirOwn) {
    // The four moves split (40, -40) into equal parts of (10, -10). The down is on frame 3, the
    // moves on 4 to 7 and the up on 3 + 4 + 1 = 8, at the end point the last move already reached.
    const InputScript drag = InputScript().Drag(3, {100, 100}, {140, 60}, 4);
    std::vector<std::string> steps;
    for (const auto& step : drag.Steps())
        steps.push_back(
            Format("{0} {1} {2},{3}", step.frame, step.element, step.position.x, step.position.y));
    EXPECT_THAT(steps, ElementsAre("3 Down 100,100", "4 Move 110,90", "5 Move 120,80", "6 Move 130,70",
                                   "7 Move 140,60", "8 Up 140,60"));
}

TEST_F(PointerScriptTest, ARecordedPointerReplaysAndKeepsAsContent) {
    input.StartRecording();
    PointerLog live(input);
    input.PushPointer(PointerPhase::Down, {10, 20});
    Frame();
    // Move, key and up are queued before the same Frame, so the recording has to keep their order
    // within a frame as well as the frame number.
    input.PushPointer(PointerPhase::Move, {30, 20});
    input.PushKey(KeyCode::E, true);
    input.PushPointer(PointerPhase::Up, {30, 25});
    Frame();
    const InputScript recorded = input.StopRecording();

    const JsonValue json = recorded.ToJson();
    EXPECT_EQ(json["steps"][0],
              json::Parse(R"({"frame":0,"source":"Pointer","element":"Down","position":[10,20]})"));

    // The second application has its own manager, so its update count starts afresh and no button
    // is still held from the live run.
    Application other;
    InputManager replay(other);
    replay.Configure("Input/Test");
    PointerLog replayed(replay);
    replay.Play(recorded);
    other.Step(1.0 / 60.0);
    other.Step(1.0 / 60.0);
    EXPECT_THAT(replayed.seen, ElementsAre("1 Down 10,20", "2 Move 30,20", "2 Up 30,25"));
    EXPECT_EQ(live.seen.size(), replayed.seen.size());
    EXPECT_TRUE(replay.GetPlayer(0).GetButton("Interaction")) << "the key between them kept its place";
}

}  // namespace
}  // namespace input_test
