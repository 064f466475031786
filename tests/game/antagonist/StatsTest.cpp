// The antagonist's numbers (difficulty × level × scene), the designers' level and scene assets, and the
// attentiveness level machine driven by a real behaviour state machine over trivial states.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EnterState.h"
#include "engine/content/Content.h"
#include "engine/content/FieldReaders.h"
#include "engine/core/Exception.h"
#include "game/antagonist/AntagonistContent.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/states/CatchState.h"
#include "game/antagonist/states/ChaseState.h"
#include "game/antagonist/states/DisabledState.h"
#include "game/antagonist/states/LinkingState.h"
#include "game/antagonist/states/LookAroundState.h"
#include "game/antagonist/states/MoveToPointState.h"
#include "game/antagonist/states/StunState.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/antagonist/stats/AntagonistStatsUpdate.h"
#include "game/antagonist/stats/Attentiveness.h"
#include "game/antagonist/stats/AttentivenessStates.h"
#include "game/antagonist/stats/SceneAntagonistStats.h"
#include "game/antagonist/stats/SceneStatsData.h"
#include "game/game_state/GameSettings.h"
#include "game/game_state/GameState.h"
#include "game/game_state/GameStateContent.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/AntagonistEyesData.h"
#include "game/game_state/data/DifficultyData.h"
#include "game/game_state/data/DifficultySettings.h"
#include "game/game_state/data/ScenesData.h"
#include "game/player/gadgets/DropPetard.h"
#include "support/World.h"

namespace stats_test {

using engine::Content;
using MainGame::Difficulty;
using MainGame::AntagonistBrain::AntagonistStats;
using MainGame::AntagonistBrain::Attentiveness;
using MainGame::AntagonistBrain::AttentivenessStates;
using MainGame::AntagonistBrain::AttentivenessType;
using MainGame::AntagonistBrain::SceneAntagonistStats;
using MainGame::AntagonistBrain::SceneStatsData;
using MainGame::AntagonistBrain::States::AntagonistStateMachine;
using MainGame::AntagonistBrain::States::EnemyState;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The level machine's part of the installer's asset, registered for the data test only.
struct TestAttentivenessStates {
    // Filled from the "_states" entry of the JSON, so the level map can be loaded through the same
    // Content::LoadAsset path as the other assets.
    AttentivenessStates _states;
    static void Describe(engine::Fields<TestAttentivenessStates>& f) {
        f.Field("_states", &TestAttentivenessStates::_states);
    }
};

// Content of tests/game/antagonist/content/stats: difficulties Low (Medium too), Hard and Ghost (Low's
// numbers, not seeing), the levels Calm, Alert and Empty, the scene records of "Farm" and "Barn".
class StatsWorld {
public:
    // Order matters here: the content types are registered and the root is set before the first
    // LoadAsset, and the settings exist before the GameState that takes them. The scenes are
    // created up front because StatsIn looks them up by name.
    StatsWorld() {
        using namespace MainGame;
        // Registration runs again for each world, and several tests build many worlds in one
        // process, so these calls have to tolerate being repeated.
        RegisterDifficultyContent();
        AntagonistBrain::RegisterAntagonistContent();
        Content::RegisterAsset<TestAttentivenessStates>("TestAttentivenessStates");
        Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/antagonist/content/stats");
        // "Elsewhere" is the control scene: its rows in the product test show plain difficulty
        // times level, with no scene factor.
        for (const char* name : {"Farm", "Barn", "Elsewhere"}) world.scenes.CreateScene(name);
        scenesData = std::make_shared<Data::Scenes::ScenesData>(
            engine::SceneReference{"Menu"}, engine::SceneReference{"Farm"}, engine::SceneReference{"Boot"},
            engine::SceneReference{"Pit"});
        settings =
            std::make_shared<GameSettings>(Content::LoadAsset<Data::DifficultyData>("difficulty/Data"));
        state = std::make_shared<GameState>(settings, std::make_shared<Scenes::SceneTransfer>(scenesData),
                                            scenesData);
        NewGame(Difficulty::Low);
    }
    // The content cache is static and outlives the world, so it is emptied here to make the next
    // world load its assets anew. For a LevelWorld this runs after its own destructor has disposed
    // of the level machine.
    ~StatsWorld() { Content::ClearCache(); }

    // The difficulty is changed before the state is cleared, so the clear already happens under
    // the new one. Stats built earlier share this state object and follow along: the visibility
    // test calls this after StatsIn and sees Ghost() turn true.
    void NewGame(Difficulty difficulty) {
        settings->ChangeDifficulty(difficulty);
        state->Clear();
    }

    // Stats of an antagonist built while `scene` is the current scene.
    std::shared_ptr<AntagonistStats> StatsIn(const std::string& scene) {
        // The scene becomes active before the transfer and the scene stats are built, so that they
        // belong to it. The lookup result is dereferenced unchecked, so the name must be one of
        // those created in the constructor.
        world.scenes.SetActiveScene(*world.scenes.GetSceneByName(scene));
        auto transfer = std::make_shared<MainGame::Scenes::SceneTransfer>(scenesData);
        auto sceneStats = std::make_shared<SceneAntagonistStats>(
            Content::LoadAsset<SceneStatsData>("SceneStats"), transfer);
        // All stats from one world share its GameState, which is how a later SetPlayerKilled or
        // NewGame reaches an antagonist that already exists.
        return std::make_shared<AntagonistStats>(state, eyes, std::move(sceneStats));
    }

    // Declared first and so destroyed last: the scenes and the log outlive the other members of
    // this class and of LevelWorld.
    hush_test::World world;
    std::shared_ptr<MainGame::Data::Scenes::ScenesData> scenesData;
    std::shared_ptr<MainGame::GameSettings> settings;
    std::shared_ptr<MainGame::GameState> state;
    std::shared_ptr<const MainGame::Data::Characters::AntagonistEyesData> eyes =
        std::make_shared<MainGame::Data::Characters::AntagonistEyesData>();  // FrustumAddition 8
};

// ---- The numbers.

struct DifficultyNumbers {
    float delaySeeDistance;
    int shelterHideChance;
    int chanceCatchInShelter;
    int stunDelay;
    int stunTrapDelay;
    float distractSphere;
    float speed;
    float maxSpeed;
    float spotChanceDistance;
};
// Filled by position, so the values must follow the field order above. Swapping neighbours of one
// type, such as the two chances 25 and 35, would still compile.
constexpr DifficultyNumbers kLowNumbers{1.5f, 25, 35, 2000, 3000, 12, 1.5f, 4, 3};
constexpr DifficultyNumbers kHardNumbers{2.5f, 50, 60, 1000, 1500, 20, 2, 5, 5};

// One row: the three inputs, then the expected results. Rows are filled by position too, so a new
// field needs a value at the same place in each of them.
struct ProductCase {
    Difficulty difficulty;
    const char* level;  // a level asset, or "" for none set yet
    const char* scene;
    float hearDistance;
    float lookDistance;
    float lookAngle;
    float sightSpeed;
    float sphereRadius;
    float speedMultiplier;
    bool useRepath;
    float repathStart;
    float repathEnd;
};

// Worked example, Hard with Alert in Farm: hear 14 × 2 × 1.5 = 42, look 30 × 1.25 × 2 = 75, angle
// 120 × 0.5 = 60, sight 3 × 4 = 12, sphere 6 × 0.5 = 3, repath 40/20 × 0.5 = 20/10. The angle and
// repath distances take no level factor; sight, sphere and speed multiplier take no scene factor.
// Repathing is not multiplied but needs both consents: Hard forbids it in Farm, Barn forbids it on
// Low.
TEST(AntagonistStats, EveryNumberIsTheProductOfDifficultyLevelAndScene) {
    // Low: hear 10, look 20, angle 90, sight 2, sphere 8, repath 30/10 allowed; Hard: 14, 30, 120, 3, 6,
    // 40/20 not allowed. Calm ×0.5 hear, ×0.75 look, ×0.5 sight, ×1.5 sphere, ×0.75 speed; Alert ×2, ×1.25,
    // ×4, ×0.5, ×1.5. Farm ×0.5 angle, ×1.5 hear, ×2 look, ×0.5 repath; Barn ×2, ×0.25, ×0.5, ×2, no repath.
    const ProductCase cases[] = {
        {Difficulty::Low, "", "Elsewhere", 10, 20, 90, 2, 8, 1, true, 30, 10},
        {Difficulty::Low, "levels/Calm", "Elsewhere", 5, 15, 90, 1, 12, 0.75f, true, 30, 10},
        {Difficulty::Low, "levels/Calm", "Farm", 7.5f, 30, 45, 1, 12, 0.75f, true, 15, 5},
        {Difficulty::Low, "levels/Alert", "Barn", 5, 12.5f, 180, 8, 4, 1.5f, false, 60, 20},
        {Difficulty::Hard, "levels/Alert", "Farm", 42, 75, 60, 12, 3, 1.5f, false, 20, 10},
        {Difficulty::Hard, "levels/Calm", "Barn", 1.75f, 11.25f, 240, 1.5f, 9, 0.75f, false, 80, 40},
        {Difficulty::Hard, "", "Elsewhere", 14, 30, 120, 3, 6, 1, false, 40, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.difficulty)) + " " + c.level + " in " + c.scene);
        // A fresh world for each row keeps the difficulty, active scene and level of one row out
        // of the next.
        StatsWorld w;
        w.NewGame(c.difficulty);
        auto stats = w.StatsIn(c.scene);
        // With "" the level is left unset, which must act as a factor of 1: the first row expects
        // the bare 10, 20 and 2 of Low.
        if (*c.level) stats->SetAttentiveness(Content::LoadAsset<Attentiveness>(c.level));

        EXPECT_FLOAT_EQ(stats->HearDistance(), c.hearDistance);
        EXPECT_FLOAT_EQ(stats->LookDistance(), c.lookDistance);
        EXPECT_FLOAT_EQ(stats->LookAngle(), c.lookAngle);
        EXPECT_FLOAT_EQ(stats->SightSpeed(), c.sightSpeed);
        EXPECT_FLOAT_EQ(stats->SphereRadius(), c.sphereRadius);
        EXPECT_FLOAT_EQ(stats->SpeedMultiplier(), c.speedMultiplier);
        EXPECT_EQ(stats->UseRepath(), c.useRepath);
        EXPECT_FLOAT_EQ(stats->RepathStartDistance(), c.repathStart);
        EXPECT_FLOAT_EQ(stats->RepathEndDistance(), c.repathEnd);

        // Neither the level nor the scene touches these.
        const auto& n = c.difficulty == Difficulty::Low ? kLowNumbers : kHardNumbers;
        EXPECT_FLOAT_EQ(stats->DelaySeeDistance(), n.delaySeeDistance);
        EXPECT_EQ(stats->ShelterHideChance(), n.shelterHideChance);
        EXPECT_EQ(stats->ChanceCatchInShelter(), n.chanceCatchInShelter);
        EXPECT_EQ(stats->StunDelay(), n.stunDelay);
        EXPECT_EQ(stats->StunTrapDelay(), n.stunTrapDelay);
        EXPECT_FLOAT_EQ(stats->DistractSphere(), n.distractSphere);
        EXPECT_FLOAT_EQ(stats->Speed(), n.speed);
        EXPECT_FLOAT_EQ(stats->MaxSpeed(), n.maxSpeed);
        EXPECT_FLOAT_EQ(stats->SpotChanceDistance(), n.spotChanceDistance);
        // Comes from the eyes data handed to the stats, not from the difficulty, hence one value
        // for all rows.
        EXPECT_FLOAT_EQ(stats->FrustumAddition(), 8);
    }
}

// Permanent visibility overrides both reasons for not seeing the player that are tried here, the
// killed flag and the Ghost difficulty. Each is checked with the override on or off to show which
// one decides.
TEST(AntagonistStats, SeesThePlayerWhenTheGameLetsItOrAlways) {
    StatsWorld w;
    auto stats = w.StatsIn("Farm");
    int changed = 0;
    auto sub = stats->OnPermanentVisibleChanged.Connect([&] { ++changed; });
    EXPECT_TRUE(stats->CanSeePlayer());
    EXPECT_FALSE(stats->Ghost());
    w.state->SetPlayerKilled(true);
    EXPECT_FALSE(stats->CanSeePlayer());

    // Set twice on purpose: the second call changes nothing and must stay silent, unlike
    // SetAttentiveness, which announces repeats too.
    stats->SetPermanentVisible(true);
    stats->SetPermanentVisible(true);
    EXPECT_TRUE(stats->CanSeePlayer());
    EXPECT_EQ(changed, 1);  // only on a change

    // The override is kept in the stats, not in the game state, so it survives the new game and
    // still wins over Ghost.
    w.NewGame(Difficulty::Ghost);
    EXPECT_TRUE(stats->Ghost());
    EXPECT_TRUE(stats->CanSeePlayer());
    // Taking the override away lets Ghost decide again, and counts as the second real change.
    stats->SetPermanentVisible(false);
    EXPECT_FALSE(stats->CanSeePlayer());
    EXPECT_EQ(changed, 2);
}

// Repeats must be announced because entering the level already in force is a real event for the
// level machine: it restarts the timer. The value is 10 × 0.5 × 1.5 = 7.5, read inside the
// listener to prove that the level is stored before the signal is sent.
TEST(AntagonistStats, EverySetOfTheLevelIsAnnounced) {
    StatsWorld w;
    auto stats = w.StatsIn("Farm");
    const auto calm = Content::LoadAsset<Attentiveness>("levels/Calm");
    std::vector<float> heard;
    auto sub = stats->OnAttentivenessChanged.Connect([&] { heard.push_back(stats->HearDistance()); });
    stats->SetAttentiveness(calm);
    stats->SetAttentiveness(calm);
    EXPECT_THAT(heard, ElementsAre(7.5f, 7.5f));  // the new multipliers are in force when listeners hear
}

// ---- The designers' assets.

TEST(AttentivenessData, LevelsLoadWithTheirTransitionTables) {
    StatsWorld w;
    const auto calm = Content::LoadAsset<Attentiveness>("levels/Calm");
    EXPECT_FLOAT_EQ(calm->SpeedMultiplier(), 0.75f);
    EXPECT_FLOAT_EQ(calm->HearMultiplier(), 0.5f);
    EXPECT_FLOAT_EQ(calm->LookMultiplier(), 0.75f);
    EXPECT_FLOAT_EQ(calm->SightSpeedMultiplier(), 0.5f);
    EXPECT_FLOAT_EQ(calm->SphereMultiplier(), 1.5f);
    EXPECT_FALSE(calm->UpdateTimer());

    // Starts at a value that neither of the next two lookups returns, so each write is visible.
    // The same variable is reused throughout, which lets the failed LookAround lookup show that it
    // keeps the previous result.
    AttentivenessType type = AttentivenessType::Low;
    EXPECT_TRUE(calm->TryTransitionBy(EnemyState::Chase, type));
    EXPECT_EQ(type, AttentivenessType::Chasing);  // the first entry for a state counts
    EXPECT_TRUE(calm->TryTransitionBy(EnemyState::MoveToPoint, type));
    EXPECT_EQ(type, AttentivenessType::Searching);
    EXPECT_FALSE(calm->TryTransitionBy(EnemyState::LookAround, type));
    EXPECT_EQ(type, AttentivenessType::Searching);  // left alone

    // Enumerations by number as well as by name.
    const auto alert = Content::LoadAsset<Attentiveness>("levels/Alert");
    EXPECT_TRUE(alert->UpdateTimer());
    EXPECT_FLOAT_EQ(alert->TimeToTransition(), 2.5f);
    EXPECT_EQ(alert->EndTimeTransition(), AttentivenessType::Searching);
    EXPECT_TRUE(alert->TryTransitionBy(EnemyState::CatchPlayer, type));
    EXPECT_EQ(type, AttentivenessType::Low);

    const auto empty = Content::LoadAsset<Attentiveness>("levels/Empty");
    // The multipliers of this level are 0, not a neutral 1. Having no level set and having this
    // one are therefore different things: the former keeps the hearing distance, the latter would
    // reduce it to nothing.
    EXPECT_FLOAT_EQ(empty->HearMultiplier(), 0);
    EXPECT_FALSE(empty->UpdateTimer());
    EXPECT_FLOAT_EQ(empty->TimeToTransition(), 0);
    EXPECT_EQ(empty->EndTimeTransition(), AttentivenessType::Low);
    EXPECT_FALSE(empty->TryTransitionBy(EnemyState::Chase, type));
}

// The shared pointers are compared by identity, so this also relies on LoadAsset returning the
// same cached instance when a path is loaded again.
TEST(AttentivenessData, TheLevelMapKeepsTheFirstAssetOfEachType) {
    StatsWorld w;
    const auto levels = Content::LoadAsset<TestAttentivenessStates>("Levels")->_states.GetStates();
    // An assert rather than an expect: the at() calls below would throw if an entry were missing.
    ASSERT_EQ(levels.size(), 2u);  // Searching names no asset: it counts as missing
    EXPECT_EQ(levels.at(AttentivenessType::Low), Content::LoadAsset<Attentiveness>("levels/Calm"));
    EXPECT_EQ(levels.at(AttentivenessType::Chasing), Content::LoadAsset<Attentiveness>("levels/Alert"));
}

TEST(AttentivenessData, SceneRecordsAreFoundByExactScenePath) {
    StatsWorld w;
    const auto data = Content::LoadAsset<SceneStatsData>("SceneStats");
    const auto* farm = data->GetDataByScene("Farm");
    // Stops the test here if the record is missing, since the pointer is dereferenced next.
    ASSERT_NE(farm, nullptr);
    EXPECT_FLOAT_EQ(farm->LookAngleMultiplier(), 0.5f);  // the first of its two entries
    EXPECT_FLOAT_EQ(farm->HearDistanceMultiplier(), 1.5f);
    EXPECT_FLOAT_EQ(farm->LookDistanceMultiplier(), 2);
    EXPECT_FLOAT_EQ(farm->RepathMultiplier(), 0.5f);
    EXPECT_TRUE(farm->UseRepath());
    const auto* loft = data->GetDataByScene("Barn/Loft");
    ASSERT_NE(loft, nullptr);
    // A record that exists with zeros is used as it stands: hearing 0 and no repathing. Only a
    // missing record gives the neutral values checked at the end of this test.
    EXPECT_FLOAT_EQ(loft->HearDistanceMultiplier(), 0);
    EXPECT_FALSE(loft->UseRepath());
    // No folding of case, no trimming of a trailing slash and no match for an empty path: each of
    // these gives null instead of the nearest record.
    EXPECT_EQ(data->GetDataByScene("farm"), nullptr);
    EXPECT_EQ(data->GetDataByScene("Barn/"), nullptr);
    EXPECT_EQ(data->GetDataByScene(""), nullptr);

    // Without a record, or without the asset, everything is neutral.
    for (const auto& sceneStats :
         {SceneAntagonistStats(data, std::make_shared<MainGame::Scenes::SceneTransfer>(w.scenesData)),
          SceneAntagonistStats(nullptr, std::make_shared<MainGame::Scenes::SceneTransfer>(w.scenesData))}) {
        // Neutral means true and 1, which leave the products of AntagonistStats unchanged. This
        // test never makes Farm or Barn the active scene, so the first object finds no record,
        // while the second has no data to search.
        EXPECT_TRUE(sceneStats.UseRepath());
        EXPECT_FLOAT_EQ(sceneStats.RepathMultiplier(), 1);
        EXPECT_FLOAT_EQ(sceneStats.LookAngleMultiplier(), 1);
        EXPECT_FLOAT_EQ(sceneStats.HearDistanceMultiplier(), 1);
        EXPECT_FLOAT_EQ(sceneStats.LookDistanceMultiplier(), 1);
    }
}

// Each row carries its own loader because the asset type is a template argument and cannot be
// picked at run time. The expected field is a path with an index, so a designer can find the
// faulty entry in a long list.
TEST(AttentivenessData, BrokenAssetsNameTheFileAndTheField) {
    StatsWorld w;
    const struct {
        const char* path;
        std::function<void(const std::string&)> load;
        const char* field;
    } cases[] = {
        {"broken/UnknownState", [](const std::string& p) { (void)Content::LoadAsset<Attentiveness>(p); },
         "_transitionsByEnemy[0].Key"},
        {"broken/UnknownScene", [](const std::string& p) { (void)Content::LoadAsset<SceneStatsData>(p); },
         "_data[0].Key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            c.load(c.path);
            // Reached only if the load succeeded; without it a loader that accepted the broken
            // asset would pass unnoticed. An exception of another type is not caught below and
            // fails the test as well.
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentException& error) {
            EXPECT_THAT(error.what(), HasSubstr(std::string(c.path) + ".json"));
            EXPECT_THAT(error.what(), HasSubstr(c.field));
        }
    }
}

// ---- The level machine.

// A behaviour state that does nothing but what a test gives it to do on entry.
class BareState final : public MainGame::AntagonistBrain::States::IAntagonistState,
                        public MainGame::AntagonistBrain::States::IEnterAntagonistState<> {
public:
    explicit BareState(std::function<void()> init) : _init(std::move(init)) {}
    void Init() override {
        // Most states get an empty function, and calling an empty std::function throws, hence the
        // check.
        if (_init) _init();
    }
    void Update() override {}
    void Dispose() override {}

private:
    std::function<void()> _init;
};

// The multipliers stay at their defaults because the level tests look only at time and
// transitions. The time must not be negative even when updateTimer is false;
// ANegativeTimeIsRejectedByTheTimer shows that it is checked anyway.
std::shared_ptr<Attentiveness> MakeLevel(bool updateTimer, float time, AttentivenessType end,
                                         std::vector<Attentiveness::Transition> table) {
    return std::make_shared<Attentiveness>(Attentiveness::Multipliers{}, updateTimer, time, end,
                                           std::move(table));
}

// Low (no timer): Chase -> Chasing, MoveToPoint -> Searching. Chasing (2 s, then Searching): LookAround ->
// Searching, Chase -> Chasing. Searching (3 s, then Low) and Distract (1 s, then Searching): Chase ->
// Chasing.
std::vector<AttentivenessStates::Entry> GameLevels() {
    using T = AttentivenessType;
    // The order is relied on: tests replace or erase entries by index, with Low at 0, Chasing at 1
    // and Searching at 2.
    return {
        {T::Low, MakeLevel(false, 0, T::Low,
                           {{EnemyState::Chase, T::Chasing}, {EnemyState::MoveToPoint, T::Searching}})},
        {T::Chasing, MakeLevel(true, 2, T::Searching,
                               {{EnemyState::LookAround, T::Searching}, {EnemyState::Chase, T::Chasing}})},
        {T::Searching, MakeLevel(true, 3, T::Low, {{EnemyState::Chase, T::Chasing}})},
        {T::Distract, MakeLevel(true, 1, T::Searching, {{EnemyState::Chase, T::Chasing}})},
    };
}

// A stats world with an antagonist in Farm, a real state machine and the level machine listening
// to it and to the petards. The constructor throws whatever the level machine throws on entering
// Low, which two tests depend on. Factories and the signal listener hold this, so the object must
// stay where it was built.
class LevelWorld : public StatsWorld {
public:
    explicit LevelWorld(std::vector<AttentivenessStates::Entry> levels = GameLevels()) {
        // Cleared before the level machine is built, because building it already logs the move to
        // Low that StartAtLowAndSayEveryMove expects as the first line.
        world.log.Clear();
        body = &world.Scene()
                    .CreateGameObject("Antagonist")
                    .AddComponent<MainGame::AntagonistBrain::AntagonistBody>();
        // The hook is read from onEnter when the factory runs, not when the factory is made. A
        // test may therefore set a hook after construction and have it work at the next entry of
        // that state.
        auto bare = [this](EnemyState state) {
            return [this, state](AntagonistStateMachine&) {
                return std::make_shared<BareState>(onEnter[static_cast<int>(state)]);
            };
        };
        // One factory per state, matched by position, so this order must follow that of Factories.
        machine = std::make_shared<AntagonistStateMachine>(
            *body, AntagonistStateMachine::Factories{
                       bare(EnemyState::LookAround), bare(EnemyState::MoveToPoint), bare(EnemyState::Chase),
                       bare(EnemyState::CatchPlayer), bare(EnemyState::Disabled), bare(EnemyState::Stun),
                       bare(EnemyState::Linking)});
        stats = StatsIn("Farm");
        // Needs the stats, the machine and the petards to exist already; the petards come from a
        // default member initializer, which runs before this body.
        update = std::make_unique<AntagonistStats::Update>(
            stats, std::make_shared<AttentivenessStates>(std::move(levels)), machine, petards);
        // Connected after the initial move to Low, so changed starts at 0 and counts only what a
        // test causes.
        changes = stats->OnAttentivenessChanged.Connect([this] { ++changed; });
    }
    // The level machine, which listens to the state machine, goes first. A test may have disposed
    // of it already, as NothingMovesTheLevelOnceDisposed does, so Dispose must stand a second
    // call. The null check covers only the pointer, not that case.
    ~LevelWorld() {
        if (update) update->Dispose();
        machine->Dispose();
    }

    void Go(EnemyState state) { antagonist_test::EnterState(*machine, state); }
    // Frames of 1/60 s, each with the level machine ticked as the scene's container ticks it.
    void Seconds(double seconds) {
        // Rounded, not truncated: a product such as 1.9 × 60 may fall just below 114 in floating
        // point, and truncation would lose a frame.
        for (int i = 0, frames = static_cast<int>(std::lround(seconds * 60)); i < frames; ++i) {
            world.Step();
            update->Tick();
        }
    }
    [[nodiscard]] AttentivenessType Level() const { return stats->AttentivenessType(); }

    // Indexed by the numeric value of the state, so the values must stay below 7. A new state
    // needs a larger array as well as a factory above.
    std::function<void()> onEnter[7];  // by EnemyState
    MainGame::AntagonistBrain::AntagonistBody* body = nullptr;
    std::shared_ptr<AntagonistStateMachine> machine;
    std::shared_ptr<MainGame::Character::DropPetard> petards =
        std::make_shared<MainGame::Character::DropPetard>();
    std::shared_ptr<AntagonistStats> stats;
    std::unique_ptr<AntagonistStats::Update> update;
    engine::Subscription changes;
    int changed = 0;
};

TEST(AttentivenessLevels, StartAtLowAndSayEveryMove) {
    LevelWorld w;
    EXPECT_EQ(w.Level(), AttentivenessType::Low);
    EXPECT_EQ(w.stats->Attentiveness()->EndTimeTransition(), AttentivenessType::Low);
    w.Go(EnemyState::Chase);
    EXPECT_EQ(w.Level(), AttentivenessType::Chasing);
    std::vector<std::string> moves;
    for (const auto& line : w.world.Log()) {
        // The log is shared by the whole world, so only lines about the levels are compared.
        if (line.find("attentiveness") != std::string::npos) moves.push_back(line);
    }
    EXPECT_THAT(moves, ElementsAre("Move to attentiveness state Low", "Move to attentiveness state Chasing"));
}

// Rows whose state has no entry in the table of the starting level must keep that level and send
// no signal.
TEST(AttentivenessLevels, FollowTheCurrentLevelsTableOfStates) {
    using T = AttentivenessType;
    const struct {
        T from;
        EnemyState state;
        T to;
    } cases[] = {
        {T::Low, EnemyState::LookAround, T::Low},
        {T::Low, EnemyState::Chase, T::Chasing},
        {T::Low, EnemyState::MoveToPoint, T::Searching},
        {T::Low, EnemyState::Disabled, T::Low},
        {T::Chasing, EnemyState::LookAround, T::Searching},
        {T::Chasing, EnemyState::Stun, T::Chasing},
        {T::Searching, EnemyState::Chase, T::Chasing},
        {T::Searching, EnemyState::MoveToPoint, T::Searching},
        {T::Distract, EnemyState::Chase, T::Chasing},
        {T::Distract, EnemyState::Linking, T::Distract},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.from)) + " + " + std::string(EnumName(c.state)));
        LevelWorld w;
        w.update->MoveToState(c.from);
        // Forcing the starting level is itself announced, even from Low to Low, so the count is
        // reset before the step under test.
        w.changed = 0;
        w.Go(c.state);
        EXPECT_EQ(w.Level(), c.to);
        // Zero for an unchanged level holds because no row here has an entry that leads back to
        // its own level. Chasing with Chase would be such a row: the level stays the same but is
        // announced again.
        EXPECT_EQ(w.changed, c.from == c.to ? 0 : 1);
    }
}

// The checks keep about 0.1 s away from the limits. Chasing lasts 2 s: still on at 1.9, gone at
// 2.1. Searching then starts near 2.0 and lasts 3 s: still on at 4.9, gone at 5.2. The three
// changes are Chasing, Searching and Low.
TEST(AttentivenessLevels, LastTheirTimeThenHandOverAndALevelWithoutTimerStays) {
    LevelWorld w;
    w.Go(EnemyState::Chase);
    w.Seconds(1.9);
    EXPECT_EQ(w.Level(), AttentivenessType::Chasing);
    w.Seconds(0.2);
    EXPECT_EQ(w.Level(), AttentivenessType::Searching);
    w.Seconds(2.8);
    EXPECT_EQ(w.Level(), AttentivenessType::Searching);
    w.Seconds(0.3);
    EXPECT_EQ(w.Level(), AttentivenessType::Low);
    w.Seconds(30);
    EXPECT_EQ(w.Level(), AttentivenessType::Low);
    EXPECT_EQ(w.changed, 3);
}

// 1.5 + 0.6 = 2.1 s is past the 2 s of Chasing. Had Stun restarted the timer, only 0.6 s would
// have run and the level would still be Chasing.
TEST(AttentivenessLevels, AStateWithoutEntryLeavesTheRunningTimerAlone) {
    LevelWorld w;
    w.Go(EnemyState::Chase);
    w.Seconds(1.5);
    w.Go(EnemyState::Stun);
    w.Seconds(0.6);
    EXPECT_EQ(w.Level(), AttentivenessType::Searching);
}

// The second chase comes at 1.5 s, so the next check is 3.4 s after the first one but only 1.9 s
// after the restart. The level gives way once 2.1 s have passed since the restart.
TEST(AttentivenessLevels, AnEntryRestartsTheTimerEvenIntoTheSameLevel) {
    LevelWorld w;
    w.Go(EnemyState::Chase);
    w.Seconds(1.5);
    w.Go(EnemyState::Chase);
    EXPECT_EQ(w.changed, 2);
    w.Seconds(1.9);
    EXPECT_EQ(w.Level(), AttentivenessType::Chasing);
    w.Seconds(0.2);
    EXPECT_EQ(w.Level(), AttentivenessType::Searching);
}

TEST(AttentivenessLevels, ListenersOfTheStateMachineFindTheNewLevelInForce) {
    LevelWorld w;
    std::vector<AttentivenessType> seen;
    // Reads the level from inside the state machine's own signal, so it fails if the level machine
    // reacts later than other listeners.
    auto sub = w.machine->OnStateChanged.Connect([&] { seen.push_back(w.Level()); });
    w.Go(EnemyState::MoveToPoint);
    EXPECT_THAT(seen, ElementsAre(AttentivenessType::Searching));

    // A chase that finds no way to the player goes back to looking around from its Init: both notifications
    // name LookAround, so Searching's table, which has no entry for it, keeps the level.
    seen.clear();
    // Low has an entry for Chase but none for LookAround. Starting from it, a notification that
    // still named Chase would show up as Chasing in seen.
    w.update->MoveToState(AttentivenessType::Low);
    // Makes the state change again while the machine is still entering Chase. The inner and the
    // outer move each notify, hence two readings for one call of Go.
    w.onEnter[static_cast<int>(EnemyState::Chase)] = [&] {
        w.machine->MoveToState<MainGame::AntagonistBrain::States::LookAroundState>();
    };
    w.Go(EnemyState::Chase);
    EXPECT_EQ(w.machine->CurrentStateType(), EnemyState::LookAround);
    EXPECT_THAT(seen, ElementsAre(AttentivenessType::Low, AttentivenessType::Low));
}

// What counts is the behaviour state, not the level: MoveToPoint has already raised the level to
// Searching and is still distracted, while Disabled leaves it at Low and is not.
TEST(AttentivenessLevels, AFirecrackerDistractsUnlessTheAntagonistChasesOrIsDisabled) {
    const struct {
        EnemyState state;
        bool distracted;
    } cases[] = {
        {EnemyState::LookAround, true}, {EnemyState::MoveToPoint, true}, {EnemyState::Stun, true},
        {EnemyState::Linking, true},    {EnemyState::CatchPlayer, true}, {EnemyState::Chase, false},
        {EnemyState::Disabled, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.state));
        LevelWorld w;
        w.Go(c.state);
        // Taken after entering the state, because that may move the level: with Chase it is
        // Chasing, not the Low of the start.
        const AttentivenessType before = w.Level();
        w.petards->ExplodeAtPoint({1, 0, 2});
        EXPECT_EQ(w.Level(), c.distracted ? AttentivenessType::Distract : before);
    }
}

// Distract lasts 1 s. The first check is 1.3 s after the first explosion but 0.6 s after the
// second, so it passes only if the second restarted the time; 0.5 s later, at 1.1 s, the level
// hands over to Searching.
TEST(AttentivenessLevels, AFirecrackerWhileDistractedStartsTheTimeAgain) {
    LevelWorld w;
    w.Go(EnemyState::LookAround);
    w.petards->ExplodeAtPoint({});
    w.Seconds(0.7);
    w.petards->ExplodeAtPoint({});
    EXPECT_EQ(w.changed, 2);
    w.Seconds(0.6);
    EXPECT_EQ(w.Level(), AttentivenessType::Distract);
    w.Seconds(0.5);
    EXPECT_EQ(w.Level(), AttentivenessType::Searching);
}

TEST(AttentivenessLevels, APermanentLevelIgnoresStatesAndTimeButNotFirecrackers) {
    LevelWorld w;
    // Searching is a telling choice: normally a chase would turn it into Chasing, and its timer
    // would end after 3 s, well within the 10 s below.
    w.update->SetPermanentAttentiveness(AttentivenessType::Searching);
    EXPECT_EQ(w.Level(), AttentivenessType::Searching);
    w.Go(EnemyState::Chase);
    w.Seconds(10);
    EXPECT_EQ(w.Level(), AttentivenessType::Searching);

    // The chase has to end first, since a firecracker is ignored during one.
    w.Go(EnemyState::LookAround);
    w.petards->ExplodeAtPoint({});
    EXPECT_EQ(w.Level(), AttentivenessType::Distract);
    // Ten times the length of Distract, yet it stays: the explosion replaces the level but does
    // not lift the permanent mode.
    w.Seconds(10);
    EXPECT_EQ(w.Level(), AttentivenessType::Distract);
}

TEST(AttentivenessLevels, AMissingLevelIsAnErrorAndChangesNothing) {
    auto levels = GameLevels();
    levels.erase(levels.begin() + 2);  // Searching
    // Takes a copy of the list, so the test can go on erasing from its own for the second part.
    // Leaving out Searching does no harm until something asks for it.
    LevelWorld w(levels);
    w.Go(EnemyState::Chase);
    w.changed = 0;
    try {
        w.update->MoveToState(AttentivenessType::Searching);
        ADD_FAILURE() << "moved";
    } catch (const engine::KeyNotFoundException& error) {
        EXPECT_STREQ(error.what(), "Cannot get state by type Searching");
    }
    EXPECT_EQ(w.Level(), AttentivenessType::Chasing);
    EXPECT_EQ(w.changed, 0);

    // The constructor itself now fails, as it enters Low before returning.
    levels.erase(levels.begin());  // Low, where every scene starts
    EXPECT_THROW(LevelWorld{levels}, engine::KeyNotFoundException);
}

TEST(AttentivenessLevels, AnEndOfTimeWithoutLevelIsAnErrorAndChangesNothing) {
    auto levels = GameLevels();
    // A missing target is not noticed when the level is built or entered, only when its time runs
    // out. The error names the value by number, as it has no name.
    levels[1].Value = MakeLevel(true, 0.5f, static_cast<AttentivenessType>(1), {});  // Chasing; 1 is no level
    LevelWorld w(levels);
    w.Go(EnemyState::Chase);
    try {
        // The exception is thrown by a Tick about halfway through and leaves the loop of Seconds
        // at once.
        w.Seconds(1);
        ADD_FAILURE() << "moved";
    } catch (const engine::KeyNotFoundException& error) {
        EXPECT_STREQ(error.what(), "Cannot get state by type 1");
    }
    EXPECT_EQ(w.Level(), AttentivenessType::Chasing);
}

TEST(AttentivenessLevels, ANegativeTimeIsRejectedByTheTimer) {
    auto levels = GameLevels();
    // Low is the level to spoil because construction enters it, so the error comes before any
    // state change or tick.
    levels[0].Value = MakeLevel(false, -1, AttentivenessType::Low, {});
    try {
        LevelWorld w(levels);
        ADD_FAILURE() << "built";
    } catch (const engine::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Invalid time");
    }
}

// Each step would otherwise matter to a level in Searching: a chase has an entry in its table, and
// 5 s exceed its 3 s. Seconds keeps calling Tick, so ticking after Dispose must be harmless too.
TEST(AttentivenessLevels, NothingMovesTheLevelOnceDisposed) {
    LevelWorld w;
    w.Go(EnemyState::MoveToPoint);
    w.update->Dispose();
    w.Go(EnemyState::Chase);
    w.petards->ExplodeAtPoint({});
    w.Seconds(5);
    EXPECT_EQ(w.Level(), AttentivenessType::Searching);
}

}  // namespace stats_test
