// The escape places by the barn and the antagonist's zones, in-process on a copy of the demo location (its
// container, its pit with the wall and pipe) with a slow zone and a teleport trigger with its switch added
// (tests/content/scenes/abduction/Zones.json): a run saved while carried into the container goes
// back into it, the container's puzzle put back; the pit's pipe becomes usable a second after its wall is
// taken down; the pipe switches the antagonist off for its scenes and puts it down at its point; the slow
// zone slows the antagonist while it is inside; the teleport trigger acts only while armed, by the end of a
// wake-up or by the antagonist, and its switch disarms it when the antagonist leaves the other volume.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Run.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/input/InputManager.h"
#include "engine/json/Enums.h"
#include "engine/json/JsonValue.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/antagonist/Antagonist.h"
#include "game/antagonist/PlayerAbduction.h"
#include "game/antagonist/RestorePlayer.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/speed/ChangeAntagonistSpeed.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/states/CatchState.h"
#include "game/antagonist/states/MoveToPointState.h"
#include "game/antagonist/zones/PipeInteraction.h"
#include "game/antagonist/zones/TeleportAntagonist.h"
#include "game/composition/GameContent.h"
#include "game/composition/GameRun.h"
#include "game/core/animation/TimelineAnimation.h"
#include "game/game_state/GameState.h"
#include "game/interaction/DisposeInteraction.h"
#include "game/interaction/SingleOpenDoor.h"
#include "game/player/Player.h"
#include "support/TempFolder.h"

namespace {

using MainGame::AntagonistBrain::States::EnemyState;

class AbductionsAndZones : public ::testing::Test {
protected:
    AbductionsAndZones() {
        CompositeRoot::RegisterGameContent();
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        MakeContent();
        engine::Content::SetRoot(root);
        input.Configure("Input/Default");
    }
    ~AbductionsAndZones() override {
        run.reset();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    }

    // The game's content, the demo location given the zones of the test's file.
    void MakeContent() {
        root = folder.Path() / "content";
        hush_test::CopyGameContent(root);
        const auto added = engine::json::Parse(
            hush_test::ReadAll(HUSH_SOURCE_DIR "/tests/content/scenes/abduction/Zones.json"));
        auto demo = engine::json::Parse(hush_test::ReadAll(root / "scenes/demo.json"));
        for (const auto& object : added["objects"]) demo.push_back(object);
        hush_test::WriteAll(root / "scenes/demo.json", demo.dump());
    }

    // A new game (or the saved run) seeded with `seed`, the death road's announcements traced.
    void Start(bool continueSaved = false, std::uint32_t seed = 5) {
        using namespace MainGame;
        trace.clear();
        engine::Random::InitState(seed);
        run = std::make_unique<CompositeRoot::GameRun>(app, scenes, input);
        run->Boot();
        if (continueSaved) {
            run->ContinueOrStart();
        } else {
            run->StartNewGame();
        }
        engine::Container& level = *run->SceneContainer();
        state = run->ProjectContainer().Resolve<GameState>();
        player = level.Resolve<Character::Player>();
        antagonist = level.Resolve<AntagonistBrain::Antagonist>();
        machine = level.Resolve<AntagonistBrain::States::AntagonistStateMachine>();
        speed = level.Resolve<AntagonistBrain::ChangeAntagonistSpeed>();
        auto restore = level.Resolve<RestorePlayer>();
        auto abduction = level.Resolve<PlayerAbduction>();
        abduction->OnAbduct.Subscribe(
            [this](AbductionType t) { trace.push_back("OnAbduct " + std::string(engine::EnumNameOf(t))); });
        restore->OnRestoreAnimationEnded.Subscribe([this](RestoreType) { trace.push_back("restored"); });
        app.StepFrames(5);
        // The start cutscene holds the player and the antagonist first.
        for (int i = 0; i < 300 && player->Locked(); ++i) app.StepFrames(1);
    }

    void StepSeconds(double seconds) { app.StepFrames(static_cast<int>(seconds * 60 + 0.5)); }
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

    // Also a hidden object: the scene finds the root, its transform the rest of the path.
    engine::GameObject& Object(const std::string& path) const {
        const auto slash = path.find('/');
        engine::GameObject* found = scenes.ActiveScene().Find(path.substr(0, slash));
        if (found && slash != std::string::npos) {
            engine::Transform* child = found->transform().Find(path.substr(slash + 1));
            found = child ? &child->gameObject() : nullptr;
        }
        if (!found) throw engine::InvalidOperationException("no " + path);
        return *found;
    }
    template <class T>
    T& Get(const char* path) const {
        T* component = Object(path).GetComponent<T>();
        if (!component) throw engine::InvalidOperationException(std::string("no component at ") + path);
        return *component;
    }
    engine::Vector3 PointOf(const char* path) const { return Object(path).transform().position(); }
    static bool Near(const engine::Vector3& a, const engine::Vector3& b, float tolerance = 0.1f) {
        return std::abs(a.x - b.x) <= tolerance && std::abs(a.z - b.z) <= tolerance;
    }

    // Only the named escape place is left for a catch.
    void KeepOnly(const char* place) {
        for (const char* other : {"Barn", "Container", "Pit"})
            if (std::string(other) != place) engine::Destroy(Object(other));
        app.StepFrames(1);
    }
    // A catch, the player carried off into the only place left; `toTheEnd`: its wake-up played too.
    void CaughtInto(const char* place, bool toTheEnd) {
        KeepOnly(place);
        machine->MoveToState<MainGame::AntagonistBrain::States::CatchState>();
        const std::string abducted = std::string("OnAbduct ") + place;
        ASSERT_TRUE(StepUntil([&] { return Has(toTheEnd ? "restored" : abducted); }, 10)) << abducted;
        ASSERT_TRUE(Has(abducted));
    }
    // The antagonist, on and walking its patrol, out of the player's sight.
    void AntagonistPatrols() {
        machine->MoveToState<MainGame::AntagonistBrain::States::MoveToPointState>();
        app.StepFrames(2);
        ASSERT_TRUE(antagonist->Enabled());
    }
    // Puts a character somewhere and lets the physics see it there.
    void PlaceAntagonist(const engine::Vector3& at) {
        antagonist->SetPosition(at);
        app.StepFrames(3);
    }
    void PlacePlayer(const engine::Vector3& at) {
        player->SetPosition(at);
        app.StepFrames(3);
    }

    hush_test::TempDataFolder folder;
    std::filesystem::path root;
    engine::LogCapture log;
    engine::Application app;
    engine::SceneManager scenes{app};
    engine::InputManager input{app};
    std::unique_ptr<CompositeRoot::GameRun> run;
    std::shared_ptr<MainGame::GameState> state;
    std::shared_ptr<MainGame::Character::Player> player;
    std::shared_ptr<MainGame::AntagonistBrain::Antagonist> antagonist;
    std::shared_ptr<MainGame::AntagonistBrain::States::AntagonistStateMachine> machine;
    std::shared_ptr<MainGame::AntagonistBrain::ChangeAntagonistSpeed> speed;
    std::vector<std::string> trace;
};

TEST_F(AbductionsAndZones, ARunSavedWhileCarriedIntoTheContainerGoesBackIntoIt) {
    // Four draws: with the three places back, a continue that drew its place would miss the container.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        ASSERT_NO_FATAL_FAILURE(Start(false, seed));
        // The last escape: the box used up and put away, the container open.
        auto& box = Get<MainGame::Interaction::FakeInteraction>("Container/Box");
        box.SetIsAvailable(false);
        box.gameObject().SetActive(false);
        Get<MainGame::Animations::TimelineAnimation>("Container/Open").Evaluate(1);
        const engine::Transform& door = Object("Container/Door").transform();
        ASSERT_GT(engine::Rotation::Angle(door.localRotation(), engine::Rotation::identity), 90);

        ASSERT_NO_FATAL_FAILURE(CaughtInto("Container", false));
        EXPECT_FALSE(Object("Container/Phrase").activeSelf());
        EXPECT_TRUE(box.gameObject().activeSelf());
        EXPECT_TRUE(box.IsAvailable());
        EXPECT_LT(engine::Rotation::Angle(door.localRotation(), engine::Rotation::identity), 0.5f)
            << "closed";
        run.reset();  // the run ends before the wake-up scene has played

        log.Clear();
        ASSERT_NO_FATAL_FAILURE(Start(true, seed + 10));
        ASSERT_TRUE(StepUntil([this] { return Has("restored"); }, 10));
        // The level's start restores while the scene loads, before this test listens: the log tells.
        std::string lines = "\n";
        for (const auto& line : log.Messages()) lines += line + "\n";
        EXPECT_TRUE(hush_test::LinesInOrder(lines, {"Continue the saved run", "Player restoring",
                                                    "Abduct IsAbducted: Container", "Player restored"}));
        EXPECT_TRUE(Near(player->Position(), PointOf("Container/PlayerPoint")));
        EXPECT_FALSE(state->PlayerKilled());
        run.reset();
    }
}

TEST_F(AbductionsAndZones, ThePipeBecomesUsableASecondAfterThePitWallIsTakenDown) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(CaughtInto("Pit", true));
    EXPECT_TRUE(Near(player->Position(), PointOf("Pit/PlayerPoint")));
    auto& wall = Get<MainGame::Interaction::SingleOpenDoor>("Pit/Wall");
    auto& pipe = Get<MainGame::Interaction::PipeInteraction>("Pit/Pipe");
    EXPECT_TRUE(wall.IsAvailable());
    EXPECT_FALSE(pipe.IsAvailable());
    EXPECT_TRUE(Object("Pit/PitInteraction").activeSelf());

    wall.Interact(*player);
    EXPECT_TRUE(wall.IsDisposed());
    StepSeconds(0.9);
    EXPECT_FALSE(pipe.IsAvailable());
    StepSeconds(0.2);
    EXPECT_TRUE(pipe.IsAvailable());
    EXPECT_FALSE(Object("Pit/PitInteraction").activeSelf()) << "the pipe stands in the pit's place now";
}

TEST_F(AbductionsAndZones, ThePipeSwitchesTheAntagonistOffForItsScenesAndPutsItDownAtItsPoint) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(AntagonistPatrols());
    const engine::Vector3 before = antagonist->Position();
    auto& pipe = Get<MainGame::Interaction::PipeInteraction>("Pit/Pipe");
    pipe.SetActive(true);
    pipe.Interact(*player);
    EXPECT_TRUE(pipe.IsDisposed());
    EXPECT_EQ(machine->CurrentStateType(), EnemyState::Disabled);
    // The cutscene (1.5 s) and the environment animation (1 s) play with the antagonist off.
    StepSeconds(2.3);
    EXPECT_EQ(machine->CurrentStateType(), EnemyState::Disabled);
    EXPECT_TRUE(Near(antagonist->Position(), before, 0.05f));
    ASSERT_TRUE(StepUntil([this] { return machine->CurrentStateType() != EnemyState::Disabled; }, 1));
    EXPECT_EQ(machine->CurrentStateType(), EnemyState::LookAround);
    EXPECT_TRUE(Near(antagonist->Position(), PointOf("Pit/AntagonistOut")));
}

TEST_F(AbductionsAndZones, TheSlowZoneSlowsTheAntagonistWhileItIsInside) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(AntagonistPatrols());
    engine::NavAgent& agent =
        *run->SceneContainer()->Resolve<MainGame::AntagonistBrain::AntagonistBody>()->Agent();
    PlaceAntagonist(PointOf("SlowZone"));
    EXPECT_TRUE(speed->SpeedModel().IsSlowZone());
    const float slowed = agent.speed();
    PlaceAntagonist({0, 0, -7});
    EXPECT_FALSE(speed->SpeedModel().IsSlowZone());
    EXPECT_GT(agent.speed(), 0);
    EXPECT_FLOAT_EQ(slowed, agent.speed() * 0.5f);
}

TEST_F(AbductionsAndZones, TheTeleportTriggerActsOnlyWhileArmed) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(AntagonistPatrols());
    auto& teleport = Get<MainGame::AntagonistBrain::TeleportAntagonist>("Gate");
    const engine::Vector3 gatePoint = PointOf("Gate/AntagonistPoint");
    const engine::Vector3 away{0, 0, 0};
    ASSERT_FALSE(teleport.enabled()) << "the demo's gate starts disarmed";

    PlacePlayer(PointOf("Gate"));
    EXPECT_FALSE(Near(antagonist->Position(), gatePoint));
    PlacePlayer(away);

    // The antagonist walks into the arming volume.
    PlaceAntagonist(PointOf("TeleportSwitch/Arm"));
    EXPECT_TRUE(teleport.enabled());
    PlacePlayer(PointOf("Gate"));
    EXPECT_TRUE(Near(antagonist->Position(), gatePoint)) << "put inside the disarming volume";
    EXPECT_TRUE(teleport.enabled()) << "entering the disarming volume does not disarm";
    PlacePlayer(away);

    // Walking out of the disarming volume disarms it.
    PlaceAntagonist({0, 0, -7});
    EXPECT_FALSE(teleport.enabled());
    PlacePlayer(PointOf("Gate"));
    EXPECT_FALSE(Near(antagonist->Position(), gatePoint));
}

TEST_F(AbductionsAndZones, TheEndOfAWakeUpArmsTheTeleportTrigger) {
    ASSERT_NO_FATAL_FAILURE(Start());
    auto& teleport = Get<MainGame::AntagonistBrain::TeleportAntagonist>("Gate");
    ASSERT_NO_FATAL_FAILURE(CaughtInto("Container", false));
    EXPECT_FALSE(teleport.enabled()) << "only the end of the wake-up arms it";
    ASSERT_TRUE(StepUntil([this] { return Has("restored"); }, 5));
    EXPECT_TRUE(teleport.enabled());
    ASSERT_NO_FATAL_FAILURE(AntagonistPatrols());
    PlacePlayer(PointOf("Gate"));
    EXPECT_TRUE(Near(antagonist->Position(), PointOf("Gate/AntagonistPoint")));
}

}  // namespace
