// The pipes puzzle on tests/content/scenes/pipes/Puzzle.json: two valves with targets Medium and High (no
// approach or camera parts, so a use starts its game at once), a valve whose game the model lacks, a way
// point behind the steam. The puzzle is solved at the first exit that finds every band on target, never by
// an interruption, and loads solved.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/content/Content.h"
#include "engine/content/SceneContext.h"
#include "engine/core/Exception.h"
#include "engine/scene/Scene.h"
#include "game/antagonist/AntagonistContent.h"
#include "game/interaction/IEnvironmentDisposable.h"
#include "game/presentation/PresentationContent.h"
#include "game/presentation/puzzles/PipeValve.h"
#include "game/puzzles/PipesMiniGameModel.h"
#include "game/puzzles/PuzzlesContent.h"
#include "game/ui/puzzles/PipesPuzzle.h"
#include "support/World.h"

namespace {

using MainGame::Puzzles::PipesMiniGame;
using MainGame::Puzzles::PipesMiniGameConfig;
using MainGame::Puzzles::PipesMiniGameData;
using MainGame::Puzzles::PipesMiniGameIdentifier;
using MainGame::Puzzles::PipesMiniGameModel;
using MainGame::Puzzles::PipesPuzzle;
using MainGame::Puzzles::PipeValve;
using MainGame::Puzzles::PressureType;

// Wires one shared model by hand into the mini game, the three valves and the puzzle. The tests
// then use a valve, write its band into the model, leave it, and look at what the puzzle made of
// that exit.
class PipesPuzzleTest : public ::testing::Test {
protected:
    // The content types and the root folder must be in place before the identifiers and the scene
    // are loaded, and the model must exist before anything is constructed with it.
    PipesPuzzleTest() {
        engine::Audio::RegisterContent();
        engine::SceneContext::RegisterContent();
        MainGame::AntagonistBrain::RegisterAntagonistContent();
        MainGame::Presentation::RegisterPresentationContent();
        MainGame::Puzzles::RegisterPuzzlesContent();
        MainGame::Puzzles::RegisterPipesPuzzleContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        auto config = std::make_shared<PipesMiniGameConfig>();
        // Only these two identifiers enter the model, so "Lost", which is given the same model
        // below, finds no record in it.
        config->_identifiers.push_back(engine::Content::LoadAsset<PipesMiniGameIdentifier>("Pipes/ValveA"));
        config->_identifiers.push_back(engine::Content::LoadAsset<PipesMiniGameIdentifier>("Pipes/ValveB"));
        model = std::make_shared<PipesMiniGameModel>(config);
        model->Clear();
        engine::SceneContext::InstallSceneSource(world.scenes);
        world.scenes.LoadScene("pipes/Puzzle");
        Get<PipesMiniGame>("MiniGame").Construct(model);
        for (const char* name : {"ValveA", "ValveB", "Lost"}) Get<PipeValve>(name).Construct(model, nullptr);
        puzzle = &Get<PipesPuzzle>("Puzzle");
        puzzle->Construct(model, nullptr, nullptr);
        // Connected before Initialize has run, because a puzzle that loads solved raises the event
        // from there.
        steamOff = puzzle->OnSteamOff.Connect([this] { ++steamOffs; });
        // Initialize is left to each test, so that one of them can put the puzzle in its solved
        // state first.
        world.Step();
    }
    ~PipesPuzzleTest() override { engine::Content::ClearCache(); }

    template <class T>
    T& Get(const char* path) {
        // Throws instead of returning null, so a misspelt name stops the test with that name and
        // not at a later dereference.
        engine::GameObject* object = world.Scene().Find(path);
        if (!object) throw engine::InvalidOperationException(std::string("No object ") + path);
        T* component = object->GetComponent<T>();
        if (!component) throw engine::InvalidOperationException(std::string("No component on ") + path);
        return *component;
    }
    // Returns the model's own record and not a copy: writing to it changes what the puzzle reads
    // at the next exit.
    PipesMiniGameData& Data(const char* id) {
        PipesMiniGameData* data = nullptr;
        if (!model->TryGetGameData(id, data)) throw engine::InvalidOperationException(id);
        return *data;
    }
    // Uses the valve, sets its band as the turning would, and leaves it.
    void Turn(const char* valve, const char* id, PressureType band) {
        // The step after Interact lets the game run before the band is written, and the step after
        // Back lets the exit be handled before the caller checks.
        Get<PipeValve>(valve).Interact(Nobody());
        world.Step();
        Data(id).PressureType = band;
        Get<PipeValve>(valve).Back();
        world.Step();
    }
    // The valve never reads its user (the player comes by injection); no player exists here, so the
    // reference names untouched storage of a player's size rather than null.
    static MainGame::Character::Player& Nobody() {
        alignas(
            MainGame::Character::Player) static unsigned char storage[sizeof(MainGame::Character::Player)];
        return *reinterpret_cast<MainGame::Character::Player*>(storage);
    }
    // The puzzle has no flag of its own for this here; being disposed is what counts as solved.
    [[nodiscard]] bool Solved() { return puzzle->IsDisposed(); }

    hush_test::World world;
    std::shared_ptr<PipesMiniGameModel> model;
    PipesPuzzle* puzzle = nullptr;
    int steamOffs = 0;
    // Declared after the counter and the world, so it is destroyed before them and its handler
    // cannot touch a dead counter.
    engine::Subscription steamOff;
};

TEST_F(PipesPuzzleTest, TheLastInBandExitSolvesItAndWakesTheWayPoints) {
    puzzle->Initialize();
    // Makes sure that the way point starts asleep, so finding it active at the end is the puzzle's
    // doing.
    EXPECT_FALSE(Get<MainGame::AntagonistBrain::WayPoint>("Behind").Active());
    int exits = 0;
    auto exited = Get<PipeValve>("ValveA").OnExit.Connect([&] { ++exits; });

    PipeValve& a = Get<PipeValve>("ValveA");
    a.Interact(Nobody());
    world.Step();
    EXPECT_TRUE(model->IsPlaying());
    EXPECT_TRUE(Get<PipesMiniGame>("MiniGame").IsUpdating());
    EXPECT_TRUE(world.Scene().Find("MiniGame")->transform().Find("Canvas")->gameObject().activeSelf());
    EXPECT_EQ(world.Scene().Find("MiniGame")->transform().Find("Canvas")->position(),
              engine::Vector3(1, 2, 3));
    EXPECT_TRUE(a.Permessions()->CanReturn());
    EXPECT_TRUE(a.Permessions()->ShowCursor());
    // Valve A is now on its target while B is not, so this exit must leave the puzzle unsolved.
    Data("pipes-a").PressureType = PressureType::Medium;
    a.Back();
    world.Step();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(model->IsPlaying());
    EXPECT_FALSE(Solved()) << "the other valve is off target";

    // B's exit is the deciding one because A's band of Medium is still in the model after A was
    // left.
    Turn("ValveB", "pipes-b", PressureType::High);
    EXPECT_TRUE(Solved());
    // Exactly one event, although two exits took place.
    EXPECT_EQ(steamOffs, 1);
    EXPECT_TRUE(Get<MainGame::AntagonistBrain::WayPoint>("Behind").Active());
    // Solving closes both valves, not just the one used last.
    EXPECT_FALSE(a.IsAvailable());
    EXPECT_FALSE(Get<PipeValve>("ValveB").IsAvailable());
}

TEST_F(PipesPuzzleTest, AnInterruptionDoesNotSolveIt) {
    puzzle->Initialize();
    // Pressures inside the bands, as a running game keeps them.
    Data("pipes-a") = {PressureType::Medium, PressureType::Medium, 5};
    Data("pipes-b") = {PressureType::High, PressureType::High, 8};
    PipeValve& b = Get<PipeValve>("ValveB");
    int exits = 0, interrupted = 0;
    auto exited = b.OnExit.Connect([&] { ++exits; });
    auto cut = b.OnInterrupted.Connect([&] { ++interrupted; });
    b.Interact(Nobody());
    world.Step();
    b.Interrupt();
    world.Step();
    EXPECT_EQ(interrupted, 1);
    // An interruption raises its own event and no exit, even though the game does stop.
    EXPECT_EQ(exits, 0);
    EXPECT_FALSE(model->IsPlaying());
    EXPECT_FALSE(Solved());
    // Already in band: the next exit counts.
    Turn("ValveA", "pipes-a", PressureType::Medium);
    EXPECT_TRUE(Solved());
}

TEST_F(PipesPuzzleTest, OneGameAtATimeAndAValveWithoutARecordStartsNone) {
    puzzle->Initialize();
    PipeValve& a = Get<PipeValve>("ValveA");
    a.Interact(Nobody());
    world.Step();
    PipeValve& b = Get<PipeValve>("ValveB");
    // The refusal is immediate, so no step is needed before the check.
    b.Interact(Nobody());
    EXPECT_FALSE(b.IsPlaying()) << "a game already runs";
    a.Back();
    world.Step();
    // The same call succeeds once A has been left and a step has passed, so the refusal leaves no
    // lasting mark on B.
    b.Interact(Nobody());
    EXPECT_TRUE(b.IsPlaying());
    b.Back();
    world.Step();

    // Checked before "Lost" is used: the missing record has been reported earlier than the first
    // use.
    EXPECT_TRUE(world.log.Contains("No game data found"));
    // Using the valve must neither throw nor leave the model or the mini game in a running state.
    Get<PipeValve>("Lost").Interact(Nobody());
    world.Step();
    EXPECT_FALSE(model->IsPlaying());
    EXPECT_FALSE(Get<PipesMiniGame>("MiniGame").IsUpdating());
}

TEST_F(PipesPuzzleTest, ASolvedPuzzleLoadsWithTheSteamOff) {
    // Sets the state before Initialize, in the order a load would. Initialize alone must then
    // raise the event once, wake the way point and close the valves, with no valve used.
    puzzle->MoveToState(MainGame::Interaction::DisposableState::Disposed);
    puzzle->Initialize();
    EXPECT_EQ(steamOffs, 1);
    EXPECT_TRUE(Get<MainGame::AntagonistBrain::WayPoint>("Behind").Active());
    EXPECT_FALSE(Get<PipeValve>("ValveA").IsAvailable());
    EXPECT_FALSE(Get<PipeValve>("ValveB").IsAvailable());
}

}  // namespace
