/*
 * Plays cutscenes whose parts are recording animations and checks what happens in which order. The
 * fixture loads the players from test content, enters and leaves the control on their events, and
 * has the parts, events and shelter write into one trace. Tests call Play, end parts by hand with
 * Finish, or step in through Back, Interrupt or a token, then compare the trace and ask the
 * control what is current.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Wait.h"
#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "game/core/animation/RecordingAnimation.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/HidePlayer.h"
#include "game/game_state/IShelter.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"
#include "game/game_state/cutscenes/CutScenePlayerContent.h"
#include "support/AnnouncingRestore.h"
#include "support/World.h"

namespace {

using hush_test::RecordingAnimation;
using MainGame::ContiniousPermissions;
using MainGame::ContinuousControl;
using MainGame::HidePlayer;
using MainGame::PlayerLock;
using MainGame::Cutscenes::CutScenePlayer;
using ::testing::ElementsAre;

// A hiding place that writes its interrupts and restores to the trace.
struct CutsceneShelter final : MainGame::IShelter {
    explicit CutsceneShelter(RecordingAnimation::Trace& t) : trace(t) {}
    std::shared_ptr<ContiniousPermissions> Permessions() override { return data.Permissions; }
    void Interrupt() override { trace.push_back("shelter:interrupt"); }
    void Back() override {}
    engine::Transform* DefaultCameraPoint() const override { return nullptr; }
    engine::Task<> PlayCatchAnimation(MainGame::Presentation::CatchCutsceneManager&,
                                      engine::CancellationToken) override {
        co_return;
    }
    void Restore() override { trace.push_back("shelter:restore"); }
    engine::Vector3 Position() const override { return {}; }
    engine::Quaternion Rotation() const override { return {}; }
    MainGame::AntagonistBrain::InterestType InterestType() const override { return {}; }
    float Weight() const override { return 1; }
    bool Available() const override { return true; }
    void ResetAvailable() override {}
    engine::Task<> Interact(engine::CancellationToken) override { co_return; }
    RecordingAnimation::Trace& trace;
    ContiniousPermissions::Data data;
};

// Records its skip at once and ends the play on the next frame.
class LateSkipAnimation final : public RecordingAnimation {
public:
    // Copies the name and trace for OnSkip before the name is moved on to the base class. It must
    // run before any skip, since _lateTrace is null until then.
    void Record(std::string name, Trace& trace) {
        _lateName = name;
        _lateTrace = &trace;
        RecordingAnimation::Record(std::move(name), trace);
    }
    // Does not call the base OnSkip. An ordinary recording part ends within its skip, as the
    // "main:skip", "main:end" pair in the interrupt test shows, while this one leaves the routine
    // waiting until the next frame.
    void OnSkip() override {
        _lateTrace->push_back(_lateName + ":skip");
        FinishLater().Forget();
    }

private:
    // Forgotten by its caller and resumed a frame later on this object, so the component has to
    // live through that frame.
    engine::Task<> FinishLater() {
        co_await engine::NextFrame();
        Finish();
    }
    std::string _lateName;
    Trace* _lateTrace = nullptr;
};

class CutScenePlayerTest : public ::testing::Test {
protected:
    CutScenePlayerTest() {
        // The content names its components by string, so both registrations have to come before
        // the scene is loaded.
        engine::Content::RegisterComponent<RecordingAnimation>("RecordingAnimation");
        MainGame::Cutscenes::RegisterCutScenePlayerContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        for (auto* root : engine::Content::LoadSceneInto("cutscenes/players", world.Scene())) {
            // Parts are traced by their own lower-cased names: "Full/Main" and "Plain/Main" both
            // write "main", so the trace does not tell players apart.
            for (auto* animation : root->GetComponentsInChildren<RecordingAnimation>())
                animation->Record(Lower(animation->name()), trace);
            if (auto* player = root->GetComponent<CutScenePlayer>()) {
                player->Construct(hide, control);
                // What the scene's continuous updater does.
                (void)player->OnEnter.Subscribe([this, player] {
                    // Traced before the control is told, so whatever the control sets off comes
                    // after "enter"; OnExit below keeps the same order.
                    trace.push_back("enter");
                    control->EnterContinious(*player);
                });
                (void)player->OnExit.Subscribe([this, player] {
                    trace.push_back("exit");
                    control->ExitContinious(*player);
                });
                (void)player->OnInterrupted.Subscribe([this] { trace.push_back("interrupted"); });
            }
        }
        world.Step();
    }

    static std::string Lower(std::string text) {
        for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }
    CutScenePlayer& Player(const char* name) {
        return *world.Scene().Find(name)->GetComponent<CutScenePlayer>();
    }
    RecordingAnimation& Part(const char* path) {
        return *world.Scene().Find(path)->GetComponent<RecordingAnimation>();
    }

    RecordingAnimation::Trace trace;  // before the world: the animations write to it as they go
    hush_test::World world;
    // These are initialised before the constructor body, which hands control and hide to the
    // loaded players. shelter refers to trace and hide lists shelter, so their order here must
    // stay.
    std::shared_ptr<ContinuousControl> control = std::make_shared<ContinuousControl>();
    std::shared_ptr<CutsceneShelter> shelter = std::make_shared<CutsceneShelter>(trace);
    std::shared_ptr<HidePlayer> hide =
        std::make_shared<HidePlayer>(std::make_shared<hush_test::AnnouncingRestore>(),
                                     std::vector<std::shared_ptr<MainGame::IShelter>>{shelter});
};

TEST_F(CutScenePlayerTest, PermissionsFollowTheFlagsWithFullLockAndNoPause) {
    struct Case {
        const char* player;
        bool canReturn, watch, enabled, withMusic, withoutMusic, interact, moveCamera, stopPhrase;
    };
    // Plain has every flag off and Permissive every flag on, so a getter tied to no flag shows as
    // the same value in both rows.
    const std::vector<Case> cases = {
        {"Plain", false, false, false, false, false, false, false, false},
        {"Permissive", true, true, true, true, true, true, true, true},
        // The snapshot flags count only when the scene overrides the sounds.
        {"Unmixed", false, false, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.player);
        auto& player = Player(c.player);
        const auto p = player.Permessions();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->PlayerLock(), PlayerLock::LockFull);
        EXPECT_EQ(p->CanReturn(), c.canReturn);
        EXPECT_FALSE(p->CanAction());
        EXPECT_FALSE(p->CanMove());
        EXPECT_EQ(p->CanAntagonistWatch(), c.watch);
        EXPECT_EQ(p->IsAntagonistEnabled(), c.enabled);
        EXPECT_EQ(p->CutsceneWithMusic(), c.withMusic);
        EXPECT_EQ(p->CutsceneWithoutMusic(), c.withoutMusic);
        EXPECT_EQ(p->CanInteract(), c.interact);
        EXPECT_EQ(p->CanMoveCamera(), c.moveCamera);
        EXPECT_FALSE(p->CanInteractItem());
        EXPECT_EQ(p->StopPhrase(), c.stopPhrase);
        EXPECT_FALSE(p->CanPause());
        EXPECT_FALSE(p->ShowCursor());
        // True even for Plain, whose CanReturn is false: the button does not follow that flag.
        EXPECT_TRUE(p->ShowReturnButton());
    }
}

TEST_F(CutScenePlayerTest, TheRecordIsTheOneMadeWithThePlayer) {
    // A listener that took the record before the injection (the scene's updater) keeps seeing it.
    auto& player = Player("Plain");
    // Taken after the fixture's own Construct, so this compares the record across a second one.
    // The check is on the pointer: equal contents in a new object would fail.
    const auto before = player.Permessions();
    player.Construct(hide, control);
    EXPECT_EQ(player.Permessions(), before);
}

TEST_F(CutScenePlayerTest, PlaysThePartsInTurnAsTheCurrentContinuous) {
    auto& player = Player("Full");
    // Runs up to the first wait before it returns, which is why the player is already current on
    // the next line.
    auto play = player.Play();
    EXPECT_EQ(control->CurrentContinuous(), &player);
    Part("Full/Start").Finish();
    Part("Full/Main").Finish();
    EXPECT_FALSE(play.IsCompleted());
    Part("Full/End").Finish();
    ASSERT_TRUE(play.IsCompleted());
    // Rethrows what a failed routine stored; completion alone would not show a failure.
    play.GetResult();
    EXPECT_FALSE(control->IsContinuous());
    EXPECT_THAT(trace, ElementsAre("enter", "start:start", "start:play", "start:end", "main:start",
                                   "main:play", "main:end", "end:start", "end:play", "end:end", "exit"));
}

TEST_F(CutScenePlayerTest, BackThroughTheControlSkipsTheRunningPartAndTheRoutineGoesOn) {
    auto& player = Player("Full");
    // A main part that ends a frame after its skip, as a timeline does.
    auto& late = world.Scene().CreateGameObject("Late").AddComponent<LateSkipAnimation>();
    late.Record("late", trace);
    // Takes the place of Full/Main, which therefore writes nothing in this test. The late part was
    // not loaded from content, so it had to be given its trace name by hand.
    player.Animation = &late;
    auto play = player.Play();
    Part("Full/Start").Finish();
    trace.clear();
    // Skip reaches all three parts in order, including the finished start and the end that has not
    // begun. Only the running one has something to end, so the routine stays in the late part
    // until the next Step.
    control->Back();
    EXPECT_THAT(trace, ElementsAre("start:skip", "late:skip", "end:skip"));
    world.Step();
    // The end part had not begun: the routine plays it.
    EXPECT_THAT(trace,
                ElementsAre("start:skip", "late:skip", "end:skip", "late:end", "end:start", "end:play"));
    Part("Full/End").Finish();
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_EQ(trace.back(), "exit");
    EXPECT_THAT(trace, ::testing::Not(::testing::Contains("interrupted")));

    // Without _canReturn the back action reaches nothing.
    auto& plain = Player("Plain");
    auto second = plain.Play();
    trace.clear();
    control->Back();
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(second.IsCompleted());
    Part("Plain/Main").Finish();
    EXPECT_TRUE(second.IsCompleted());
}

TEST_F(CutScenePlayerTest, InterruptSkipsThenRaisesOnInterrupted) {
    auto& player = Player("Plain");
    auto play = player.Play();
    trace.clear();
    // Plain has CanReturn off, which blocks Back but not this. The skip ends the main part at
    // once, so the routine runs through to "exit" inside the call and "interrupted" comes last.
    control->Interrupt();
    EXPECT_THAT(trace, ElementsAre("main:skip", "main:end", "exit", "interrupted"));
    EXPECT_TRUE(play.IsCompleted());
}

TEST_F(CutScenePlayerTest, ATokenCancelledInTheStartPartEndsTheRestAtOnceAndStillExits) {
    auto& player = Player("Full");
    engine::CancellationTokenSource source;
    auto play = player.Play(source.Token());
    // The start part is stopped and ended, the main part is skipped without having begun, and the
    // end part is not touched. Exit still follows, all within Cancel.
    source.Cancel();
    ASSERT_TRUE(play.IsCompleted());
    // Cancellation is no failure for the caller: this must not throw.
    play.GetResult();
    EXPECT_THAT(trace, ElementsAre("enter", "start:start", "start:play", "main:skip", "start:stop",
                                   "start:end", "exit"));
    EXPECT_FALSE(control->IsContinuous());

    // A play that ended leaves nothing on its token.
    engine::CancellationTokenSource later;
    auto second = player.Play(later.Token());
    Part("Full/Start").Finish();
    Part("Full/Main").Finish();
    Part("Full/End").Finish();
    ASSERT_TRUE(second.IsCompleted());
    trace.clear();
    later.Cancel();
    EXPECT_TRUE(trace.empty());
}

TEST_F(CutScenePlayerTest, AFailingPartEndsTheRoutineWithoutOnExit) {
    auto& player = Player("Full");
    // Set before Play, as the failure belongs to the next play of that part.
    Part("Full/Main").FailNextPlay();
    auto play = player.Play();
    Part("Full/Start").Finish();
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_THROW(play.GetResult(), std::runtime_error);
    EXPECT_TRUE(Part("Full/Main").Played());
    EXPECT_THAT(trace,
                ElementsAre("enter", "start:start", "start:play", "start:end", "main:start", "main:play"));
    // OnExit never came, so nothing told the control to leave and the failed player stays current.
    EXPECT_EQ(control->CurrentContinuous(), &player);
}

TEST_F(CutScenePlayerTest, StartedWhileHiddenTheShelterIsRestoredAndReentered) {
    // Hiding takes both steps: the event lets hide note its current shelter, and the next call
    // makes the shelter the control's current continuous.
    shelter->OnEnter.Invoke();
    control->EnterContinious(*shelter);
    ASSERT_EQ(hide->CurrentShelter(), shelter.get());

    // Covers both forms of Play. The second pass needs no new setup, because the first must leave
    // the shelter current again.
    for (const bool withToken : {false, true}) {
        SCOPED_TRACE(withToken);
        trace.clear();
        engine::CancellationTokenSource source;
        auto play = withToken ? Player("Plain").Play(source.Token()) : Player("Plain").Play();
        Part("Plain/Main").Finish();
        ASSERT_TRUE(play.IsCompleted());
        play.GetResult();
        EXPECT_THAT(trace, ElementsAre("enter", "shelter:interrupt", "main:start", "main:play", "main:end",
                                       "exit", "shelter:restore"));
        EXPECT_EQ(control->CurrentContinuous(), shelter.get());
    }
}

TEST_F(CutScenePlayerTest, AMissingPartIsAnErrorBeforeAnythingIsRaised) {
    for (const char* name : {"NoStart", "NoMain", "NoEnd"}) {
        SCOPED_TRACE(name);
        // Play itself does not throw; the error waits in the finished task until GetResult.
        auto play = Player(name).Play();
        ASSERT_TRUE(play.IsCompleted());
        EXPECT_THROW(play.GetResult(), engine::InvalidOperationException);
        engine::CancellationTokenSource source;
        auto withToken = Player(name).Play(source.Token());
        EXPECT_THROW(withToken.GetResult(), engine::InvalidOperationException);
    }
    // Not even "enter" was written: NoEnd has to fail up front, not after its start and main parts
    // have played.
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(control->IsContinuous());
}

}  // namespace
