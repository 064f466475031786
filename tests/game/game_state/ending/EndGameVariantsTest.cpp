// After a death: a restore while lives remain, else the game over: a final one clears the progress, one
// that may still add a life saves the game state alone; the panel's choices (menu after a confirmation,
// restart, a rewarded life that restores with the last death's type). And the scene's stoppable
// animations on a death and on a travel.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/scene/GameObject.h"
#include "game/antagonist/AntagonistTestWorld.h"
#include "game/core/IStopable.h"
#include "game/game_state/ExitScene.h"
#include "game/game_state/GameEnder.h"
#include "game/game_state/IPlayerRestore.h"
#include "game/game_state/cutscenes/Travel.h"
#include "game/game_state/save/GameProgress.h"
#include "game/presentation/animation/AnimationsEnder.h"
#include "game/ui/EndGameVariants.h"
#include "game/ui/ads/AdsVisualizer.h"
#include "game/ui/gameover/Confirmation.h"
#include "game/ui/gameover/GameOverSwitcher.h"
#include "support/DeathParts.h"

namespace end_game_test {
namespace {

using MainGame::DeathType;
using MainGame::RestoreType;
using MainGame::Animations::EndGameType;
using GameOverType = MainGame::UI::GameOverSwitcher::GameOverType;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Records the restores asked for.
class RecordingRestore final : public MainGame::IPlayerRestore {
public:
    // Keeps the order of the calls, so a test can match a series of deaths against the restores
    // they led to.
    void Restore(RestoreType type) override { restores.push_back(type); }
    void AddAnimation(MainGame::Animations::IEndGameAnimation*, int) override {}
    std::vector<RestoreType> restores;
};

// Records the ending it is played for.
class RecordingExit final : public MainGame::Animations::IEndGameAnimation {
public:
    explicit RecordingExit(std::vector<std::string>& trace) : _trace(trace) {}
    // The coroutine ends without waiting for anything, so an exit runs through inside the call
    // that started it. That is why the tests below read the trace right after a click, with no
    // frame in between.
    engine::Task<> EndGame(EndGameType type) override {
        _trace.push_back("exit " + std::to_string(static_cast<int>(type)));
        co_return;
    }

private:
    std::vector<std::string>& _trace;
};

// Test difficulties: Medium 2 lives and 1 to add, Hard 1 and 0.
class EndGameVariantsTest : public ::testing::Test {
protected:
    // The content root is moved twice because the game and the player read from different folders:
    // MakeGame must run while the first root is set, MakePlayer while the second is. The objects
    // the variants listen to are built before the variants themselves.
    EndGameVariantsTest() {
        antagonist_test::RegisterContent("machine", false);
        // The difficulties of tests/content, the player of the antagonist tests' content.
        engine::Content::ClearCache();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        world.MakeGame(world.scenes, MainGame::Difficulty::Medium);
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/antagonist/content/machine");
        world.MakePlayer(world.scenes.ActiveScene());
        death =
            std::make_unique<hush_test::DeathParts>(world.scenes.ActiveScene(), world.player, world.state);
        // Made without scenes or a transfer, so a restart is seen through its event and no scene
        // is loaded.
        ender = std::make_shared<MainGame::GameEnder>();
        (void)ender->OnRestart.Subscribe([this] { trace.push_back("restart"); });
        exit = std::make_shared<MainGame::ExitScene>(ender);
        // The exit gets a plain pointer. The animation is declared before the exit among the
        // members, so it is destroyed after it.
        exit->Add(&exitAnimation, 0);
        auto& ui = world.scenes.ActiveScene().CreateGameObject("GameOver");
        panel = &ui.AddComponent<MainGame::UI::GameOverSwitcher>();
        confirmation = &ui.AddComponent<MainGame::UI::Confirmation>();
        ads = std::make_shared<MainGame::Ads::AdsVisualizer>(exit);
        // The state is the only serializer and the only clearable here, so this progress has no
        // part that writes the Items entry used by one of the tests.
        progress = std::make_shared<MainGame::Serialization::GameProgress>(
            std::vector<std::shared_ptr<MainGame::Serialization::IProgressSerializer>>{world.state},
            std::vector<std::shared_ptr<MainGame::Serialization::IClearable>>{world.state}, store,
            world.state, ender);
        variants = std::make_shared<MainGame::EndGameVariants>(
            restore, exit, death->kill, world.state, engine::Ref<MainGame::UI::GameOverSwitcher>(panel),
            engine::Ref<MainGame::UI::Confirmation>(confirmation), ads, progress, store);
        (void)variants->OnGameEnd.Subscribe([this] { trace.push_back("game end"); });
        (void)variants->OnLifeAdded.Subscribe([this] {
            trace.push_back("life added");
            // The game state's part (GameplaySetter): one life back, one more added.
            world.state->SetLifes(world.state->Lifes() + 1);
            world.state->SetAdditionalLifes(world.state->AdditionalLifes() + 1);
        });
    }
    // The listeners go first: the variants and the progress are disposed while the kill and the
    // ender they were built on still exist. The death parts go before the player they use, and the
    // cache is emptied so the next test does not meet content loaded here.
    ~EndGameVariantsTest() override {
        variants->Dispose();
        progress->Dispose();
        death.reset();
        world.player->Dispose();
        engine::Content::ClearCache();
    }

    // A death as the game state sees it: one life less, then the kill.
    void Die(DeathType type) {
        // The life is taken and the flag set before the kill is raised, because the variants
        // decide during that call from the lives they find. From 2 lives the death leaves 1 and
        // restores; from 1 it leaves 0 and ends the game.
        world.state->SetLifes(world.state->Lifes() - 1);
        world.state->SetPlayerKilled(true);
        death->kill->Kill(type, {});
    }
    // Keeps two cases apart: "(none)" means nothing was ever saved, an empty string means a saved
    // state was cleared.
    [[nodiscard]] std::string Saved() const { return store->GetData("GameState").value_or("(none)"); }
    // Counts messages equal to the whole line, so a longer message that merely contains the text
    // is not counted.
    [[nodiscard]] int Count(const std::string& line) const {
        const auto messages = world.log.Messages();
        return static_cast<int>(std::count(messages.begin(), messages.end(), line));
    }

    antagonist_test::World world;
    std::unique_ptr<hush_test::DeathParts> death;
    std::shared_ptr<RecordingRestore> restore = std::make_shared<RecordingRestore>();
    std::shared_ptr<MainGame::Serialization::GeneralSerializationData> store =
        std::make_shared<MainGame::Serialization::GeneralSerializationData>();
    std::vector<std::string> trace;
    // Binds to the trace declared just above, which therefore outlives it.
    RecordingExit exitAnimation{trace};
    std::shared_ptr<MainGame::GameEnder> ender;
    std::shared_ptr<MainGame::ExitScene> exit;
    MainGame::UI::GameOverSwitcher* panel = nullptr;
    MainGame::UI::Confirmation* confirmation = nullptr;
    std::shared_ptr<MainGame::Ads::AdsVisualizer> ads;
    std::shared_ptr<MainGame::Serialization::GameProgress> progress;
    std::shared_ptr<MainGame::EndGameVariants> variants;
};

TEST_F(EndGameVariantsTest, WhileLivesRemainEachDeathRestoresWithItsOwnType) {
    for (DeathType type : {DeathType::Catch, DeathType::Steam, DeathType::Fan}) {
        // Refilled for each type, since the second death in a row would otherwise leave 0 lives
        // and end the game instead of restoring.
        world.state->SetLifes(2);
        Die(type);
    }
    EXPECT_THAT(restore->restores, ElementsAre(RestoreType::Catch, RestoreType::Steam, RestoreType::Fan));
    EXPECT_FALSE(variants->GameEnded());
    EXPECT_TRUE(trace.empty());
}

TEST_F(EndGameVariantsTest, AFinalGameOverClearsTheProgress) {
    world.NewGame(MainGame::Difficulty::Hard);  // 1 life, none to add
    // Without a save beforehand the store would answer "(none)", and the empty string expected
    // below could not show that something was cleared.
    progress->Save();
    world.log.Clear();
    Die(DeathType::Catch);
    EXPECT_TRUE(variants->GameEnded());
    EXPECT_THAT(trace, ElementsAre("game end"));
    EXPECT_TRUE(restore->restores.empty());
    EXPECT_EQ(Count("Clear game progress"), 1);
    EXPECT_EQ(Saved(), "");
    progress->CheckContinue();
    EXPECT_FALSE(progress->CanContinue());
}

TEST_F(EndGameVariantsTest, AGameOverThatMayAddALifeSavesTheGameStateAloneThenTheRewardRestores) {
    // The last life on Medium, with its one additional life still unused: the death ends the game
    // but leaves the reward open.
    world.state->SetLifes(1);
    progress->Save();
    // A marker under a key the game state does not own. It has to come through the game over
    // unchanged, which a clear or a save of the whole progress could not be trusted to leave
    // alone.
    store->SetData("Items", "as the last checkpoint wrote it");
    world.log.Clear();

    Die(DeathType::Steam);
    EXPECT_TRUE(variants->GameEnded());
    EXPECT_THAT(trace, ElementsAre("game end"));
    EXPECT_EQ(Count("Save game state, scene: " + world.state->SerializedScene()), 1);
    EXPECT_EQ(Count("Clear game progress"), 0);
    EXPECT_THAT(Saved(), testing::HasSubstr(R"("Lifes":0,)"));
    EXPECT_THAT(Saved(), testing::HasSubstr(R"("PlayerKilled":true)"));
    EXPECT_EQ(store->GetData("Items"), std::optional<std::string>("as the last checkpoint wrote it"));
    // A state is stored this time, yet it has 0 lives and a killed player, and such a save must
    // not be offered for continuing.
    progress->CheckContinue();
    EXPECT_FALSE(progress->CanContinue());

    // The panel's add-life button: the ad rewards at once, the life comes back, the restore follows the
    // last death's type.
    panel->ClickAddLife();
    EXPECT_EQ(Count("Add life reward"), 1);
    EXPECT_FALSE(variants->GameEnded());
    EXPECT_THAT(trace, ElementsAre("game end", "life added"));
    EXPECT_THAT(restore->restores, ElementsAre(RestoreType::Steam));

    // The next game over may add no more: progress cleared.
    Die(DeathType::Catch);
    EXPECT_TRUE(variants->GameEnded());
    EXPECT_EQ(Count("Clear game progress"), 1);
}

TEST_F(EndGameVariantsTest, TheWayToTheMenuAsksFirstAndADeclineBringsThePanelBack) {
    world.state->SetLifes(1);
    Die(DeathType::Catch);
    // Shown before the log is emptied, so the message for this first showing is not among the four
    // compared below.
    panel->SetActive(GameOverType::AddLife);  // as the page changer shows it
    world.log.Clear();

    panel->ClickMenu();
    EXPECT_TRUE(confirmation->Shown());
    EXPECT_FALSE(panel->Shown());
    EXPECT_TRUE(confirmation->Waiting());
    confirmation->Return();
    EXPECT_FALSE(confirmation->Shown());
    EXPECT_TRUE(panel->Shown());
    // The panel comes back with the type it had when it was hidden, so the offer of a life
    // survives the question.
    EXPECT_EQ(panel->Type(), GameOverType::AddLife);
    EXPECT_TRUE(variants->GameEnded());
    EXPECT_THAT(trace, Not(Contains("exit 1")));
    // The order is part of the check: the confirmation appears before the panel goes, and on the
    // way back it is hidden before the panel returns.
    EXPECT_THAT(world.log.Messages(), ElementsAre("Confirmation shown", "Game over panel hidden",
                                                  "Confirmation hidden", "Game over panel: AddLife"));

    panel->ClickMenu();
    confirmation->Confirm();
    // The second answer must find no one waiting. If it were taken, the trace would hold "exit 1"
    // twice.
    confirmation->Confirm();  // answered once
    EXPECT_FALSE(variants->GameEnded());
    EXPECT_FALSE(confirmation->Shown());
    EXPECT_THAT(trace, ElementsAre("game end", "exit 1"));
}

TEST_F(EndGameVariantsTest, RestartEndsTheGameOverAndRestartsAfterItsAnimations) {
    world.state->SetLifes(1);
    Die(DeathType::Fan);
    panel->ClickRestart();
    EXPECT_FALSE(variants->GameEnded());
    EXPECT_TRUE(exit->IsEnding());
    // The 2 is the ending type of a restart, as 1 is that of the way to the menu. The animation's
    // line comes before the event, so the restart waits for the exit.
    EXPECT_THAT(trace, ElementsAre("game end", "exit 2", "restart"));
}

TEST_F(EndGameVariantsTest, DisposedItHearsNeitherDeathsNorThePanel) {
    // The fixture's destructor disposes the variants once more, so Dispose has to bear a second
    // call.
    variants->Dispose();
    world.state->SetLifes(1);
    // Taking the last life would normally end the game, and the click would normally restart it.
    // The empty trace rules out both.
    Die(DeathType::Catch);
    panel->ClickRestart();
    EXPECT_FALSE(variants->GameEnded());
    EXPECT_TRUE(trace.empty());
}

// Counts what is done to it.
class CountingStopable final : public MainGame::IStopable {
public:
    // Holds the list by reference, so the list must live longer than the animations that write to
    // it.
    explicit CountingStopable(std::vector<std::string>& trace, std::string name)
        : _trace(trace), _name(std::move(name)) {}
    void Skip() override { _trace.push_back(_name + " skip"); }
    void Stop() override { _trace.push_back(_name + " stop"); }
    void Dispose() override { _trace.push_back(_name + " dispose"); }

private:
    std::vector<std::string>& _trace;
    std::string _name;
};

TEST_F(EndGameVariantsTest, AnimationsStopOnADeathAndAreDisposedOnATravel) {
    auto travel = std::make_shared<MainGame::Travel>();
    std::vector<std::string> done;
    // This local ender handles the animations and hides the fixture's member of the same name,
    // which is the game ender.
    MainGame::AnimationsEnder ender({std::make_shared<CountingStopable>(done, "shake"),
                                     std::make_shared<CountingStopable>(done, "bounce")},
                                    travel, death->kill);
    // A life is left after this death, so the stops come from the death itself and need no game
    // over.
    world.state->SetLifes(2);
    Die(DeathType::Catch);
    EXPECT_THAT(done, ElementsAre("shake stop", "bounce stop"));
    travel->OnTravel.Invoke();
    EXPECT_THAT(done, ElementsAre("shake stop", "bounce stop", "shake dispose", "bounce dispose"));
    ender.Dispose();
    travel->OnTravel.Invoke();
    // Two stops and two disposals make 4. A travel heard after the disposal would have added two
    // more lines.
    EXPECT_EQ(done.size(), 4u);
}

}  // namespace
}  // namespace end_game_test
