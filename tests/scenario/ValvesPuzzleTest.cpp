// The pipes puzzle played as the player does, in-process on tests/content/scenes/valves/Valves.json: the
// player of cutscenes/Player walks up to a valve and the camera goes to its view, the pressure game's stick
// on a screen canvas is circled by scripted pointer input through the engine's pointer, and the return takes
// the camera back. Two valves, targets Low and Medium: the last in-band exit solves the puzzle, an interrupt
// never does, Back during the approach starts no game and leaves the valve usable, a valve saved in band
// counts from the load, and a solved puzzle reloads with the steam off and its records kept.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/input/InputManager.h"
#include "engine/input/InputScript.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiPointer.h"
#include "game/antagonist/interest/WayPoint.h"
#include "game/composition/GameContent.h"
#include "game/game_state/GameEnder.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/CameraSettings.h"
#include "game/game_state/data/ScenesData.h"
#include "game/game_state/save/ActiveCrossSceneInteractables.h"
#include "game/game_state/save/InteractionsDataSet.h"
#include "game/game_state/save/SceneLoader.h"
#include "game/game_state/save/SceneStatesSerializer.h"
#include "game/game_state/save/StateSerializer.h"
#include "game/player/CameraMotion.h"
#include "game/player/CameraShake.h"
#include "game/player/InputSystem.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "game/player/PlayerBindings.h"
#include "game/player/TransformRotation.h"
#include "game/presentation/animation/ChangeCameraView.h"
#include "game/presentation/interactions/ComeToInteraction.h"
#include "game/presentation/puzzles/PipeValve.h"
#include "game/puzzles/PipesMiniGameModel.h"
#include "game/save/OpeningState.h"
#include "game/ui/puzzles/PipesPuzzle.h"
#include "support/World.h"

namespace {

using MainGame::Interaction::DisposableState;
using MainGame::Puzzles::PipesMiniGame;
using MainGame::Puzzles::PipesMiniGameConfig;
using MainGame::Puzzles::PipesMiniGameData;
using MainGame::Puzzles::PipesMiniGameIdentifier;
using MainGame::Puzzles::PipesMiniGameModel;
using MainGame::Puzzles::PipesPuzzle;
using MainGame::Puzzles::PipeValve;
using MainGame::Puzzles::PressureType;
using ::testing::HasSubstr;
using ::testing::Not;

// These ids key the records in the model. They are the "Guid" values of the saved text, so they
// have to match the identifier assets loaded in the constructor.
constexpr const char* kLow = "valves-low";
constexpr const char* kMedium = "valves-medium";

// One run of the scene over a saved "MiniGame" record and a saved "Satables" record (none: a new game).
class ValvesRun {
public:
    // The order matters: content and physics settings are global and come first, then the model,
    // the scene, the player, the wiring, and last the saved states. Each part takes the ones
    // before it. Passing std::nullopt for both texts plays a new game.
    ValvesRun(const std::optional<std::string>& savedGames, const std::optional<std::string>& savedStates) {
        CompositeRoot::RegisterGameContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        auto config = std::make_shared<PipesMiniGameConfig>();
        config->_identifiers.push_back(engine::Content::LoadAsset<PipesMiniGameIdentifier>("Valves/Low"));
        config->_identifiers.push_back(engine::Content::LoadAsset<PipesMiniGameIdentifier>("Valves/Medium"));
        model = std::make_shared<PipesMiniGameModel>(config);
        // When no saved games can be read, Clear gives the starting records, so Data() finds both
        // valves in a new game too.
        if (!model->TryDeserialize(savedGames)) model->Clear();
        (void)states->TryDeserialize(savedStates);

        engine::Content::LoadSceneInto("valves/Valves", world.Scene());
        engine::GameObject& playerObject =
            engine::Content::Instantiate(*engine::Content::LoadTemplate("cutscenes/Player"));
        auto* bindings = playerObject.GetComponent<MainGame::Character::PlayerBindings>();
        shake = &world.Scene().CreateGameObject("Shake").AddComponent<MainGame::Character::CameraShake>();
        // The motion drives the scene's CameraRig, so the scene has to be loaded before this line.
        motion = std::make_shared<MainGame::Character::CameraMotion>(
            Get<MainGame::Character::TransformRotation>("CameraRig"), MainGame::Data::CameraSettings{});
        // The player gets the motion as a raw pointer. The `motion` member owns it and keeps it
        // alive for as long as the player is used.
        player = std::make_shared<MainGame::Character::Player>(inputSystem, *bindings, hands, motion.get(),
                                                               *shake, sound, phrases);
        player->Initialize();

        // What the scene's injection does for these parts.
        for (auto* come : world.Scene().FindObjectsOfType<MainGame::Interaction::ComeToInteraction>(true))
            come->Construct(motion, player);
        for (auto* view : world.Scene().FindObjectsOfType<MainGame::Animations::ChangeCameraView>(true))
            view->Construct(motion, player);
        // The mini game, both valves and the puzzle get the same model. That is how a pressure
        // changed by the stick is seen by the puzzle when a valve is left.
        Get<PipesMiniGame>("MiniGame").Construct(model);
        for (const char* name : {"ValveLow", "ValveMedium"}) Get<PipeValve>(name).Construct(model, player);
        puzzle = &Get<PipesPuzzle>("Puzzle");
        puzzle->Construct(model, nullptr, nullptr);
        // Connected before the saved states are applied below, because a puzzle restored as solved
        // turns the steam off during the load and that signal has to be counted.
        steamOff = puzzle->OnSteamOff.Connect([this] { ++steamOffs; });
        for (const char* name : {"ValveLow", "ValveMedium"}) {
            PipeValve& valve = Get<PipeValve>(name);
            // Both valves feed the same two counters, so a test compares totals. Exits and
            // interrupts are kept apart because only an exit can solve the puzzle.
            subscriptions.push_back(valve.OnExit.Connect([this] { ++exits; }));
            subscriptions.push_back(valve.OnInterrupted.Connect([this] { ++interrupts; }));
        }

        // One frame runs on the freshly loaded scene before the restore, and another after it, so
        // a test starts on a scene that has already taken in its saved states.
        world.Step();
        // The scene's restore when its story state initialises.
        using MainGame::Serialization::SceneStatesSerializer;
        auto transfer = std::make_shared<MainGame::Scenes::SceneTransfer>(scenesData);
        auto interactables = std::make_shared<MainGame::Serialization::ActiveCrossSceneInteractables>(
            std::make_shared<MainGame::Serialization::InteractionsDataSet>());
        // FindStatables gathers the objects from the scene as it is now, so this has to follow the
        // scene load. Both serializers share `states`, which already holds the saved text.
        disposables = std::make_shared<SceneStatesSerializer<DisposableState>>(
            gameEnder, states, SceneStatesSerializer<DisposableState>::FindStatables(world.Scene()));
        openings = std::make_shared<SceneStatesSerializer<MainGame::States::Opening::OpeningState>>(
            gameEnder, states,
            SceneStatesSerializer<MainGame::States::Opening::OpeningState>::FindStatables(world.Scene()));
        // The loader is needed only for these two calls. The serializers it works on are members,
        // because Satables() uses them again later.
        MainGame::Serialization::SceneLoader loader(nullptr, interactables, transfer, openings, disposables);
        loader.LoadOpening();
        loader.LoadDisposables();
        world.Step();
    }
    // The handlers write to this object's counters, so they are dropped first. The player and the
    // motion are disposed while the world still exists, since members are destroyed only after
    // this body. The content cache and physics settings outlive the run and are reset for the next
    // one.
    ~ValvesRun() {
        subscriptions.clear();
        steamOff = {};
        player->Dispose();
        motion->Dispose();
        engine::Content::ClearCache();
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
    }
    // The connected handlers hold `this`, so a copy would leave them counting into the first
    // object.
    ValvesRun(const ValvesRun&) = delete;
    ValvesRun& operator=(const ValvesRun&) = delete;

    // Throws with the path instead of returning null, so a renamed object or a missing component
    // stops the test with a readable message. It also works in the constructor and in functions
    // that return a value, where ASSERT macros can't be used.
    template <class T>
    T& Get(const char* path) {
        engine::GameObject* object = world.Scene().Find(path);
        if (!object) throw engine::InvalidOperationException(std::string("No object ") + path);
        T* component = object->GetComponent<T>();
        if (!component) throw engine::InvalidOperationException(std::string("No component on ") + path);
        return *component;
    }
    PipeValve& Valve(const char* name) { return Get<PipeValve>(name); }
    engine::Transform& Point(const char* path) { return Get<engine::Transform>(path); }
    // Returns a reference to the model's own record, not a copy. Assigning to it changes what the
    // model serializes, which is how a test prepares a save. Read a value into a local to compare
    // it with a later one.
    PipesMiniGameData& Data(const char* id) {
        PipesMiniGameData* data = nullptr;
        if (!model->TryGetGameData(id, data)) throw engine::InvalidOperationException(id);
        return *data;
    }
    // Expects the loaded scene to have a MiniGame object with a child named Canvas.
    engine::GameObject& Canvas() {
        return world.Scene().Find("MiniGame")->transform().Find("Canvas")->gameObject();
    }
    // The puzzle has no separate solved flag here: solved means disposed, the same state that is
    // saved as "Disposed".
    [[nodiscard]] bool Solved() const { return puzzle->IsDisposed(); }

    // Steps until `done` holds, at most `frames` frames; whether it held.
    bool StepUntil(const std::function<bool()>& done, int frames = 300) {
        // The condition is tested before each step, so one that already holds costs no frame. It
        // is called once more after the loop, which lets the last permitted frame count, so `done`
        // must not change anything.
        for (int i = 0; i < frames && !done(); ++i) world.Step();
        return done();
    }
    // Uses the valve and waits for its game to run (the walk and the camera's move first).
    ::testing::AssertionResult Enter(const char* name) {
        Valve(name).Interact(*player);
        // IsUpdating is the right thing to wait for: the valve's IsPlaying is already true during
        // the walk, before the game runs.
        if (!StepUntil([this] { return Get<PipesMiniGame>("MiniGame").IsUpdating(); }))
            return ::testing::AssertionFailure() << name << "'s game never started";
        // The camera settles at the view.
        world.Step(40);
        return ::testing::AssertionSuccess();
    }
    // Presses the stick and circles it clockwise for `frames` frames through the engine's pointer, then
    // lifts.
    void CircleStick(int frames) {
        engine::Transform* stick = Canvas().transform().Find("Stick");
        ASSERT_NE(stick, nullptr);
        // The centre is read once, before the press, so the circle stays fixed even if dragging
        // moves the stick.
        const engine::Vector2 centre = engine::UI::ScreenCentre(stick->gameObject());
        // The divisor is 180 / pi and the radius is 80. So at(0) is (centre.x + 80, centre.y) and
        // at(-90) is (centre.x, centre.y - 80).
        auto at = [centre](float degrees) {
            const float radians = degrees / 57.29577951308232f;
            return engine::Vector2(centre.x + 80 * std::cos(radians), centre.y + 80 * std::sin(radians));
        };
        engine::InputScript script;
        script.PointerDown(0, at(0));
        // Each frame turns the pointer 10 degrees further. With 100 frames it ends at -1000
        // degrees, a little under 2.8 turns.
        for (int i = 1; i <= frames; ++i) script.PointerMove(i, at(-10.0f * static_cast<float>(i)));
        // The lift happens at the last move's position, so it adds no turn of its own.
        script.PointerUp(frames + 1, at(-10.0f * static_cast<float>(frames)));
        input.Play(script);
        // The script uses frames 0 to frames + 1, which is frames + 2 steps: 102 for a circle of
        // 100.
        world.Step(frames + 2);
        // The spin dies down.
        world.Step(60);
    }
    // Back from the valve and waits for the camera's return.
    ::testing::AssertionResult Leave(const char* name) {
        // The counter runs on over the whole test and both valves, so the wait is for it to grow,
        // not for a fixed value.
        const int before = exits;
        Valve(name).Back();
        if (!StepUntil([&] { return exits > before; }))
            return ::testing::AssertionFailure() << "no exit from " << name;
        return ::testing::AssertionSuccess();
    }
    // The state file's "Satables" text after leaving the scene.
    std::string Satables() {
        // Both serializers have to refresh before the text is read, as they write to the same
        // `states`.
        disposables->RefreshStates();
        openings->RefreshStates();
        return states->GetSerializedData();
    }

    // Declared first because the input and the pointer below are built from it. Members are
    // destroyed in reverse order, so the world also outlives everything that refers to its
    // objects.
    hush_test::World world;
    engine::InputManager input{world.app};
    std::shared_ptr<engine::UiPointer> pointer = engine::UiPointer::Attach(world.scenes, input);
    MainGame::Input::InputSystem inputSystem{nullptr, nullptr, nullptr};
    MainGame::Character::EmptyHands hands;
    MainGame::Character::SilentPlayer sound;
    MainGame::Character::NoPickupPhrases phrases;
    MainGame::Character::CameraShake* shake = nullptr;
    std::shared_ptr<MainGame::Character::CameraMotion> motion;
    std::shared_ptr<MainGame::Character::Player> player;
    std::shared_ptr<PipesMiniGameModel> model;
    std::shared_ptr<const MainGame::Data::Scenes::ScenesData> scenesData =
        std::make_shared<MainGame::Data::Scenes::ScenesData>(
            engine::SceneReference{"Menu"}, engine::SceneReference{"Barn"}, engine::SceneReference{"Boot"},
            engine::SceneReference{"Pit"});
    std::shared_ptr<MainGame::GameEnder> gameEnder = std::make_shared<MainGame::GameEnder>();
    std::shared_ptr<MainGame::Serialization::StateSerializer> states =
        std::make_shared<MainGame::Serialization::StateSerializer>();
    std::shared_ptr<MainGame::Serialization::SceneStatesSerializer<DisposableState>> disposables;
    std::shared_ptr<MainGame::Serialization::SceneStatesSerializer<MainGame::States::Opening::OpeningState>>
        openings;
    // Points to a component owned by the scene; valid as long as `world` is.
    PipesPuzzle* puzzle = nullptr;
    int steamOffs = 0, exits = 0, interrupts = 0;
    // Holding the subscription keeps the handler connected; assigning an empty one in the
    // destructor lets it go.
    engine::Subscription steamOff;
    std::vector<engine::Subscription> subscriptions;
};

// Plays the solving order: the Low valve left as it is (in band, the other not yet), then the Medium valve
// circled into its band.
void Solve(ValvesRun& run) {
    // A failed ASSERT here returns only from this helper, so the caller has to check Solved()
    // itself.
    ASSERT_TRUE(run.Enter("ValveLow"));
    ASSERT_TRUE(run.Leave("ValveLow"));
    EXPECT_FALSE(run.Solved()) << "the Medium valve is off target";
    ASSERT_TRUE(run.Enter("ValveMedium"));
    run.CircleStick(100);
    EXPECT_EQ(run.Data(kMedium).PressureType, PressureType::Medium) << run.Data(kMedium).Pressure;
    ASSERT_TRUE(run.Leave("ValveMedium"));
}

// Follows one full solve and checks each side effect before and after: the way point "Behind"
// starts inactive and becomes active, and both valves stop being available.
TEST(ValvesPuzzle, TheLastInBandExitTurnsTheSteamOff) {
    ValvesRun run(std::nullopt, std::nullopt);
    EXPECT_FALSE(run.Get<MainGame::AntagonistBrain::WayPoint>("Behind").Active());
    ASSERT_TRUE(run.Enter("ValveLow"));
    EXPECT_TRUE(run.model->IsPlaying());
    EXPECT_TRUE(run.Canvas().activeSelf());
    EXPECT_TRUE(run.Valve("ValveLow").Permessions()->ShowCursor());
    // The player stands at the valve and the camera looks from its view.
    const engine::Vector3 stand = run.Point("ValveLow/Stand").position();
    EXPECT_NEAR(engine::Vector::Distance(run.player->Position(), stand), 0, 1e-3f);
    engine::Transform& rig = run.Point("CameraRig");
    // The camera is moved by changing its parent: the valve's Anchor during the game, the player's
    // camera point after the exit.
    EXPECT_EQ(rig.parent(), &run.Point("ValveLow/Anchor"));
    ASSERT_TRUE(run.Leave("ValveLow"));
    EXPECT_EQ(rig.parent(), run.player->CameraPoint()) << "the camera is back with the player";
    EXPECT_FALSE(run.model->IsPlaying());
    EXPECT_FALSE(run.Solved()) << "the Medium valve is off target";
    EXPECT_EQ(run.steamOffs, 0);

    ASSERT_TRUE(run.Enter("ValveMedium"));
    // Copied into a float, since Data() refers to the live record that the stick is about to
    // change.
    const float before = run.Data(kMedium).Pressure;
    run.CircleStick(100);
    EXPECT_GT(run.Data(kMedium).Pressure, before) << "the stick drove the pressure";
    EXPECT_EQ(run.Data(kMedium).PressureType, PressureType::Medium) << run.Data(kMedium).Pressure;
    EXPECT_FALSE(run.Solved()) << "only an exit checks the bands";
    ASSERT_TRUE(run.Leave("ValveMedium"));
    EXPECT_TRUE(run.Solved());
    EXPECT_EQ(run.steamOffs, 1);
    EXPECT_TRUE(run.Get<MainGame::AntagonistBrain::WayPoint>("Behind").Active());
    EXPECT_FALSE(run.Valve("ValveLow").IsAvailable());
    EXPECT_FALSE(run.Valve("ValveMedium").IsAvailable());
}

TEST(ValvesPuzzle, AnInterruptKeepsThePressureButDoesNotSolve) {
    ValvesRun run(std::nullopt, std::nullopt);
    ASSERT_TRUE(run.Enter("ValveMedium"));
    run.CircleStick(100);
    ASSERT_EQ(run.Data(kMedium).PressureType, PressureType::Medium);
    run.Valve("ValveMedium").Interrupt();
    // A fixed wait, because the point is that no exit comes; there is no event to wait for.
    run.world.Step(60);
    EXPECT_EQ(run.interrupts, 1);
    EXPECT_EQ(run.exits, 0);
    EXPECT_FALSE(run.model->IsPlaying());
    EXPECT_FALSE(run.Get<PipesMiniGame>("MiniGame").IsUpdating());
    EXPECT_FALSE(run.Solved());
    EXPECT_EQ(run.steamOffs, 0);

    // Every band is on target now: the next exit counts.
    ASSERT_TRUE(run.Enter("ValveLow"));
    ASSERT_TRUE(run.Leave("ValveLow"));
    EXPECT_TRUE(run.Solved());
    EXPECT_EQ(run.steamOffs, 1);
}

TEST(ValvesPuzzle, BackDuringTheApproachStartsNoGameAndTheValveWorksAgain) {
    ValvesRun run(std::nullopt, std::nullopt);
    PipeValve& valve = run.Valve("ValveMedium");
    valve.Interact(*run.player);
    // Five frames are few enough to still be in the walk. The two ASSERTs after it prove that, or
    // the rest would test an ordinary exit.
    run.world.Step(5);
    ASSERT_TRUE(valve.IsPlaying()) << "still walking up";
    ASSERT_FALSE(run.Get<PipesMiniGame>("MiniGame").IsUpdating());
    valve.Back();
    // Well past the approach's end, when the cancelled entry would have started the game.
    run.world.Step(120);
    // Back counts as an exit even though the game never ran.
    EXPECT_EQ(run.exits, 1);
    EXPECT_FALSE(valve.IsPlaying());
    EXPECT_FALSE(run.model->IsPlaying());
    EXPECT_FALSE(run.Get<PipesMiniGame>("MiniGame").IsUpdating());
    EXPECT_FALSE(run.Canvas().activeSelf());

    // Neither this valve nor the other is refused afterwards.
    ASSERT_TRUE(run.Enter("ValveMedium"));
    EXPECT_TRUE(run.model->IsPlaying());
    ASSERT_TRUE(run.Leave("ValveMedium"));
    ASSERT_TRUE(run.Enter("ValveLow"));
    ASSERT_TRUE(run.Leave("ValveLow"));
    // The Medium valve was entered but never circled, so it is still off target when the Low valve
    // is left.
    EXPECT_FALSE(run.Solved());
}

TEST(ValvesPuzzle, AValveSavedInBandCountsFromTheLoad) {
    std::string saved;
    {
        // The block destroys the first run before the next one is built. Two runs must not
        // overlap, because the destructor clears the content cache they would share.
        ValvesRun first(std::nullopt, std::nullopt);
        first.Data(kMedium) = {PressureType::Medium, PressureType::Medium, 5};
        saved = first.model->GetSerializedData();
    }
    ValvesRun run(saved, std::nullopt);
    EXPECT_EQ(run.Data(kMedium).PressureType, PressureType::Medium);
    // Having both bands on target at the load is not enough; the check waits for an exit.
    EXPECT_FALSE(run.Solved());
    // The gauge shows the saved pressure: half way between its angles.
    const engine::Quaternion gauge =
        run.world.Scene().Find("ValveMedium")->transform().Find("Arrow")->localRotation();
    const engine::Quaternion half = engine::Rotation::AngleAxis(50, engine::Vector3(1, 0, 0));
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1. The tolerance of 1e-4 allows the gauge to be off by about 1.6 degrees.
    EXPECT_NEAR(std::fabs(gauge.w * half.w + gauge.x * half.x + gauge.y * half.y + gauge.z * half.z), 1,
                1e-4f);

    ASSERT_TRUE(run.Enter("ValveLow"));
    ASSERT_TRUE(run.Leave("ValveLow"));
    EXPECT_TRUE(run.Solved()) << "the first exit finds both bands on target";
    EXPECT_EQ(run.steamOffs, 1);
}

TEST(ValvesPuzzle, ASolvedPuzzleReloadsWithTheSteamOffAndItsRecordsKept) {
    std::string games, satables;
    {
        ValvesRun first(std::nullopt, std::nullopt);
        Solve(first);
        ASSERT_TRUE(first.Solved());
        // Both texts are taken while the first run is alive, since its model and serializers end
        // with the block.
        games = first.model->GetSerializedData();
        satables = first.Satables();
    }
    EXPECT_THAT(satables, HasSubstr(R"({"Id":"test-pipes","State":"Disposed"})"));
    EXPECT_THAT(games, HasSubstr(R"("Guid":"valves-medium")"));
    // The pressure types are saved as numbers: 1 for Medium and 0 for Low. Target and current
    // value are equal in both records, so each valve was saved in band.
    EXPECT_THAT(games, HasSubstr(R"("TargetPressureType":1,"PressureType":1)"));
    EXPECT_THAT(games, HasSubstr(R"("TargetPressureType":0,"PressureType":0)"));

    ValvesRun second(games, satables);
    EXPECT_TRUE(second.Solved());
    // The counter belongs to the second run and started at 0, so this signal came from restoring
    // the state, with no valve used.
    EXPECT_EQ(second.steamOffs, 1) << "the steam goes off at the load";
    EXPECT_TRUE(second.Get<MainGame::AntagonistBrain::WayPoint>("Behind").Active());
    EXPECT_FALSE(second.Valve("ValveLow").IsAvailable());
    EXPECT_FALSE(second.Valve("ValveMedium").IsAvailable());
    EXPECT_EQ(second.Data(kMedium).PressureType, PressureType::Medium);
    // Saving again after the load still gives "Disposed", so the solved state survives any number
    // of such rounds only if this holds.
    EXPECT_THAT(second.Satables(), HasSubstr(R"({"Id":"test-pipes","State":"Disposed"})"));
    // No line of the log may report a missing record: the ids in the saved games matched those the
    // scene asked for.
    EXPECT_THAT(second.world.Log(), Not(::testing::Contains(HasSubstr("No game data found"))));
}

}  // namespace
