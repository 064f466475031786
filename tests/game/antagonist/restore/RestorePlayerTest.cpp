// The restore over the death rig's real player, camera controller, progress and antagonist facade; the
// restorers and the queued end-of-game animation are the test's, holding until it lets them go.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Exception.h"
#include "game/antagonist/death/DeathRig.h"
#include "game/antagonist/states/MoveToPointState.h"
#include "game/core/animation/IEndGameAnimation.h"
#include "game/game_state/GameEnder.h"
#include "game/game_state/SceneTransfer.h"

namespace restore_test {

using MainGame::RestoreType;
using Trace = std::vector<std::string>;

// A restorer whose wake-up holds until `release` completes.
class TestRestorer final : public MainGame::IRestorePlayer {
public:
    // The trace is kept by reference, so the restorer and the fixture's event handlers write into
    // one list and a test can check their order against each other. It has to outlive the
    // restorer.
    TestRestorer(RestoreType type, Trace& trace, bool canRestore = true)
        : _type(type), _trace(trace), _canRestore(canRestore) {}

    [[nodiscard]] RestoreType Type() const override { return _type; }
    void Initialize() override { _trace.push_back("init " + std::string(EnumName(_type))); }
    // The answer given at construction picks the branch: true goes on to OnRestored and the
    // wake-up, false hands the run to the game ender.
    [[nodiscard]] bool TryRestore() override {
        _trace.push_back("try");
        return _canRestore;
    }
    // The returned task finishes only through `release`. The token is kept for the test to look at
    // and does not end the task, so a cancelled wake-up can still be completed later to see what
    // follows.
    engine::Task<> PlayAnimation(engine::CancellationToken token) override {
        _trace.push_back("wake-up");
        lastToken = token;
        return release.GetTask();
    }

    engine::TaskCompletionSource<> release;
    engine::CancellationToken lastToken;

private:
    RestoreType _type;
    Trace& _trace;
    bool _canRestore;
};

// An end-of-game animation whose every play holds until the test completes it.
class HoldingEndGame final : public MainGame::Animations::IEndGameAnimation {
public:
    // The callback runs before the play's hold is added, so whatever it records shows the world as
    // it was when the animation was asked for.
    explicit HoldingEndGame(std::function<void(MainGame::Animations::EndGameType)> onPlay)
        : _onPlay(std::move(onPlay)) {}
    engine::Task<> EndGame(MainGame::Animations::EndGameType type) override {
        _onPlay(type);
        holds.emplace_back();
        return holds.back().GetTask();
    }
    // One source per play, in the order of the plays: holds[0] belongs to the first restore and
    // holds[1] to the second, and each can be completed on its own.
    std::vector<engine::TaskCompletionSource<>> holds;

private:
    std::function<void(MainGame::Animations::EndGameType)> _onPlay;
};

class RestorePlayerTest : public ::testing::Test {
protected:
    RestorePlayerTest() {
        // The entry is put together while OnSaving is being raised, so it shows the lock and the
        // antagonist's state at the moment of the save, not at the end of the restore. It is
        // subscribed here and not in Use, since a second Use would otherwise record each save
        // twice.
        death.progress->OnSaving.Subscribe([this] { trace.push_back("save " + Characters()); });
        Use({steam});
    }

    // Builds a restore over the given restorers and traces its three events. A test that calls it
    // again goes on with a new restore, so the handlers have to be attached to that one too.
    MainGame::RestorePlayer& Use(std::vector<std::shared_ptr<MainGame::IRestorePlayer>> restores) {
        MainGame::RestorePlayer& restore = death.MakeRestore(std::move(restores));
        restore.OnRestoring.Subscribe([this](RestoreType t) { trace.push_back("restoring " + Name(t)); });
        restore.OnRestored.Subscribe([this](RestoreType t) { trace.push_back("restored " + Name(t)); });
        restore.OnRestoreAnimationEnded.Subscribe(
            [this](RestoreType t) { trace.push_back("ended " + Name(t)); });
        return restore;
    }
    static std::string Name(RestoreType type) { return std::string(EnumName(type)); }
    // The player's lock and the antagonist's state as they are now.
    std::string Characters() const {
        return std::string(death.player->Locked() ? "locked " : "unlocked ") +
               std::string(EnumName(world.State()));
    }
    // A dead player and an antagonist on its way somewhere.
    void Die() {
        // Both values differ from the "unlocked LookAround" that the tests expect, so that text
        // can only come from the restore's own work.
        death.player->ChangeLockState(MainGame::PlayerLock::LockFull);
        world.machine->MoveToState<MainGame::AntagonistBrain::States::MoveToPointState>();
        // Cleared last, so nothing recorded while setting up gets into a test's expected list.
        trace.clear();
    }

    // Declared before the world and the restorer: the handlers and `steam` refer to it, and
    // members are destroyed in reverse order, so it goes after them.
    Trace trace;
    death_test::DeathRig world;
    // Bound to a part of `world`, which therefore has to be declared first.
    hush_test::DeathParts& death = *world.death;
    std::shared_ptr<TestRestorer> steam = std::make_shared<TestRestorer>(RestoreType::Steam, trace);
};

TEST_F(RestorePlayerTest, FreesThePlayerAndSendsTheAntagonistLookingBeforeTheOneSaveAndTheMove) {
    HoldingEndGame endGame([this](MainGame::Animations::EndGameType type) {
        trace.push_back("end-game " + std::to_string(static_cast<int>(type)) + " " + Characters());
    });
    death.restore->AddAnimation(&endGame, 1);
    Die();

    // The restore runs within this call until it meets the held animation, so the trace can be
    // checked without stepping a frame.
    death.restore->Restore(RestoreType::Steam);
    EXPECT_EQ(trace,
              (Trace{"restoring Steam", "save unlocked LookAround", "end-game 3 unlocked LookAround"}));
    EXPECT_EQ(death.camera->CameraTarget(), death.player->CameraPoint());
    // Completing the hold carries the restore on inside SetResult, through the try and the
    // restored event up to the wake-up, which holds in its turn.
    endGame.holds.back().SetResult();
    EXPECT_EQ(trace, (Trace{"restoring Steam", "save unlocked LookAround", "end-game 3 unlocked LookAround",
                            "try", "restored Steam", "wake-up"}));
    steam->release.SetResult();
    EXPECT_EQ(trace.back(), "ended Steam");
    // Counted over the whole trace, so a further save after the animation or the wake-up would
    // show as 2.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "save unlocked LookAround"), 1);
}

TEST_F(RestorePlayerTest, ASecondRestoreCancelsTheFirstAndOnlyTheSecondGoesOn) {
    HoldingEndGame endGame([](MainGame::Animations::EndGameType) {});
    death.restore->AddAnimation(&endGame, 0);
    Die();
    death.restore->Restore(RestoreType::Steam);
    death.restore->Restore(RestoreType::Steam);
    // Cancelling the first restore does not keep the second from playing its own animation. The
    // check is an ASSERT because both holds are indexed below.
    ASSERT_EQ(endGame.holds.size(), 2u);
    // The first restore's animation ends after its cancellation. Had it gone on, "try" would stand
    // in the trace already.
    endGame.holds[0].SetResult();
    EXPECT_EQ(trace, (Trace{"restoring Steam", "save unlocked LookAround", "restoring Steam",
                            "save unlocked LookAround"}))
        << "the first stops at its next check";
    // From here on there is one of each entry: "try", "restored", "wake-up" and "ended" all belong
    // to the second restore.
    endGame.holds[1].SetResult();
    steam->release.SetResult();
    EXPECT_EQ(trace, (Trace{"restoring Steam", "save unlocked LookAround", "restoring Steam",
                            "save unlocked LookAround", "try", "restored Steam", "wake-up", "ended Steam"}));
}

TEST_F(RestorePlayerTest, DisposingCancelsTheWakeUpAndItsEndIsNeverAnnounced) {
    // No animation has been added, so the restore reaches the wake-up within this call and steam's
    // token is set before Dispose.
    death.restore->Restore(RestoreType::Steam);
    death.restore->Dispose();
    EXPECT_TRUE(steam->lastToken.IsCancellationRequested());
    // The wake-up is completed after the disposal on purpose: its continuation may run, but must
    // not raise OnRestoreAnimationEnded.
    steam->release.SetResult();
    EXPECT_EQ(trace.back(), "wake-up");
}

// The restore cannot complete: nothing starts, and a running restore is left alone.
TEST_F(RestorePlayerTest, ATypeWithoutRestorerIsLoggedAndStopsThere) {
    death.restore->Restore(RestoreType::Steam);
    trace.clear();
    // The fixture's restore knows Steam only. The lookup has to fail before anything is raised,
    // saved or cancelled, as the checks below show.
    death.restore->Restore(RestoreType::Fan);
    EXPECT_TRUE(world.rig.log.Contains("Cannot get restore by type Fan"));
    EXPECT_TRUE(trace.empty()) << "no event, no save";
    EXPECT_FALSE(steam->lastToken.IsCancellationRequested());
    // The first restore is still waiting for its wake-up and ends as usual, which shows that the
    // refused call did not touch it.
    steam->release.SetResult();
    EXPECT_EQ(trace, Trace{"ended Steam"});
}

TEST_F(RestorePlayerTest, ARestorerThatCannotPlaceThePlayerSendsTheRunToTheAbductionScene) {
    // The game's scene list, whose abduction scene is "Pit", through a game ender that loads.
    death.scenesData = world.rig.game.scenesData;
    // The scene list and the ender are put in place before Use builds the restore under test.
    death.ender = std::make_shared<MainGame::GameEnder>(death.scenesData, world.rig.game.transfer);
    world.rig.game.transfer->OnSceneLoading.Subscribe([this] { trace.push_back("loading"); });
    auto nowhere = std::make_shared<TestRestorer>(RestoreType::Catch, trace, false);
    // Die is not called here, so the antagonist is still Disabled when the save is made.
    // TryRestore then returns false, and "loading" follows "try" with neither "restored" nor
    // "wake-up" between them.
    Use({nowhere}).Restore(RestoreType::Catch);
    EXPECT_EQ(trace, (Trace{"restoring Catch", "save unlocked Disabled", "try", "loading"}))
        << "a switched-off antagonist is not sent looking around; no OnRestored";
}

// A scene list without an abduction scene: the game ender loads nothing and says so.
TEST_F(RestorePlayerTest, WithoutAnAbductionSceneTheFailedRestoreLoadsNothing) {
    auto nowhere = std::make_shared<TestRestorer>(RestoreType::Catch, trace, false);
    Use({nowhere}).Restore(RestoreType::Catch);
    EXPECT_EQ(trace.back(), "try");
    // No loading handler is attached in this test, so this log line is what shows that the ender
    // was asked at all.
    EXPECT_TRUE(world.rig.log.Contains("The game ender's target scene is not set"));
}

TEST_F(RestorePlayerTest, InitializesEveryRestorerAndRefusesTwoOfOneType) {
    auto fan = std::make_shared<TestRestorer>(RestoreType::Fan, trace);
    Use({fan, steam}).Initialize();
    // The order is not that of the list passed in, which has Fan first.
    EXPECT_EQ(trace, (Trace{"init Steam", "init Fan"}));
    // The refusal comes while the restore is being built, before Initialize: two different objects
    // of the type Steam are enough to cause it.
    EXPECT_THROW(Use({steam, std::make_shared<TestRestorer>(RestoreType::Steam, trace)}),
                 engine::ArgumentException);
}

}  // namespace restore_test
