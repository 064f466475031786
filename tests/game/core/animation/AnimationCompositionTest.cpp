/*
 * Drives animations that are built from other animations: a hub that plays members in turn, a wait
 * that holds after its inner play, and a queue ordered by priority. The scene tests use recording
 * members that hold until told to finish, so a test moves the chain on by hand and then compares
 * the shared trace. Most checks follow the call directly, without a world step, because the
 * continuations run inside Finish, Skip or Stop. The queue tests need no world and use their own
 * recording class.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "RecordingAnimation.h"
#include "engine/content/Content.h"
#include "engine/scene/Instantiate.h"
#include "game/core/CoreContent.h"
#include "game/core/animation/AnimationHub.h"
#include "game/core/animation/AnimationsQueue.h"
#include "game/core/animation/WaitCancelAnimation.h"
#include "support/World.h"

using MainGame::Animations::AnimationHub;
using MainGame::Animations::AnimationsQueue;
using MainGame::Animations::BaseAnimation;
using MainGame::Animations::EndGameType;
using MainGame::Animations::IEndGameAnimation;
using MainGame::Animations::WaitCancelAnimation;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

struct CompositionTest : ::testing::Test {
    // Declared before the world and so destroyed after it: members keep a pointer to the trace and
    // write to it when they are destroyed.
    hush_test::RecordingAnimation::Trace trace;
    hush_test::World world;

    // Record has to come before the first play, since a member without a trace drops what it would
    // write.
    hush_test::RecordingAnimation& Member(const std::string& name) {
        auto& made = world.Scene().CreateGameObject(name).AddComponent<hush_test::RecordingAnimation>();
        made.Record(name, trace);
        return made;
    }
    // The hub gets a game object of its own, so destroying that object leaves the members alive on
    // theirs.
    AnimationHub& Hub(std::vector<engine::Ref<BaseAnimation>> members) {
        return world.Scene().CreateGameObject("Hub").AddComponent<AnimationHub>(std::move(members));
    }
};

TEST_F(CompositionTest, HubPlaysItsMembersInTurnAndEndsAfterTheLast) {
    auto& a = Member("a");
    auto& b = Member("b");
    auto& c = Member("c");
    auto& hub = Hub({&a, &b, &c});
    auto end = hub.OnEnd.Connect([&] { trace.push_back("hub:end"); });

    auto play = hub.Play();
    EXPECT_EQ(hub.CurrentAnimation(), &a);
    // Finish cancels the source that a waits on. Its end and the start of b both happen inside
    // this call, which is why the index is already 1 on the next line.
    a.Finish();
    EXPECT_EQ(hub.CurrentAnimationIndex(), 1u);
    b.Finish();
    c.Finish();
    ASSERT_TRUE(play.IsCompleted());
    // After the last member the hub is idle again: no current animation, and the index back at 0.
    EXPECT_EQ(hub.CurrentAnimation(), nullptr);
    EXPECT_EQ(hub.CurrentAnimationIndex(), 0u);
    EXPECT_THAT(trace, ElementsAre("a:start", "a:play", "a:end", "b:start", "b:play", "b:end", "c:start",
                                   "c:play", "c:end", "hub:end"));
}

TEST_F(CompositionTest, SkippingAHubShowsTheEndOfTheCurrentAndTheLastMember) {
    auto& a = Member("a");
    auto& b = Member("b");
    auto& c = Member("c");
    auto& hub = Hub({&a, &b, &c});

    auto play = hub.Play();
    trace.clear();
    hub.Skip();
    EXPECT_TRUE(play.IsCompleted());
    // The middle member b never starts. The last one is started only to be skipped, so that its
    // end state is what remains visible.
    EXPECT_THAT(trace, ElementsAre("a:skip", "a:end", "c:start", "c:play", "c:skip", "c:end"));

    trace.clear();
    hub.Skip();  // the token stays cancelled until the next play
    hub.Stop();
    EXPECT_THAT(trace, IsEmpty());

    // Skipped while the last member plays: only the last is skipped.
    auto again = hub.Play();
    // Two finishes bring the new play to c. That a and b hold again shows that the cancelled token
    // of the skipped play was replaced.
    a.Finish();
    b.Finish();
    trace.clear();
    hub.Skip();
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_THAT(trace, ElementsAre("c:skip", "c:end"));
}

TEST_F(CompositionTest, StoppingAHubStopsTheCurrentMemberOnly) {
    auto& a = Member("a");
    auto& b = Member("b");
    auto& hub = Hub({&a, &b});
    auto play = hub.Play();
    trace.clear();
    hub.Stop();
    EXPECT_TRUE(play.IsCompleted());
    // Unlike a skip, a stop does not touch the last member: b has no entry at all.
    EXPECT_THAT(trace, ElementsAre("a:stop", "a:end"));
}

TEST_F(CompositionTest, HubPassesOverEmptyEntriesAndEndsAtOnceWhenEmpty) {
    auto& a = Member("a");
    auto& gone = Member("gone");
    auto& hub = Hub({nullptr, &gone, &a});
    // Destroyed after the hub took its reference, so this entry is a dead reference and not a null
    // from the start. Both kinds must be passed over.
    engine::DestroyImmediate(gone);
    trace.clear();
    auto play = hub.Play();
    // Entry 0 is null and entry 1 is destroyed, so the play begins at index 2.
    EXPECT_EQ(hub.CurrentAnimationIndex(), 2u);
    a.Finish();
    EXPECT_TRUE(play.IsCompleted());

    auto& empty = Hub({});
    auto none = empty.Play();
    EXPECT_TRUE(none.IsCompleted());
    // With no members there is nothing to forward to, and both calls must still return normally.
    empty.Skip();
    empty.Stop();
}

TEST_F(CompositionTest, HubMemberErrorEndsThePlayWithIt) {
    auto& a = Member("a");
    auto& b = Member("b");
    auto& hub = Hub({&a, &b});
    a.FailNextPlay();
    auto play = hub.Play();
    // The error is stored in the task and thrown again by GetResult, not by Play.
    EXPECT_THROW(play.GetResult(), std::runtime_error);
    // An error skips the reset that a normal end performs, so the failed member stays current; b
    // is never started.
    EXPECT_EQ(hub.CurrentAnimation(), &a);
    EXPECT_THAT(trace, ElementsAre("a:start", "a:play"));
}

TEST_F(CompositionTest, DestroyingAHubDuringAPlayLeavesTheMemberSafe) {
    auto& a = Member("a");
    auto& hub = Hub({&a});
    auto play = hub.Play();
    // The member sits on another game object and outlives the hub, so Finish can still be called
    // on it.
    engine::DestroyImmediate(hub.gameObject());
    a.Finish();  // the hub's run resumes after its component is gone
    EXPECT_TRUE(play.IsCompleted());
}

TEST_F(CompositionTest, WaitCancelHoldsAfterItsInnerPlayUntilSkippedOrStopped) {
    auto& inner = Member("inner");
    auto& wait = world.Scene().CreateGameObject("Wait").AddComponent<WaitCancelAnimation>(&inner);

    auto play = wait.Play();
    inner.Finish();
    // Several frames pass to show that the hold waits for a call and is not just a short delay.
    world.Step(3);
    EXPECT_FALSE(play.IsCompleted());
    wait.Stop();
    EXPECT_TRUE(play.IsCompleted());

    // A skip during the inner play skips it, and the play ends with it.
    trace.clear();
    auto skipped = wait.Play();
    wait.Skip();
    EXPECT_TRUE(skipped.IsCompleted());
    EXPECT_THAT(trace, ElementsAre("inner:start", "inner:play", "inner:skip", "inner:end"));

    // Destroying it ends the hold.
    auto held = wait.Play();
    // Ending the inner play first puts the wait into its hold, the state that the destruction has
    // to end.
    inner.Finish();
    engine::DestroyImmediate(wait);
    EXPECT_TRUE(held.IsCompleted());
}

TEST_F(CompositionTest, CopiesPlayTheirOwnMembers) {
    auto& panel = world.Scene().CreateGameObject("Panel");
    // Inner is a child of the panel, so the copy made below contains its own Inner for the copied
    // wait to refer to.
    auto& inner = world.Scene().CreateGameObject("Inner", &panel.transform()).AddComponent<AnimationHub>();
    auto& wait = panel.AddComponent<WaitCancelAnimation>(&inner);
    auto& copy = engine::Instantiate(panel);
    auto* copiedWait = copy.GetComponent<WaitCancelAnimation>();
    auto* copiedInner = copy.transform().Find("Inner")->gameObject().GetComponent<AnimationHub>();
    ASSERT_NE(copiedWait, nullptr);
    ASSERT_NE(copiedInner, &inner);

    // Separate counters tell which hub was played: a copied wait still tied to the original would
    // raise innerEnds.
    int innerEnds = 0;
    int copiedEnds = 0;
    auto a = inner.OnEnd.Connect([&] { ++innerEnds; });
    auto b = copiedInner->OnEnd.Connect([&] { ++copiedEnds; });
    auto play = copiedWait->Play();  // the copy's inner hub is empty: it ends at once, the hold stays
    EXPECT_EQ(copiedEnds, 1);
    EXPECT_EQ(innerEnds, 0);
    copiedWait->Stop();
    EXPECT_TRUE(play.IsCompleted());
    (void)wait;
}

TEST_F(CompositionTest, ComponentsLoadFromContentWithTheirReferences) {
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    // Component types are registered under their names before the scene that uses them is loaded.
    MainGame::RegisterCoreContent();
    engine::Content::RegisterComponent<hush_test::RecordingAnimation>("RecordingAnimation");
    const auto roots = engine::Content::LoadSceneInto("animation/Panel", world.Scene());
    ASSERT_EQ(roots.size(), 3u);
    auto& fade = *roots[0]->GetComponent<hush_test::RecordingAnimation>();
    auto& slide = *roots[1]->GetComponent<hush_test::RecordingAnimation>();
    // A loaded component has neither name nor trace yet, so both are recorded before the play
    // starts.
    fade.Record("fade", trace);
    slide.Record("slide", trace);

    auto play = roots[2]->GetComponent<WaitCancelAnimation>()->Play();
    fade.Finish();
    slide.Finish();
    EXPECT_FALSE(play.IsCompleted());  // held open by the wait
    EXPECT_THAT(trace,
                ElementsAre("fade:start", "fade:play", "fade:end", "slide:start", "slide:play", "slide:end"));

    // Skipping the wait skips the idle hub, which shows its first and last members' end states again.
    trace.clear();
    roots[2]->GetComponent<WaitCancelAnimation>()->Skip();
    EXPECT_TRUE(play.IsCompleted());
    // The hub's index went back to 0 after its play, so fade counts as current. It is idle, so its
    // skip ends no play and writes no "fade:end"; slide is started and then skipped, which gives
    // it all four entries.
    EXPECT_THAT(trace, ElementsAre("fade:skip", "slide:start", "slide:play", "slide:skip", "slide:end"));
}

// Writes its name and the numeric end type on entry, before it fails or waits, so the trace shows
// the order of starts and includes a failing animation.
class RecordingEnd : public IEndGameAnimation {
public:
    RecordingEnd(std::string name, std::vector<std::string>& trace) : _name(std::move(name)), _trace(trace) {}
    // The co_await makes this a coroutine, so the exception ends up in the returned task and not
    // in the call. With neither field set it completes at once.
    engine::Task<> EndGame(EndGameType type) override {
        _trace.push_back(_name + ":" + std::to_string(static_cast<int>(type)));
        if (fail) throw std::runtime_error("end failed");
        if (gate) co_await *gate;
    }
    bool fail = false;
    // Not owned: the task must outlive the EndGame call that awaits it.
    engine::Task<>* gate = nullptr;

private:
    std::string _name;
    std::vector<std::string>& _trace;
};

TEST(AnimationsQueue, PlaysByPriorityThenInTheOrderAdded) {
    std::vector<std::string> trace;
    RecordingEnd first("first", trace), high("high", trace), second("second", trace);
    AnimationsQueue queue;
    queue.Add(&first, 5);
    queue.Add(nullptr, 100);  // ignored
    queue.Add(&high, 10);
    queue.Add(&second, 5);
    EXPECT_EQ(queue.Animations().size(), 3u);

    auto play = queue.Play(EndGameType::Restart);
    ASSERT_TRUE(play.IsCompleted());
    play.GetResult();
    // Priority 10 goes first although it was added later; the two with priority 5 keep the order
    // in which they were added.
    EXPECT_THAT(trace, ElementsAre("high:2", "first:2", "second:2"));
}

TEST(AnimationsQueue, AwaitsEachInTurnAndStopsAtTheFirstError) {
    std::vector<std::string> trace;
    RecordingEnd waiting("waiting", trace), failing("failing", trace), never("never", trace);
    // Left open, so the first animation stays suspended until the test sets the result.
    engine::TaskCompletionSource<> open;
    auto gate = open.GetTask();
    waiting.gate = &gate;
    failing.fail = true;
    AnimationsQueue queue;
    queue.Add(&waiting, 3);
    queue.Add(&failing, 2);
    queue.Add(&never, 1);

    auto play = queue.Play(EndGameType::Travel);
    EXPECT_THAT(trace, ElementsAre("waiting:0"));
    // Resumes the whole chain inside the call: waiting completes, failing throws, and the queue's
    // play ends with that error before priority 1 is reached.
    open.SetResult();
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_THROW(play.GetResult(), std::runtime_error);
    EXPECT_THAT(trace, ElementsAre("waiting:0", "failing:0"));
}

}  // namespace
