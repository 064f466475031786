#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AntagonistTestWorld.h"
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
#include "engine/scene/Component.h"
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
#include "game/antagonist/links/INavigationLink.h"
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
#include "game/game_state/IShelter.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/AntagonistEyesData.h"
#include "game/game_state/data/DifficultyData.h"
#include "game/game_state/data/ScenesData.h"
#include "game/game_state/zones/CheckVolume.h"
#include "game/interaction/InteractionContent.h"
#include "game/player/CameraShake.h"
#include "game/player/CharacterClimbing.h"
#include "game/player/ClimbingData.h"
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
using MainGame::AntagonistBrain::InterestType;
using MainGame::AntagonistBrain::IPointOfInterest;
using MainGame::AntagonistBrain::IWayPoint;
using MainGame::AntagonistBrain::Patrol;
using MainGame::AntagonistBrain::Links::INavigationLink;
using MainGame::AntagonistBrain::States::EnemyState;
using Machine = MainGame::AntagonistBrain::States::AntagonistStateMachine;
using engine::Vector3;

// A placed crouch spot of the CrouchZone template.
class PatrolTestCrouch final : public engine::Behaviour, public IPointOfInterest {
public:
    // Lists no fields: the spot takes nothing from the template but its place.
    static void Describe(engine::Fields<PatrolTestCrouch>&) {}
    [[nodiscard]] Vector3 Position() const override { return transform().position(); }
    [[nodiscard]] engine::Quaternion Rotation() const override { return transform().rotation(); }
    // The method has the same name as the enum and hides it inside the class, so the type has to
    // be written out in full.
    [[nodiscard]] ::MainGame::AntagonistBrain::InterestType InterestType() const override {
        return ::MainGame::AntagonistBrain::InterestType::Crouch;
    }
    [[nodiscard]] float Weight() const override { return 1; }
    // Free at all times, so the same spot can be drawn again and again. The crouch test relies on
    // that.
    [[nodiscard]] bool Available() const override { return true; }
    [[nodiscard]] std::string ToString() const override { return name(); }
    void ResetAvailable() override {}
    // Completes at once, so a search of this spot adds no waiting of its own.
    engine::Task<> Interact(engine::CancellationToken) override { co_return; }
};

// An off-mesh link between two bare transforms of the scene.
class PatrolTestLink final : public engine::Behaviour, public INavigationLink {
public:
    // Null until the rig sets both ends, which it does before the patrol is given the link.
    [[nodiscard]] engine::Transform* StartPoint() const override { return start; }
    [[nodiscard]] engine::Transform* EndPoint() const override { return end; }
    [[nodiscard]] MainGame::AntagonistBrain::Links::LinkType Type() const override {
        return MainGame::AntagonistBrain::Links::LinkType::Climbing;
    }
    void Break() override {}
    void Stop() override {}
    void Resume() override {}
    engine::Transform* start = nullptr;
    engine::Transform* end = nullptr;
};

// A hiding place the player can be put in; it never searches.
class PatrolTestShelter final : public MainGame::IShelter {
public:
    explicit PatrolTestShelter(std::string name) : _name(std::move(name)) {}
    std::shared_ptr<MainGame::ContiniousPermissions> Permessions() override { return data.Permissions; }
    void Interrupt() override {}
    void Back() override {}
    [[nodiscard]] engine::Transform* DefaultCameraPoint() const override { return nullptr; }
    engine::Task<> PlayCatchAnimation(MainGame::Presentation::CatchCutsceneManager&,
                                      engine::CancellationToken) override {
        co_return;
    }
    void Restore() override {}
    // A fixed place, whatever the player's position. The hiding tests vary the distance by moving
    // the player, not the shelter.
    [[nodiscard]] Vector3 Position() const override { return {0, 0, 3}; }
    [[nodiscard]] engine::Quaternion Rotation() const override { return {1, 0, 0, 0}; }
    [[nodiscard]] ::MainGame::AntagonistBrain::InterestType InterestType() const override {
        return ::MainGame::AntagonistBrain::InterestType::Shelter;
    }
    [[nodiscard]] float Weight() const override { return 1; }
    [[nodiscard]] bool Available() const override { return true; }
    [[nodiscard]] std::string ToString() const override { return _name; }
    void ResetAvailable() override {}
    engine::Task<> Interact(engine::CancellationToken) override { co_return; }
    MainGame::ContiniousPermissions::Data data;

private:
    std::string _name;
};

struct LinkEnds {
    Vector3 start;
    Vector3 end;
};

// Runs the patrol's and the machine's ticks in the update, the eyes in the late update.
class RigTicks final : public engine::Behaviour {
public:
    // Both callbacks are empty until the rig sets them, hence the checks before the calls.
    std::function<void()> update;
    std::function<void()> late;

protected:
    void Update() override {
        if (update) update();
    }
    // The late update follows all updates of a frame, so the eyes look after the states have run.
    void LateUpdate() override {
        if (late) late();
    }
};

// The antagonist's whole patrol over tests/game/antagonist/content/patrol: a floor 40 wide with a baked
// mesh, the antagonist at the origin looking along +Z (agent stopping distance 0.5), a player standing
// behind it at (0, 0, -10), one patrol zone with the groups A (spot at (8, 0, 0)) and B (spot at (-8, 0, 0)),
// each spot cooling down for 10 s once searched; Low sees, repaths beyond 15 and ends the repath within 6,
// spots a hiding player within 3 and never beyond (Medium: half the time, Hard: always). The zone also
// counts for distractions. CrouchZone adds the group C at (3, 0, -10) with one crouch spot "Crouch".
class PatrolRig : public antagonist_test::World {
public:
    // 50 frames a second: a wait of one second is 50 steps.
    static constexpr double kFrame = 0.02;

    // Builds the parts in the order they depend on each other: content and game, floor and mesh,
    // player, antagonist, zone, sensors, machine, patrol. The fixed seed makes the draws
    // repeatable from run to run.
    explicit PatrolRig(const char* zoneTemplate = "Zone", const std::vector<LinkEnds>& links = {}) {
        using namespace MainGame;
        engine::Random::InitState(7);
        antagonist_test::RegisterContent("patrol", true);
        // Must come before the CrouchZone template is loaded, since a component is found by its
        // registered name.
        engine::Content::RegisterComponent<PatrolTestCrouch>("PatrolTestCrouch");
        MakeGame(scenes, Difficulty::Low);

        engine::GameObject& floor = scenes.ActiveScene().CreateGameObject("Floor");
        // The top of the floor is at y = 0 and it reaches 20 from the centre on each side, so the
        // points at 30 used by the tests lie off the mesh.
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.SetActive(false);
        floor.AddComponent<engine::BoxCollider>().SetSize({40, 1, 40});
        floor.SetActive(true);
        // Baked while the floor is the one box placed by the rig and before the antagonist, whose
        // agent needs the mesh.
        engine::NavMesh::Bake(scenes.ActiveScene());

        MakeStats(state, transfer);
        // Movement is switched off so that the player stays where a test puts it, even in the air.
        MakePlayer(scenes.ActiveScene(),
                   [this](engine::GameObject&) { playerBody->SetMovementEnabled(false); });
        PlacePlayer({0, 0, -10});

        engine::GameObject& antagonist =
            engine::Content::Instantiate(*engine::Content::LoadTemplate("Antagonist"));
        bindings = antagonist.GetComponent<AntagonistBrain::AntagonistBindings>();
        body = antagonist.GetComponent<AntagonistBrain::AntagonistBody>();
        animator = antagonist.GetComponent<AntagonistBrain::AgentAnimator>();

        engine::GameObject& zoneObject =
            engine::Content::Instantiate(*engine::Content::LoadTemplate(zoneTemplate));
        zone = zoneObject.GetComponent<AntagonistBrain::PatrolZone>();
        // The groups come from the template without their services, so these are handed over here,
        // before anything asks the zone for a point.
        for (const auto& group : zone->Points()) group->Construct(stats, *animator);

        eyes = std::make_shared<AntagonistBrain::AntagonistEyesSensor>(stats, player, eyesData, *bindings);
        checkVolume = std::make_shared<CheckVolume>(std::vector<Environment::GameZone*>{});
        ears = std::make_shared<AntagonistBrain::AntagonistEarsSensor>(player, *body, stats, checkVolume);
        hidePlayer = std::make_shared<HidePlayer>();
        checkNavmesh = std::make_shared<AntagonistBrain::CheckNavmesh>(player);
        petard = std::make_shared<Character::DropPetard>();
        abduction = std::make_shared<PlayerAbduction>(player, nullptr, state,
                                                      std::vector<engine::Ref<PlayerAbduction::Place>>{});
        // The one zone goes in twice, as the patrol's own zone and as the sole entry of the list,
        // so distracted choices come from the same spots.
        getInterest = std::make_shared<AntagonistBrain::GetInterest>(
            *body, player, stats, abduction, engine::Ref<AntagonistBrain::PatrolZone>(zone),
            std::vector<engine::Ref<AntagonistBrain::PatrolZone>>{zone});

        std::vector<engine::Ref<INavigationLink>> linkRefs;
        for (const LinkEnds& ends : links) {
            auto& link = scenes.ActiveScene().CreateGameObject("Link").AddComponent<PatrolTestLink>();
            link.start = &scenes.ActiveScene().CreateGameObject("LinkStart").transform();
            link.start->SetPosition(ends.start);
            link.end = &scenes.ActiveScene().CreateGameObject("LinkEnd").transform();
            link.end->SetPosition(ends.end);
            linkRefs.emplace_back(&link);
            // The constructor's parameter hides the member of the same name, hence this->. The
            // kept pointers let a test raise a crossing of a given link, while the references are
            // moved into the patrol.
            this->links.push_back(&link);
        }

        machine = std::make_shared<Machine>(*body, States());
        // Made before any state, as the container does: its handlers run first.
        patrol = std::make_shared<Patrol>(player, *body, getInterest, hidePlayer, eyes, ears, checkNavmesh,
                                          machine, stats, petard, std::move(linkRefs));
        // Subscribed before anything is initialized, so changes made during the start are counted
        // too. Tests therefore compare with a count taken just before the event.
        patrol->OnPositionChanged.Subscribe([this] { ++positionChanges; });
        checkNavmesh->Initialize();
        // The patrol exists by now, and two of the states need it. Initializing the machine
        // earlier would hand them a null patrol.
        machine->Initialize();

        ticks = &scenes.ActiveScene().CreateGameObject("Ticks").AddComponent<RigTicks>();
        ticks->update = [this] {
            // With tickPatrol off, as it starts, only the machine runs here. The repath test calls
            // the patrol's tick itself and so decides which call sees which distance.
            if (tickPatrol) patrol->Tick();
            machine->Tick();
        };
        ticks->late = [this] { eyes->LateTick(); };
        // One frame at the end lets the new components start before a test acts.
        Step();
    }
    // The machine goes first because its states use the patrol and the sensors, and the patrol
    // goes before the sensors it listens to. The content cache and the physics settings are
    // global, so they are reset for the next test.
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
    // The callbacks and factories capture this rig's address, so a copy would keep working on the
    // original.
    PatrolRig(const PatrolRig&) = delete;
    PatrolRig& operator=(const PatrolRig&) = delete;

    // The factories are taken by position: look around, move to point, chase, catch, disabled,
    // stun, linking. Each reads the rig's members when it is called, not when it is made, which is
    // why the patrol can be created after the machine that holds these.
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

    // The physics world is brought up to date at once, so a query made before the next frame
    // already finds the player at the new place.
    void PlacePlayer(const Vector3& feet) {
        player->SetPosition(feet);
        engine::Physics::SyncTransforms();
    }
    void Step(int frames = 1) { app.StepFrames(frames, kFrame); }
    void Climb(bool climbing) {
        // The climb is started on the component by hand, without input or a ladder in the scene.
        auto* climb = player->Body().gameObject().GetComponent<MainGame::Character::CharacterClimbing>();
        if (climbing) {
            climb->StartClimb(MainGame::Character::ClimbingData(nullptr, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}));
        } else {
            climb->StopClimb();
        }
    }
    // Noise of priority 1 straight from the ears, whatever its distance.
    void Hear(const Vector3& position) { ears->OnHearSound.Invoke({1, position}); }
    // The lost sight of a player on the mesh: the player becomes the target.
    void TargetPlayer() {
        // The sight is lost by event and not by moving anyone. The ASSERT leaves only this helper,
        // so the calling test goes on after a failure.
        eyes->OnGetOutSight.Invoke();
        ASSERT_EQ(TargetText(), "Player");
    }
    void UseDifficulty(MainGame::Difficulty difficulty) { NewGame(difficulty); }
    // Three things must hold: the target is the patrol's own fake point by identity, nothing is to
    // be searched there, and the point lies where expected. The distance check is tight, so a
    // point moved onto the mesh would not pass for the original one.
    [[nodiscard]] bool TargetIsFakeAt(const Vector3& position) const {
        return patrol->TargetPoint().get() == &patrol->FakePoint() && patrol->Interest() == nullptr &&
               engine::Vector::Distance(patrol->FakePoint().Position(), position) < 1e-4f;
    }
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
        // No animation has to play out: the event is raised by hand, and the two frames after it
        // let the next state begin its walk.
        animator->OnLookAroundEnded();
        Step(2);
    }
    [[nodiscard]] std::string TargetText() const { return patrol->WayPointText(patrol->TargetPoint().get()); }
    [[nodiscard]] EnemyState Current() const { return machine->CurrentStateType(); }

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
    std::vector<PatrolTestLink*> links;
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
    // Both spots are equally far away and free, so either may be drawn. The test remembers which
    // one it was instead of relying on the seed.
    EXPECT_THAT(first, testing::AnyOf("SpotA", "SpotB"));
    EXPECT_TRUE(rig.log.Contains("Way point: " + first + ", is new: True"));
    EXPECT_TRUE(rig.log.Contains("Point recalculated"));
    EXPECT_TRUE(rig.log.Contains("PositionChanged"));
    EXPECT_EQ(rig.patrol->Interest(), rig.patrol->TargetPoint())
        << "a point of interest is searched on arrival";

    // Either spot is 8 away, and the antagonist has 6 s to get there.
    ASSERT_TRUE(rig.StepUntil([&] { return rig.Current() == EnemyState::LookAround; }, 6));
    EXPECT_TRUE(rig.patrol->CheckPathCompleted(*rig.patrol->TargetPoint())) << "arrived, strictly";
    EXPECT_FALSE(rig.patrol->TargetPoint()->Available()) << "the spot's own search started its cool-down";
    EXPECT_TRUE(rig.animator->LookAround());

    rig.EndLook();
    ASSERT_EQ(rig.Current(), EnemyState::MoveToPoint);
    // The cool-down of 10 s is still running, so with two spots the choice can only fall on the
    // other one.
    EXPECT_NE(rig.TargetText(), first) << "the searched spot cools down, so the other is chosen";
}

TEST(PatrolRulesTest, AHeardStepSendsTheAntagonistToTheStepThenItLooksAroundThere) {
    // ToNoise walks to the noise, Elsewhere leaves the look for a spot of the zone, and Stays
    // keeps looking around.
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
        // Entered without a shelter object, which is enough to count as hiding and gives the
        // patrol no place to search.
        if (c.hidden) rig.hidePlayer->ShelterEnter();
        rig.log.Clear();

        rig.ears->HearSound(100, 1, c.noise);

        // Read without a frame in between, so the state has to change within the call that reports
        // the noise.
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
        // The agent's destination is a point on the mesh, which may differ slightly from the noise
        // itself.
        EXPECT_LT(engine::Vector::Distance(rig.body->Agent()->destination(), {0, 0, 5}), 0.3f);
        EXPECT_FALSE(rig.animator->LookAround()) << "the look was cancelled";

        ASSERT_TRUE(rig.StepUntil([&] { return rig.Current() == EnemyState::LookAround; }, 4));
        // Arriving means being closer than the stopping distance of 0.5.
        EXPECT_LT(engine::Vector::Distance(rig.body->Position(), {0, 0, 5}), 0.5f);
        EXPECT_EQ(rig.TargetText(), Patrol::FakeWayPointText) << "reached, so kept";
        EXPECT_TRUE(rig.animator->LookAround()) << "no interest at a noise: the plain look";
    }
}

TEST(PatrolRulesTest, NoisesWhileDistractedNeedAPriorityAndTheFakePointIsAlwaysNew) {
    PatrolRig rig;
    rig.machine->MoveToState<MainGame::AntagonistBrain::States::MoveToPointState>();
    rig.stats->SetAttentivenessType(AttentivenessType::Distract);
    // Entering the state may already have announced a target, so only the difference from here on
    // is compared.
    const int before = rig.positionChanges;
    rig.log.Clear();

    rig.ears->HearSound(100, 0, {0, 0, 4});
    EXPECT_EQ(rig.positionChanges, before) << "priority 0 is ignored while distracted";

    rig.ears->HearSound(100, 1, {0, 0, 4});
    rig.ears->HearSound(100, 1, {0, 0, 4});
    // The fake point is one object that is moved about, so comparing old and new target would find
    // no change. Each noise must be announced all the same.
    EXPECT_EQ(rig.positionChanges, before + 2) << "the same fake point set twice is announced twice";
    EXPECT_THAT(rig.log.Messages(), testing::Contains("PositionChanged").Times(2));
}

// ---- Arrival and the end of a walk.

TEST(PatrolRulesTest, ArrivalIsStrictlyWithinTheStoppingDistanceOfTheSnappedPoint) {
    PatrolRig rig;
    const Vector3 at = rig.body->Position();
    // The limit of 0.5 itself does not count, 0.49 does. A point 0.2 up and 0.3 aside is first
    // snapped down and is then 0.3 away, so it counts. One 0.3 straight up finds no mesh, although
    // it is nearer than 0.5.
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
    // The comparison is strict, so even a distance of 0 is not below a stopping distance of 0.
    EXPECT_FALSE(rig.patrol->CheckPathCompleted(here)) << "a stopping distance of 0 never arrives";
}

TEST(PatrolRulesTest, APathEndingShortDropsTheTargetExceptInTheChase) {
    PatrolRig rig;
    rig.machine->MoveToState<MainGame::AntagonistBrain::States::MoveToPointState>();
    rig.ears->HearSound(100, 1, {0, 0, 5});
    rig.log.Clear();

    // The completion is raised while the antagonist still stands 5 from its target, as when a path
    // stops short. The log line shows that distance next to the 0.5 allowed.
    rig.body->OnPathComplete.Invoke();

    EXPECT_THAT(rig.log.Messages(),
                testing::Contains(testing::MatchesRegex("Distance 5(\\.0[0-9]*)?, remaining 0\\.5")));
    EXPECT_EQ(rig.patrol->TargetPoint(), nullptr);
    EXPECT_EQ(rig.Current(), EnemyState::LookAround) << "the state still looks around";

    // Read between the patrol's handler and the chase's own, which then looks around.
    std::string afterPatrol;
    // Handlers run in the order they subscribed. This one comes after the patrol's, made with the
    // rig, and before the chase state's, which is entered on the next line. Subscribed any later,
    // it would see the target already changed by the look-around.
    rig.body->OnPathComplete.Subscribe([&] { afterPatrol = rig.TargetText(); });
    rig.machine->MoveToState<MainGame::AntagonistBrain::States::ChaseState>();
    EXPECT_EQ(rig.TargetText(), "Player");
    rig.body->OnPathComplete.Invoke();
    EXPECT_EQ(afterPatrol, "Player") << "never cleared in the chase";
}

// ---- Reactions to the machine and the repath.

TEST(PatrolRulesTest, TheChaseTargetsThePlayerAndMakesEveryPointAvailableAgain) {
    PatrolRig rig;
    rig.machine->MoveToState<MainGame::AntagonistBrain::States::LookAroundState>();
    rig.EndLook();
    ASSERT_TRUE(rig.StepUntil([&] { return rig.Current() == EnemyState::LookAround; }, 6));
    // A copy of the pointer, because the chase replaces the target and the test still has to ask
    // the old spot.
    const std::shared_ptr<IWayPoint> searched = rig.patrol->TargetPoint();
    ASSERT_FALSE(searched->Available());

    rig.machine->MoveToState<MainGame::AntagonistBrain::States::ChaseState>();
    // The cool-down of 10 s has not run out by itself. Entering the chase resets it.
    EXPECT_TRUE(searched->Available());
    EXPECT_EQ(rig.TargetText(), "Player");
    EXPECT_EQ(rig.patrol->Interest(), nullptr);

    // Leaving the chase drops the player as a target, and the stun puts nothing in its place.
    rig.machine->MoveToState<MainGame::AntagonistBrain::States::StunState>();
    EXPECT_EQ(rig.patrol->TargetPoint(), nullptr) << "the player is no target outside the chase";
    rig.ears->HearSound(100, 1, {0, 0, 5});
    EXPECT_EQ(rig.patrol->TargetPoint(), nullptr) << "nothing is heard while stunned";
}

TEST(PatrolRulesTest, AFarPlayerIsWalkedToUntilWithinTheEndDistance) {
    PatrolRig rig;
    rig.machine->MoveToState<MainGame::AntagonistBrain::States::MoveToPointState>();
    // 17 away, beyond the 15 at which the repath begins.
    rig.PlacePlayer({0, 0, -17});
    rig.Step(6);  // the navmesh watch sees the player on the mesh
    ASSERT_TRUE(rig.checkNavmesh->PlayerAtNavmesh());

    // The distance would already allow the repath here, so the attentiveness alone holds it back.
    rig.stats->SetAttentivenessType(AttentivenessType::Distract);
    rig.patrol->Tick();
    EXPECT_FALSE(rig.patrol->Repath()) << "never while distracted";

    rig.stats->SetAttentivenessType(AttentivenessType::Low);
    rig.patrol->Tick();
    EXPECT_TRUE(rig.patrol->Repath());
    EXPECT_EQ(rig.TargetText(), "Player");
    // A repath begins beyond 15 and ends within 6. The gap between the two keeps it from switching
    // on and off around one distance, and at 17 it simply goes on.
    rig.patrol->Tick();
    EXPECT_TRUE(rig.patrol->Repath()) << "still farther than the end distance";

    // Now 5 behind the origin and so within 6: the next tick ends the repath and chooses a spot
    // again.
    rig.PlacePlayer({0, 0, -5});
    rig.patrol->Tick();
    EXPECT_FALSE(rig.patrol->Repath());
    EXPECT_THAT(rig.TargetText(), testing::AnyOf("SpotA", "SpotB")) << "an ordinary point around the player";
}

// ---- Hiding places.

TEST(PatrolRulesTest, AHidingPlayerIsFollowedWhenSeenByDistanceOrChance) {
    struct Case {
        const char* name;
        MainGame::Difficulty difficulty;
        Vector3 player;
        bool seen;
        bool followed;
    };
    // Low never follows beyond the spot distance of 3, Hard always does.
    const std::vector<Case> cases = {
        {"seen beside", MainGame::Difficulty::Low, {0, 0, 2.9f}, true, true},
        {"seen just beyond the spot distance", MainGame::Difficulty::Low, {0, 0, 3.2f}, true, false},
        {"seen far with a sure chance", MainGame::Difficulty::Hard, {0, 0, 9}, true, true},
        {"unseen beside", MainGame::Difficulty::Hard, {0, 0, -2}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatrolRig rig;
        // Set first, since the new game brings its own values, and the visibility forced below has
        // to outlast it.
        rig.UseDifficulty(c.difficulty);
        rig.PlacePlayer(c.player);
        // Forces what the eyes report, whatever the distance and direction, and the next line
        // checks that it took effect.
        rig.stats->SetPermanentVisible(c.seen);
        ASSERT_EQ(rig.eyes->IsPlayerVisible(), c.seen);
        PatrolTestShelter locker("Locker");
        const int before = rig.positionChanges;

        rig.hidePlayer->ShelterEnter(&locker);

        // Compared by address: the shelter itself becomes both the target and the thing to search,
        // in one announced change.
        EXPECT_EQ(rig.patrol->Interest().get() == &locker, c.followed);
        EXPECT_EQ(rig.patrol->TargetPoint().get() == &locker, c.followed);
        EXPECT_EQ(rig.positionChanges, before + (c.followed ? 1 : 0));
        EXPECT_EQ(rig.log.Contains("Way point: Locker, is new: True"), c.followed);
    }
}

TEST(PatrolRulesTest, BeyondTheSpotDistanceEachHideDrawsItsChanceFromTheSharedGenerator) {
    PatrolRig rig;
    rig.UseDifficulty(MainGame::Difficulty::Medium);
    rig.PlacePlayer({0, 0, 9});
    rig.stats->SetPermanentVisible(true);
    // Lets a frame pass before the seed is set. No frame runs after it, so nothing else draws from
    // the generator between the hides.
    rig.Step();
    constexpr std::uint32_t kSeed = 12345;
    constexpr int kHides = 24;
    engine::Random::InitState(kSeed);
    std::vector<bool> expected;
    // Whole numbers from 0 to 99, of which 0 to 49 mean that the player is followed: half the
    // time. The loop must draw exactly once per hide, or the two lists drift apart.
    for (int i = 0; i < kHides; ++i) expected.push_back(engine::Random::Range(0, 100) < 50);
    // A seed whose 24 draws all fell on one side would prove nothing, so both answers must occur.
    ASSERT_THAT(expected, testing::AllOf(testing::Contains(true), testing::Contains(false)));

    PatrolTestShelter locker("Locker");
    engine::Random::InitState(kSeed);
    std::vector<bool> followed;
    for (int i = 0; i < kHides; ++i) {
        rig.log.Clear();
        rig.hidePlayer->ShelterEnter(&locker);
        // The log is asked, not the interest: that stays on the locker after one success and would
        // hide the later misses. For the same reason the log is cleared before each hide.
        followed.push_back(rig.log.Contains("Way point: Locker"));
        // Leaving makes the next entry a new hide with its own draw.
        rig.hidePlayer->ShelterExit();
    }
    // A later miss or the player's leaving does not take the interest away.
    EXPECT_EQ(rig.patrol->Interest().get(), &locker);
    EXPECT_EQ(followed, expected);
}

// ---- Climbing and links.

TEST(PatrolRulesTest, AClimbingPlayerIsFollowedToTheEndOfTheNearestLink) {
    enum class Trigger { Recalculate, Noise };
    struct Case {
        const char* name;
        std::vector<LinkEnds> links;
        bool climbing;
        Trigger trigger;
        std::optional<Vector3> linkEnd;  // none: the rule does not apply
    };
    // The far link comes first: the nearest start wins, not the first.
    const LinkEnds far{{-6, 0, 0}, {-6, 0, 8}};
    const LinkEnds near{{3, 0, 0}, {3, 0, 8}};
    const LinkEnds nearOffFloor{{3, 0, 0}, {30, 0, 0}};
    // When the nearest link ends off the floor, the rule gives up and does not try the far link,
    // though its end is on the mesh.
    const std::vector<Case> cases = {
        {"chasing a climber", {far, near}, true, Trigger::Recalculate, Vector3{3, 0, 8}},
        {"the nearest end is unreachable", {far, nearOffFloor}, true, Trigger::Recalculate, std::nullopt},
        {"the player does not climb", {far, near}, false, Trigger::Recalculate, std::nullopt},
        {"no links", {}, true, Trigger::Recalculate, std::nullopt},
        {"a noise while the player climbs", {far, near}, true, Trigger::Noise, Vector3{3, 0, 8}},
        {"a noise whose link end is unreachable", {far, nearOffFloor}, true, Trigger::Noise, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatrolRig rig("Zone", c.links);
        rig.Climb(c.climbing);
        // The rule for a recalculation needs the player as the target, so that is set up before
        // each trigger.
        rig.TargetPlayer();
        rig.log.Clear();

        // The noise is off the floor: only the climbing rule can make it a target.
        if (c.trigger == Trigger::Noise) rig.Hear({0, 0, 30});
        if (c.trigger == Trigger::Recalculate) rig.patrol->RecalculatePoint();

        if (c.linkEnd) {
            EXPECT_TRUE(rig.TargetIsFakeAt(*c.linkEnd)) << rig.TargetText();
            // Both triggers end at the same fake point, and the log tells which way led there.
            EXPECT_EQ(rig.log.Contains("Point recalculated"), c.trigger == Trigger::Recalculate);
        } else if (c.trigger == Trigger::Noise) {
            EXPECT_EQ(rig.TargetText(), "Player") << "an unreachable noise is ignored";
        } else {
            EXPECT_THAT(rig.TargetText(), testing::AnyOf("SpotA", "SpotB"));
        }
    }
}

TEST(PatrolRulesTest, TheClimbingRuleNeedsThePlayerAsTheTarget) {
    PatrolRig rig("Zone", {{{3, 0, 0}, {3, 0, 8}}});
    rig.Climb(true);
    // The noise is on the mesh, yet the climbing rule sends the walk to the link's end at (3, 0,
    // 8). From then on the target is the fake point and no longer the player.
    rig.Hear({0, 0, 5});
    ASSERT_TRUE(rig.TargetIsFakeAt({3, 0, 8}));

    // The player still climbs and the link is still there, but with a fake point as the target the
    // recalculation falls back to a spot of the zone.
    rig.patrol->RecalculatePoint();
    EXPECT_THAT(rig.TargetText(), testing::AnyOf("SpotA", "SpotB"));
}

TEST(PatrolRulesTest, APlayerSeenWhenALinkStartsIsTargetedWhenItEnds) {
    struct Case {
        const char* name;
        bool seenAtStart;
        bool seenAtEnd;
        bool targeted;
    };
    const std::vector<Case> cases = {
        {"seen throughout", true, true, true},
        {"seen at the start only", true, false, true},
        {"seen at the end only", false, true, false},
        {"never seen", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatrolRig rig("Zone", {{{3, 0, 0}, {3, 0, 8}}});
        // Gives the patrol a target other than the player, so that a change to the player is
        // visible.
        rig.Hear({0, 0, 5});
        // The visibility is set differently before the start and before the end of the crossing.
        // The expected result follows the first value, so the patrol has to remember what it saw
        // at the start.
        rig.stats->SetPermanentVisible(c.seenAtStart);
        rig.body->OnLinkingStart.Invoke(*rig.links[0]);
        rig.stats->SetPermanentVisible(c.seenAtEnd);

        rig.body->OnLinkingEnd.Invoke();

        EXPECT_EQ(rig.TargetText(), c.targeted ? "Player" : Patrol::FakeWayPointText);
        EXPECT_EQ(rig.patrol->Interest(), nullptr);
        // The sighting belongs to that one crossing.
        rig.Hear({0, 0, 5});
        // An end without a new start: if the earlier sighting were kept, the player would become
        // the target again here.
        rig.body->OnLinkingEnd.Invoke();
        EXPECT_EQ(rig.TargetText(), Patrol::FakeWayPointText);
    }
}

// ---- A player off the mesh.

TEST(PatrolRulesTest, APlayerOffTheMeshSendsTheAntagonistToACrouchSpotNearby) {
    struct Case {
        const char* name;
        AttentivenessType attentiveness;
        bool headingForCrouch;
        bool drawsCrouch;
    };
    const std::vector<Case> cases = {
        {"low", AttentivenessType::Low, false, true},
        {"low, already heading for a crouch spot", AttentivenessType::Low, true, false},
        {"searching, already heading for one", AttentivenessType::Searching, true, true},
        {"chasing, already heading for one", AttentivenessType::Chasing, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatrolRig rig("CrouchZone");
        // 2 above the floor, too high to count as on the mesh, and beside the group with the
        // crouch spot.
        rig.PlacePlayer({0, 2, -10});
        if (c.headingForCrouch) {
            // The watch needs a few frames to notice. The first change already sends the
            // antagonist to the crouch spot, which is the starting point for these cases.
            ASSERT_TRUE(rig.StepUntil([&] { return !rig.checkNavmesh->PlayerAtNavmesh(); }, 1));
            ASSERT_EQ(rig.TargetText(), "Crouch");
        }
        rig.stats->SetAttentivenessType(c.attentiveness);
        rig.log.Clear();

        if (c.headingForCrouch) {
            // Raised by hand, because the player is off the mesh already and the watch has no
            // further change to report.
            rig.checkNavmesh->OnPositionAtNavmeshChanged.Invoke();
        } else {
            ASSERT_TRUE(rig.StepUntil([&] { return !rig.checkNavmesh->PlayerAtNavmesh(); }, 1));
        }

        EXPECT_TRUE(rig.log.Contains("PlayerNavmeshChanged"));
        // The zone has a single crouch spot, so the target reads the same whether it was kept or
        // drawn again. Only the log shows the draw, which is left out at Low when the antagonist
        // is already on its way.
        EXPECT_EQ(rig.log.Contains("Set CrouchInterest"), c.drawsCrouch);
        EXPECT_EQ(rig.TargetText(), "Crouch");
        EXPECT_EQ(rig.patrol->Interest(), rig.patrol->TargetPoint());
    }
}

TEST(PatrolRulesTest, WithoutACrouchSpotOnlyAChasedPlayerIsGivenUpForAPoint) {
    // The plain zone has the groups A and B and no crouch spot to offer.
    PatrolRig rig;
    rig.TargetPlayer();
    rig.PlacePlayer({0, 2, -10});
    ASSERT_TRUE(rig.StepUntil([&] { return !rig.checkNavmesh->PlayerAtNavmesh(); }, 1));
    EXPECT_FALSE(rig.log.Contains("Set CrouchInterest"));
    // The player cannot be reached off the mesh, so the chase of it is dropped for an ordinary
    // spot.
    EXPECT_THAT(rig.TargetText(), testing::AnyOf("SpotA", "SpotB"));

    rig.Hear({0, 0, 5});
    rig.checkNavmesh->OnPositionAtNavmeshChanged.Invoke();
    EXPECT_TRUE(rig.TargetIsFakeAt({0, 0, 5})) << "any other target stays";
}

TEST(PatrolRulesTest, MeshChangesAreIgnoredWhileDistractedOrWithThePlayerBackOnTheMesh) {
    PatrolRig rig("CrouchZone");
    rig.Hear({0, 0, 5});
    rig.log.Clear();
    // The event is heard and logged, but it has no effect, since the patrol asks where the player
    // is now.
    rig.checkNavmesh->OnPositionAtNavmeshChanged.Invoke();
    EXPECT_TRUE(rig.log.Contains("PlayerNavmeshChanged"));
    EXPECT_TRUE(rig.TargetIsFakeAt({0, 0, 5})) << "the player is on the mesh";

    rig.PlacePlayer({0, 2, -10});
    rig.stats->SetAttentivenessType(AttentivenessType::Distract);
    rig.log.Clear();
    ASSERT_TRUE(rig.StepUntil([&] { return !rig.checkNavmesh->PlayerAtNavmesh(); }, 1));
    // The watch did notice the player leaving the mesh, as the wait above shows. While distracted,
    // the patrol drops the news before it even logs it.
    EXPECT_FALSE(rig.log.Contains("PlayerNavmeshChanged"));
    EXPECT_TRUE(rig.TargetIsFakeAt({0, 0, 5}));
}

// ---- Firecrackers.

TEST(PatrolRulesTest, AFirecrackerDistractsTheAntagonistToWhereItWentOff) {
    struct Case {
        const char* name;
        Vector3 explosion;
        bool followed;
    };
    // An explosion 0.8 above the floor is still followed, one at 1.5 is not. The spot at x = 30
    // lies past the floor's edge.
    const std::vector<Case> cases = {
        {"on the mesh", {2, 0, 6}, true},
        {"just above the mesh", {2, 0.8f, 6}, true},
        {"too far above the mesh", {2, 1.5f, 6}, false},
        {"off the floor", {30, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatrolRig rig;
        // The attentiveness level machine's part: an explosion makes the level Distract.
        rig.petard->OnExploded.Subscribe([&rig](Vector3) {
            rig.stats->SetAttentivenessType(AttentivenessType::Distract);
            rig.stats->SetAttentiveness(rig.stats->Attentiveness());
        });
        // A known target from before, so an ignored explosion shows as this point left in place.
        rig.Hear({0, 0, 5});
        const int before = rig.positionChanges;

        rig.petard->ExplodeAtPoint(c.explosion);

        // The fake point keeps the explosion's own height, such as 0.8, and is not moved down to
        // the mesh.
        EXPECT_TRUE(rig.TargetIsFakeAt(c.followed ? c.explosion : Vector3{0, 0, 5}));
        EXPECT_EQ(rig.positionChanges, before + (c.followed ? 1 : 0));
    }

    // The same explosion without the handler that changes the level: setting the attentiveness
    // alone must not move the target.
    PatrolRig rig;
    rig.Hear({0, 0, 5});
    rig.petard->ExplodeAtPoint({2, 0, 6});
    rig.stats->SetAttentiveness(rig.stats->Attentiveness());
    EXPECT_TRUE(rig.TargetIsFakeAt({0, 0, 5})) << "only a change to Distract counts";
}

TEST(PatrolRulesTest, ADistractedAntagonistPicksAPointNearTheLastExplosion) {
    for (const auto& [explosion, spot] :
         std::vector<std::pair<Vector3, std::string>>{{{8, 0, 2}, "SpotA"}, {{-8, 0, 2}, "SpotB"}}) {
        SCOPED_TRACE(spot);
        PatrolRig rig;
        // The level is not Distract yet, so the explosion is merely remembered here. The
        // recalculation below uses it.
        rig.petard->ExplodeAtPoint(explosion);
        rig.stats->SetAttentivenessType(AttentivenessType::Distract);
        rig.patrol->RecalculatePoint();
        EXPECT_EQ(rig.TargetText(), spot);
        EXPECT_EQ(rig.patrol->Interest(), rig.patrol->TargetPoint());
    }
}

}  // namespace patrol_rules_test
