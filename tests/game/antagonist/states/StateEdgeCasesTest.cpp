// The chase, stun and linking states' edge cases over the link world (no eyes, no patrol): the climbing
// catch, the spray at a link's end, the stun's waits and their cancellation, a chase that cannot reach.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/antagonist/links/LinksWorld.h"
#include "game/antagonist/navigation/AgentMovement.h"
#include "game/interaction/EnemyStunType.h"
#include "game/interaction/IEnemyStun.h"

namespace state_edge_cases_test {

using links_test::EnemyState;
using links_test::LinksWorld;
using MainGame::AntagonistBrain::Links::INavigationLink;
using MainGame::AntagonistBrain::Links::LinkType;
using MainGame::AntagonistBrain::States::ChaseState;
using MainGame::AntagonistBrain::States::DisabledState;
using MainGame::AntagonistBrain::States::EnemyStunType;
using MainGame::AntagonistBrain::States::LinkingState;
using MainGame::AntagonistBrain::States::LookAroundState;
using MainGame::AntagonistBrain::States::MoveToPointState;
using MainGame::AntagonistBrain::States::StunState;

// A link of a given type that only counts what is asked of it.
class StateTestLink final : public engine::Behaviour, public INavigationLink {
public:
    // Both ends are the link's own transform, so placing the object places the whole link.
    [[nodiscard]] engine::Transform* StartPoint() const override { return &transform(); }
    [[nodiscard]] engine::Transform* EndPoint() const override { return &transform(); }
    [[nodiscard]] LinkType Type() const override { return type; }
    void Break() override { ++breaks; }
    void Stop() override { ++stops; }
    void Resume() override {}
    LinkType type = LinkType::Climbing;
    // Break and Stop are counted apart, because the tests tell a halted link from a broken one.
    int breaks = 0;
    int stops = 0;
};

// The antagonist in Linking on a link of `type` ending where it stands, the movement on the link.
StateTestLink& StartLinking(LinksWorld& w, LinkType type) {
    // The scene owns the link. The reference returned is good for as long as the world of that
    // test case.
    auto& link = w.scenes.ActiveScene().CreateGameObject("Link").AddComponent<StateTestLink>();
    link.type = type;
    link.transform().SetPosition(w.Position());
    // Linking is entered from a walk, not straight from the state the world starts in.
    w.machine->MoveToState<MoveToPointState>();
    w.body->gameObject().GetComponent<MainGame::AntagonistBrain::Movement::AgentMovement>()->SetLinking(true);
    // The link is handed over before the machine moves, so Linking has one to work on as soon as
    // it is entered.
    w.linking->StartClimbing(link);
    w.machine->MoveToState<LinkingState>();
    return link;
}

TEST(StateEdgeCases, OnlyAClimbingLinkCatchesASeenPlayerAboveInTheCatchArea) {
    struct Case {
        const char* name;
        LinkType type;
        engine::Vector3 feet;
        bool ghost;
        bool caught;
    };
    // Measured against the antagonist, later set at {-6, 0.5, 0}: 1.5 m to the side and 0.7 m
    // higher. The "below" case has its feet 0.5 m lower, and the "outside" case is 0.5 m higher
    // but 4 m away.
    const engine::Vector3 above{-4.5f, 1.2f, 0};
    const std::vector<Case> cases = {
        {"climbing, the player above", LinkType::Climbing, above, false, true},
        {"climbing, the player below", LinkType::Climbing, {-6, 0, 2}, false, false},
        {"climbing, above but outside the catch area", LinkType::Climbing, {-6, 1, 4}, false, false},
        {"climbing, on Ghost", LinkType::Climbing, above, true, false},
        {"jumping", LinkType::Jumping, above, false, false},
        {"teleport", LinkType::Teleport, above, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinksWorld w("");
        // A block for the player to stand on. Its centre is at half the height, so with feet at
        // 1.2 it is 1.2 high, centred at 0.6, and its top is at 1.2. Cases at ground level need
        // none.
        if (c.feet.y > 0) w.Box("Step", {c.feet.x, c.feet.y / 2, c.feet.z}, {1, c.feet.y, 1});
        w.LetThePlayerStand();
        // Set down 5 cm above the surface and given ten frames to settle, which the ASSERT below
        // confirms before the case means anything.
        w.PlacePlayer(c.feet + engine::Vector3(0, 0.05f, 0));
        if (c.ghost) w.NewGame(MainGame::Difficulty::Ghost);
        w.Step(10);
        ASSERT_NEAR(w.player->Position().y, c.feet.y, 0.1f) << "standing there";
        int linkEnds = 0;
        w.body->OnLinkingEnd.Subscribe([&linkEnds] { ++linkEnds; });
        StateTestLink& link = StartLinking(w, c.type);
        // Half a metre up the link, as a traversal holds it (the agent switched off).
        w.agent->SetEnabled(false);
        w.body->SetPosition({-6, 0.5f, 0});

        // One tick is enough for the decision, and no frame is stepped that could move either
        // character.
        w.machine->Tick();

        EXPECT_EQ(w.Current(), c.caught ? EnemyState::CatchPlayer : EnemyState::Linking);
        // Halting comes with the catch itself. In the other cases the link is left alone and
        // Linking goes on.
        EXPECT_EQ(link.stops, c.caught ? 1 : 0);
        EXPECT_EQ(link.breaks, 0) << "a catch halts the link, it does not break it";
        EXPECT_EQ(linkEnds, 0);
        if (!c.caught) continue;
        // The catch state breaks it when the catch ends.
        w.machine->MoveToState<LookAroundState>();
        EXPECT_EQ(link.breaks, 1);
        EXPECT_EQ(linkEnds, 1) << "the body's; with the agent off, the placement raises none";
    }
}

TEST(StateEdgeCases, TheLinksEndLeadsToTheSprayStunOrOnToTheWalk) {
    struct Case {
        const char* name;
        bool sprayed;
        EnemyState next;
    };
    const std::vector<Case> cases = {
        {"the spray used meanwhile, hit or miss", true, EnemyState::Stun},
        {"no spray, nobody seen", false, EnemyState::MoveToPoint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinksWorld w("");
        StateTestLink& link = StartLinking(w, LinkType::Jumping);
        // Raised while the antagonist is still on the link. The stun is put off, not dropped: the
        // state stays Linking until the end of the link is announced.
        if (c.sprayed) w.spray->OnActivated.Invoke();
        EXPECT_EQ(w.Current(), EnemyState::Linking) << "the spray waits for the link's end";

        // Raised by hand in place of a finished traversal. The next state is chosen inside this
        // call, so no frame is stepped.
        w.body->OnLinkingEnd.Invoke();

        EXPECT_EQ(w.Current(), c.next);
        // Compared with the flag, so the case without spray also proves that no stun was logged.
        EXPECT_EQ(w.log.Contains("Antagonist Stunned SleepingSpray"), c.sprayed);
        EXPECT_EQ(link.breaks, 1) << "leaving Linking breaks the link";
        EXPECT_TRUE(w.agent->enabled());
    }
}

TEST(StateEdgeCases, StunWaitsByKindAndRestartsOnANewStun) {
    struct Case {
        const char* name;
        std::function<void(LinksWorld&)> stun;
        // Both times count from the moment the stun function returns, which for the trap is when
        // its flag was cleared.
        double stillStunnedAt;  // seconds after the last stun
        double overAt;
    };
    const std::vector<Case> cases = {
        {"a brick: the stun delay",
         [](LinksWorld& w) { w.machine->MoveToState<StunState>(EnemyStunType::Brick); }, 0.9, 1.1},
        {"a second brick restarts the delay",
         [](LinksWorld& w) {
             w.machine->MoveToState<StunState>(EnemyStunType::Brick);
             // A brick's wait lasts between 45 and 55 frames, as the resume test below shows, so
             // this falls inside the first one. Without a restart the stun would be over at most
             // 25 frames after the second brick, too early for the 0.9 s check.
             w.Step(30);
             w.machine->MoveToState<StunState>(EnemyStunType::Brick);
         },
         0.9, 1.1},
        {"a sticky trap after a brick: as long as the trap flag",
         [](LinksWorld& w) {
             w.machine->MoveToState<StunState>(EnemyStunType::Brick);
             w.Step(10);
             // The trap replaces the brick's wait. Were that still running, it would end the stun
             // during the 100 frames in which the flag is set.
             w.machine->MoveToState<StunState>(EnemyStunType::StickyTrap);
             EXPECT_EQ(w.animator->StunType(), EnemyStunType::StickyTrap) << "the trap pose";
             EXPECT_FLOAT_EQ(w.EngineAnimator().GetFloat("TrapDuration"), 3);
             w.EngineAnimator().SetBool("IsInTrap", true);
             w.Step(100);
             // Clearing the flag is what lets the stun end. The state is still Stun right after
             // it, hence the 0, and has changed within 0.1 s.
             w.EngineAnimator().SetBool("IsInTrap", false);
         },
         0, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinksWorld w("");
        c.stun(w);
        ASSERT_EQ(w.Current(), EnemyState::Stun);
        EXPECT_TRUE(w.animator->IsStunned());
        const int still = static_cast<int>(c.stillStunnedAt / LinksWorld::kFrame);
        w.Step(still);
        EXPECT_EQ(w.Current(), EnemyState::Stun);
        // The frames already stepped are taken off, so overAt counts from the stun and not from
        // the check before.
        w.Step(static_cast<int>(c.overAt / LinksWorld::kFrame) - still);
        EXPECT_EQ(w.Current(), EnemyState::LookAround) << "nobody seen: a look around";
    }
}

TEST(StateEdgeCases, LeavingAStunCancelsItsWaitAndAResumeWaitsAfresh) {
    LinksWorld w("");
    w.machine->MoveToState<StunState>(EnemyStunType::Brick);
    // Short of the end of the wait. The 100 frames in Disabled then go well past it, so a wait
    // that was not cancelled would have moved the machine.
    w.Step(40);
    w.machine->MoveToState<DisabledState>();
    w.Step(100);
    EXPECT_EQ(w.Current(), EnemyState::Disabled) << "the cancelled wait never exits";

    // Cleared, so the stun line found below cannot be that of the first stun.
    w.log.Clear();
    // Entered without a kind: it is taken from the animator, which still holds the Brick of the
    // earlier stun.
    w.machine->MoveToState<StunState>();
    EXPECT_TRUE(w.log.Contains("Antagonist Stunned Brick")) << "the animator's stun";
    // Had the 40 frames spent before counted, the stun would be over after about 15. Still being
    // stunned at 45 shows a full new wait.
    w.Step(45);
    EXPECT_EQ(w.Current(), EnemyState::Stun);
    w.Step(10);
    EXPECT_EQ(w.Current(), EnemyState::LookAround);
}

TEST(StateEdgeCases, AChaseThatCannotReachThePlayerLooksAroundAtOnce) {
    struct Case {
        const char* name;
        engine::Vector3 feet;
        EnemyState state;
    };
    const std::vector<Case> cases = {
        {"on the mesh, reachable", {-9, 0, 4}, EnemyState::Chase},
        {"across the gap, no link", {8, 0, 4}, EnemyState::LookAround},
        {"off the mesh", {-9, 3, 4}, EnemyState::LookAround},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinksWorld w("");
        w.PlacePlayer(c.feet);
        w.checkNavmesh->Initialize();

        // No frame is stepped before the check, so the look around has to come from entering the
        // chase itself.
        w.machine->MoveToState<ChaseState>();

        EXPECT_EQ(w.Current(), c.state);
        // Holds in all three cases: the chase is entered and then left again, not refused
        // beforehand.
        EXPECT_TRUE(w.log.Contains("Enter Chase"));
    }
}

// A stun of a given kind, as a thrown brick or a trap is one.
class StateTestStun final : public MainGame::AntagonistBrain::Stun::IEnemyStun {
public:
    explicit StateTestStun(EnemyStunType type) : _type(type) {}
    [[nodiscard]] EnemyStunType StunType() const override { return _type; }
    // Never refuses, so the kind alone decides what the projectile case shows.
    [[nodiscard]] bool CanStun() const override { return true; }
    void SetActiveStun(bool) override {}

private:
    EnemyStunType _type;
};

TEST(StateEdgeCases, TheChaseLeavesByItsEventsWithTheAimLayerFadedOut) {
    struct Case {
        const char* name;
        std::function<void(LinksWorld&)> event;
        EnemyState next;
    };
    // Lives outside the loop, because the projectile case captures it by reference and hands it to
    // the body's event.
    StateTestStun trap(EnemyStunType::StickyTrap);
    const std::vector<Case> cases = {
        {"the path's end", [](LinksWorld& w) { w.body->OnPathComplete.Invoke(); }, EnemyState::LookAround},
        {"a link", [](LinksWorld& w) { w.body->OnLinkingStart.Invoke(w.Link<INavigationLink>()); },
         EnemyState::Linking},
        {"a projectile", [&trap](LinksWorld& w) { w.body->OnProjectileEnter.Invoke(trap); },
         EnemyState::Stun},
        {"the player hiding unseen", [](LinksWorld& w) { w.hidePlayer->ShelterEnter(); }, EnemyState::Chase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinksWorld w("WalkLink");
        w.PlacePlayer({-9, 0, 4});
        w.checkNavmesh->Initialize();
        w.machine->MoveToState<ChaseState>();
        ASSERT_EQ(w.Current(), EnemyState::Chase);
        // Time for the aim layer to reach its full weight. Without it the fade to 0 below would
        // prove little.
        w.Step(20);
        EXPECT_FLOAT_EQ(w.EngineAnimator().rigWeight(), 1) << "aiming while chasing";

        c.event(w);

        EXPECT_EQ(w.Current(), c.next);
        if (c.next == EnemyState::Chase) {
            // The state does not change in this case, so the log line is the sign that the event
            // was handled.
            EXPECT_TRUE(w.log.Contains("PlayerHided, visible: False"));
        }
        // The layer fades over some frames and not at the change of state, so the weight is read
        // only after as many frames as it was given to rise.
        w.Step(20);
        EXPECT_FLOAT_EQ(w.EngineAnimator().rigWeight(), c.next == EnemyState::Chase ? 1 : 0);
    }
}

}  // namespace state_edge_cases_test
