#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/antagonist/AntagonistContent.h"
#include "game/antagonist/AntagonistEarsSensor.h"
#include "game/antagonist/AntagonistEyesSensor.h"
#include "game/antagonist/PlayerAbduction.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/body/AntagonistBindings.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/interest/GetInterest.h"
#include "game/antagonist/interest/PatrolZone.h"
#include "game/antagonist/interest/WayPoint.h"
#include "game/antagonist/patrol/Patrol.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/states/CatchState.h"
#include "game/antagonist/states/ChaseState.h"
#include "game/antagonist/states/DisabledState.h"
#include "game/antagonist/states/LinkingState.h"
#include "game/antagonist/states/LookAroundState.h"
#include "game/antagonist/states/MoveToPointState.h"
#include "game/antagonist/states/StunState.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/antagonist/stats/SceneAntagonistStats.h"
#include "game/antagonist/stats/SceneStatsData.h"
#include "game/antagonist/teleport/CheckNavmesh.h"
#include "game/game_state/GameSettings.h"
#include "game/game_state/GameState.h"
#include "game/game_state/GameStateContent.h"
#include "game/game_state/HidePlayer.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/AntagonistEyesData.h"
#include "game/game_state/data/DifficultyData.h"
#include "game/game_state/data/ScenesData.h"
#include "game/game_state/zones/CheckVolume.h"
#include "game/interaction/InteractionContent.h"
#include "game/player/CameraShake.h"
#include "game/player/InputSystem.h"
#include "game/player/MovementContent.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "game/player/PlayerBindings.h"
#include "game/player/PlayerBody.h"
#include "game/player/gadgets/DropPetard.h"
#include "support/TempFolder.h"

// A named namespace: the other files of this test program share the unity build's anonymous one.
namespace patrol_rules_test {

using MainGame::AntagonistBrain::AttentivenessType;
using MainGame::AntagonistBrain::IWayPoint;
using MainGame::AntagonistBrain::Patrol;
using MainGame::AntagonistBrain::States::EnemyState;
using Machine = MainGame::AntagonistBrain::States::AntagonistStateMachine;
using engine::Vector3;

// Runs the patrol's and the machine's ticks in the update, the eyes in the late update.
class RigTicks final : public engine::Behaviour {
public:
    std::function<void()> update;
    std::function<void()> late;

protected:
    void Update() override {
        if (update) update();
    }
    void LateUpdate() override {
        if (late) late();
    }
};

// The antagonist's whole patrol over tests/game/antagonist/content/patrol: a floor 40 wide with a baked
// mesh, the antagonist at the origin looking along +Z (agent stopping distance 0.5), a player standing
// behind it at (0, 0, -10), one patrol zone with the groups A (spot at (8, 0, 0)) and B (spot at (-8, 0, 0)),
// each spot cooling down for 10 s once searched; Low sees, repaths beyond 15 and ends the repath within 6.
class PatrolRig {
public:
    static constexpr double kFrame = 0.02;

    PatrolRig() {
        using namespace MainGame;
        engine::Random::InitState(7);
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        engine::Physics::RegisterContent();
        engine::Navigation::RegisterContent();
        engine::RegisterAnimationContent();
        RegisterGameStateContent();
        RegisterDifficultyContent();
        Interaction::RegisterInteractionContent();
        Character::RegisterMovementContent();
        AntagonistBrain::RegisterAntagonistContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/antagonist/content/patrol");

        scenes.SetActiveScene(scenes.CreateScene("Farm"));
        settings = std::make_shared<GameSettings>(
            engine::Content::LoadAsset<Data::DifficultyData>("difficulty/Data"));
        scenesData = std::make_shared<Data::Scenes::ScenesData>(
            engine::SceneReference{"Menu"}, engine::SceneReference{"Farm"}, engine::SceneReference{"Boot"},
            engine::SceneReference{"Pit"});
        transfer = std::make_shared<Scenes::SceneTransfer>(scenesData);
        state = std::make_shared<GameState>(settings, transfer, scenesData);
        settings->ChangeDifficulty(Difficulty::Low);
        state->Clear();

        engine::GameObject& floor = scenes.ActiveScene().CreateGameObject("Floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.SetActive(false);
        floor.AddComponent<engine::BoxCollider>().SetSize({40, 1, 40});
        floor.SetActive(true);
        engine::NavMesh::Bake(scenes.ActiveScene());

        eyesData = engine::Content::LoadAsset<Data::Characters::AntagonistEyesData>("EyesData");
        sceneStats = std::make_shared<AntagonistBrain::SceneAntagonistStats>(
            std::make_shared<AntagonistBrain::SceneStatsData>(
                std::vector<AntagonistBrain::SceneStatsData::Entry>{}),
            transfer);
        stats = std::make_shared<AntagonistBrain::AntagonistStats>(state, eyesData, sceneStats);

        engine::GameObject& playerObject =
            engine::Content::Instantiate(*engine::Content::LoadTemplate("Player"));
        playerBody = playerObject.GetComponent<Character::PlayerBody>();
        playerBody->SetMovementEnabled(false);
        shake = &scenes.ActiveScene().CreateGameObject("Shake").AddComponent<Character::CameraShake>();
        player = std::make_shared<Character::Player>(input,
                                                     *playerObject.GetComponent<Character::PlayerBindings>(),
                                                     hands, nullptr, *shake, sound, phrases);
        PlacePlayer({0, 0, -10});

        engine::GameObject& antagonist =
            engine::Content::Instantiate(*engine::Content::LoadTemplate("Antagonist"));
        bindings = antagonist.GetComponent<AntagonistBrain::AntagonistBindings>();
        body = antagonist.GetComponent<AntagonistBrain::AntagonistBody>();
        animator = antagonist.GetComponent<AntagonistBrain::AgentAnimator>();

        engine::GameObject& zoneObject = engine::Content::Instantiate(*engine::Content::LoadTemplate("Zone"));
        zone = zoneObject.GetComponent<AntagonistBrain::PatrolZone>();
        for (const auto& group : zone->Points()) group->Construct(stats, *animator);

        eyes = std::make_shared<AntagonistBrain::AntagonistEyesSensor>(stats, player, eyesData, *bindings);
        checkVolume = std::make_shared<CheckVolume>(std::vector<Environment::GameZone*>{});
        ears = std::make_shared<AntagonistBrain::AntagonistEarsSensor>(player, *body, stats, checkVolume);
        hidePlayer = std::make_shared<HidePlayer>();
        checkNavmesh = std::make_shared<AntagonistBrain::CheckNavmesh>(player);
        petard = std::make_shared<Character::DropPetard>();
        abduction = std::make_shared<PlayerAbduction>();
        getInterest = std::make_shared<AntagonistBrain::GetInterest>(
            *body, player, stats, abduction, engine::Ref<AntagonistBrain::PatrolZone>(zone),
            std::vector<engine::Ref<AntagonistBrain::PatrolZone>>{});

        machine = std::make_shared<Machine>(*body, States());
        // Made before any state, as the container does: its handlers run first.
        patrol = std::make_shared<Patrol>(
            player, *body, getInterest, hidePlayer, eyes, ears, checkNavmesh, machine, stats, petard,
            std::vector<engine::Ref<MainGame::AntagonistBrain::Links::INavigationLink>>{});
        patrol->OnPositionChanged.Subscribe([this] { ++positionChanges; });
        checkNavmesh->Initialize();
        machine->Initialize();

        ticks = &scenes.ActiveScene().CreateGameObject("Ticks").AddComponent<RigTicks>();
        ticks->update = [this] {
            if (tickPatrol) patrol->Tick();
            machine->Tick();
        };
        ticks->late = [this] { eyes->LateTick(); };
        Step();
    }
    ~PatrolRig() {
        machine->Dispose();
        patrol->Dispose();
        getInterest->Dispose();
        eyes->Dispose();
        ears->Dispose();
        checkNavmesh->Dispose();
        player->Dispose();
        engine::Content::ClearCache();
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
    }
    PatrolRig(const PatrolRig&) = delete;
    PatrolRig& operator=(const PatrolRig&) = delete;

    Machine::Factories States() {
        using namespace MainGame::AntagonistBrain::States;
        return {
            [this](Machine& m) {
                return std::make_shared<LookAroundState>(m, *body, player, stats, eyes, *animator, hidePlayer,
                                                         checkNavmesh, ears, patrol);
            },
            [this](Machine& m) {
                return std::make_shared<MoveToPointState>(m, *body, player, stats, eyes, *animator,
                                                          hidePlayer, checkNavmesh, patrol);
            },
            [this](Machine& m) {
                return std::make_shared<ChaseState>(m, *body, player, stats, eyes, *animator, hidePlayer,
                                                    checkNavmesh);
            },
            [this](Machine&) { return std::make_shared<CatchState>(*body); },
            [this](Machine&) { return std::make_shared<DisabledState>(*body, *animator); },
            [this](Machine& m) { return std::make_shared<StunState>(m, *body, stats, *animator, eyes); },
            [this](Machine& m) { return std::make_shared<LinkingState>(m, *body, eyes, stats, player); },
        };
    }

    void PlacePlayer(const Vector3& feet) {
        player->SetPosition(feet);
        engine::Physics::SyncTransforms();
    }
    void Step(int frames = 1) { app.StepFrames(frames, kFrame); }
    // Steps until `done` or `seconds` ran out; whether it happened.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // The look-around pose's animation event.
    void EndLook() {
        animator->OnLookAroundEnded();
        Step(2);
    }
    [[nodiscard]] std::string TargetText() const { return patrol->WayPointText(patrol->TargetPoint().get()); }
    [[nodiscard]] EnemyState Current() const { return machine->CurrentStateType(); }

    hush_test::TempDataFolder data;
    engine::LogCapture log;
    engine::Application app;
    engine::SceneManager scenes{app};
    std::shared_ptr<MainGame::GameSettings> settings;
    std::shared_ptr<MainGame::Data::Scenes::ScenesData> scenesData;
    std::shared_ptr<MainGame::Scenes::SceneTransfer> transfer;
    std::shared_ptr<MainGame::GameState> state;
    std::shared_ptr<const MainGame::Data::Characters::AntagonistEyesData> eyesData;
    std::shared_ptr<MainGame::AntagonistBrain::SceneAntagonistStats> sceneStats;
    std::shared_ptr<MainGame::AntagonistBrain::AntagonistStats> stats;

    MainGame::Input::InputSystem input{nullptr, nullptr, nullptr};
    MainGame::Character::EmptyHands hands;
    MainGame::Character::SilentPlayer sound;
    MainGame::Character::NoPickupPhrases phrases;
    MainGame::Character::CameraShake* shake = nullptr;
    MainGame::Character::PlayerBody* playerBody = nullptr;
    std::shared_ptr<MainGame::Character::Player> player;

    MainGame::AntagonistBrain::AntagonistBindings* bindings = nullptr;
    MainGame::AntagonistBrain::AntagonistBody* body = nullptr;
    MainGame::AntagonistBrain::AgentAnimator* animator = nullptr;
    MainGame::AntagonistBrain::PatrolZone* zone = nullptr;
    std::shared_ptr<MainGame::AntagonistBrain::AntagonistEyesSensor> eyes;
    std::shared_ptr<MainGame::CheckVolume> checkVolume;
    std::shared_ptr<MainGame::AntagonistBrain::AntagonistEarsSensor> ears;
    std::shared_ptr<MainGame::HidePlayer> hidePlayer;
    std::shared_ptr<MainGame::AntagonistBrain::CheckNavmesh> checkNavmesh;
    std::shared_ptr<MainGame::Character::DropPetard> petard;
    std::shared_ptr<MainGame::PlayerAbduction> abduction;
    std::shared_ptr<MainGame::AntagonistBrain::GetInterest> getInterest;
    std::shared_ptr<Machine> machine;
    std::shared_ptr<Patrol> patrol;
    RigTicks* ticks = nullptr;
    bool tickPatrol = false;  // the repath is tested on its own
    int positionChanges = 0;
};

// ---- The patrol cycle through both states.

TEST(PatrolRulesTest, APatrolCycleWalksToASpotSearchesItAndMovesOnToAnother) {
    PatrolRig rig;
    rig.machine->MoveToState<MainGame::AntagonistBrain::States::LookAroundState>();
    EXPECT_TRUE(rig.log.Contains("Enter LookAround"));
    EXPECT_TRUE(rig.animator->LookAround()) << "no interest: the plain look-around";

    rig.EndLook();
    ASSERT_EQ(rig.Current(), EnemyState::MoveToPoint);
    ASSERT_NE(rig.patrol->TargetPoint(), nullptr);
    const std::string first = rig.TargetText();
    EXPECT_THAT(first, testing::AnyOf("SpotA", "SpotB"));
    EXPECT_TRUE(rig.log.Contains("Way point: " + first + ", is new: True"));
    EXPECT_TRUE(rig.log.Contains("Point recalculated"));
    EXPECT_TRUE(rig.log.Contains("PositionChanged"));
    EXPECT_EQ(rig.patrol->Interest(), rig.patrol->TargetPoint())
        << "a point of interest is searched on arrival";

    ASSERT_TRUE(rig.StepUntil([&] { return rig.Current() == EnemyState::LookAround; }, 6));
    EXPECT_TRUE(rig.patrol->CheckPathCompleted(*rig.patrol->TargetPoint())) << "arrived, strictly";
    EXPECT_FALSE(rig.patrol->TargetPoint()->Available()) << "the spot's own search started its cool-down";
    EXPECT_TRUE(rig.animator->LookAround());

    rig.EndLook();
    ASSERT_EQ(rig.Current(), EnemyState::MoveToPoint);
    EXPECT_NE(rig.TargetText(), first) << "the searched spot cools down, so the other is chosen";
}

TEST(PatrolRulesTest, AHeardStepSendsTheAntagonistToTheStepThenItLooksAroundThere) {
    enum class Outcome { ToNoise, Elsewhere, Stays };
    struct Case {
        const char* name;
        Vector3 noise;
        bool hidden;
        Outcome outcome;
    };
    // A noise the patrol ignores still ends the look: the walk then goes to a point of its own choice.
    const std::vector<Case> cases = {
        {"a step on the mesh", {0, 0, 5}, false, Outcome::ToNoise},
        {"a step just above the mesh", {0, 0.2f, 5}, false, Outcome::ToNoise},
        {"too far above the mesh", {0, 1.5f, 5}, false, Outcome::Elsewhere},
        {"off the floor", {30, 0, 0}, false, Outcome::Elsewhere},
        {"while the player hides", {0, 0, 5}, true, Outcome::Stays},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatrolRig rig;
        rig.machine->MoveToState<MainGame::AntagonistBrain::States::LookAroundState>();
        if (c.hidden) rig.hidePlayer->ShelterEnter();
        rig.log.Clear();

        rig.ears->HearSound(100, 1, c.noise);

        EXPECT_EQ(rig.Current(),
                  c.outcome == Outcome::Stays ? EnemyState::LookAround : EnemyState::MoveToPoint);
        if (c.outcome == Outcome::Elsewhere) {
            EXPECT_THAT(rig.TargetText(), testing::AnyOf("SpotA", "SpotB"));
            EXPECT_FALSE(rig.log.Contains("FakeWayPoint"));
        }
        if (c.outcome != Outcome::ToNoise) continue;
        EXPECT_EQ(rig.TargetText(), Patrol::FakeWayPointText);
        EXPECT_EQ(rig.patrol->Interest(), nullptr);
        EXPECT_TRUE(rig.log.Contains("Way point: FakeWayPoint, is new: True"));
        EXPECT_LT(engine::Vector::Distance(rig.body->Agent()->destination(), {0, 0, 5}), 0.3f);
        EXPECT_FALSE(rig.animator->LookAround()) << "the look was cancelled";

        ASSERT_TRUE(rig.StepUntil([&] { return rig.Current() == EnemyState::LookAround; }, 4));
        EXPECT_LT(engine::Vector::Distance(rig.body->Position(), {0, 0, 5}), 0.5f);
        EXPECT_EQ(rig.TargetText(), Patrol::FakeWayPointText) << "reached, so kept";
        EXPECT_TRUE(rig.animator->LookAround()) << "no interest at a noise: the plain look";
    }
}

TEST(PatrolRulesTest, NoisesWhileDistractedNeedAPriorityAndTheFakePointIsAlwaysNew) {
    PatrolRig rig;
    rig.machine->MoveToState<MainGame::AntagonistBrain::States::MoveToPointState>();
    rig.stats->SetAttentivenessType(AttentivenessType::Distract);
    const int before = rig.positionChanges;
    rig.log.Clear();

    rig.ears->HearSound(100, 0, {0, 0, 4});
    EXPECT_EQ(rig.positionChanges, before) << "priority 0 is ignored while distracted";

    rig.ears->HearSound(100, 1, {0, 0, 4});
    rig.ears->HearSound(100, 1, {0, 0, 4});
    EXPECT_EQ(rig.positionChanges, before + 2) << "the same fake point set twice is announced twice";
    EXPECT_THAT(rig.log.Messages(), testing::Contains("PositionChanged").Times(2));
}

// ---- Arrival and the end of a walk.

TEST(PatrolRulesTest, ArrivalIsStrictlyWithinTheStoppingDistanceOfTheSnappedPoint) {
    PatrolRig rig;
    const Vector3 at = rig.body->Position();
    const std::vector<std::pair<Vector3, bool>> cases = {
        {{0.49f, 0, 0}, true},   {{0.5f, 0, 0}, false}, {{0, 0, 0.8f}, false},
        {{0, 0.2f, 0.3f}, true}, {{0, 0.3f, 0}, false},  // beyond the 0.25 snap: no mesh there
    };
    for (const auto& [offset, arrived] : cases) {
        Patrol::FakeWayPoint point;
        point.SetPosition(at + offset);
        EXPECT_EQ(rig.patrol->CheckPathCompleted(point), arrived)
            << offset.x << " " << offset.y << " " << offset.z;
    }
    rig.body->Agent()->SetStoppingDistance(0);
    Patrol::FakeWayPoint here;
    here.SetPosition(at);
    EXPECT_FALSE(rig.patrol->CheckPathCompleted(here)) << "a stopping distance of 0 never arrives";
}

TEST(PatrolRulesTest, APathEndingShortDropsTheTargetExceptInTheChase) {
    PatrolRig rig;
    rig.machine->MoveToState<MainGame::AntagonistBrain::States::MoveToPointState>();
    rig.ears->HearSound(100, 1, {0, 0, 5});
    rig.log.Clear();

    rig.body->OnPathComplete.Invoke();

    EXPECT_THAT(rig.log.Messages(),
                testing::Contains(testing::MatchesRegex("Distance 5(\\.0[0-9]*)?, remaining 0\\.5")));
    EXPECT_EQ(rig.patrol->TargetPoint(), nullptr);
    EXPECT_EQ(rig.Current(), EnemyState::LookAround) << "the state still looks around";

    rig.machine->MoveToState<MainGame::AntagonistBrain::States::ChaseState>();
    EXPECT_EQ(rig.TargetText(), "Player");
    rig.body->OnPathComplete.Invoke();
    EXPECT_EQ(rig.TargetText(), "Player") << "never cleared in the chase";
}

// ---- Reactions to the machine and the repath.

TEST(PatrolRulesTest, TheChaseTargetsThePlayerAndMakesEveryPointAvailableAgain) {
    PatrolRig rig;
    rig.machine->MoveToState<MainGame::AntagonistBrain::States::LookAroundState>();
    rig.EndLook();
    ASSERT_TRUE(rig.StepUntil([&] { return rig.Current() == EnemyState::LookAround; }, 6));
    const std::shared_ptr<IWayPoint> searched = rig.patrol->TargetPoint();
    ASSERT_FALSE(searched->Available());

    rig.machine->MoveToState<MainGame::AntagonistBrain::States::ChaseState>();
    EXPECT_TRUE(searched->Available());
    EXPECT_EQ(rig.TargetText(), "Player");
    EXPECT_EQ(rig.patrol->Interest(), nullptr);

    rig.machine->MoveToState<MainGame::AntagonistBrain::States::StunState>();
    EXPECT_EQ(rig.patrol->TargetPoint(), nullptr) << "the player is no target outside the chase";
    rig.ears->HearSound(100, 1, {0, 0, 5});
    EXPECT_EQ(rig.patrol->TargetPoint(), nullptr) << "nothing is heard while stunned";
}

TEST(PatrolRulesTest, AFarPlayerIsWalkedToUntilWithinTheEndDistance) {
    PatrolRig rig;
    rig.machine->MoveToState<MainGame::AntagonistBrain::States::MoveToPointState>();
    rig.PlacePlayer({0, 0, -17});
    rig.Step(6);  // the navmesh watch sees the player on the mesh
    ASSERT_TRUE(rig.checkNavmesh->PlayerAtNavmesh());

    rig.stats->SetAttentivenessType(AttentivenessType::Distract);
    rig.patrol->Tick();
    EXPECT_FALSE(rig.patrol->Repath()) << "never while distracted";

    rig.stats->SetAttentivenessType(AttentivenessType::Low);
    rig.patrol->Tick();
    EXPECT_TRUE(rig.patrol->Repath());
    EXPECT_EQ(rig.TargetText(), "Player");
    rig.patrol->Tick();
    EXPECT_TRUE(rig.patrol->Repath()) << "still farther than the end distance";

    rig.PlacePlayer({0, 0, -5});
    rig.patrol->Tick();
    EXPECT_FALSE(rig.patrol->Repath());
    EXPECT_THAT(rig.TargetText(), testing::AnyOf("SpotA", "SpotB")) << "an ordinary point around the player";
}

}  // namespace patrol_rules_test
