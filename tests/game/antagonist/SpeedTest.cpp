// The antagonist's speed: the model's product and limits, when ChangeAntagonistSpeed applies it to the
// agent (scene start, chase events, slow zones), the final-chase ramp, and the slow zone's trigger count.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/antagonist/AntagonistContent.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/speed/AntagonistSlowZone.h"
#include "game/antagonist/speed/AntagonistSpeedModel.h"
#include "game/antagonist/speed/ChangeAntagonistSpeed.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/antagonist/stats/Attentiveness.h"
#include "game/antagonist/stats/SceneAntagonistStats.h"
#include "game/antagonist/stats/SceneStatsData.h"
#include "game/game_state/Chase.h"
#include "game/game_state/GameSettings.h"
#include "game/game_state/GameState.h"
#include "game/game_state/GameStateContent.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/AntagonistEyesData.h"
#include "game/game_state/data/DifficultyData.h"
#include "game/game_state/data/FinalSettings.h"
#include "game/game_state/data/ScenesData.h"
#include "support/World.h"

namespace speed_test {

using engine::Content;
using MainGame::Difficulty;
using MainGame::AntagonistBrain::AntagonistSlowZone;
using MainGame::AntagonistBrain::AntagonistSpeedModel;
using MainGame::AntagonistBrain::ChangeAntagonistSpeed;
using MainGame::Data::FinalSettings;

// ---- The model.

struct ModelCase {
    const char* name;
    float defaultSpeed;
    float multiplier;
    bool slowZone;
    float maxSpeed;
    float expected;
};

// The expected values follow the order product, slow zone, then limits. "slow zone before the
// limit" is the case that fixes it: 5 × 2 = 10, halved to 5, limited to 4. Limiting first would
// give 4, halved to 2. A negative product ends at 0, not at a negative speed.
TEST(AntagonistSpeedModel, MultipliesThenLimits) {
    const std::vector<ModelCase> cases = {
        {"patrol speed times level", 1.5f, 2, false, 4, 3}, {"above the chase speed", 2, 3, false, 5, 5},
        {"negative product", 1.5f, -1, false, 4, 0},        {"slow zone halves", 3, 1, true, 4, 1.5f},
        {"slow zone before the limit", 5, 2, true, 4, 4},   {"limit of 0", 1.5f, 1, false, 0, 0},
    };
    for (const ModelCase& c : cases) {
        // The constructor takes the maximum speed second and the multiplier last, unlike
        // ModelCase, which lists the multiplier second. 0.5 is the factor that applies while the
        // slow zone is on.
        AntagonistSpeedModel model(c.defaultSpeed, c.maxSpeed, 0.5f, c.multiplier);
        model.SetSlowZone(c.slowZone);
        // SetSlowZone only stores the flag, so without this call the slow zone cases would still
        // read the speed from construction.
        model.CalculateSpeed();
        EXPECT_FLOAT_EQ(model.CurrentSpeed(), c.expected) << c.name;
    }
}

// Three inputs change and the speed stays at 1.5 until CalculateSpeed, which then uses them
// together: 3 × 2 × 0.5 = 3, under the limit of 4.
TEST(AntagonistSpeedModel, SettersWaitForCalculate) {
    AntagonistSpeedModel model(1.5f, 4, 0.5f, 1);
    EXPECT_FLOAT_EQ(model.CurrentSpeed(), 1.5f);
    model.SetDefaultSpeed(3);
    model.SetSpeedMultiplier(2);
    model.SetSlowZone(true);
    EXPECT_FLOAT_EQ(model.CurrentSpeed(), 1.5f);
    model.CalculateSpeed();
    EXPECT_FLOAT_EQ(model.CurrentSpeed(), 3);
}

// The constructor calculates at once, so a bad limit throws there, while SetMaxSpeed accepts it
// and the next CalculateSpeed throws. That failed calculation leaves the last good speed, 1.5, in
// place.
TEST(AntagonistSpeedModel, NegativeLimitIsAnArgumentError) {
    EXPECT_THROW(AntagonistSpeedModel(1.5f, -1, 0.5f, 1), engine::ArgumentException);
    AntagonistSpeedModel model(1.5f, 4, 0.5f, 1);
    model.SetMaxSpeed(-0.5f);
    EXPECT_THROW(model.CalculateSpeed(), engine::ArgumentException);
    EXPECT_FLOAT_EQ(model.CurrentSpeed(), 1.5f);
}

// ---- The service, over tests/game/antagonist/content/speed: Low patrols at 1.5 and chases at 4, Hard at
// 2 and 5, Medium's chase speed is -1; the antagonist's body carries a rigid body and two sphere colliders.

class SpeedWorld {
public:
    // Builds the world up to the point where a speed service can be made, but makes none, so that
    // a test can still choose the difficulty, the level and the final settings. The content types
    // are registered and the root is set before the first asset is loaded.
    SpeedWorld() {
        using namespace MainGame;
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        engine::Physics::RegisterContent();
        engine::Navigation::RegisterContent();
        RegisterGameStateContent();
        RegisterDifficultyContent();
        AntagonistBrain::RegisterAntagonistContent();
        Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/antagonist/content/speed");
        world.scenes.SetActiveScene(world.scenes.CreateScene("Farm"));
        auto scenesData = std::make_shared<Data::Scenes::ScenesData>(
            engine::SceneReference{"Menu"}, engine::SceneReference{"Farm"}, engine::SceneReference{"Boot"},
            engine::SceneReference{"Pit"});
        settings =
            std::make_shared<GameSettings>(Content::LoadAsset<Data::DifficultyData>("difficulty/Data"));
        auto transfer = std::make_shared<Scenes::SceneTransfer>(scenesData);
        state = std::make_shared<GameState>(settings, transfer, scenesData);
        NewGame(Difficulty::Low);
        stats = std::make_shared<AntagonistBrain::AntagonistStats>(
            state, std::make_shared<Data::Characters::AntagonistEyesData>(),
            std::make_shared<AntagonistBrain::SceneAntagonistStats>(
                std::make_shared<AntagonistBrain::SceneStatsData>(), transfer));
        // The antagonist belongs to the scene in `world`. The fixture keeps plain pointers to it
        // and to its parts, and they dangle once a test destroys it.
        antagonist = &Content::Instantiate(*Content::LoadTemplate("Antagonist"));
        body = antagonist->GetComponent<AntagonistBrain::AntagonistBody>();
        // The nav agent sits on the child named "Agent", not on the antagonist's root.
        agent = antagonist->transform().Find("Agent")->gameObject().GetComponent<engine::NavAgent>();
    }
    ~SpeedWorld() {
        // `speed` is null when a test never called MakeSpeed or when the service's constructor
        // threw. Otherwise the service is disposed here, while the chase, the stats and the world
        // it works with still exist.
        if (speed) speed->Dispose();
        Content::ClearCache();
    }
    SpeedWorld(const SpeedWorld&) = delete;
    SpeedWorld& operator=(const SpeedWorld&) = delete;

    // The service reads the chase speed when it is constructed, so a test that wants another
    // difficulty calls this before MakeSpeed.
    void NewGame(Difficulty difficulty) {
        settings->ChangeDifficulty(difficulty);
        state->Clear();
    }

    // A level whose speed multiplier is `multiplier`, set without any chase event.
    void SetLevelSpeed(float multiplier) {
        using MainGame::AntagonistBrain::Attentiveness;
        // Replaces the whole attentiveness object. Only the first multiplier, the speed's, varies,
        // and the other four stay at 1.
        stats->SetAttentiveness(
            std::make_shared<Attentiveness>(Attentiveness::Multipliers{multiplier, 1, 1, 1, 1}, false, 0,
                                            MainGame::AntagonistBrain::AttentivenessType::Low));
    }

    // Makes the service without initialising it, so a test can look at the agent before the scene
    // starts. The reference stays good as long as the fixture holds this service. If the
    // constructor throws, `speed` keeps its old value.
    ChangeAntagonistSpeed& MakeSpeed(const char* final = "Final/Ramp") {
        speed = std::make_shared<ChangeAntagonistSpeed>(*body, stats, chase,
                                                        Content::LoadAsset<FinalSettings>(final));
        return *speed;
    }

    // Keeps only the lines that begin with "SetSpeed", in the order they were written. The
    // final-chase ramp writes no such line, so this log tells applied changes from ramped ones.
    std::vector<std::string> SpeedLog() const {
        std::vector<std::string> lines;
        for (const std::string& line : world.Log())
            if (line.rfind("SetSpeed", 0) == 0) lines.push_back(line);
        return lines;
    }

    // Declared first and so destroyed last, after the service, the stats and the chase declared
    // below it.
    hush_test::World world;
    std::shared_ptr<MainGame::GameSettings> settings;
    std::shared_ptr<MainGame::GameState> state;
    std::shared_ptr<MainGame::AntagonistBrain::AntagonistStats> stats;
    std::shared_ptr<MainGame::Chase> chase = std::make_shared<MainGame::Chase>();
    engine::GameObject* antagonist = nullptr;
    MainGame::AntagonistBrain::AntagonistBody* body = nullptr;
    engine::NavAgent* agent = nullptr;
    std::shared_ptr<ChangeAntagonistSpeed> speed;
};

// Constructing the service neither logs nor touches the agent. Initialize does both, with Low's
// patrol speed of 1.5 and a level multiplier that is still 1.
TEST(ChangeAntagonistSpeed, SceneStartAppliesThePatrolSpeed) {
    SpeedWorld w;
    ChangeAntagonistSpeed& speed = w.MakeSpeed();
    EXPECT_TRUE(w.SpeedLog().empty());
    EXPECT_FLOAT_EQ(w.agent->speed(), 3.5f);  // the template's, until the scene starts
    speed.Initialize();
    EXPECT_EQ(w.SpeedLog(), (std::vector<std::string>{"SetSpeed 1.5"}));
    EXPECT_FLOAT_EQ(w.agent->speed(), 1.5f);
}

TEST(ChangeAntagonistSpeed, OnlyChaseEventsAndSlowZonesApplyTheLevel) {
    SpeedWorld w;
    ChangeAntagonistSpeed& speed = w.MakeSpeed();
    speed.Initialize();

    w.SetLevelSpeed(2);  // a level change alone keeps the agent's speed
    EXPECT_FLOAT_EQ(w.agent->speed(), 1.5f);
    // With the level already at 2, a recompute here would give 3, so the unchanged 1.5 shows that
    // this event is not one the service acts on.
    w.chase->OnChaseEnded.Invoke();
    EXPECT_FLOAT_EQ(w.agent->speed(), 1.5f);

    w.chase->OnChaseStarted.Invoke();
    EXPECT_FLOAT_EQ(w.agent->speed(), 3);
    w.SetLevelSpeed(4);
    w.chase->OnChaseResume.Invoke();
    EXPECT_FLOAT_EQ(w.agent->speed(), 4);  // 6, limited to the chase speed
    // The zone applies the change at once, without waiting for a chase event: 1.5 × 4 = 6, halved
    // to 3. Halving after the limit would give 2.
    speed.SetSlowZone(true);
    EXPECT_FLOAT_EQ(w.agent->speed(), 3);  // halved before the limit
    speed.SetSlowZone(false);
    EXPECT_FLOAT_EQ(w.agent->speed(), 4);
    w.SetLevelSpeed(1);
    w.chase->OnChaseEnding.Invoke();
    EXPECT_FLOAT_EQ(w.agent->speed(), 1.5f);

    // Six lines stand for the start, three chase events and two slow zone changes. The three level
    // changes and OnChaseEnded wrote none.
    EXPECT_EQ(w.SpeedLog(), (std::vector<std::string>{"SetSpeed 1.5", "SetSpeed 3", "SetSpeed 4",
                                                      "SetSpeed 3", "SetSpeed 4", "SetSpeed 1.5"}));
}

// Goes through the real chase instead of invoking its events by hand. The three lines are the
// start, StartChase and StopChase, so the stop recomputes only once even though it both begins and
// completes an ending.
TEST(ChangeAntagonistSpeed, ChaseStartAndStopRecompute) {
    SpeedWorld w;
    ChangeAntagonistSpeed& speed = w.MakeSpeed();
    speed.Initialize();
    w.SetLevelSpeed(2);
    w.chase->StartChase();
    EXPECT_FLOAT_EQ(w.agent->speed(), 3);
    w.SetLevelSpeed(1);
    w.chase->StopChase();  // its ending, not its end, recomputes: once
    EXPECT_FLOAT_EQ(w.agent->speed(), 1.5f);
    EXPECT_EQ(w.SpeedLog().size(), 3u);
}

// Medium's chase speed of -1 becomes the model's limit, which the constructor rejects before
// Initialize is ever reached.
TEST(ChangeAntagonistSpeed, NegativeChaseSpeedIsAnArgumentError) {
    SpeedWorld w;
    w.NewGame(Difficulty::Medium);
    EXPECT_THROW(w.MakeSpeed(), engine::ArgumentException);
}

// The ramp counts from 0, not from the current speed, and the agent gets the larger of the ramp
// and the model. At 2.25 a second the ramp passes the model's 1.5 after about 0.67 seconds, and
// after one second it stands at 2.25.
TEST(ChangeAntagonistSpeed, FinalChaseRampsUpAndHoldsOffOtherChanges) {
    SpeedWorld w;
    ChangeAntagonistSpeed& speed = w.MakeSpeed();  // 4.5 over 2 seconds: 2.25 a second
    speed.Initialize();
    w.stats->SetPermanentVisible(true);
    EXPECT_FLOAT_EQ(w.agent->speed(), 1.5f);  // never below the model's speed
    w.world.StepSeconds(1.0);
    EXPECT_NEAR(w.agent->speed(), 2.25f, 0.05f);

    // Outside the ramp these three lines would change the agent's speed. Here the service takes in
    // the level and the slow zone but leaves the agent to the ramp, and both count again at the
    // resume below.
    w.SetLevelSpeed(2);
    w.chase->OnChaseStarted.Invoke();
    speed.SetSlowZone(true);
    w.world.Step();
    EXPECT_NEAR(w.agent->speed(), 2.29f, 0.05f);  // still the ramp's
    w.world.StepSeconds(2.0);
    EXPECT_FLOAT_EQ(w.agent->speed(), 4.5f);  // held at the final speed

    w.stats->SetPermanentVisible(false);
    w.world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(w.agent->speed(), 4.5f);  // kept until the next change
    w.chase->OnChaseResume.Invoke();
    EXPECT_FLOAT_EQ(w.agent->speed(), 1.5f);  // 1.5 × 2, halved in the slow zone
    // Only the scene start and the resume are logged. The ramp, the chase start and the slow zone
    // during it left no line.
    EXPECT_EQ(w.SpeedLog(), (std::vector<std::string>{"SetSpeed 1.5", "SetSpeed 1.5"}));
}

TEST(ChangeAntagonistSpeed, ZeroOrNegativeRampDurationGivesTheFinalSpeedAtOnce) {
    for (const char* asset : {"Final/Instant", "Final/Backwards"}) {
        SpeedWorld w;
        ChangeAntagonistSpeed& speed = w.MakeSpeed(asset);
        speed.Initialize();
        w.stats->SetPermanentVisible(true);
        // Read before any step: the full 4.5 is set as soon as the player becomes permanently
        // visible, with no division by a duration of zero and no ramp running backwards.
        EXPECT_FLOAT_EQ(w.agent->speed(), 4.5f) << asset;
        w.world.Step(3);
        EXPECT_FLOAT_EQ(w.agent->speed(), 4.5f) << asset;
    }
}

// The level is set before Initialize, which already uses it: 2 × 3 = 6, limited to 5. After 3
// seconds the 2-second ramp is complete at 4.5, and the agent still keeps the larger 5.
TEST(ChangeAntagonistSpeed, RampKeepsAModelSpeedAboveTheFinalSpeed) {
    SpeedWorld w;
    w.NewGame(Difficulty::Hard);
    ChangeAntagonistSpeed& speed = w.MakeSpeed();
    w.SetLevelSpeed(3);
    speed.Initialize();  // 6, limited to Hard's chase speed 5
    w.stats->SetPermanentVisible(true);
    w.world.StepSeconds(3.0);
    EXPECT_FLOAT_EQ(w.agent->speed(), 5);
}

TEST(ChangeAntagonistSpeed, DisposeStopsTheRampAndTheEvents) {
    SpeedWorld w;
    ChangeAntagonistSpeed& speed = w.MakeSpeed();
    speed.Initialize();
    w.stats->SetPermanentVisible(true);
    w.world.StepSeconds(0.5);
    speed.Dispose();
    // Half a second in, the ramp is only at 1.125, so the agent still has the model's 1.5. A ramp
    // left running would reach 2.25 by the end of the next half second, which is what the
    // comparison would catch.
    const float held = w.agent->speed();
    w.world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(w.agent->speed(), held);

    w.stats->SetPermanentVisible(false);
    w.chase->OnChaseStarted.Invoke();
    EXPECT_FLOAT_EQ(w.agent->speed(), held);
    // The one line is from Initialize. A chase event still subscribed after Dispose would have
    // added a second.
    EXPECT_EQ(w.SpeedLog().size(), 1u);
}

// The service outlives the body it was given and must not reach into it. The speed is still worked
// out and logged, so the test reads only the log: `agent` and `body` in the fixture point at
// destroyed objects by now.
TEST(ChangeAntagonistSpeed, DestroyedBodyIsLeftAlone) {
    SpeedWorld w;
    ChangeAntagonistSpeed& speed = w.MakeSpeed();
    engine::DestroyImmediate(*w.antagonist);
    speed.Initialize();
    w.stats->SetPermanentVisible(true);
    w.world.Step(2);
    EXPECT_EQ(w.SpeedLog(), (std::vector<std::string>{"SetSpeed 1.5"}));
}

// ---- The slow zone.

class SlowZoneWorld : public SpeedWorld {
public:
    // The zone gets its service through Construct, and Initialize brings the agent to 1.5 before
    // any trigger call. The colliders are gathered from the antagonist and its children, so that
    // tests can call the trigger methods with them directly.
    SlowZoneWorld() {
        zone = &world.Scene().CreateGameObject("Zone").AddComponent<AntagonistSlowZone>();
        zone->Construct(MakeSpeed());
        speed->Initialize();
        for (engine::Collider* collider : antagonist->GetComponentsInChildren<engine::Collider>())
            colliders.push_back(collider);
    }

    AntagonistSlowZone* zone = nullptr;
    std::vector<engine::Collider*> colliders;
};

// The zone counts colliders, 1 then 2 on the way in and back down to 0. Only the steps from 0 to 1
// and from 1 to 0 reach the service, hence one line at 1.5 × 0.5 = 0.75 and one back at 1.5.
TEST(AntagonistSlowZone, CountsTheAntagonistsCollidersAsOne) {
    SlowZoneWorld w;
    ASSERT_EQ(w.colliders.size(), 2u);
    w.zone->OnTriggerEnter(*w.colliders[0]);
    w.zone->OnTriggerEnter(*w.colliders[1]);
    EXPECT_FLOAT_EQ(w.agent->speed(), 0.75f);
    w.zone->OnTriggerExit(*w.colliders[0]);
    EXPECT_FLOAT_EQ(w.agent->speed(), 0.75f);
    w.zone->OnTriggerExit(*w.colliders[1]);
    EXPECT_FLOAT_EQ(w.agent->speed(), 1.5f);
    w.zone->OnTriggerExit(*w.colliders[1]);  // an exit at 0 changes nothing
    EXPECT_EQ(w.zone->CollisionsCount(), 0);
    EXPECT_EQ(w.SpeedLog(), (std::vector<std::string>{"SetSpeed 1.5", "SetSpeed 0.75", "SetSpeed 1.5"}));
}

// One collider has no rigid body at all, the other has one that belongs to a crate. Neither may be
// counted, or the zone would slow the antagonist while it is somewhere else.
TEST(AntagonistSlowZone, IgnoresCollidersWithoutTheAntagonistsRigidBody) {
    SlowZoneWorld w;
    engine::GameObject& loose = w.world.Scene().CreateGameObject("Loose");
    engine::Collider& looseCollider = loose.AddComponent<engine::SphereCollider>();
    engine::GameObject& crate = w.world.Scene().CreateGameObject("Crate");
    crate.AddComponent<engine::Rigidbody>();
    engine::Collider& crateCollider = crate.AddComponent<engine::SphereCollider>();
    w.zone->OnTriggerEnter(looseCollider);
    w.zone->OnTriggerEnter(crateCollider);
    EXPECT_EQ(w.zone->CollisionsCount(), 0);
    EXPECT_FLOAT_EQ(w.agent->speed(), 1.5f);
}

// Construct is left out on purpose. The failed enter must not be counted, since a count of 1 would
// make the next enter look like a second collider and skip the slowdown.
TEST(AntagonistSlowZone, NeedsItsSpeedServiceBeforeItSlows) {
    SpeedWorld w;
    auto& zone = w.world.Scene().CreateGameObject("Zone").AddComponent<AntagonistSlowZone>();
    engine::Collider* collider = w.antagonist->GetComponentInChildren<engine::Collider>();
    EXPECT_THROW(zone.OnTriggerEnter(*collider), engine::InvalidOperationException);
    EXPECT_EQ(zone.CollisionsCount(), 0);
}

}  // namespace speed_test
