// The container and the pit as escape places, over real interactables, a real pipe and a wake-up cutscene
// that holds until the test finishes it: what each abduction puts back, what a cancelled one leaves, and
// the pipe freed by the pit wall a delay later.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/antagonist/death/DeathRig.h"
#include "game/antagonist/restore/ContainerAbduction.h"
#include "game/antagonist/restore/PitAbduction.h"
#include "game/core/animation/RecordingAnimation.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/HidePlayer.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"
#include "support/RecordEvent.h"

namespace restore_test {

using MainGame::Interaction::DisposableState;

// A place's object (inactive while it is put together) with a player point and a wake-up cutscene.
class EscapePlaceTest : public ::testing::Test {
protected:
    ~EscapePlaceTest() override {
        // The rig's scene outlives this fixture's members, and its teardown still writes to the trace.
        static hush_test::RecordingAnimation::Trace afterTheTest;
        // Null until MakePlace has run, so a fixture that never made a place has nothing to
        // redirect.
        if (wakeAnimation) wakeAnimation->Record("wake", afterTheTest);
    }

    // Leaves the place switched off. The derived fixture adds its own parts and the abduction
    // component first and then switches it on, so nothing goes live half put together.
    engine::GameObject& MakePlace(const char* name) {
        engine::Scene& scene = world.rig.Scene();
        place = &scene.CreateGameObject(name);
        place->SetActive(false);
        playerPoint = &scene.CreateGameObject("Player", &place->transform()).transform();
        engine::GameObject& cutsceneObject = scene.CreateGameObject("WakeUp", &place->transform());
        wakeAnimation = &cutsceneObject.AddComponent<hush_test::RecordingAnimation>();
        wakeAnimation->Record("wake", animations);
        cutscene = &cutsceneObject.AddComponent<MainGame::Cutscenes::CutScenePlayer>();
        cutscene->Animation = wakeAnimation;
        cutscene->Construct(hide, continuous);
        return *place;
    }
    // Adds a component on a child object of its own under the place, so MakePlace must have run
    // before.
    template <class T, class... A>
    T& Part(const char* name, A&&... args) {
        return world.rig.Scene()
            .CreateGameObject(name, &place->transform())
            .template AddComponent<T>(std::forward<A>(args)...);
    }
    // The one entry "woken" stands for the events that follow a wake-up: in the trace when it was
    // played out, absent when it was cancelled.
    MainGame::Events::EventList Woken() { return {std::make_shared<hush_test::RecordEvent>(trace, "woken")}; }

    // An abduction into the place: its wake-up, cancelled before it ends or played to the end.
    void Abduct(MainGame::IRestoreBehaviour& restore, bool cancel = false) {
        engine::CancellationTokenSource source;
        // Here the token is cancelled before the place is even asked, unlike in the tests that
        // cancel halfway through the animation. The two differ for the container, which looks at
        // the token before it resets anything.
        if (cancel) source.Cancel();
        auto play = restore.PlayAnimation(source.Token());
        wakeAnimation->Finish();
        world.rig.Step();
        // ASSERT leaves only this helper, not the test that called it, which is why the callers
        // wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(play.IsCompleted());
        play.GetResult();
    }

    std::vector<std::string> trace;
    hush_test::RecordingAnimation::Trace animations;
    death_test::DeathRig world;
    std::shared_ptr<MainGame::HidePlayer> hide = std::make_shared<MainGame::HidePlayer>();
    std::shared_ptr<MainGame::ContinuousControl> continuous = std::make_shared<MainGame::ContinuousControl>();
    engine::GameObject* place = nullptr;
    engine::Transform* playerPoint = nullptr;
    hush_test::RecordingAnimation* wakeAnimation = nullptr;
    MainGame::Cutscenes::CutScenePlayer* cutscene = nullptr;
};

// ---- The container ----

class ContainerTest : public EscapePlaceTest {
protected:
    // Initialize is left to the tests, so that one of them can first upset the scene and see it
    // put right.
    ContainerTest() {
        MakePlace("Container");
        phrase = &Part<MainGame::Interaction::DisposeFakeInteraction>("Phrase");
        box = &Part<MainGame::Interaction::FakeInteraction>("Box");
        container = &place->AddComponent<MainGame::ContainerAbduction>(
            playerPoint, std::vector<engine::Ref<engine::Transform>>{}, Woken(),
            MainGame::ContainerAbduction::Parts{cutscene, phrase, box, nullptr});
        place->SetActive(true);
    }
    // (phrase shown, box shown, box usable)
    std::tuple<bool, bool, bool> Puzzle() const {
        return {phrase->gameObject().activeSelf(), box->gameObject().activeSelf(), box->IsAvailable()};
    }

    MainGame::Interaction::DisposeFakeInteraction* phrase = nullptr;
    MainGame::Interaction::FakeInteraction* box = nullptr;
    MainGame::ContainerAbduction* container = nullptr;
};

TEST_F(ContainerTest, TheSceneShowsThePhraseAndEachAbductionGivesTheBoxBackBeforeTheWakeUp) {
    EXPECT_EQ(container->Type(), MainGame::AbductionType::Container);
    // The phrase is then hidden by hand, so that finding it shown again is the work of Initialize
    // and not just how the object was made.
    phrase->gameObject().SetActive(false);
    container->Initialize();
    EXPECT_EQ(Puzzle(), std::make_tuple(true, true, true));

    // The player got out last time: the box used up and put away.
    box->SetIsAvailable(false);
    // The box is now off in two separate ways, unusable and hidden, and the reset has to undo
    // both.
    box->gameObject().SetActive(false);
    engine::CancellationTokenSource source;
    // Checked before the animation is finished: the reset has happened by the time this call
    // returns, with the phrase hidden and the box back, while the events still wait for the
    // wake-up's end.
    auto play = container->PlayAnimation(source.Token());
    EXPECT_EQ(Puzzle(), std::make_tuple(false, true, true)) << "reset before the wake-up plays";
    EXPECT_TRUE(trace.empty());
    wakeAnimation->Finish();
    world.rig.Step();
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_EQ(trace, std::vector<std::string>{"woken"});
}

TEST_F(ContainerTest, ACancelledAbductionTouchesNothing) {
    container->Initialize();
    // Makes a reset visible: it would turn (true, true, false) into (false, true, true), so an
    // unchanged result shows that a token cancelled beforehand stops the place before its first
    // step.
    box->SetIsAvailable(false);
    ASSERT_NO_FATAL_FAILURE(Abduct(*container, true));
    EXPECT_EQ(Puzzle(), std::make_tuple(true, true, false));
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(animations.empty()) << "no wake-up either";
}

TEST_F(ContainerTest, AWakeUpCancelledWhilePlayingRunsNoEvents) {
    engine::CancellationTokenSource source;
    auto play = container->PlayAnimation(source.Token());
    // Too late to stop the reset, which was done as the call began, but in time to stop the
    // events. So the puzzle reads (false, true, true) while the trace stays empty.
    source.Cancel();
    wakeAnimation->Finish();
    world.rig.Step();
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(Puzzle(), std::make_tuple(false, true, true));
}

// ---- The pit ----

class PitTest : public EscapePlaceTest {
protected:
    PitTest() {
        MakePlace("Pit");
        wall = &Part<MainGame::Interaction::DisposeFakeInteraction>("Wall");
        // A bare object is enough: the tests only look at whether the pipe has it switched on or
        // off.
        pitObject = &world.rig.Scene().CreateGameObject("PitInteraction", &place->transform());
        pipe = &Part<MainGame::Interaction::PipeInteraction>(
            "Pipe", MainGame::Interaction::PipeInteraction::Parts{nullptr, nullptr, pitObject, {}, {}, {}});
        pipe->Construct(world.antagonist);
        // The final 1 is the delay in seconds between the wall going and the pipe becoming usable;
        // the waits in the tests below are chosen around it.
        pit = &place->AddComponent<MainGame::PitAbduction>(
            playerPoint, std::vector<engine::Ref<engine::Transform>>{}, Woken(),
            MainGame::PitAbduction::Parts{cutscene, wall, pipe, 1});
        place->SetActive(true);
        // Brings the puzzle to kReset, the state from which each test of the pit starts.
        pit->Initialize();
    }
    // (wall shown, wall state, wall usable, pipe shown, pipe state, pipe usable)
    struct Puzzle {
        bool wallShown;
        DisposableState wallState;
        bool wallUsable;
        bool pipeShown;
        DisposableState pipeState;
        bool pipeUsable;
        // Compares all six fields, so a single part left over from the last escape fails the
        // check.
        bool operator==(const Puzzle&) const = default;
    };
    Puzzle Now() const {
        return {wall->gameObject().activeSelf(), wall->StateTitle(), wall->IsAvailable(),
                pipe->gameObject().activeSelf(), pipe->StateTitle(), pipe->IsAvailable()};
    }
    // The pipe is shown and its state is Available, yet it cannot be used: state and usability are
    // separate, and the pipe stays out of use until the wall has gone.
    static constexpr Puzzle kReset{true, DisposableState::Available, true,
                                   true, DisposableState::Available, false};

    MainGame::Interaction::DisposeFakeInteraction* wall = nullptr;
    engine::GameObject* pitObject = nullptr;
    MainGame::Interaction::PipeInteraction* pipe = nullptr;
    MainGame::PitAbduction* pit = nullptr;
};

TEST_F(PitTest, EveryAbductionPutsTheWallUpAndThePipeOutOfUseEvenWhenCancelled) {
    EXPECT_EQ(pit->Type(), MainGame::AbductionType::Pit);
    EXPECT_EQ(Now(), kReset) << "the scene's start";
    EXPECT_TRUE(pitObject->activeSelf()) << "the pit's own interaction stands in for the pipe";

    // Both runs expect the same puzzle. Unlike the container, the pit resets before it looks at
    // the token, so a cancelled abduction only loses the events.
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "played");
        trace.clear();
        // The last escape: the wall taken down and hidden, the pipe used up.
        wall->Dispose();
        wall->gameObject().SetActive(false);
        pipe->Dispose();
        // This is the pipe's own switch, not that of its game object, which the next line turns
        // off.
        pipe->SetActive(true);
        pipe->gameObject().SetActive(false);
        ASSERT_NO_FATAL_FAILURE(Abduct(*pit, cancel));
        EXPECT_EQ(Now(), kReset);
        EXPECT_TRUE(pitObject->activeSelf());
        EXPECT_EQ(trace, cancel ? std::vector<std::string>{} : std::vector<std::string>{"woken"});
    }
}

TEST_F(PitTest, ThePipeBecomesUsableItsDelayAfterTheWallGoesWhateverHappensMeanwhile) {
    wall->Dispose();
    // 0.9 s is just short of the delay of 1 s, so the pipe must still be out of use.
    world.rig.StepSeconds(0.9);
    EXPECT_FALSE(pipe->IsAvailable());
    // The player is carried off elsewhere meanwhile: the place is switched off with its part of the scene.
    place->SetActive(false);
    // 0.9 + 0.2 = 1.1 s, past the delay, and the last part of it ran with the place switched off.
    // The wait must therefore not depend on the place being active, or the pipe would stay
    // blocked.
    world.rig.StepSeconds(0.2);
    EXPECT_TRUE(pipe->IsAvailable());
    // Freeing the pipe also switches off the pit's own object, the reverse of what a reset does.
    EXPECT_FALSE(pitObject->activeSelf());
}

TEST_F(PitTest, TheWaitEndsWithThePlace) {
    wall->Dispose();
    world.rig.StepSeconds(0.5);
    // Removes only the abduction component; the pipe stays alive and can still be asked. From here
    // on `pit` points at a destroyed component and must not be used.
    engine::Destroy(*place->GetComponent<MainGame::PitAbduction>());
    // 0.5 + 1 = 1.5 s since the wall went, well past the delay, so a wait that had outlived its
    // component would have freed the pipe by now.
    world.rig.StepSeconds(1);
    EXPECT_FALSE(pipe->IsAvailable());
}

TEST_F(PitTest, AWallTakenDownWhileThePlaceIsOffFreesNothing) {
    // The order is the reverse of the earlier test: the place is off before the wall goes, so no
    // wait is begun. After 2 s, twice the delay, the pipe is still out of use.
    place->SetActive(false);
    wall->Dispose();
    world.rig.StepSeconds(2);
    EXPECT_FALSE(pipe->IsAvailable());
}

}  // namespace restore_test
