// The player's death and what follows, in-process on the demo location: the scripted walk into the
// antagonist's sight ends in a chase, a catch and the catch cutscene, and the restore carries the player to
// the barn; a hidden player is caught through its hiding place's own animation; the steam leak kills and
// the player wakes at the steam restore place; with no life left the game is over (progress cleared, or the
// game state saved alone and a rewarded life restoring by the last death); a run saved in the middle of a
// restore repeats it; a catch with no escape place to go to asks for the abduction scene. Beside it, the
// executable's own run on the default and the hardest difficulty.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DemoLocation.h"
#include "Run.h"
#include "engine/async/Wait.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/input/InputManager.h"
#include "engine/input/InputScript.h"
#include "engine/json/Enums.h"
#include "engine/json/JsonValue.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/antagonist/AntagonistEyesSensor.h"
#include "game/antagonist/KillPlayer.h"
#include "game/antagonist/PlayerAbduction.h"
#include "game/antagonist/RestorePlayer.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/states/CatchState.h"
#include "game/composition/GameContent.h"
#include "game/composition/GameRun.h"
#include "game/game_state/Chase.h"
#include "game/game_state/GameState.h"
#include "game/game_state/HidePlayer.h"
#include "game/game_state/IShelter.h"
#include "game/game_state/save/GameProgress.h"
#include "game/player/Player.h"
#include "game/presentation/cutscenes/CatchPlayer.h"
#include "game/ui/EndGameVariants.h"
#include "game/ui/gameover/GameOverSwitcher.h"
#include "support/TempFolder.h"

namespace {

using MainGame::AntagonistBrain::States::EnemyState;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A hiding place that only plays its catch animation: half a second, then the kill goes on.
class TestShelter final : public MainGame::IShelter {
public:
    std::shared_ptr<MainGame::ContiniousPermissions> Permessions() override { return data.Permissions; }
    void Interrupt() override {}
    void Back() override {}
    [[nodiscard]] engine::Transform* DefaultCameraPoint() const override { return nullptr; }
    engine::Task<> PlayCatchAnimation(MainGame::Presentation::CatchCutsceneManager&,
                                      engine::CancellationToken token) override {
        ++catches;
        co_await engine::Delay(0.5, token);
    }
    void Restore() override {}
    [[nodiscard]] engine::Vector3 Position() const override { return {2, 0, 3}; }
    [[nodiscard]] engine::Quaternion Rotation() const override { return {1, 0, 0, 0}; }
    [[nodiscard]] MainGame::AntagonistBrain::InterestType InterestType() const override {
        return MainGame::AntagonistBrain::InterestType::Shelter;
    }
    [[nodiscard]] float Weight() const override { return 1; }
    [[nodiscard]] bool Available() const override { return true; }
    [[nodiscard]] std::string ToString() const override { return "TestShelter"; }
    void ResetAvailable() override {}
    engine::Task<> Interact(engine::CancellationToken) override { co_return; }

    MainGame::ContiniousPermissions::Data data;
    int catches = 0;
};

// Writes down, in order, what the death road announces and what the player and the antagonist are when
// the progress is saved.
class RoadLog final : public engine::ILogSink {
public:
    std::function<std::string()> describeSave;
    std::vector<std::string>* trace = nullptr;
    void Write(const engine::LogEntry& entry) override {
        if (entry.message == "Save game progress" && describeSave) trace->push_back(describeSave());
    }
};

class DeathRoad : public hush_test::DemoLocation {
protected:
    void Start(bool continueSaved = false, bool settle = true) {
        sinkHandle.reset();
        trace.clear();
        StartRun(continueSaved, settle);
        Bind();
    }

    // The scene's death road, each announcement written into the trace.
    void Bind() {
        using namespace MainGame;
        engine::Container& level = *run->SceneContainer();
        state = run->ProjectContainer().Resolve<GameState>();
        player = level.Resolve<Character::Player>();
        kill = level.Resolve<KillPlayer>();
        restore = level.Resolve<RestorePlayer>();
        abduction = level.Resolve<PlayerAbduction>();
        machine = level.Resolve<AntagonistBrain::States::AntagonistStateMachine>();
        hide = level.Resolve<HidePlayer>();
        endGame = level.Resolve<EndGameVariants>();
        auto eyes = level.Resolve<AntagonistBrain::AntagonistEyesSensor>();
        auto chase = level.Resolve<Chase>();
        auto catcher = level.Resolve<Presentation::CatchPlayer>();
        eyes->OnGetInSight.Subscribe([this] { Note("sight"); });
        chase->OnChaseStarted.Subscribe([this] { Note("chase"); });
        machine->OnStateChanged.Subscribe([this] {
            if (machine->CurrentStateType() == EnemyState::CatchPlayer) Note("catch");
        });
        catcher->OnCatch.Subscribe([this] { Note("OnCatch"); });
        kill->OnDeath.Subscribe([this](DeathType t) { Note("OnDeath " + Name(t)); });
        kill->OnDeathAnimationEnded.Subscribe(
            [this](DeathType t) { Note("OnDeathAnimationEnded " + Name(t)); });
        restore->OnRestoring.Subscribe([this](RestoreType t) { Note("OnRestoring " + Name(t)); });
        abduction->OnAbduct.Subscribe([this](AbductionType t) { Note("OnAbduct " + Name(t)); });
        restore->OnRestored.Subscribe([this](RestoreType t) { Note("OnRestored " + Name(t)); });
        restore->OnRestoreAnimationEnded.Subscribe(
            [this](RestoreType t) { Note("OnRestoreAnimationEnded " + Name(t)); });
        sink = std::make_shared<RoadLog>();
        sink->trace = &trace;
        sink->describeSave = [this] {
            return engine::Format("save (locked {0}, antagonist {1})", player->Locked(),
                                  machine->CurrentStateType());
        };
        sinkHandle = engine::Log::AddSink(sink);
    }

    template <class T>
    static std::string Name(T value) {
        return std::string(engine::EnumNameOf(value));
    }
    void Note(std::string what) {
        // Only the first sighting and chase: the antagonist may see the player again after the restore.
        if ((what == "sight" || what == "chase") &&
            std::find(trace.begin(), trace.end(), what) != trace.end())
            return;
        trace.push_back(std::move(what));
    }

    void StepSeconds(double seconds) { app.StepFrames(static_cast<int>(seconds * 60 + 0.5)); }
    // Steps until `done` holds, for at most `seconds`.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (done()) return true;
            app.StepFrames(1);
        }
        return done();
    }
    bool Has(const std::string& what) const {
        return std::find(trace.begin(), trace.end(), what) != trace.end();
    }
    // The barn the only escape place left: the catches below draw no place.
    void BarnOnly() {
        for (const char* other : {"Container", "Pit"}) engine::Destroy(*scenes.ActiveScene().Find(other));
        app.StepFrames(1);
    }
    engine::Vector3 PointOf(const char* path) const {
        return scenes.ActiveScene().Find(path)->transform().position();
    }
    // The record `id` of the state file as it stands on disk.
    std::string SavedRecord(const std::string& id) const {
        const auto text = hush_test::ReadAll(folder.Path() / "state.nq3");
        const auto file = engine::JsonValue::parse(text);
        return file.contains(id) ? file[id].get<std::string>() : std::string();
    }
    void ExpectNear(const engine::Vector3& a, const engine::Vector3& b) const {
        EXPECT_NEAR(a.x, b.x, 0.05f);
        EXPECT_NEAR(a.z, b.z, 0.05f);
    }

    std::shared_ptr<MainGame::GameState> state;
    std::shared_ptr<MainGame::Character::Player> player;
    std::shared_ptr<MainGame::KillPlayer> kill;
    std::shared_ptr<MainGame::RestorePlayer> restore;
    std::shared_ptr<MainGame::PlayerAbduction> abduction;
    std::shared_ptr<MainGame::AntagonistBrain::States::AntagonistStateMachine> machine;
    std::shared_ptr<MainGame::HidePlayer> hide;
    std::shared_ptr<MainGame::EndGameVariants> endGame;
    std::shared_ptr<RoadLog> sink;
    std::shared_ptr<void> sinkHandle;
    std::vector<std::string> trace;
};

TEST_F(DeathRoad, TheScriptedWalkIntoSightEndsInTheBarn) {
    engine::Random::InitState(15);  // the script's own seed, as the executable applies it
    ASSERT_NO_FATAL_FAILURE(Start(false, false));
    const int lives = state->Lifes();
    input.Play(*engine::Content::LoadAsset<engine::InputScript>("Scripts/Demo"));
    trace.clear();
    ASSERT_TRUE(StepUntil([this] { return Has("OnRestoreAnimationEnded Catch"); }, 90));
    // The level start's own save comes when the start cutscene ends; it is not the restore's.
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.front(), "save (locked False, antagonist LookAround)");
    trace.erase(trace.begin());

    // The catch component hears the state change before this test does, and the restore starts inside the
    // death animation's end announcement, up to its first wait: this test's own listeners, subscribed last,
    // hear those two later.
    EXPECT_THAT(trace,
                ElementsAre("sight", "chase", "OnCatch", "OnDeath Catch", "catch", "OnRestoring Catch",
                            "save (locked False, antagonist LookAround)", "OnAbduct Barn", "OnRestored Catch",
                            "OnDeathAnimationEnded Catch", "OnRestoreAnimationEnded Catch"));
    EXPECT_EQ(state->Lifes(), lives - 1);
    EXPECT_FALSE(state->PlayerKilled());
    EXPECT_FALSE(player->Locked());
    ExpectNear(player->Position(), PointOf("Barn/PlayerPoint"));
    // The abduction saved the game state at once: still dead, in the barn, restoring after a catch.
    EXPECT_EQ(SavedRecord("GameState"),
              "{\"Data\":{\"Lifes\":" + std::to_string(lives - 1) +
                  ",\"AdditionalLifes\":0,\"CanSeePlayer\":true,\"PlayerKilled\":true,\"IsAbducted\":false,"
                  "\"Scene\":\"demo\",\"Difficulty\":1,\"AbductionType\":0,\"RestoreType\":0,\"DeathType\":0,"
                  "\"LastCatchPose\":" +
                  std::to_string(static_cast<int>(state->LastCatchPose())) + "}}");
    // Carried off, the player is out of the antagonist's reach: no second catch in the barn.
    trace.clear();
    StepSeconds(5);
    EXPECT_FALSE(Has("OnDeath Catch"));
}

TEST_F(DeathRoad, AHiddenPlayerIsCaughtThroughTheHidingPlace) {
    ASSERT_NO_FATAL_FAILURE(Start());
    BarnOnly();
    TestShelter shelter;
    hide->ShelterEnter(&shelter);
    machine->MoveToState<MainGame::AntagonistBrain::States::CatchState>();
    ASSERT_TRUE(StepUntil([this] { return Has("OnDeathAnimationEnded Catch"); }, 3));
    EXPECT_EQ(shelter.catches, 1);
    EXPECT_THAT(trace, ElementsAre("OnCatch", "OnDeath Catch", "catch", "OnRestoring Catch",
                                   "save (locked False, antagonist LookAround)", "OnAbduct Barn",
                                   "OnRestored Catch", "OnDeathAnimationEnded Catch"));
    EXPECT_FALSE(hide->IsHid()) << "the restore takes the player out of hiding";
}

TEST_F(DeathRoad, TheSteamLeakKillsAndThePlayerWakesAtItsRestorePlace) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const int lives = state->Lifes();
    player->SetPosition(PointOf("SteamZone"));
    ASSERT_TRUE(StepUntil([this] { return Has("OnRestoreAnimationEnded Steam"); }, 5));
    EXPECT_THAT(trace, ElementsAre("OnDeath Steam", "OnRestoring Steam",
                                   "save (locked False, antagonist LookAround)", "OnRestored Steam",
                                   "OnDeathAnimationEnded Steam", "OnRestoreAnimationEnded Steam"));
    EXPECT_EQ(state->Lifes(), lives - 1);
    ExpectNear(player->Position(), PointOf("SteamRestore/PlayerPoint"));
}

// The last life lost: the game-over panel, then either nothing left to play for or a rewarded life.
TEST_F(DeathRoad, WithNoLifeLeftTheGameIsOver) {
    struct Case {
        const char* what;
        int addedLives;  // lives already added by rewarded ads
        bool cleared;
    };
    for (const Case& c :
         {Case{"no life may be added any more", 3, true}, Case{"a life may still be added", 0, false}}) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Start());
        const std::string checkpoint = SavedRecord("Satables");
        state->SetLifes(1);
        state->SetAdditionalLifes(c.addedLives);
        log.Clear();
        player->SetPosition(PointOf("SteamZone"));
        ASSERT_TRUE(StepUntil([this] { return Has("OnDeathAnimationEnded Steam"); }, 5));
        StepSeconds(0.1);
        EXPECT_TRUE(endGame->GameEnded());
        EXPECT_FALSE(Has("OnRestoring Steam"));
        EXPECT_EQ(log.Contains("Clear game progress"), c.cleared);
        EXPECT_EQ(log.Contains("Save game state, scene: demo"), !c.cleared);
        // A checkpoint now would write the lost run back.
        const std::string gameState = SavedRecord("GameState");
        run->Checkpoint();
        EXPECT_EQ(SavedRecord("GameState"), gameState);
        if (c.cleared) continue;
        EXPECT_THAT(gameState, HasSubstr("\"Lifes\":0,"));
        EXPECT_THAT(gameState, HasSubstr("\"PlayerKilled\":true"));
        EXPECT_EQ(SavedRecord("Satables"), checkpoint)
            << "the other records stay as the checkpoint left them";

        // The rewarded life restores by the last death: the player wakes where the steam leaves it.
        // The rewarded ad plays first: the shipped network fills in 1 s and shows 3 s.
        scenes.ActiveScene().Find("GameOver")->GetComponent<MainGame::UI::GameOverSwitcher>()->ClickAddLife();
        ASSERT_TRUE(StepUntil([this] { return Has("OnRestored Steam"); }, 8));
        EXPECT_TRUE(log.Contains("Add life reward"));
        EXPECT_FALSE(endGame->GameEnded());
        EXPECT_EQ(state->Lifes(), 1);
        EXPECT_EQ(state->AdditionalLifes(), 1);
        ExpectNear(player->Position(), PointOf("SteamRestore/PlayerPoint"));
    }
}

TEST_F(DeathRoad, ARunSavedInTheMiddleOfARestoreRepeatsIt) {
    ASSERT_NO_FATAL_FAILURE(Start());
    BarnOnly();
    machine->MoveToState<MainGame::AntagonistBrain::States::CatchState>();
    ASSERT_TRUE(StepUntil([this] { return Has("OnAbduct Barn"); }, 5));
    const int lives = state->Lifes();
    run.reset();  // the run ends before the wake-up scene has played

    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Start(true, false));  // the level's start restores while the scene loads
    ASSERT_TRUE(StepUntil([this] { return Has("OnRestoreAnimationEnded Catch"); }, 5));
    std::string lines = "\n";
    for (const auto& line : log.Messages()) lines += line + "\n";
    EXPECT_TRUE(
        hush_test::LinesInOrder(lines, {"Continue the saved run", "Player restoring", "Save game progress",
                                        "Abduct IsAbducted: Barn", "Player restored"}));
    EXPECT_EQ(state->Lifes(), lives) << "the repeated restore costs no life";
    EXPECT_FALSE(state->PlayerKilled());
    ExpectNear(player->Position(), PointOf("Barn/PlayerPoint"));
}

TEST_F(DeathRoad, ACatchWithNoEscapePlaceAsksForTheAbductionScene) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // A continued run abducted into a container, which this copy of the demo no longer has.
    engine::Destroy(*scenes.ActiveScene().Find("Container"));
    app.StepFrames(1);
    state->SetContinue(true);
    state->SetAbductionType(MainGame::AbductionType::Container);
    machine->MoveToState<MainGame::AntagonistBrain::States::CatchState>();
    ASSERT_TRUE(StepUntil([this] { return Has("OnRestoring Catch"); }, 5));
    StepSeconds(1);
    EXPECT_FALSE(Has("OnAbduct Container"));
    EXPECT_FALSE(Has("OnRestored Catch"));
    EXPECT_TRUE(log.Contains("The game ender's target scene is not set: nothing is loaded"))
        << "the demo's scene list has no abduction scene";
}

// The executable: one death on the default difficulty and a woken player; the hardest ends the game.
TEST(DeathRoadRun, TheDemoDiesOnceOnTheDefaultDifficultyAndTheGameEndsOnTheHardest) {
    hush_test::TempDataFolder data;
    const auto run = hush_test::RunHush({"--data-dir", data.Path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(hush_test::LinesInOrder(
        run.output, {"Save collectables", "Enter Chase", "Enter Catch", "PlayerKilled Lifes: 4",
                     "Player restoring", "Abduct IsAbducted: Barn", "Player restored"}));
    const auto file = engine::JsonValue::parse(hush_test::ReadAll(data.Path() / "state.nq3"));
    const auto gameState = file["GameState"].get<std::string>();
    EXPECT_THAT(gameState, HasSubstr("\"Lifes\":4,"));
    EXPECT_THAT(gameState, HasSubstr("\"PlayerKilled\":false"));
    EXPECT_GT(engine::JsonValue::parse(file["GameTime"].get<std::string>())["Data"].get<double>(), 0);
    EXPECT_EQ(
        file["CrossSceneSave"].get<std::string>(),
        "{\"MainGame.AntagonistBrain.AntagonistAbilities.SerializedData\":{\"IsAbilitiesActive\":false},"
        "\"MainGame.Puzzles.CellsNumbers\":{\"_openNumbers\":[2,3],\"_minNumber\":1,\"_maxNumber\":3,"
        "\"_numbersToBlock\":2,\"_target\":0,\"_hasTarget\":false,\"_targetOpened\":false},"
        "\"MainGame.Puzzles.SymbolsModel.SerializedData\":{\"SymbolsState\":{\"sign-a\":false,\"sign-b\":"
        "false,"
        "\"sign-c\":false}}}");
    EXPECT_EQ(file["Collectables"].get<std::string>(),
              "{\"Data\":[{\"Id\":\"demo-trinket\",\"State\":\"Collected\"},{\"Id\":\"demo-trinket-2\","
              "\"State\":\"Available\"}]}");

    hush_test::TempDataFolder hardData;
    const auto hard = hush_test::RunHush({"--data-dir", hardData.Path().string(), "--difficulty", "Hard"});
    ASSERT_EQ(hard.exitCode, 0) << hard.output;
    EXPECT_TRUE(
        hush_test::LinesInOrder(hard.output, {"PlayerKilled Lifes: 0", "Save game state, scene: demo"}));
    const auto next = hush_test::RunHush({"--data-dir", hardData.Path().string(), "--frames", "10"});
    EXPECT_TRUE(hush_test::LinesInOrder(next.output, {"New game"})) << "a lost game does not continue";
}

}  // namespace
