// The animator on the fixture controller content/assets/Animators/Guard.json: parameters, transitions, Play
// and CrossFade, events, behaviours, root motion, update modes, the reset on deactivation and the IK pass.
// Most tests evaluate by hand (UpdateMode::Manual) in steps of 0.25 s, exact in binary.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace animator_test {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kStep = 0.25f;
// The animator runs copies of the behaviours, which a test holds no pointer to, so they report
// through this global. It is null outside the life of a fixture, and Write then drops the line.
std::vector<std::string>* g_trace = nullptr;

// Writes its hooks to the test's trace as "<object>:<label>:<hook>"; its update count is a field of its
// own, so the numbers show whose copy ran. With a flag it sets that bool on enter and clears it on exit.
class TraceBehaviour final : public StateMachineBehaviour {
public:
    static void Describe(Fields<TraceBehaviour>& f) {
        f.Field("label", &TraceBehaviour::label)
            .Field("flag", &TraceBehaviour::flag)
            .Field("withVelocity", &TraceBehaviour::withVelocity);
    }

    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        Write(animator, "enter");
        if (!flag.empty()) animator.SetBool(flag, true);
    }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo&, int) override {
        ++updates;
        // Only z is written: in the test that checks these lines the guard is not rotated, so its
        // forward motion lies along z.
        Write(animator, withVelocity ? Format("update {0} v={1}", updates, animator.velocity().z)
                                     : Format("update {0}", updates));
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&, int) override {
        Write(animator, "exit");
        if (!flag.empty()) animator.SetBool(flag, false);
    }

    std::string label;
    std::string flag;
    bool withVelocity = false;
    int updates = 0;

private:
    void Write(const Animator& animator, const std::string& hook) const {
        if (g_trace) g_trace->push_back(animator.name() + ":" + label + ":" + hook);
    }
};

// Not registered as a content value, so an animator cannot copy it.
class UncopiedBehaviour final : public StateMachineBehaviour {};

// What a keeper of animator state does: records in its OnDisable, restores in its OnEnable.
class KeeperProbe final : public Behaviour {
public:
    // A negative savedTime marks that nothing has been recorded yet.
    float savedSpeed = -1;
    int savedState = 0;
    float savedTime = -1;

protected:
    void OnDisable() override {
        auto& animator = *GetComponent<Animator>();
        savedSpeed = animator.GetFloat("Speed");
        savedState = animator.GetCurrentAnimatorStateInfo(0).shortNameHash;
        savedTime = animator.GetCurrentAnimatorStateInfo(0).normalizedTime;
    }
    void OnEnable() override {
        // An enable before the first save must leave before it looks for the animator, which does
        // not exist yet when the probe is the component added first.
        if (savedTime < 0) return;
        auto& animator = *GetComponent<Animator>();
        animator.SetFloat("Speed", savedSpeed);
        // The saved hash goes straight back into Play, which takes a hash as well as a name, so
        // the state's name need not be kept.
        animator.Play(savedState, 0, savedTime);
    }
};

// Gives each test an application, a scene manager, a log capture and a trace of its own. Members
// are destroyed in reverse order, so the scenes and the application go first, while the log, the
// event handles and the vectors that handlers write to still exist.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        // The content types and the root folder must be in place before a test loads the Guard
        // controller, whose states carry TraceBehaviour.
        RegisterAnimationContent();
        Content::RegisterValue<TraceBehaviour, StateMachineBehaviour>("TraceBehaviour");
        Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/animation/content");
        g_trace = &trace;
    }
    // Runs before the members are destroyed, so a hook that fires while the scenes are torn down
    // finds null and does not write to the trace.
    ~AnimatorTest() override { g_trace = nullptr; }

    GameObject& NewObject(const char* name) { return scenes.ActiveScene().CreateGameObject(name); }
    Animator& AddGuard(GameObject& object, AnimatorUpdateMode mode = AnimatorUpdateMode::Manual) {
        auto& animator = object.AddComponent<Animator>();
        animator.SetController(Content::LoadAsset<AnimatorController>("Animators/Guard"));
        animator.SetUpdateMode(mode);
        return animator;
    }
    Animator& MakeGuard(const char* name = "G", AnimatorUpdateMode mode = AnimatorUpdateMode::Manual) {
        return AddGuard(NewObject(name), mode);
    }
    // Collects the events of `names` in the order they fire.
    void Record(Animator& animator, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            // The returned handle keeps the handler subscribed, and dropping it would remove the
            // handler, so it is stored for the whole test. The lambda keeps the bare name pointer,
            // which suits the string literals passed here.
            handles.push_back(animator.AddEventHandler(name, [this, name] { events.emplace_back(name); }));
        }
    }

    std::vector<std::string> trace;
    std::vector<std::string> events;
    std::vector<std::shared_ptr<void>> handles;
    LogCapture log;
    Application app;
    SceneManager scenes{app};
};

// During a fade this is still the state being left; the one being entered is read through
// GetNextAnimatorStateInfo.
std::string Current(const Animator& animator, int layer = 0) {
    return animator.GetCurrentAnimatorStateInfo(layer).name;
}
// Counted in loops and not wrapped: 1.25 is a quarter into the second loop.
float CurrentTime(const Animator& animator) {
    return animator.GetCurrentAnimatorStateInfo(0).normalizedTime;
}

void ExpectVector(const Vector3& actual, const Vector3& expected) {
    EXPECT_TRUE(Vector::Equal(actual, expected)) << Vector::ToString(actual);
}

// ---------------------------------------------------------------------------------------------------------
TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndAreReachedByNameOrHash) {
    auto& a = MakeGuard();
    ASSERT_EQ(a.parameterCount(), 5);
    EXPECT_EQ(a.GetParameter(3).name, "Pose");
    EXPECT_EQ(a.GetParameter(3).type, AnimatorControllerParameterType::Int);
    // Five parameters have the indices 0 to 4, so 5 is the first one out of range.
    EXPECT_THROW((void)a.GetParameter(5), ArgumentOutOfRangeException);
    // A default other than 0 shows that the value comes from the controller and not from plain
    // initialisation.
    EXPECT_EQ(a.GetInteger("Pose"), 2);
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 0);

    // The values go in by one kind of key and are read by the other, which shows that a name and
    // its hash reach the same parameter.
    a.SetFloat("Speed", 2.5f);
    EXPECT_FLOAT_EQ(a.GetFloat(Animator::StringToHash("Speed")), 2.5f);
    a.SetInteger(Animator::StringToHash("Pose"), 3);
    EXPECT_EQ(a.GetInteger("Pose"), 3);
    a.SetBool("Alert", true);
    EXPECT_TRUE(a.GetBool(Animator::StringToHash("Alert")));
    EXPECT_THAT(log.Messages(), IsEmpty());
}

TEST_F(AnimatorTest, WrongTypesAndUnknownNamesWarnAndChangeNothing) {
    auto& a = MakeGuard();
    struct Case {
        const char* what;
        std::function<void(Animator&)> call;
        const char* warning;
    };
    // The calls that read also check their own result: a read that fails gives 0 besides its
    // warning.
    const Case cases[] = {
        {"a float set as a bool", [](Animator& x) { x.SetBool("Speed", true); },
         "Animator: the parameter \"Speed\" is of type Float, not Bool"},
        {"a bool set as a float", [](Animator& x) { x.SetFloat("Alert", 1); },
         "Animator: the parameter \"Alert\" is of type Bool, not Float"},
        {"an int fired as a trigger", [](Animator& x) { x.SetTrigger("Pose"); },
         "Animator: the parameter \"Pose\" is of type Int, not Trigger"},
        {"a bool reset as a trigger", [](Animator& x) { x.ResetTrigger("Alert"); },
         "Animator: the parameter \"Alert\" is of type Bool, not Trigger"},
        {"a trigger set as a bool", [](Animator& x) { x.SetBool(Animator::StringToHash("Hit"), true); },
         "Animator: the parameter \"Hit\" is of type Trigger, not Bool"},
        {"an unknown name", [](Animator& x) { x.SetInteger("Mood", 1); }, "Animator: no parameter \"Mood\""},
        {"an unknown hash", [](Animator& x) { x.SetFloat(12345, 1); },
         "Animator: no parameter with hash 12345"},
        {"an unknown name read", [](Animator& x) { EXPECT_EQ(x.GetInteger("Mood"), 0); },
         "Animator: no parameter \"Mood\""},
        {"a float read as an int", [](Animator& x) { EXPECT_EQ(x.GetInteger("Speed"), 0); },
         "Animator: the parameter \"Speed\" is of type Float, not Int"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that the one warning expected below can only come from this
        // call.
        log.Clear();
        c.call(a);
        EXPECT_THAT(log.Messages(LogType::Warning), ElementsAre(c.warning));
    }
    log.Clear();
    // All cases ran on one animator, so a write that had been let through would show here as a
    // changed default.
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 0);
    EXPECT_FALSE(a.GetBool("Alert"));
    EXPECT_EQ(a.GetInteger("Pose"), 2);
    a.Update(kStep);
    EXPECT_EQ(Current(a), "Idle");  // "Hit" was not fired
    EXPECT_THAT(log.Messages(), IsEmpty());
}

TEST_F(AnimatorTest, ATransitionStartsWhenItsConditionHoldsAndFadesOverItsDuration) {
    auto& a = MakeGuard();
    a.Update(kStep);
    EXPECT_EQ(Current(a), "Idle");
    EXPECT_FALSE(a.IsInTransition(0));

    a.SetFloat("Speed", 1);
    a.Update(kStep);  // 0.25 of Idle's 2 s: a fade of 0.5 s
    ASSERT_TRUE(a.IsInTransition(0));
    EXPECT_EQ(Current(a), "Idle");
    EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("Walk"));
    // The step before only started the fade, with Walk at weight 0. This one covers 0.25 s of its
    // 0.5 s, so both clips weigh 0.5.
    a.Update(kStep);
    ASSERT_TRUE(a.IsInTransition(0));
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorClipInfo(0).at(0).weight, 0.5f);
    EXPECT_EQ(a.GetNextAnimatorClipInfo(0).at(0).name, "Walk");
    EXPECT_FLOAT_EQ(a.GetNextAnimatorClipInfo(0).at(0).weight, 0.5f);
    a.Update(kStep);
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_EQ(Current(a), "Walk");
    // Two steps of 0.25 s in Walk's loop of one second; the step that started the fade did not
    // advance Walk.
    EXPECT_FLOAT_EQ(CurrentTime(a), 0.5f);  // it played through the fade
    EXPECT_THAT(a.GetNextAnimatorClipInfo(0), IsEmpty());

    a.SetFloat("Speed", 0);  // back over a fixed 0.5 s
    a.Update(kStep);
    EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("Idle"));
    a.Update(kStep);
    EXPECT_TRUE(a.IsInTransition(0));
    a.Update(kStep);
    EXPECT_EQ(Current(a), "Idle");
    EXPECT_FALSE(a.IsInTransition(0));
}

TEST_F(AnimatorTest, ATriggerStaysSetUntilATransitionConsumesItOrItIsReset) {
    auto& a = MakeGuard();
    Record(a, {"StaggerEnded"});
    a.SetFloat("Speed", 1);
    a.Update(kStep);
    // The first step starts the fade to Walk and this one spans its whole 0.5 s.
    a.Update(2 * kStep);
    ASSERT_EQ(Current(a), "Walk");

    a.SetTrigger("Hit");  // no transition out of Walk reads it
    a.Update(kStep);
    a.SetFloat("Speed", 0);
    a.Update(kStep);
    // The fade back ends within this update, yet the waiting trigger is not taken in it: Idle is
    // still current below, and its transitions get their turn on the next update.
    a.Update(2 * kStep);
    ASSERT_EQ(Current(a), "Idle");
    a.Update(kStep);  // the first transition of Idle takes it at once
    EXPECT_EQ(Current(a), "Stagger");
    EXPECT_FALSE(a.IsInTransition(0));

    // Stagger does not loop; it leaves at its exit time, after its end event.
    a.Update(3 * kStep);
    // 0.75 s in, neither the end event nor the exit has been reached. The next step makes it a
    // full second and brings both.
    EXPECT_EQ(Current(a), "Stagger");
    EXPECT_THAT(events, IsEmpty());
    a.Update(kStep);
    EXPECT_EQ(Current(a), "Idle");
    EXPECT_THAT(events, ElementsAre("StaggerEnded"));
    // Further updates in Idle would enter Stagger again if the transition had left the trigger
    // set.
    for (int i = 0; i < 4; ++i) a.Update(kStep);
    EXPECT_EQ(Current(a), "Idle");  // consumed

    a.SetTrigger("Hit");
    // Set and reset with no update between them, the trigger leaves nothing for the next
    // evaluation to take.
    a.ResetTrigger("Hit");
    a.Update(kStep);
    EXPECT_EQ(Current(a), "Idle");
}

TEST_F(AnimatorTest, AnExitTimeOnALoopWaitsForItsPointInALaterLoopAndEveryConditionMustHold) {
    auto& a = MakeGuard();  // Idle: 2 s a loop; to Look at 0.5 when "Alert" and "Pose" is 3
    a.SetBool("Alert", true);
    // A step is 0.125 of Idle's loop of 2 s, so four of them arrive at exactly 0.5.
    a.Update(4 * kStep);
    EXPECT_EQ(Current(a), "Idle");  // 0.5 passed, but "Pose" is 2

    a.SetInteger("Pose", 3);
    // The conditions hold from here on, but an exit time is a point to be crossed and not a
    // threshold, so being at 0.75 does not count as past it. The next crossing is at 1.5.
    a.Update(2 * kStep);  // 0.75: the point of this loop is behind
    a.Update(4 * kStep);  // 1.25
    EXPECT_EQ(Current(a), "Idle");
    a.Update(kStep);  // 1.375
    EXPECT_EQ(Current(a), "Idle");
    a.Update(kStep);  // 1.5
    EXPECT_EQ(Current(a), "Look");

    // Look: 2 s at speed 2; it leaves at its end.
    a.Update(3 * kStep);
    // At speed 2 the 2 s of Look last one second, so three steps make 0.75 and a fourth reaches
    // the end.
    EXPECT_FLOAT_EQ(CurrentTime(a), 0.75f);
    a.Update(kStep);
    EXPECT_EQ(Current(a), "Idle");
}

TEST_F(AnimatorTest, PlayJumpsToANormalisedTimeAtOnce) {
    auto& a = MakeGuard();
    std::vector<std::string> steps;
    handles.push_back(
        a.AddEventHandler("Step", [&](const AnimationEvent& e) { steps.push_back(e.stringParameter); }));
    Record(a, {"StaggerEnded"});

    a.Play("Walk", 0, 0.5f);
    // Read without an update in between: the jump is complete when Play returns.
    EXPECT_EQ(Current(a), "Walk");
    EXPECT_FLOAT_EQ(CurrentTime(a), 0.5f);
    a.Update(kStep);
    EXPECT_THAT(steps, ElementsAre("Right"));  // 0.75, not the 0.25 it skipped
    a.Play("Walk");                            // already playing: keeps its time
    EXPECT_FLOAT_EQ(CurrentTime(a), 0.75f);

    a.Play(Animator::StringToHash("Stagger"), 0, 1.0f);  // its end
    // The event lies exactly where the state was started and still fires, because the starting
    // point of a state counts as not yet passed. The point where an ordinary update stopped does
    // not fire twice.
    a.Update(kStep);
    EXPECT_THAT(events, ElementsAre("StaggerEnded"));
    EXPECT_EQ(Current(a), "Idle");

    a.Play("Aim");  // any layer: the first that has it
    // "Aim" belongs to layer 1, so layer 0 keeps what it plays.
    EXPECT_EQ(Current(a), "Idle");
    EXPECT_EQ(Current(a, 1), "Aim");
    EXPECT_THAT(log.Messages(), IsEmpty());
    a.Play("Nowhere");
    // The state that was found a moment ago is unknown once the search is limited to layer 0. Each
    // of these three calls warns and leaves the layers alone.
    a.Play("Aim", 0);
    a.Play(42);
    EXPECT_THAT(log.Messages(LogType::Warning),
                ElementsAre("Animator: no state \"Nowhere\"", "Animator: no state \"Aim\" in layer 0",
                            "Animator: no state with hash 42"));
    EXPECT_EQ(Current(a), "Idle");
}

TEST_F(AnimatorTest, CrossFadeTakesANormalisedOrAFixedDurationAndZeroIsAPlay) {
    struct Case {
        const char* what;
        std::function<void(Animator&)> fade;
        int steps;            // updates of 0.25 s until Walk plays alone
        float walkTimeAtEnd;  // normalised
    };
    // A normalised duration is measured in the state being left: 0.5 of Idle's 2 s is 1 s, four
    // updates, in which Walk runs one whole loop. An offset is where Walk begins, so 0.25 plus two
    // updates of 0.25 gives 0.75. With duration 0 there is no fade and Walk stands at its offset
    // at once.
    const Case cases[] = {
        {"half of Idle's 2 s", [](Animator& x) { x.CrossFade("Walk", 0.5f); }, 4, 1.0f},
        {"a fixed 0.5 s", [](Animator& x) { x.CrossFadeInFixedTime("Walk", 0.5f); }, 2, 0.5f},
        {"with an offset", [](Animator& x) { x.CrossFadeInFixedTime("Walk", 0.5f, 0, 0.25f); }, 2, 0.75f},
        {"normalised 0", [](Animator& x) { x.CrossFade("Walk", 0); }, 0, 0.0f},
        {"fixed 0 with an offset", [](Animator& x) { x.CrossFadeInFixedTime("Walk", 0, -1, 0.25f); }, 0,
         0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& a = MakeGuard();
        a.Update(kStep);
        c.fade(a);
        // The fade is already running when the call returns, unlike one started by a condition,
        // which needs an update to begin. The checks therefore come before each update.
        for (int i = 0; i < c.steps; ++i) {
            EXPECT_TRUE(a.IsInTransition(0)) << "step " << i;
            EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("Walk"));
            a.Update(kStep);
        }
        EXPECT_FALSE(a.IsInTransition(0));
        EXPECT_EQ(Current(a), "Walk");
        EXPECT_FLOAT_EQ(CurrentTime(a), c.walkTimeAtEnd);
    }

    // To the state that plays, or to the one the layer fades to already: nothing changes.
    auto& a = MakeGuard();
    // Idle is the state that plays, so there is nothing to fade to.
    a.CrossFade("Idle", 0.5f);
    EXPECT_FALSE(a.IsInTransition(0));
    a.CrossFadeInFixedTime("Walk", 1);
    a.Update(kStep);
    // A repeat must not start the fade over: two steps of a 1 s fade give weight 0.5, where a
    // restart would leave 0.25.
    a.CrossFadeInFixedTime("Walk", 1);
    a.Update(kStep);
    EXPECT_FLOAT_EQ(a.GetNextAnimatorClipInfo(0).at(0).weight, 0.5f);
    a.CrossFade("Nowhere", 0.5f);
    EXPECT_THAT(log.Messages(LogType::Warning), ElementsAre("Animator: no state \"Nowhere\""));
}

TEST_F(AnimatorTest, EventsFireInTimeOrderFromTheStartOfAStateAndOnEveryLoop) {
    auto& a = MakeGuard();  // Idle: 2 s; "Breathe" at 0.5, "IdleStart" at 0 (listed second)
    Record(a, {"IdleStart", "Breathe"});
    // 2.5 s in a single call cross more than one loop, and the events at 0, 0.5 and 1.0 all fire.
    // Their order is that of time, not of the list in the clip.
    a.Update(10 * kStep);  // 0 -> 1.25
    EXPECT_THAT(events, ElementsAre("IdleStart", "Breathe", "IdleStart"));
    events.clear();
    a.Update(4 * kStep);  // -> 1.75
    EXPECT_THAT(events, ElementsAre("Breathe"));
    events.clear();
    a.Update(kStep);  // -> 1.875
    // The update ends exactly on the start of a loop, and the event there belongs to this update,
    // not to the next.
    a.Update(kStep);  // -> 2.0 exactly
    EXPECT_THAT(events, ElementsAre("IdleStart"));
    events.clear();
    a.Update(kStep);
    EXPECT_THAT(events, IsEmpty());  // not again from the point it stopped on

    // Handlers of one name run in the order they were added; a reset handle removes one; one that throws
    // is logged and the others still run.
    auto late = a.AddEventHandler("Breathe", [this] { events.emplace_back("second"); });
    auto gone = a.AddEventHandler("Breathe", [this] { events.emplace_back("removed"); });
    auto throws = a.AddEventHandler("Breathe", [] { throw std::runtime_error("broken handler"); });
    auto last = a.AddEventHandler("Breathe", [this] { events.emplace_back("last"); });
    gone.reset();
    // Fires the handlers directly, with no clip time involved. "Breathe" comes first because
    // Record subscribed before the handlers added here.
    a.FireEvent("Breathe");
    EXPECT_THAT(events, ElementsAre("Breathe", "second", "last"));
    EXPECT_EQ(log.Count(LogType::Exception), 1u);
}

TEST_F(AnimatorTest, AHandlerThatReplacesTheControllerEndsTheEvaluationSafely) {
    auto& a = MakeGuard();
    // The handler runs inside Update, while the state whose event fired is being evaluated, and
    // takes the controller away from under it.
    handles.push_back(a.AddEventHandler("IdleStart", [&a] { a.SetController(nullptr); }));
    a.Update(kStep);
    EXPECT_EQ(a.layerCount(), 0);
    // An update with no controller has to pass quietly too.
    a.Update(kStep);
    // The order within an evaluation shows here: the enter hook comes before the events, and the
    // update hook after them.
    EXPECT_THAT(trace, ElementsAre("G:idle:enter"));  // no update hook after the controller went
}

TEST_F(AnimatorTest, BehavioursGetEnterUpdateAndExitInOrderAndEveryAnimatorHasItsOwnCopies) {
    auto& a = MakeGuard("A");
    auto& b = MakeGuard("B");
    a.Update(kStep);
    a.SetFloat("Speed", 1);
    a.Update(kStep);      // the fade to Walk starts: its update sees the evaluation's root motion, none yet
    // These 0.5 s finish the fade, so Idle gets its exit in place of a third update, and Walk
    // alone supplies the full 1.5.
    a.Update(2 * kStep);  // the fade ends
    EXPECT_THAT(trace, ElementsAre("A:idle:enter", "A:idle:update 1", "A:walk:enter", "A:idle:update 2",
                                   "A:walk:update 1 v=0", "A:idle:exit", "A:walk:update 2 v=1.5"));

    trace.clear();
    // B's Idle begins at update 1 although A's has counted to 2, so the two do not share a
    // behaviour.
    b.Update(kStep);
    b.SetTrigger("Hit");
    // With no fade the old state exits before the new one enters; in a fade the enter comes first
    // and the exit waits for the end.
    b.Update(kStep);  // at once to Stagger, whose behaviour sets "Busy" on entry
    EXPECT_TRUE(b.GetBool("Busy"));
    // The count in Idle goes on to 2 in the trace, since a copy lives as long as the animator's
    // controller and not for one visit to a state.
    b.Update(4 * kStep);  // past its end: back to Idle
    EXPECT_FALSE(b.GetBool("Busy"));
    EXPECT_THAT(trace,
                ElementsAre("B:idle:enter", "B:idle:update 1", "B:idle:exit", "B:stagger:enter",
                            "B:stagger:update 1", "B:stagger:exit", "B:idle:enter", "B:idle:update 2"));
}

TEST_F(AnimatorTest, RootMotionFollowsTheStatesAndSpeedsAndMovesTheObjectOnlyWhenApplied) {
    for (const bool apply : {false, true}) {
        SCOPED_TRACE(apply ? "applied" : "not applied");
        auto& a = MakeGuard();
        a.transform().SetRotation(Rotation::Euler(0, 90, 0));  // forward is +X
        a.SetApplyRootMotion(apply);
        a.SetFloat("Speed", 1);  // keeps Walk from turning back to Idle
        a.SetSpeed(2);
        a.Play("Walk");
        a.Update(kStep);
        ExpectVector(a.velocity(), {3, 0, 0});  // 1.5 forward at speed 2
        // The distance of this step alone: 3 units a second for 0.25 s.
        ExpectVector(a.deltaPosition(), {0.75f, 0, 0});
        a.Update(kStep);
        // Two steps of 0.75 make 1.5. Without root motion applied the object stays put, though
        // velocity and deltaPosition are reported all the same.
        ExpectVector(a.transform().position(), apply ? Vector3(1.5f, 0, 0) : Vector3(0, 0, 0));

        a.CrossFadeInFixedTime("Idle", 1);  // 1 s at speed 2: half way after 0.25 s
        // Walk's 3 units a second at weight 0.5, with nothing from Idle, make 1.5. The animator's
        // speed shortens even a fixed duration, so the next step ends the fade.
        a.Update(kStep);
        ExpectVector(a.velocity(), {1.5f, 0, 0});
        a.Update(kStep);
        ExpectVector(a.velocity(), {0, 0, 0});
    }
}

TEST_F(AnimatorTest, TheUpdateModeChoosesTheClockAndSpeedScalesIt) {
    Time::SetTimeScale(0.25f);  // frames of 0.25 s are 0.0625 s of game time
    Time::SetFixedDeltaTime(0.125f);
    struct Case {
        const char* what;
        AnimatorUpdateMode mode;
        float speed;
        bool enabled;
        float afterOne, afterTwo;  // Walk's normalised time, one second a loop
    };
    // A frame of 0.25 s gives 0.0625 s scaled and 0.25 s unscaled. A fixed step needs 0.125 s of
    // scaled time, so the first frame runs none and the second runs one.
    const Case cases[] = {
        {"scaled", AnimatorUpdateMode::Normal, 1, true, 0.0625f, 0.125f},
        {"scaled at speed 2", AnimatorUpdateMode::Normal, 2, true, 0.125f, 0.25f},
        {"unscaled", AnimatorUpdateMode::UnscaledTime, 1, true, 0.25f, 0.5f},
        {"fixed steps", AnimatorUpdateMode::AnimatePhysics, 1, true, 0, 0.125f},
        {"manual", AnimatorUpdateMode::Manual, 1, true, 0, 0},
        {"disabled", AnimatorUpdateMode::Normal, 1, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& a = MakeGuard("G", c.mode);
        a.SetFloat("Speed", 1);  // keeps Walk from turning back to Idle
        a.SetSpeed(c.speed);
        a.SetEnabled(c.enabled);
        a.Play("Walk");
        // Goes through the application's frame loop, as the clock an animator follows is chosen
        // only there.
        app.Step(0.25);
        EXPECT_FLOAT_EQ(CurrentTime(a), c.afterOne);
        app.Step(0.25);
        EXPECT_FLOAT_EQ(CurrentTime(a), c.afterTwo);
        a.Update(0.5f);  // by hand in every mode, enabled or not
        // Time passed by hand is not touched by the time scale, only by the speed: at speed 2,
        // half a second takes Walk from 0.25 to 1.25.
        EXPECT_FLOAT_EQ(CurrentTime(a), c.afterTwo + 0.5f * c.speed);
        a.SetEnabled(false);  // out of the frame's list for the next case
    }
}

TEST_F(AnimatorTest, DeactivationResetsTheAnimatorAfterTheOtherComponentsReadIt) {
    enum class Keeper { None, Before, After };
    // The probe is tried on either side of the animator, so the result cannot depend on the order
    // in which components are disabled and enabled.
    for (const Keeper keeper : {Keeper::None, Keeper::Before, Keeper::After}) {
        SCOPED_TRACE(static_cast<int>(keeper));
        auto& object = NewObject("G");
        KeeperProbe* probe = keeper == Keeper::Before ? &object.AddComponent<KeeperProbe>() : nullptr;
        auto& a = AddGuard(object);
        if (keeper == Keeper::After) probe = &object.AddComponent<KeeperProbe>();
        a.SetFloat("Speed", 1);
        a.SetInteger("Pose", 7);
        a.Play("Walk", 0, 0.5f);
        a.SetLayerWeight(1, 0.9f);
        a.SetIKPositionWeight(AvatarIKGoal::LeftHand, 1);
        a.SetRigWeight(0.25f);
        // Takes Walk from 0.5 to 0.75, the time the probe must find.
        a.Update(kStep);
        a.SetEnabled(false);  // disabling the animator alone keeps all of it
        a.SetEnabled(true);
        ASSERT_FLOAT_EQ(a.GetFloat("Speed"), 1);
        // Drops the hooks of the set-up, so the trace below shows only what follows the reset.
        trace.clear();

        object.SetActive(false);
        if (probe) {
            // In both orders the probe must still read the live values, so the reset has to wait
            // until the other components have had their OnDisable.
            EXPECT_FLOAT_EQ(probe->savedSpeed, 1);
            EXPECT_FLOAT_EQ(probe->savedTime, 0.75f);
        }
        object.SetActive(true);
        // The probe does not save "Pose", the layer weight or the IK weight, so these show the
        // reset in all three cases: 7 goes back to 2, and 0.9 to the authored 0.5.
        EXPECT_EQ(a.GetInteger("Pose"), 2);
        EXPECT_FLOAT_EQ(a.GetLayerWeight(1), 0.5f);
        EXPECT_FLOAT_EQ(a.GetIKPositionWeight(AvatarIKGoal::LeftHand), 0);
        EXPECT_FLOAT_EQ(a.rigWeight(), 1);  // as authored
        ExpectVector(a.velocity(), {0, 0, 0});
        if (probe) {
            // What the probe restored in its OnEnable has to survive, so enabling must not reset
            // the animator after it.
            EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 1);
            EXPECT_EQ(Current(a), "Walk");
            EXPECT_FLOAT_EQ(CurrentTime(a), 0.75f);
        } else {
            EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 0);
            EXPECT_EQ(Current(a), "Idle");
            EXPECT_FLOAT_EQ(CurrentTime(a), 0);
            a.Update(kStep);
            EXPECT_THAT(trace, ElementsAre("G:idle:enter", "G:idle:update 1"));  // Walk left without its exit
        }
        object.SetActive(false);  // out of the way of the next case
    }
}

TEST_F(AnimatorTest, TheIKPassRunsForIKLayersAndKeepsGoalsHintsAndTheRigWeightWithinRange) {
    auto& a = MakeGuard();
    std::vector<int> passes;
    // The handler sets its goals from within the pass. The weights of 2 and -1 are out of range on
    // purpose and are read back below as 1 and 0.
    a.SetIKHandler([&](int layer) {
        passes.push_back(layer);
        a.SetIKPosition(AvatarIKGoal::RightHand, {1, 2, 3});
        a.SetIKRotation(AvatarIKGoal::RightHand, Rotation::Euler(0, 90, 0));
        a.SetIKPositionWeight(AvatarIKGoal::RightHand, 2);
        a.SetIKRotationWeight(AvatarIKGoal::RightHand, -1);
        a.SetIKHintPosition(AvatarIKHint::LeftElbow, {0, 1, 0});
        a.SetIKHintPositionWeight(AvatarIKHint::LeftElbow, 0.5f);
    });
    a.Update(kStep);
    a.Update(kStep);
    // One pass for each of the two updates, both with layer index 1.
    EXPECT_THAT(passes, ElementsAre(1, 1));  // only "Upper" has the IK pass
    EXPECT_EQ(a.ikPassCount(), 2);
    ExpectVector(a.GetIKPosition(AvatarIKGoal::RightHand), {1, 2, 3});
    EXPECT_NEAR(Rotation::EulerAngles(a.GetIKRotation(AvatarIKGoal::RightHand)).y, 90, 1e-3);
    EXPECT_FLOAT_EQ(a.GetIKPositionWeight(AvatarIKGoal::RightHand), 1);
    EXPECT_FLOAT_EQ(a.GetIKRotationWeight(AvatarIKGoal::RightHand), 0);
    EXPECT_FLOAT_EQ(a.GetIKHintPositionWeight(AvatarIKHint::LeftElbow), 0.5f);
    ExpectVector(a.GetIKHintPosition(AvatarIKHint::LeftElbow), {0, 1, 0});
    // A goal that the handler does not set keeps weight 0.
    EXPECT_FLOAT_EQ(a.GetIKPositionWeight(AvatarIKGoal::LeftFoot), 0);
    // The cast makes a value outside the goals, which must be refused rather than used as an
    // index.
    EXPECT_THROW((void)a.GetIKPosition(static_cast<AvatarIKGoal>(4)), ArgumentOutOfRangeException);

    EXPECT_FLOAT_EQ(a.rigWeight(), 1);
    a.SetRigWeight(0.25f);
    EXPECT_FLOAT_EQ(a.rigWeight(), 0.25f);
    a.SetRigWeight(1.5f);
    EXPECT_FLOAT_EQ(a.rigWeight(), 1);
    a.SetRigWeight(-1);
    EXPECT_FLOAT_EQ(a.rigWeight(), 0);
}

TEST_F(AnimatorTest, AnAnimatorFromATemplateStartsItsControllerWithItsAuthoredValues) {
    // Instantiating already appends "(Clone)" to the name, which is why the trace below starts
    // with "Guard(Clone)" and the copy of this copy carries the suffix twice.
    auto& object = Content::Instantiate(*Content::LoadTemplate("Guard"));
    auto* a = object.GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->speed(), 2);
    EXPECT_TRUE(a->applyRootMotion());
    EXPECT_EQ(a->updateMode(), AnimatorUpdateMode::Manual);
    EXPECT_FLOAT_EQ(a->rigWeight(), 0.5f);
    ASSERT_EQ(a->layerCount(), 2);
    EXPECT_EQ(a->GetLayerName(1), "Upper");
    EXPECT_EQ(a->GetLayerIndex("Upper"), 1);
    // An unknown layer name gives -1, with no exception, while a bad layer index throws.
    EXPECT_EQ(a->GetLayerIndex("Legs"), -1);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(0), 1);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.5f);
    EXPECT_THROW((void)a->GetCurrentAnimatorStateInfo(2), ArgumentOutOfRangeException);

    // Read before any update: the controller has started and stands in its default state, though
    // no enter hook has run yet.
    const auto info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
    // The animator's speed of 2 does not shorten the reported length.
    EXPECT_FLOAT_EQ(info.length, 2);
    EXPECT_TRUE(info.loop);
    // The name of the clip, which differs from that of the state playing it.
    EXPECT_EQ(a->GetCurrentAnimatorClipInfo(0).at(0).name, "Guard_Idle");
    EXPECT_TRUE(a->HasState(0, Animator::StringToHash("Stagger")));
    EXPECT_FALSE(a->HasState(1, Animator::StringToHash("Stagger")));

    // A copy plays from the start with behaviours of its own.
    a->Update(kStep);
    // The original has already moved on, so a time of 0 in the copy shows that progress is not
    // cloned. The update count of its behaviour starts at 1 again as well.
    auto& copy = Instantiate(object);
    auto* b = copy.GetComponent<Animator>();
    EXPECT_FLOAT_EQ(b->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    b->Update(kStep);
    EXPECT_THAT(trace, ElementsAre("Guard(Clone):idle:enter", "Guard(Clone):idle:update 1",
                                   "Guard(Clone)(Clone):idle:enter", "Guard(Clone)(Clone):idle:update 1"));
}

TEST_F(AnimatorTest, NamesThatPointNowhereAreErrorsAndSuchTransitionsAreNeverTaken) {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"Go", AnimatorControllerParameterType::Bool, 0}};
    AnimatorState from;
    from.name = "A";
    from.behaviours = {std::make_shared<UncopiedBehaviour>()};
    AnimatorStateTransition missing;
    missing.destination = "Missing";
    AnimatorStateTransition unknownParameter;
    unknownParameter.destination = "B";
    unknownParameter.conditions = {{AnimatorConditionMode::If, "Unknown", 0}};
    AnimatorStateTransition wrongMode;
    wrongMode.destination = "B";
    wrongMode.conditions = {{AnimatorConditionMode::Greater, "Go", 0}};
    // Each transition has a single fault, so each accounts for one of the last three errors.
    from.transitions = {missing, unknownParameter, wrongMode};
    AnimatorState to;
    to.name = "B";
    // The states are copied into the layer here, so they have to be complete by now.
    controller->layers = {{"Base", 1, false, "Nowhere", {from, to}}};

    auto& a = NewObject("G").AddComponent<Animator>();
    a.SetController(controller);
    // With "Go" true the comparison with 0 could hold if the bool were read as a number, so only
    // the rejected mode keeps the third transition from being taken.
    a.SetBool("Go", true);
    a.Update(kStep);
    a.Update(kStep);
    EXPECT_EQ(Current(a), "A");
    const auto errors = log.Messages(LogType::Error);
    // Five after two updates: the faults are reported once and not on each evaluation. The
    // assertion stops the test here if there are fewer, before the indexing below.
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_EQ(
        errors[0],
        "Animator: the default state \"Nowhere\" of layer \"Base\" is no state of the layer; it starts in "
        "the first");
    // Only the start of this message is compared, so the rest of its wording is left open.
    EXPECT_THAT(errors[1],
                ::testing::StartsWith("Animator: a behaviour of the state \"A\" cannot be copied"));
    EXPECT_EQ(errors[2],
              "Animator: the transition from \"A\" to \"Missing\" in layer \"Base\" goes to no state of the "
              "layer; it is never taken");
    EXPECT_EQ(errors[3],
              "Animator: the transition from \"A\" to \"B\" in layer \"Base\" tests \"Unknown\", which is no "
              "parameter; it is never taken");
    EXPECT_EQ(
        errors[4],
        "Animator: the transition from \"A\" to \"B\" in layer \"Base\" tests the Bool \"Go\" with Greater; "
        "it is never taken");
}

}  // namespace
}  // namespace animator_test
