/*
 * Drops and throws bricks onto boxes in a stepped physics world and counts their landings, then
 * checks which animator state a collected item shows. The grounding test builds a new rig for each
 * row, wires the component to the brick, subscribes, throws if the row asks for it and lets the
 * world run. The collect tests share a fixture whose animator they read, stepping a frame between
 * a call and the reading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HandsRig.h"
#include "engine/animation/Animator.h"
#include "game/items/CollectAnimation.h"
#include "game/items/ItemsStorage.h"

namespace {

using MainGame::Interaction::CollectAnimation;
using MainGame::Interaction::ThrowItem;
using MainGame::Items::StorageType;

TEST(ItemGrounding, OnlyContactsOnTheMaskLayersLandAndAThrowLandsOnce) {
    struct Case {
        const char* name;
        const char* ground;
        bool thrown;
        int landings;
        const char* layerAfter;
    };
    for (const Case& c : {Case{"plain on the floor", "Default", false, 1, "Interaction"},
                          Case{"plain on a player", "Player", false, 0, "Interaction"},
                          Case{"thrown on the floor", "Default", true, 1, "Interaction"},
                          Case{"thrown on a player", "Player", true, 0, "Projectile"}}) {
        SCOPED_TRACE(c.name);
        hush_test::HandsRig rig;
        rig.Box("Ground", {0, 4.5f, 5}, {2, 1, 2}, c.ground);
        hush_test::KindItem& brick = rig.NewItem("brick", {0, 5.5f, 5});
        auto& throwable = brick.gameObject().AddComponent<ThrowItem>();
        throwable.SetItem(&brick);
        throwable.SetBody(brick.Body());
        // A ThrowItem is itself an ItemGrounding, so a thrown brick is watched through it. A plain
        // brick gets a separate grounding component, which has to be given its own item and body;
        // its ThrowItem stays unused.
        auto& grounding = c.thrown ? static_cast<MainGame::Interaction::ItemGrounding&>(throwable)
                                   : brick.gameObject().AddComponent<MainGame::Interaction::ItemGrounding>();
        if (!c.thrown) {
            grounding.SetItem(&brick);
            grounding.SetBody(brick.Body());
        }
        int landings = 0;
        grounding.OnTouchCollider.Subscribe([&] { ++landings; });
        // The zero vector leaves the motion to gravity, so plain and thrown bricks fall alike. The
        // subscription comes first so that no landing is missed.
        if (c.thrown) throwable.Throw({0, 0, 0});

        rig.world.StepSeconds(1.5);
        EXPECT_LT(brick.transform().position().y, 5.2f) << "it fell onto the ground";
        EXPECT_GT(brick.transform().position().y, 4.9f);
        // Exact counts hold for a throw, which lands once, and for ground off the mask. A plain
        // brick may touch the floor several times while it settles, so there the count is just a
        // lower bound.
        if (c.thrown || c.landings == 0) {
            EXPECT_EQ(landings, c.landings);
        } else {
            EXPECT_GE(landings, c.landings) << "a plain item lands on every valid contact";
        }
        // A throw moves the brick to "Projectile" and a landing brings it back to "Interaction".
        // On a player the thrown brick does not land, so it is still a projectile at the end.
        EXPECT_EQ(brick.gameObject().layer(), engine::LayerMask::NameToLayer(c.layerAfter));
    }
}

struct CollectAnimationTest : ::testing::Test {
    CollectAnimationTest() {
        engine::RegisterAnimationContent();
        auto& object = rig.world.Scene().CreateGameObject("Brick");
        // The object stays inactive until the controller and the poses are set, so its components
        // come to life fully configured.
        object.SetActive(false);
        animator = &object.AddComponent<engine::Animator>();
        animator->SetController(engine::Content::LoadAsset<engine::AnimatorController>("Hands/Collect"));
        collect = &object.AddComponent<CollectAnimation>();
        collect->SetAnimations(animator, 0.25f, "Lying",
                               {{StorageType::Hands, "InHands"}, {StorageType::Basket, "InBasket"}});
        object.SetActive(true);
        rig.world.Step();
    }
    // During a cross-fade this is still the outgoing state; the incoming one is read with
    // GetNextAnimatorStateInfo.
    [[nodiscard]] std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }

    hush_test::HandsRig rig;
    engine::Animator* animator = nullptr;
    CollectAnimation* collect = nullptr;
};

TEST_F(CollectAnimationTest, ShowsThePoseOfTheHolderKindOnceAndKeepsItForUnknownKinds) {
    EXPECT_EQ(State(), "Lying");
    // A duration of 0 switches at once: one frame later the pose is current and no transition
    // runs.
    collect->PlayCollectAnimation(StorageType::Basket, 0);
    rig.world.Step();
    EXPECT_EQ(State(), "InBasket");
    EXPECT_FALSE(animator->IsInTransition(0));

    collect->PlayCollectAnimation(StorageType::Basket, 0.5f);
    rig.world.Step();
    EXPECT_FALSE(animator->IsInTransition(0)) << "the kind shown already: nothing, whatever the duration";
    // Workbench has no entry in the fixture's pose list, so both the pose and the remembered type
    // stay at Basket.
    collect->PlayCollectAnimation(StorageType::Workbench);
    rig.world.Step();
    EXPECT_EQ(State(), "InBasket");
    EXPECT_EQ(collect->Type(), StorageType::Basket);

    // With no duration given, the 0.25 from SetAnimations applies, and a single frame leaves the
    // fade still running.
    collect->PlayCollectAnimation(StorageType::Hands);
    rig.world.Step();
    EXPECT_TRUE(animator->IsInTransition(0)) << "a cross-fade of the designer's time";
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "InHands");
}

TEST_F(CollectAnimationTest, AHolderShowsThePoseOfItsKind) {
    auto& point = rig.world.Scene().CreateGameObject("Section").transform();
    MainGame::Items::ItemsStorage basket(&point, StorageType::Basket, 0.2f, "InteractionView", 0.0f);
    hush_test::KindItem& brick = rig.NewItem("brick");
    auto& brickCollect = brick.gameObject().AddComponent<CollectAnimation>();
    // The brick's component drives the fixture's animator, which sits on another object, so
    // State() can read the result.
    brickCollect.SetAnimations(animator, 0.25f, "Lying", {{StorageType::Basket, "InBasket"}});
    // Nothing here calls PlayCollectAnimation: the pose can change only because the storage plays
    // it when it receives the brick.
    ASSERT_TRUE(basket.TryReceive(brick));
    rig.world.Step();
    EXPECT_EQ(State(), "InBasket");
    EXPECT_FALSE(animator->IsInTransition(0)) << "a basket shows it at once";
}

}  // namespace
