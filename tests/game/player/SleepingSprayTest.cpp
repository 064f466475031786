// The sleeping spray over a small world: a camera at (0, 1.6, 0) looking along +z, an antagonist's body (a
// kinematic box on "Enemy") that a fake target stands for, and a wall that can be put between them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/player/gadgets/SleepingSprayHandler.h"
#include "game/player/gadgets/SprayAnimator.h"
#include "support/World.h"

namespace {

using MainGame::AntagonistBrain::States::EnemyState;
using MainGame::Character::SleepingSprayConfig;
using MainGame::Character::SleepingSprayHandler;
using MainGame::Character::SprayAnimator;

// Takes its position from the rigidbody's transform, so moving the body moves the target and its
// collider together. A stun is just counted and leaves the state alone, so the state a test sets
// holds for the whole spray.
class FakeAntagonist final : public MainGame::Character::ISprayTarget {
public:
    explicit FakeAntagonist(engine::Rigidbody& body) : body(&body) {}
    [[nodiscard]] engine::Vector3 Position() const override { return body->transform().position(); }
    [[nodiscard]] MainGame::AntagonistBrain::States::EnemyState EnemyState() const override { return state; }
    // Compares addresses: another rigidbody, or a null pointer for a hit without one, is not the
    // antagonist.
    [[nodiscard]] bool IsBody(const engine::Rigidbody* hit) const override { return hit == body; }
    void StunBySpray() override { ++stuns; }

    engine::Rigidbody* body;
    MainGame::AntagonistBrain::States::EnemyState state = EnemyState::Chase;
    int stuns = 0;
};

struct SprayRig {
    SprayRig() {
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        // The tests' step lengths are built on these numbers: a raise of 0.25 s, a window of 1 s
        // and a lowering of 0.25 s, 1.5 s in all.
        config->MaxDistance = 3;
        config->MaxAngle = 30;
        config->AnimationDuration = 1;
        config->HideAnimationDuration = 0.25f;

        camera = &world.Scene().CreateGameObject("Camera").transform();
        camera->SetPosition({0, 1.6f, 0});
        engine::GameObject& body = world.Scene().CreateGameObject("Antagonist");
        body.SetLayer(engine::LayerMask::NameToLayer("Enemy"));
        body.AddComponent<engine::BoxCollider>().SetSize({0.8f, 2, 0.8f});
        auto& rigidbody = body.AddComponent<engine::Rigidbody>();
        // Kinematic, so gravity does not pull the box away from where a test puts it.
        rigidbody.SetIsKinematic(true);
        antagonist = std::make_shared<FakeAntagonist>(rigidbody);
        PlaceAntagonist({0, 1, 2});

        engine::GameObject& parent = world.Scene().CreateGameObject("SprayParent", camera);
        up = &world.Scene().CreateGameObject("Up", &parent.transform()).transform();
        up->SetLocalPosition({0.2f, -0.2f, 0.4f});
        down = &world.Scene().CreateGameObject("Down", &parent.transform()).transform();
        down->SetLocalPosition({0.2f, -0.8f, 0.4f});
        engine::GameObject& can = world.Scene().CreateGameObject("Can");
        can.SetActive(false);
        animator = &can.AddComponent<SprayAnimator>();
        std::vector<engine::Ref<engine::Renderer>> lamps;
        for (int i = 0; i < 3; ++i) {
            auto& lamp =
                world.Scene().CreateGameObject("Lamp", &can.transform()).AddComponent<engine::MeshRenderer>();
            // The lamps start dark, so a lit one in LampsOn was lit by a call to show charges.
            lamp.SetSharedMaterial(off);
            lamps.emplace_back(&lamp);
        }
        animator->SetLamps(std::move(lamps));
        animator->SetMaterials(on, off);
        animator->SetTarget(antagonist);
        handler = std::make_unique<SleepingSprayHandler>(config, *camera, *animator, &parent.transform(), *up,
                                                         *down);
        // Both callbacks store what the handler's getter returns at the moment of the event, so
        // the lists check the order of the events and also that the state is already updated when
        // listeners hear of it.
        handler->OnSprayChanged.Subscribe([this] { sprayChanges.push_back(handler->IsSpray()); });
        handler->OnActivated.Subscribe([this] { activations.push_back(handler->IsActivated()); });
    }
    // Some tests dispose the handler themselves, so Dispose has to bear a second call.
    ~SprayRig() { handler->Dispose(); }

    void PlaceAntagonist(const engine::Vector3& position) {
        antagonist->body->transform().SetPosition(position);
        // Brings the physics up to date with the moved transform at once, so a ray cast before the
        // next physics step meets the box at its new place.
        engine::Physics::SyncTransforms();
    }
    void Wall() {
        engine::GameObject& wall = world.Scene().CreateGameObject("Wall");
        // The box spans x from -2 to 2, y from -0.5 to 2.5 and z from 0.9 to 1.1. It therefore
        // crosses the level view ray at height 1.6, in front of an antagonist at z = 2.
        wall.transform().SetPosition({0, 1, 1});
        wall.AddComponent<engine::BoxCollider>().SetSize({4, 3, 0.2f});
        engine::Physics::SyncTransforms();
    }
    // Steps until the spray is over (the window and the lowering), at most `seconds`.
    void Spray(int charges, double seconds = 2) {
        // The default 2 s leaves room after the 1.5 s sequence, so the result has been reported
        // and the can is hidden when this returns.
        handler->Activate(charges);
        world.StepSeconds(seconds);
    }
    [[nodiscard]] std::vector<bool> LampsOn() const {
        std::vector<bool> lit;
        // The can's children are the three lamps in the order they were made, so the index in the
        // result is the lamp's number. Lit means holding the very same material object as `on`.
        const engine::Transform& can = animator->transform();
        for (int i = 0; i < can.childCount(); ++i)
            lit.push_back(can.GetChild(i).GetComponent<engine::Renderer>()->sharedMaterial() == on);
        return lit;
    }

    hush_test::World world;
    std::shared_ptr<SleepingSprayConfig> config = std::make_shared<SleepingSprayConfig>();
    std::shared_ptr<const engine::Material> on = std::make_shared<engine::Material>("on");
    std::shared_ptr<const engine::Material> off = std::make_shared<engine::Material>("off");
    engine::Transform* camera = nullptr;
    engine::Transform* up = nullptr;
    engine::Transform* down = nullptr;
    SprayAnimator* animator = nullptr;
    std::shared_ptr<FakeAntagonist> antagonist;
    std::unique_ptr<SleepingSprayHandler> handler;
    std::vector<bool> sprayChanges;
    std::vector<bool> activations;
};

TEST(SleepingSpray, TheAntagonistSleepsOnlyWhenTheViewReachesItsBodyInsideRangeAndCone) {
    struct Case {
        std::string name;
        engine::Vector3 antagonist;
        float pitch;  // degrees, down positive
        bool wall;
        bool stunned;
    };
    // Distances and angles are from the camera at height 1.6. Straight ahead is about 2.1 away and
    // 17 degrees off the view. The edge case is about 28 degrees off, inside the limit of 30, but
    // its box starts at x = 0.5 and the ray runs along x = 0. At z = 3.5 even the front of the
    // box, at 3.1, lies beyond 3. Pitching down by 60 leaves the target about 43 degrees off.
    const Case cases[] = {
        {"straight ahead", {0, 1, 2}, 0, false, true},
        {"at the cone's edge", {0.9f, 1, 2}, 0, false, false},  // the ray along the view passes it
        {"off the cone", {2, 1, 1}, 0, false, false},
        {"out of range", {0, 1, 3.5f}, 0, false, false},
        {"behind a wall", {0, 1, 2}, 0, true, false},
        {"looking steeply down", {0, 1, 2}, 60, false, false},
        {"looking steeply up", {0, 1, 2}, -60, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SprayRig rig;
        rig.PlaceAntagonist(c.antagonist);
        rig.camera->SetRotation(engine::Rotation::Euler(c.pitch, 0, 0));
        if (c.wall) rig.Wall();
        rig.Spray(2);
        EXPECT_EQ(rig.antagonist->stuns, c.stunned ? 1 : 0);
        // A use reports exactly once whether it hit, so a miss is expected as a single false and
        // not as an empty list.
        EXPECT_EQ(rig.activations, std::vector<bool>{c.stunned});
        EXPECT_EQ(rig.handler->IsActivated(), c.stunned);
    }
}

// In these three states the spray still reports a hit, so the use counts as successful, but
// StunBySpray must not be called. The antagonist stands in its default place straight ahead, so
// the state alone makes the difference.
TEST(SleepingSpray, AHitMidLinkSwitchedOffOrCatchingCountsWithoutAStun) {
    for (EnemyState state : {EnemyState::Linking, EnemyState::Disabled, EnemyState::CatchPlayer}) {
        SCOPED_TRACE(static_cast<int>(state));
        SprayRig rig;
        rig.antagonist->state = state;
        rig.Spray(1);
        EXPECT_EQ(rig.antagonist->stuns, 0);
        EXPECT_EQ(rig.activations, std::vector<bool>{true});
    }
}

TEST(SleepingSpray, TheCanStaysUpForTheWholeWindowAndANewUseIsTakenWhileItIsLowered) {
    SprayRig rig;
    rig.handler->Activate(2);
    EXPECT_TRUE(rig.handler->IsSpray());
    EXPECT_TRUE(rig.animator->gameObject().activeSelf());
    // A second use while the can is up is refused.
    rig.handler->Activate(1);
    // Two lamps still lit show that the refused call changed nothing, since showing one charge
    // would have left a single lamp on.
    EXPECT_EQ(rig.LampsOn(), (std::vector<bool>{true, true, false}));

    // The raise (0.25 s), then the first aiming frame hits; the window still lasts its full second.
    rig.world.StepSeconds(0.3);
    EXPECT_EQ(rig.antagonist->stuns, 1);
    EXPECT_TRUE(rig.handler->IsSpray());
    // The stun comes with the hit, but the result is held back until the window ends.
    EXPECT_TRUE(rig.activations.empty());
    // This reaches 1.15 s, before the end of raise and window at 1.25 s; the next step of 0.15 s
    // passes it.
    rig.world.StepSeconds(0.85);
    EXPECT_TRUE(rig.handler->IsSpray());
    rig.world.StepSeconds(0.15);
    EXPECT_FALSE(rig.handler->IsSpray());
    EXPECT_EQ(rig.activations, std::vector<bool>{true});
    // The refused use raised no change of its own, or there would be more than one true here.
    EXPECT_EQ(rig.sprayChanges, (std::vector<bool>{true, false}));

    // While the can goes down a new use starts from where it stands.
    rig.handler->Activate(0);
    // At about 1.3 s the can is still on its way down. Zero charges do not refuse the use: the
    // handler sprays anyway, with no lamp lit.
    EXPECT_TRUE(rig.handler->IsSpray());
    EXPECT_EQ(rig.LampsOn(), (std::vector<bool>{false, false, false}));
    rig.world.StepSeconds(2);
    EXPECT_EQ(rig.activations, (std::vector<bool>{true, true}));
    // Lowered and hidden at the down point.
    EXPECT_FALSE(rig.animator->gameObject().activeSelf());
    EXPECT_TRUE(engine::Vector::Equal(rig.animator->transform().localPosition(), rig.down->localPosition()));
}

TEST(SleepingSpray, NegativeChargesAreAnErrorAndKeepTheLamps) {
    SprayRig rig;
    // One lamp is lit first, so that keeping the lamps can be told from switching them all off.
    rig.animator->IndicateCharges(1);
    rig.animator->IndicateCharges(-1);
    EXPECT_EQ(rig.LampsOn(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(rig.world.log.Contains("Charges number is incorrect"));
}

TEST(SleepingSpray, DisposingMidRaiseStopsTheSequenceBeforeItSprays) {
    SprayRig rig;
    rig.handler->Activate(1);
    // 0.1 s is inside the 0.25 s raise, before any aiming frame could find the antagonist. The 2 s
    // after Dispose would be enough for a whole spray if the sequence were still running.
    rig.world.StepSeconds(0.1);
    rig.handler->Dispose();
    rig.world.StepSeconds(2);
    EXPECT_EQ(rig.antagonist->stuns, 0);
    EXPECT_TRUE(rig.activations.empty());
    // Only the scene's end cancels the raise, so the flag is left as it was.
    EXPECT_TRUE(rig.handler->IsSpray());
}

}  // namespace
