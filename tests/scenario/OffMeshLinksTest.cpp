// The antagonist crossing off-mesh links as the game runs it, in-process on the antagonist's link content
// (LinksWorld): the movement's link-start event, the link's traversal, the brain's linking state and its
// break at the end; and a thrown brick stunning a chasing antagonist.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/antagonist/links/DefaultLink.h"
#include "game/antagonist/links/JumpingOffLink.h"
#include "game/antagonist/links/LinksWorld.h"
#include "game/antagonist/links/TeleportLink.h"
#include "game/items/Item.h"
#include "game/items/ItemGrounding.h"

namespace off_mesh_links_scenario {

using links_test::EnemyState;
using links_test::LinksWorld;
using MainGame::AntagonistBrain::Links::LinkType;

// Walks the antagonist from the near floor to the far one; the landing's animation event comes once the
// fall has reached the end. Returns once it is out of Linking (or the time ran out).
void CrossAndLand(LinksWorld& w) {
    w.WalkAcross();
    ASSERT_TRUE(w.StepUntil([&] { return w.Current() == EnemyState::Linking; }, 5)) << "reaches the link";
    ASSERT_TRUE(w.StepUntil(
        [&] {
            if (w.animator->Flying() && w.DistanceTo(LinksWorld::kLinkEnd) < 1e-3f) w.animator->OnLanding();
            return w.Current() != EnemyState::Linking;
        },
        5));
}

// Every kind ends out of Linking, at the link's end, with the agent back on the mesh and the link's type
// kept.
TEST(OffMeshLinks, EachKindOfLinkEndsAtItsEndOutOfLinking) {
    struct Case {
        const char* link;
        LinkType type;
        bool logsCompletion;
    };
    const std::vector<Case> cases = {
        {"JumpLink", LinkType::Jumping, true},
        {"WalkLink", LinkType::Default, true},
        {"TeleportLink", LinkType::Teleport, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        LinksWorld w(c.link);
        CrossAndLand(w);

        EXPECT_EQ(w.Current(), EnemyState::MoveToPoint) << "no eyes: the walk goes on";
        EXPECT_LT(w.DistanceTo(LinksWorld::kLinkEnd), 0.1f);
        EXPECT_EQ(w.linking->LinkType(), c.type);
        EXPECT_TRUE(w.agent->enabled());
        EXPECT_TRUE(w.agent->updatePosition());
        EXPECT_TRUE(w.agent->isOnNavMesh());
        EXPECT_FALSE(w.body->Linking());
        EXPECT_TRUE(w.log.Contains("Start linking"));
        EXPECT_TRUE(w.log.Contains("Enter LinkingState"));
        EXPECT_EQ(w.log.Contains("CompleteOffMeshLink"), c.logsCompletion);
        EXPECT_THAT(w.entered, testing::ElementsAre(EnemyState::Disabled, EnemyState::MoveToPoint,
                                                    EnemyState::Linking, EnemyState::MoveToPoint));

        // The walk can go on from there.
        w.body->MoveTo(LinksWorld::kFarSide);
        EXPECT_TRUE(w.StepUntil([&] { return w.DistanceTo(LinksWorld::kFarSide) < 0.2f; }, 5));
    }
}

// The teleport places the antagonist a frame after the dispatch, so the brain's linking state sees its end
// whichever of the two handlers of the link-start event runs first.
TEST(OffMeshLinks, ATeleportEndsInEitherOrderOfTheLinkStartHandlers) {
    for (const bool bodyFirst : {false, true}) {
        SCOPED_TRACE(bodyFirst ? "the body first" : "the linking first");
        LinksWorld w("TeleportLink");
        if (bodyFirst) w.BodyFirst();
        w.WalkAcross();
        ASSERT_TRUE(w.StepUntil([&] { return w.Current() == EnemyState::Linking; }, 5));
        EXPECT_EQ(w.linking->LinkType(), LinkType::Teleport) << "set in the dispatch";

        w.Step(2);

        EXPECT_EQ(w.Current(), EnemyState::MoveToPoint);
        EXPECT_LT(w.DistanceTo(LinksWorld::kLinkEnd), 0.1f);
        EXPECT_NEAR(engine::Vector::Distance(w.body->transform().forward(), {1, 0, 0}), 0, 1e-3f)
            << "the end point's rotation";
        EXPECT_FALSE(w.body->Linking());
        EXPECT_THAT(w.entered, testing::ElementsAre(EnemyState::Disabled, EnemyState::MoveToPoint,
                                                    EnemyState::Linking, EnemyState::MoveToPoint));
    }
}

// Stopping a jump freezes the fall where it is; resuming goes on from the same fraction to the end.
TEST(OffMeshLinks, AFrozenJumpResumesWhereItStood) {
    LinksWorld w("JumpLink");
    w.WalkAcross();
    ASSERT_TRUE(w.StepUntil([&] { return w.animator->Flying(); }, 5)) << "the fall begins";
    w.Step(5);
    const engine::Vector3 midway = w.Position();
    ASSERT_GT(midway.x, LinksWorld::kLinkStart.x + 0.1f);
    ASSERT_LT(midway.x, LinksWorld::kLinkEnd.x - 0.1f);

    w.body->StopLinking();
    w.Step();  // the fall's step already taken lands
    const engine::Vector3 frozen = w.Position();
    w.Step(50);
    EXPECT_LT(engine::Vector::Distance(w.Position(), frozen), 1e-4f) << "frozen for a second";
    EXPECT_LT(frozen.x, LinksWorld::kLinkEnd.x - 0.1f);
    EXPECT_EQ(w.Current(), EnemyState::Linking);

    w.Link<MainGame::AntagonistBrain::Links::JumpingOffLink>().Resume();
    ASSERT_TRUE(w.StepUntil(
        [&] {
            if (w.DistanceTo(LinksWorld::kLinkEnd) < 1e-3f) w.animator->OnLanding();
            return w.Current() != EnemyState::Linking;
        },
        3));
    EXPECT_EQ(w.Current(), EnemyState::MoveToPoint);
    EXPECT_LT(w.DistanceTo(LinksWorld::kLinkEnd), 0.1f);
}

// A brick thrown at a chasing antagonist stuns it for the difficulty's stun delay (1 s on Low); then, with
// nobody seen, it looks around.
TEST(OffMeshLinks, AThrownBrickStunsAChasingAntagonistForTheStunDelay) {
    LinksWorld w("");
    w.PlacePlayer({-9, 0, 4});
    w.checkNavmesh->Initialize();
    w.machine->MoveToState<MainGame::AntagonistBrain::States::ChaseState>();
    ASSERT_EQ(w.Current(), EnemyState::Chase);

    // A brick without gravity beside the stun trigger, thrown at it at 4 m/s.
    engine::GameObject& brick = w.scenes.ActiveScene().CreateGameObject("Brick");
    brick.transform().SetPosition(w.Position() + engine::Vector3(2.5f, 1, 0));
    auto& rigidbody = brick.AddComponent<engine::Rigidbody>();
    rigidbody.SetUseGravity(false);
    auto& mesh = w.scenes.ActiveScene().CreateGameObject("BrickMesh");
    mesh.transform().SetParent(&brick.transform(), false);
    mesh.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
    auto& item = brick.AddComponent<MainGame::Items::Item>();
    item.SetBody(&rigidbody);
    item.SetLayerObjects({&mesh});
    auto& throwable = brick.AddComponent<MainGame::Interaction::ThrowItem>();
    throwable.SetItem(&item);
    throwable.SetBody(&rigidbody);
    throwable.Throw({-200, 0, 0});

    ASSERT_TRUE(w.StepUntil([&] { return w.Current() == EnemyState::Stun; }, 2)) << "the brick hits";
    EXPECT_TRUE(w.log.Contains("Antagonist Stunned Brick"));
    EXPECT_TRUE(w.animator->IsStunned());
    EXPECT_TRUE(w.agent->isStopped());
    const engine::Vector3 stunnedAt = w.Position();

    w.Step(45);
    EXPECT_EQ(w.Current(), EnemyState::Stun) << "still within the second";
    EXPECT_LT(engine::Vector::Distance(w.Position(), stunnedAt), 1e-3f);
    w.Step(10);
    EXPECT_EQ(w.Current(), EnemyState::LookAround);
    EXPECT_THAT(w.entered, testing::ElementsAre(EnemyState::Disabled, EnemyState::Chase, EnemyState::Stun,
                                                EnemyState::LookAround));
}

}  // namespace off_mesh_links_scenario
