// The locations' story states as a run meets them: each location loaded through the scene transfer starts in
// its saved state, plays its start cutscene, lets the player go and makes its checkpoint; story events move
// it on in memory only.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DemoLocation.h"
#include "Run.h"
#include "engine/content/Content.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "game/antagonist/AntagonistAbilities.h"
#include "game/antagonist/KillPlayer.h"
#include "game/composition/plots/CircusStates.h"
#include "game/composition/plots/FarmStates.h"
#include "game/composition/plots/LairStates.h"
#include "game/composition/plots/SewerageStates.h"
#include "game/core/ISpawner.h"
#include "game/game_state/GameState.h"
#include "game/game_state/Plot.h"
#include "game/game_state/PlotInitializer.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"
#include "game/interaction/PlayerTrigger.h"
#include "game/interaction/TwoSideDoor.h"
#include "game/items/CraftSystem.h"
#include "game/items/Item.h"
#include "game/player/Player.h"
#include "game/presentation/cutscenes/EndGameTrigger.h"
#include "game/presentation/dialogue/RadioCall.h"
#include "game/presentation/interactions/AnimatableInteraction.h"

namespace {

using MainGame::States::GameProgress::CircusState;
using MainGame::States::GameProgress::FarmState;
using MainGame::States::GameProgress::LairState;
using MainGame::States::GameProgress::Plot;
using MainGame::States::GameProgress::SewerageState;
using ::testing::Contains;
using ::testing::Not;

// Drives a running game in-process and checks how story states change, what they log and what
// reaches the save file. Plot and SceneTransfer are resolved once from the project container and
// used across scene loads, while the player and other scene services are asked of the scene
// container after a load. A typical test sets a state on Plot, calls Travel, steps time past the
// start cutscene, then fires an event or moves the player into a trigger and reads Plot and the
// log again. Timing matters: a step that is too short reads the state before the cutscene or
// transformation has finished. The last test stands apart from the fixture and runs the executable
// twice on one data folder.
class LocationPlots : public hush_test::DemoLocation {
protected:
    // The run has to be started first, because both members are resolved from its project
    // container. Starting it also loads the farm, which is why the first test can check the farm's
    // log lines without calling Travel.
    void SetUp() override {
        StartRun(false);
        plot = run->ProjectContainer().Resolve<Plot>();
        transfer = run->ProjectContainer().Resolve<MainGame::Scenes::SceneTransfer>();
    }

    // Through the scene transfer, as travel and level exits go; steps until the new scene has started and its
    // state's lighting has settled (10 frames).
    void Travel(const std::string& scene) {
        transfer->Load(scene);
        // Both conditions are needed. When a scene is loaded over itself, as the lair is,
        // CurrentScene already matches and only IsLoading holds the loop. The wait gives up after
        // 600 frames without reporting it, so a load that never ends shows up in the caller's
        // expectations.
        for (int i = 0; i < 600 && (transfer->IsLoading() || transfer->CurrentScene() != scene); ++i)
            app.StepFrames(1);
        // Must stay shorter than the start cutscenes, since tests expect the player to be still
        // locked when Travel returns.
        app.StepFrames(15);
    }

    // Resolved anew on every call, so that after a Travel the caller gets the player of the scene
    // now loaded and not the one from before.
    [[nodiscard]] std::shared_ptr<MainGame::Character::Player> Player() const {
        return run->SceneContainer()->Resolve<MainGame::Character::Player>();
    }
    template <class T>
    [[nodiscard]] T& Find() {
        T* found = scenes.ActiveScene().FindObjectOfType<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Looks through what has been logged since the last log.Clear(), not just since the last step.
    // A test that loads a location again has to clear the log first, or a line from the earlier
    // load would satisfy the check.
    [[nodiscard]] bool Logged(const std::string& line) const { return log.Contains(line); }

    std::shared_ptr<Plot> plot;
    std::shared_ptr<MainGame::Scenes::SceneTransfer> transfer;
};

// The farm is the demo location: the run's new game starts it in Start; the sticky trap's meeting, the spell
// breaker and the note move it on, and a load finds it in the state the last checkpoint saved.
TEST_F(LocationPlots, TheFarmGoesFromTheStickyTrapToItsNote) {
    using MainGame::States::Opening::OpeningState;
    EXPECT_TRUE(Logged("Analytics: Farm_state=Start"));
    EXPECT_TRUE(Logged("Start Farm Start"));
    auto& gate = *scenes.ActiveScene().Find("FarmGate")->GetComponent<MainGame::Interaction::TwoSideDoor>();
    EXPECT_EQ(gate.StateTitle(), OpeningState::Locked);
    app.StepSeconds(1);
    EXPECT_FALSE(Player()->Locked()) << "the start cutscene's end lets the player go";

    auto spawner = run->SceneContainer()->Resolve<MainGame::ISpawner<MainGame::Items::Item>>();
    const auto spawn = [&](const char* item) {
        auto* made = spawner->Spawn(engine::Content::LoadTemplate(item).get(), {1, 0.3f, -3}, {1, 0, 0, 0});
        EXPECT_NE(made, nullptr);
        return made;
    };
    auto* meeting =
        scenes.ActiveScene().Find("Cutscenes/Meeting")->GetComponent<MainGame::Cutscenes::CutScenePlayer>();
    int meetings = 0;
    auto listening = meeting->OnEnter.Connect([&meetings] { ++meetings; });
    // Another item is taken and dropped first, with no time stepped in between, so the single
    // meeting counted below is expected from the traps and not from just any pick-up.
    ASSERT_TRUE(Player()->TryReceive(*spawn("Items/Stone")));
    Player()->DropItem();
    ASSERT_TRUE(Player()->TryReceive(*spawn("Items/StickyTraps")));
    // The two steps bracket the two-second delay: at 1.9 s the count must still be 0, and at 2.9 s
    // it must be 1 with the farm already moved on to Default.
    app.StepSeconds(1.9);
    EXPECT_EQ(meetings, 0) << "two seconds after the pick-up";
    app.StepSeconds(1);
    EXPECT_EQ(meetings, 1);
    EXPECT_EQ(plot->FarmState(), FarmState::Default);
    EXPECT_EQ(gate.StateTitle(), OpeningState::Closed);
    const auto lines = log.Messages();
    // Gives the index of the line's first occurrence. An absent line gets lines.size(), which is
    // not less than any other index, so a missing analytics line fails the comparison below.
    const auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    EXPECT_LT(at("Analytics: Farm_state=Default"), at("Start Farm Default"))
        << "reported before the state's entry";

    auto radio = run->SceneContainer()->Resolve<MainGame::Presentation::RadioCall>();
    // Raises the crafted event directly, without going through a recipe. No frame is stepped
    // before the checks, so the state change, its log line and the radio call must all happen
    // inside Invoke.
    run->SceneContainer()->Resolve<MainGame::Items::CraftSystem>()->OnCrafted.Invoke(
        *spawn("Items/SpellBreaker"));
    EXPECT_EQ(plot->FarmState(), FarmState::YsolAbduct);
    EXPECT_TRUE(Logged("Start Farm YsolAbduct"));
    EXPECT_EQ(radio->Calls(), 1);

    auto& note = *scenes.ActiveScene()
                      .Find("FarmProps/Note")
                      ->GetComponent<MainGame::Interaction::AnimatableInteraction>();
    // Stands for the player closing the note. The farm's handler also changes the circus's state,
    // so one event is checked against two locations.
    note.OnExit.Invoke();
    EXPECT_EQ(plot->FarmState(), FarmState::End);
    EXPECT_EQ(plot->CircusState(), CircusState::End) << "the farm's end opens the circus's";
}

TEST_F(LocationPlots, TheFarmLoadsInEachOfItsStates) {
    struct Case {
        FarmState state;
        const char* started;
    };
    for (const auto& c :
         {Case{FarmState::Start, "Start Farm Start"}, Case{FarmState::Default, "Start Farm Default"},
          Case{FarmState::YsolAbduct, "Start Farm YsolAbduct"}, Case{FarmState::End, "Start Farm End"}}) {
        SCOPED_TRACE(c.started);
        plot->SetFarmState(c.state);
        // SetUp has already logged "Start Farm Start", so without this the first case would pass
        // on the old line even if the reload logged nothing.
        log.Clear();
        Travel("demo");
        EXPECT_TRUE(Logged(c.started));
        EXPECT_TRUE(Player()->Locked()) << "the start cutscene holds the player";
        app.StepSeconds(1);
        EXPECT_FALSE(Player()->Locked());
        EXPECT_EQ(plot->FarmState(), c.state);
    }
}

TEST_F(LocationPlots, EveryLocationStartsInItsFirstStateAndLetsThePlayerGo) {
    struct Case {
        const char* scene;
        const char* started;
        const char* analytics;
    };
    const Case cases[] = {
        {"sewerage", "Start Sewerage Start", "Analytics: Sewerage_state=Start"},
        {"forest", nullptr, "Analytics: Forest_state=Default"},
        {"circus", "Start Circus Default", "Analytics: Circus_state=Default"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // Cleared before each load so that the save line checked at the end must come from this
        // location's visit and not from the one before.
        log.Clear();
        Travel(c.scene);
        if (c.started) {
            EXPECT_TRUE(Logged(c.started));
        }
        EXPECT_TRUE(Logged(c.analytics));
        EXPECT_TRUE(Player()->Locked()) << "the start cutscene holds the player";
        app.StepSeconds(1.5);
        EXPECT_FALSE(Player()->Locked()) << "the start cutscene's end lets the player go";
        EXPECT_TRUE(Logged("Save plot in file")) << "the checkpoint";
    }
}

TEST_F(LocationPlots, TheLairTransformsOnceAndIsFoundInDefaultWhenLoadedAgain) {
    Travel("lair");
    EXPECT_TRUE(Logged("Analytics: Lair_state=Start"));
    EXPECT_TRUE(Logged("Start Lair Start"));
    app.StepSeconds(1.5);  // the start cutscene: the checkpoint saves Start
    EXPECT_EQ(plot->LairState(), LairState::Start);
    // Together with the step before, this makes 4 s from the end of Travel to Default. The tests
    // below rely on the same total.
    app.StepSeconds(2.5);  // the transformation and the fade-out
    EXPECT_EQ(plot->LairState(), LairState::Default);
    EXPECT_TRUE(Logged("Analytics: Lair_state=Default"));
    auto radio = run->SceneContainer()->Resolve<MainGame::Presentation::RadioCall>();
    app.StepSeconds(8);  // the phrases and the wait before the radio
    EXPECT_EQ(radio->Calls(), 1);

    // The first load logged "Start Lair Start", so the negative check below means something only
    // on a cleared log.
    log.Clear();
    Travel("lair");
    EXPECT_TRUE(Logged("Start Lair Default"));
    EXPECT_FALSE(Logged("Start Lair Start"));
}

// Loaded after a death, the lair restores the player and waits: its transformation starts when the player
// walks into one of its triggers.
TEST_F(LocationPlots, TheLairAfterADeathWaitsForItsTriggers) {
    // Set before Travel, because the lair chooses between the restore and the start cutscene while
    // it loads.
    run->ProjectContainer().Resolve<MainGame::GameState>()->SetPlayerKilled(true);
    Travel("lair");
    EXPECT_TRUE(Logged("Start Lair Start"));
    // Longer than the 4 s in which an ordinary load reaches Default (1.5 + 2.5), so finding Start
    // afterwards shows that the lair is waiting and not merely slow.
    app.StepSeconds(5);  // the restore instead of the start cutscene
    EXPECT_FALSE(Player()->Locked());
    EXPECT_EQ(plot->LairState(), LairState::Start) << "no transformation before a trigger";
    auto* trigger = scenes.ActiveScene().Find("Triggers/North");
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->activeInHierarchy());
    Player()->SetPositionAndRotation(trigger->transform().position(), Player()->Rotation());
    app.StepSeconds(4);  // the transformation and the fade-out
    EXPECT_EQ(plot->LairState(), LairState::Default);
    EXPECT_FALSE(trigger->activeInHierarchy()) << "the triggers go with the transformation";
}

TEST_F(LocationPlots, ADeathDuringTheLairsPhrasesEndsThemBeforeTheRadio) {
    Travel("lair");
    app.StepSeconds(4);  // the start cutscene, the transformation and the fade-out
    // Asserted because a death before the transformation would leave the phrases unstarted, and
    // the count of zero calls would then prove nothing about cutting them short.
    ASSERT_EQ(plot->LairState(), LairState::Default);
    run->SceneContainer()->Resolve<MainGame::KillPlayer>()->OnDeath.Invoke(MainGame::DeathType::Catch);
    // The same 8 s in which the undisturbed lair makes its one radio call, so zero calls here
    // means the death stopped the sequence.
    app.StepSeconds(8);
    EXPECT_EQ(run->SceneContainer()->Resolve<MainGame::Presentation::RadioCall>()->Calls(), 0);
}

TEST_F(LocationPlots, TheSewerageMeetingShowsTheAntagonistsAbilitiesAndMovesTheLocationOn) {
    struct Case {
        bool abilities;
        const char* played;
    };
    for (const auto& c : {Case{false, "Meeting"}, Case{true, "MeetingAlternative"}}) {
        SCOPED_TRACE(c.played);
        // The previous pass leaves the sewerage in Default, where the meeting is over, so each
        // pass puts it back to Start before loading.
        plot->SetSewerageState(SewerageState::Start);
        Travel("sewerage");
        app.StepSeconds(1.5);
        std::vector<std::string> played;
        std::vector<engine::Subscription> listening;
        for (const char* name : {"Meeting", "MeetingAlternative"}) {
            auto* cutscene = scenes.ActiveScene().Find(std::string("Cutscenes/") + name);
            ASSERT_NE(cutscene, nullptr);
            // The handler takes name by value, since the loop variable is gone by the time the
            // cutscene plays. Both cutscenes are listened to, so ElementsAre below also fails if
            // the wrong one plays or both do.
            listening.push_back(
                cutscene->GetComponent<MainGame::Cutscenes::CutScenePlayer>()->OnEnter.Connect(
                    [&played, name] { played.emplace_back(name); }));
        }
        auto abilities = run->SceneContainer()->Resolve<MainGame::AntagonistBrain::AntagonistAbilities>();
        abilities->SetActiveAbilities(c.abilities);
        // Holds in both passes: even after SetActiveAbilities(true) the abilities report inactive.
        // The flag's visible effect here is which of the two cutscenes the trigger plays.
        EXPECT_FALSE(abilities->IsActive()) << "locked until the meeting";

        auto* trigger = scenes.ActiveScene().Find("MeetingTrigger");
        ASSERT_NE(trigger, nullptr);
        Player()->SetPositionAndRotation(trigger->transform().position(), Player()->Rotation());
        app.StepSeconds(2);
        EXPECT_THAT(played, ::testing::ElementsAre(c.played));
        EXPECT_EQ(plot->SewerageState(), SewerageState::Default);
        EXPECT_TRUE(Logged("Analytics: Sewerage_state=Default"));
    }
}

TEST_F(LocationPlots, TheCircusEndsTheGameOnlyWithItsItemInTheTrigger) {
    // A new run would load the circus in Default, so End is set by hand before the load, as the
    // farm's end does in play.
    plot->SetCircusState(CircusState::End);
    Travel("circus");
    EXPECT_TRUE(Logged("Start Circus End"));
    app.StepSeconds(1.5);
    auto& ender = Find<MainGame::Cutscenes::EndGameTrigger>();
    EXPECT_TRUE(ender.gameObject().activeSelf());
    auto* trigger = scenes.ActiveScene().Find("ExitTrigger");
    ASSERT_NE(trigger, nullptr);
    const auto inside = trigger->transform().position();
    const engine::Vector3 outside{0, 0, -3};
    // Steps 0.3 s after each move so that the trigger notices the player entering or leaving
    // before the next check.
    const auto moveTo = [&](const engine::Vector3& position) {
        Player()->SetPositionAndRotation(position, Player()->Rotation());
        app.StepSeconds(0.3);
    };
    auto spawner = run->SceneContainer()->Resolve<MainGame::ISpawner<MainGame::Items::Item>>();
    auto* stone =
        spawner->Spawn(engine::Content::LoadTemplate("Items/Stone").get(), {1, 0.3f, -3}, {1, 0, 0, 0});
    ASSERT_NE(stone, nullptr);

    moveTo(inside);
    EXPECT_EQ(ender.EndGameCalls(), 0) << "empty-handed: the touch-wall events instead";
    ASSERT_TRUE(Player()->TryReceive(*stone));
    // No time is stepped after the pick-up, so the call must come from receiving the item and not
    // from a new entry into the trigger. The counter is cumulative: the test goes through 0, 1, 1,
    // 1 and 2.
    EXPECT_EQ(ender.EndGameCalls(), 1) << "picked up while standing in the trigger";

    Player()->DropItem();
    moveTo(outside);
    moveTo(inside);
    EXPECT_EQ(ender.EndGameCalls(), 1) << "dropped: the mark went with it";

    moveTo(outside);
    ASSERT_TRUE(Player()->TryReceive(*stone));
    EXPECT_EQ(ender.EndGameCalls(), 1);
    moveTo(inside);
    EXPECT_EQ(ender.EndGameCalls(), 2) << "carried into the trigger";
}

TEST_F(LocationPlots, AChangeDuringPlayWaitsForTheNextCheckpoint) {
    Travel("sewerage");
    app.StepSeconds(1.5);  // the checkpoint
    // Reads the save file afresh on each call and cuts out the part from the "SceneStates" key
    // through the first "}}", both braces included. It gives an empty string when the key isn't
    // there, which fails the comparison. The states are JSON stored as a string inside JSON, hence
    // the backslashes in the expected text.
    const auto record = [&] {
        std::ifstream in(folder.Path() / "state.nq3", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string file = text.str();
        const auto at = file.find("\"SceneStates\":");
        return at == std::string::npos ? std::string() : file.substr(at, file.find("}}", at) + 2 - at);
    };
    EXPECT_EQ(record(), R"("SceneStates":"{\"Data\":{\"FarmState\":0,\"LairState\":0,\"SewerageState\":0,)"
                        R"(\"ForestState\":0,\"CircusState\":0}})");

    auto* trigger = scenes.ActiveScene().Find("MeetingTrigger");
    ASSERT_NE(trigger, nullptr);
    Player()->SetPositionAndRotation(trigger->transform().position(), Player()->Rotation());
    app.StepSeconds(2);
    ASSERT_EQ(plot->SewerageState(), SewerageState::Default);
    // The same text as before the meeting: SewerageState is still 0 in the file while Plot already
    // holds Default in memory.
    EXPECT_EQ(record(), R"("SceneStates":"{\"Data\":{\"FarmState\":0,\"LairState\":0,\"SewerageState\":0,)"
                        R"(\"ForestState\":0,\"CircusState\":0}})")
        << "quitting now would keep the sewerage's Start";
}

// The executable's demo run meets the sticky trap's meeting and saves the farm in Default at its closing
// checkpoint; the next run continues there.
TEST(FarmRun, ASecondRunContinuesTheFarmInDefault) {
    hush_test::TempDataFolder data;
    const auto first = hush_test::RunHush({"--data-dir", data.Path().string()});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    for (const char* line : {"Analytics: Farm_state=Start", "Start Farm Start", "Save plot in file",
                             "Subtitle: Farm/Meeting", "Analytics: Farm_state=Default", "Start Farm Default"})
        EXPECT_NE(first.output.find(line), std::string::npos) << line;
    // Default is written as 1, where a farm still in Start is written as 0. The file is read after
    // the process has exited, so this is what the second run will load.
    EXPECT_NE(hush_test::ReadAll(data.Path() / "state.nq3").find(R"(\"FarmState\":1)"), std::string::npos);

    const auto second = hush_test::RunHush({"--data-dir", data.Path().string(), "--frames", "120"});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("Start Farm Default"), std::string::npos);
    // This is what tells a continued game from a new one, since a new game would log the farm's
    // Start.
    EXPECT_EQ(second.output.find("Start Farm Start"), std::string::npos);
}

}  // namespace
