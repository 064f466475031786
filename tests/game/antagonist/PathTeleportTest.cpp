// The antagonist's path teleport: the hops along its path, the drawn pause between attempts, the states
// and conditions in which it works, and what cuts a hop sequence short.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EnterState.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/AntagonistContent.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/skins/ChangeCharacterSkin.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/states/CatchState.h"
#include "game/antagonist/states/ChaseState.h"
#include "game/antagonist/states/DisabledState.h"
#include "game/antagonist/states/LinkingState.h"
#include "game/antagonist/states/LookAroundState.h"
#include "game/antagonist/states/MoveToPointState.h"
#include "game/antagonist/states/StunState.h"
#include "game/antagonist/teleport/PathTeleport.h"
#include "game/antagonist/teleport/PathTeleportConfig.h"
#include "game/interaction/InteractionContent.h"
#include "support/World.h"

// A named namespace: the other files of this test program share the unity build's anonymous one.
namespace teleport_test {

using engine::Vector3;
using MainGame::AntagonistBrain::AntagonistBody;
using MainGame::AntagonistBrain::ChangeCharacterSkin;
using MainGame::AntagonistBrain::PathTeleport;
using MainGame::AntagonistBrain::PathTeleportConfig;
using MainGame::AntagonistBrain::PathTeleportData;
using MainGame::AntagonistBrain::States::AntagonistStateMachine;
using MainGame::AntagonistBrain::States::EnemyState;
using SkinType = ChangeCharacterSkin::SkinType;

// Any state: the teleport only reads which one is current.
class IdleState final : public MainGame::AntagonistBrain::States::IAntagonistState,
                        public MainGame::AntagonistBrain::States::IEnterAntagonistState<> {
public:
    // Empty on purpose: entering a state neither moves nor stops the agent, so a walk begun by a
    // test goes on through state changes.
    void Init() override {}
    void Update() override {}
    void Dispose() override {}
};

// The tolerance is a strict upper bound on the straight distance between the two points, and the
// message prints both of them.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_LT(engine::Vector::Distance(actual, expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

// A floor 40 by 20 with a baked mesh, a wall from z = -10 to z = 2 at x = 0 that a walk from one side to
// the other goes round, and the test template's antagonist (speed 1) at kStart, under a machine whose
// states are idle stand-ins. The config: 3 hops 2 apart, 0.5 s between hops, link proximity 1.5, pauses
// of 4 to 8 s.
class TeleportRig {
public:
    // The start is on the -x side of the wall, 4 from the floor's edge at z = -10. From here to
    // kAhead is a straight walk of 14, long enough for three hops of 2.
    static constexpr Vector3 kStart{-10, 0, -6};
    static constexpr Vector3 kAcross{10, 0, -6};  // round the wall's end
    static constexpr Vector3 kAhead{-10, 0, 8};   // straight ahead, along +z

    // Types are registered before the content that names them is loaded, and the mesh is baked
    // before the antagonist is created, so its agent has something to stand on.
    TeleportRig() {
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        engine::Physics::RegisterContent();
        engine::Navigation::RegisterContent();
        engine::Audio::RegisterContent();
        engine::RegisterRenderContent();
        MainGame::Interaction::RegisterInteractionContent();
        MainGame::AntagonistBrain::RegisterAntagonistContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/antagonist/content/teleport");

        // Centred at -0.5 and 1 high, so the top of the floor is at y = 0, the height used for the
        // points in these tests.
        Box("Floor", {0, -0.5f, 0}, {40, 1, 20});
        // Centred at z = -4 and 12 long, so it covers z from -10 to 2. The way round is the gap
        // between z = 2 and the floor's edge at 10.
        Box("Wall", {0, 1.5f, -4}, {0.4f, 3, 12});
        // Both boxes must exist by now: a wall added after the bake would not be cut out of the
        // mesh, and the walk across would run straight.
        engine::NavMesh::Bake(world.Scene());

        // Copied because a loaded asset can be shared through the cache. A test that changes
        // StepsNumber changes this copy alone.
        config = std::make_shared<PathTeleportConfig>(
            *engine::Content::LoadAsset<PathTeleportConfig>("PathTeleport"));
        engine::GameObject& antagonist =
            engine::Content::Instantiate(*engine::Content::LoadTemplate("Antagonist"));
        body = antagonist.GetComponent<AntagonistBody>();
        skin = antagonist.GetComponent<ChangeCharacterSkin>();
        agent = antagonist.GetComponent<engine::NavAgent>();
        rush = antagonist.transform().Find("Rush")->gameObject().GetComponent<engine::AudioSource>();
        body->SetPosition(kStart);

        // The same factory fills all seven slots, and each call makes its own idle state.
        auto idle = [](AntagonistStateMachine&) { return std::make_shared<IdleState>(); };
        machine = std::make_shared<AntagonistStateMachine>(
            *body, AntagonistStateMachine::Factories{idle, idle, idle, idle, idle, idle, idle});
        machine->Initialize();
    }
    // The teleport is null until Make is called, hence the check. It is disposed while the body
    // and the machine are still there, and the global physics settings are put back for the next
    // test.
    ~TeleportRig() {
        if (teleport) teleport->Dispose();
        engine::Content::ClearCache();
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
    }
    TeleportRig(const TeleportRig&) = delete;
    TeleportRig& operator=(const TeleportRig&) = delete;

    // The object is inactive while the collider is added and sized, so the collider becomes active
    // with its final size and not with a default one.
    void Box(const std::string& name, const Vector3& center, const Vector3& size) {
        engine::GameObject& object = world.Scene().CreateGameObject(name);
        object.transform().SetPosition(center);
        object.SetActive(false);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        object.SetActive(true);
    }
    // Replaces any teleport made before, so a reference from an earlier call is dangling
    // afterwards. The links are the end points that hold hops and attempts back.
    PathTeleport& Make(std::vector<Vector3> links = {}) {
        teleport = std::make_unique<PathTeleport>(config, *body, machine, std::move(links));
        return *teleport;
    }
    void Enter(EnemyState state) { antagonist_test::EnterState(*machine, state); }
    // Walking to a point, as the move-to-point state has it (the stand-in states issue nothing).
    void WalkTo(const Vector3& point) {
        Enter(EnemyState::MoveToPoint);
        body->MoveTo(point);
        ASSERT_TRUE(agent->hasPath());
    }
    // One frame, then the teleport's tick, as the container ticks it after the state machine.
    void Frame() {
        // The step moves the agent and the clock, then the tick decides on the new position.
        // Calling world.Step alone runs frames without any new attempt.
        world.Step();
        teleport->Tick();
    }
    [[nodiscard]] Vector3 Position() const { return body->Position(); }

    hush_test::World world;
    std::shared_ptr<PathTeleportConfig> config;  // a copy of the asset's, for a test to change
    AntagonistBody* body = nullptr;
    ChangeCharacterSkin* skin = nullptr;
    engine::NavAgent* agent = nullptr;
    engine::AudioSource* rush = nullptr;
    std::shared_ptr<AntagonistStateMachine> machine;
    // Declared last and so destroyed first, before the machine and the scene it works on.
    std::unique_ptr<PathTeleport> teleport;
};

// Drops the rotations and keeps the order of the hops.
std::vector<Vector3> HopPositions(const std::vector<PathTeleportData>& hops) {
    std::vector<Vector3> positions;
    for (const auto& hop : hops) positions.push_back(hop.TargetPosition);
    return positions;
}

// ---- The hop list.

TEST(PathTeleportTest, HopsStartWhereTheAntagonistStandsAndStepAlongItsPath) {
    TeleportRig rig;
    PathTeleport& teleport = rig.Make();
    EXPECT_TRUE(teleport.Hops().empty()) << "no path";

    rig.WalkTo(TeleportRig::kAhead);
    rig.world.Step(60);  // a second's walk at speed 1: no longer at the path's first corner
    const Vector3 from = rig.Position();
    ASSERT_GT(from.z, -5.5f);
    const auto hops = teleport.Hops();
    // From about z = -5, three hops of 2 end near z = 1, well before the path's end at 8, so the
    // step limit and not the path sets the count.
    ASSERT_EQ(hops.size(), 3u) << "StepsNumber at most";
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The hops are measured from where the antagonist stands now: 2, 4 and 6 ahead of it for i
        // = 0, 1 and 2.
        ExpectNear(hops[i].TargetPosition, from + Vector3{0, 0, 2.0f * (i + 1)}, 0.05f);
        // Turning +z by the hop's rotation gives the direction it faces, which must be along the
        // path.
        ExpectNear(hops[i].TargetRotation * Vector3{0, 0, 1}, {0, 0, 1}, 0.01f);
    }
}

TEST(PathTeleportTest, NoHopGoesPastACornerNearALinkEnd) {
    TeleportRig rig;
    // Ten hops of 2 cover up to 20, more than the distance to the corner, which is checked below
    // to be under 18. With the usual 3 hops the corner would not be reached and both cases would
    // look alike.
    rig.config->SetStepsNumber(10);
    rig.WalkTo(TeleportRig::kAcross);
    const std::vector<Vector3> corners = rig.agent->path().corners();
    ASSERT_GE(corners.size(), 3u) << "the walk goes round the wall";
    // Corner 0 is where the path begins, so corner 1 is the first turn, at the end of the wall.
    const Vector3 corner = corners[1];
    const float toCorner = engine::Vector::Distance(TeleportRig::kStart, corner);
    ASSERT_LT(toCorner, 18.0f) << "the hops reach past the corner";

    struct Case {
        const char* what;
        Vector3 linkOffset;
        bool pastTheCorner;
    };
    const Case cases[] = {
        {"a link end within the proximity of the corner", {0, 0, 1}, false},
        {"a link end just outside it", {0, 0, 1.6f}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // No frame runs between the cases, so the antagonist and its path stay the same and only
        // the link end differs: 1 from the corner is within the proximity of 1.5, 1.6 is not.
        PathTeleport& teleport = rig.Make({corner + c.linkOffset});
        const auto positions = HopPositions(teleport.Hops());
        ASSERT_FALSE(positions.empty());
        // The first leg is straight, so a hop up to the corner lies no farther from the start than
        // the corner does. The small margin lets a hop land on the corner itself.
        const bool past = std::any_of(positions.begin(), positions.end(), [&](const Vector3& p) {
            return engine::Vector::Distance(TeleportRig::kStart, p) > toCorner + 1e-3f;
        });
        EXPECT_EQ(past, c.pastTheCorner);
    }
}

// ---- The hop sequence.

TEST(PathTeleportTest, ASequencePlacesEachHopInTheGhostLookThenTurnsElectric) {
    TeleportRig rig;
    PathTeleport& teleport = rig.Make();
    teleport.SetIsActive(true);
    rig.WalkTo(TeleportRig::kAhead);
    EXPECT_EQ(rig.skin->Skin(), SkinType::Default);

    rig.Frame();  // the first pause is 0: the first ready frame teleports
    EXPECT_EQ(rig.skin->Skin(), SkinType::Ghost);
    EXPECT_TRUE(rig.rush->isPlaying());
    const float first = rig.Position().z;
    // The first hop comes at once, with no delay before it: from z = -6 to about -4.
    EXPECT_GT(first, TeleportRig::kStart.z + 1.9f);

    // Each hop is 2 on from where the antagonist stood when the sequence started; it walks on between hops.
    rig.world.StepSeconds(0.55);
    EXPECT_NEAR(rig.Position().z, first + 2, 0.1f);
    EXPECT_EQ(rig.skin->Skin(), SkinType::Ghost);
    // At 1.05 s the hop due at 1.0 s has come. It lies 6 from the starting place, which is 4
    // beyond the first hop, and the tolerance takes in the 0.05 walked since.
    rig.world.StepSeconds(0.5);
    EXPECT_NEAR(rig.Position().z, first + 4, 0.1f);
    // Only the world is stepped here, with no tick, so the sequence runs on the frames by itself
    // and no new attempt can disturb it. The last delay ends at 1.5 s.
    rig.world.StepSeconds(0.5);
    EXPECT_EQ(rig.skin->Skin(), SkinType::Electric) << "after the last hop's delay";
}

// ---- The pause between attempts.

TEST(PathTeleportTest, AttemptsWaitAPauseDrawnFromTheSharedGeneratorEvenWhenDeclined) {
    TeleportRig rig;
    // A link end beside the start: the first attempt declines, and still waits a whole pause.
    PathTeleport& teleport = rig.Make({TeleportRig::kStart + Vector3{1, 0, 0}});
    teleport.SetIsActive(true);
    rig.WalkTo(TeleportRig::kAcross);  // long enough for three attempts

    // The expected pauses are drawn from a seed, then the same seed is set again so that the
    // teleport draws the same numbers. Any other draw from the shared generator during the run, or
    // another range than the config's 4 to 8, would shift them.
    engine::Random::InitState(7);
    std::vector<float> pauses;
    for (int i = 0; i < 2; ++i) pauses.push_back(engine::Random::Range(4.0f, 8.0f));
    engine::Random::InitState(7);

    std::vector<float> ghostAt;  // when a sequence started
    std::vector<float> attemptAt;
    SkinType last = rig.skin->Skin();
    // Twenty seconds of frames is enough, because two pauses take 16 s at most. The loop normally
    // ends with the second sequence.
    for (int frame = 0; frame < 60 * 20 && ghostAt.size() < 2; ++frame) {
        rig.world.Step();
        // Read after the step and before the tick, so a change from ready to not ready can only
        // come from the tick itself, and that marks an attempt, declined or not.
        const bool wasReady = teleport.TeleportReady();
        teleport.Tick();
        if (wasReady && !teleport.TeleportReady()) attemptAt.push_back(engine::Time::time());
        // Counts the change to the ghost look, not the frames spent in it, so one sequence gives
        // one entry.
        if (rig.skin->Skin() == SkinType::Ghost && last != SkinType::Ghost)
            ghostAt.push_back(engine::Time::time());
        last = rig.skin->Skin();
    }
    // The first attempt is declined 1 from a link end. The next comes after at least 4 s of
    // walking, out of the proximity, and starts a sequence, as does the third.
    ASSERT_EQ(attemptAt.size(), 3u);
    ASSERT_EQ(ghostAt.size(), 2u);
    const float frame = static_cast<float>(hush_test::World::kFrame);
    EXPECT_NEAR(attemptAt[0], frame, 1e-4f) << "the first ready frame";
    // An attempt comes on the first frame after the pause has run out, so the gap is longer than
    // the drawn pause by no more than a frame.
    EXPECT_NEAR(attemptAt[1] - attemptAt[0], pauses[0], frame + 1e-4f);
    EXPECT_GT(attemptAt[1] - attemptAt[0], pauses[0]);
    EXPECT_FLOAT_EQ(ghostAt[0], attemptAt[1]) << "the declined attempt did not show the ghost look";
    EXPECT_NEAR(attemptAt[2] - attemptAt[1], pauses[1], frame + 1e-4f);
    EXPECT_GT(attemptAt[2] - attemptAt[1], pauses[1]);
    EXPECT_FLOAT_EQ(ghostAt[1], attemptAt[2]);
}

// ---- Where it works.

TEST(PathTeleportTest, TeleportsOnlyWhileActiveInMoveToPointOrChaseWithAReadyAgent) {
    struct Case {
        const char* what;
        EnemyState state;
        bool active;
        bool stopped;
        bool teleports;
    };
    const Case cases[] = {
        {"move to point", EnemyState::MoveToPoint, true, false, true},
        {"chase", EnemyState::Chase, true, false, true},
        {"abilities off", EnemyState::MoveToPoint, false, false, false},
        {"look around", EnemyState::LookAround, true, false, false},
        {"catch", EnemyState::CatchPlayer, true, false, false},
        {"disabled", EnemyState::Disabled, true, false, false},
        {"stun", EnemyState::Stun, true, false, false},
        {"linking", EnemyState::Linking, true, false, false},
        {"a stopped agent", EnemyState::MoveToPoint, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TeleportRig rig;
        PathTeleport& teleport = rig.Make();
        teleport.SetIsActive(c.active);
        rig.WalkTo(TeleportRig::kAhead);
        // Entered on top of the move-to-point state from WalkTo. The agent keeps its path, so a
        // case without a teleport fails on its state or its flag and not for want of a path.
        rig.Enter(c.state);
        rig.agent->SetIsStopped(c.stopped);
        // Ten frames are about 0.17 s. That is less than the 0.5 s between hops, so a started
        // sequence still shows the ghost look, and walking alone covers far less than the 1.5
        // checked below.
        for (int i = 0; i < 10; ++i) rig.Frame();
        EXPECT_EQ(rig.skin->Skin() == SkinType::Ghost, c.teleports);
        EXPECT_EQ(rig.Position().z > TeleportRig::kStart.z + 1.5f, c.teleports);
    }
}

TEST(PathTeleportTest, NoTeleportStartsWithinTheLinkProximityOfALinkEnd) {
    struct Case {
        const char* what;
        float linkDistance;
        bool teleports;
    };
    // The proximity includes its limit: at exactly 1.5 the teleport is refused.
    const Case cases[] = {
        {"inside", 1.0f, false},
        {"exactly at the proximity", 1.5f, false},
        {"outside", 1.6f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TeleportRig rig;
        rig.WalkTo(TeleportRig::kAhead);
        PathTeleport& teleport = rig.Make({rig.Position() + Vector3{c.linkDistance, 0, 0}});
        // Called directly, with the ability never switched on and no tick, so neither the flag nor
        // the pause plays a part and the link end alone decides.
        teleport.Teleport();
        EXPECT_EQ(rig.skin->Skin() == SkinType::Ghost, c.teleports);
    }
}

// ---- What ends a sequence.

TEST(PathTeleportTest, CatchStunDisabledLinkingAndDisposeCutASequenceShort) {
    struct Case {
        const char* what;
        std::optional<EnemyState> state;  // none: Dispose
        bool cut;
    };
    // Looking around cannot start a sequence, as the test of the states shows, but it does not end
    // a running one either.
    const Case cases[] = {
        {"catch", EnemyState::CatchPlayer, true},
        {"stun", EnemyState::Stun, true},
        {"disabled", EnemyState::Disabled, true},
        {"linking", EnemyState::Linking, true},
        {"dispose", std::nullopt, true},
        {"chase", EnemyState::Chase, false},
        {"look around", EnemyState::LookAround, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TeleportRig rig;
        PathTeleport& teleport = rig.Make();
        rig.WalkTo(TeleportRig::kAhead);
        teleport.Teleport();
        ASSERT_EQ(rig.skin->Skin(), SkinType::Ghost);
        const float first = rig.Position().z;

        if (c.state)
            rig.Enter(*c.state);
        else
            teleport.Dispose();
        // Checked before any frame runs: the state change or the disposal itself must bring the
        // electric look.
        EXPECT_EQ(rig.skin->Skin(), c.cut ? SkinType::Electric : SkinType::Ghost);
        // The second hop is due at 0.5 s and would carry the antagonist 2 from the first. The idle
        // states do not stop the agent, so after a cut it walks about 0.6, which stays under the
        // limit of 1.5.
        rig.world.StepSeconds(0.6);  // walking alone would not cover 1.5
        EXPECT_EQ(rig.Position().z > first + 1.5f, !c.cut) << "the next hop";
    }
}

TEST(PathTeleportTest, ANewSequenceCutsTheRunningOneShort) {
    TeleportRig rig;
    PathTeleport& teleport = rig.Make();
    rig.WalkTo(TeleportRig::kAhead);
    teleport.Teleport();
    const float first = rig.Position().z;
    // Stops just before the old sequence's second hop at 0.5 s. The new hop then lands 0.45 + 2 =
    // 2.45 beyond the first one.
    rig.world.StepSeconds(0.45);
    teleport.Teleport();  // hops from here, 2 on
    const float second = rig.Position().z;
    EXPECT_NEAR(second, first + 2.45f, 0.1f);
    EXPECT_EQ(rig.skin->Skin(), SkinType::Ghost);

    // The old sequence's second hop (at first + 2, behind) would have come by now.
    rig.world.StepSeconds(0.1);
    EXPECT_NEAR(rig.Position().z, second + 0.1f, 0.05f) << "walked on, no hop of the old sequence";
    // Now 0.55 s into the new sequence. Its second hop is 4 from where it started, so 2 beyond its
    // first, plus the 0.05 walked since.
    rig.world.StepSeconds(0.45);
    EXPECT_NEAR(rig.Position().z, second + 2, 0.1f) << "the new sequence's second hop";
}

// ---- The scene's link ends.

TEST(PathTeleportTest, TheLinkEndsAreBothEndsOfEveryOffMeshLinkInactiveOnesToo) {
    hush_test::World world;
    // The object is inactive while the link is added and given its two ends, so the link does not
    // become active half set up. The last line then leaves it on or off as the case asks.
    auto link = [&world](const char* name, Vector3 start, Vector3 end, bool active) {
        engine::GameObject& object = world.Scene().CreateGameObject(name);
        engine::GameObject& a = world.Scene().CreateGameObject("Start", &object.transform());
        a.transform().SetPosition(start);
        engine::GameObject& b = world.Scene().CreateGameObject("End", &object.transform());
        b.transform().SetPosition(end);
        object.SetActive(false);
        auto& offMeshLink = object.AddComponent<engine::OffMeshLink>();
        offMeshLink.SetStartTransform(&a.transform());
        offMeshLink.SetEndTransform(&b.transform());
        object.SetActive(active);
    };
    link("Ladder", {1, 0, 0}, {1, 2, 1}, true);
    link("Gap", {5, 0, 0}, {7, 0, 0}, false);
    // The matcher accepts any order but demands exactly these four points, so a missed inactive
    // link and a doubled end both fail.
    EXPECT_THAT(PathTeleport::LinksPositionsOf(world.Scene()),
                testing::UnorderedElementsAre(Vector3{1, 0, 0}, Vector3{1, 2, 1}, Vector3{5, 0, 0},
                                              Vector3{7, 0, 0}));
}

}  // namespace teleport_test
