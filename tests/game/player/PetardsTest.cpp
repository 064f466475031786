// The petard box and its firecrackers: the box's charges and slots, a launch from the raise to the lowering
// (one at a time, a new one cutting the lowering short), the flying copy with its body and hull, the slide,
// the push along the camera, the blast on the fuse and its effect's lifetime, and petards dropped unexploded
// when the player goes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Ref.h"
#include "game/player/gadgets/DropPetard.h"
#include "game/player/gadgets/Petard.h"
#include "game/player/gadgets/PetardFactory.h"
#include "game/player/gadgets/PetardsConfig.h"
#include "game/player/gadgets/PetardsHandler.h"
#include "game/player/gadgets/PetardsLauncher.h"
#include "support/CameraRig.h"

namespace {

using engine::Vector3;
using MainGame::Character::DropPetard;
using MainGame::Character::Petard;
using MainGame::Character::PetardFactory;
using MainGame::Character::PetardsConfig;
using MainGame::Character::PetardsHandler;
using MainGame::Character::PetardsLauncher;
using MainGame::Character::PetardTransformData;
using ::testing::Contains;
using ::testing::Not;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A player with a camera looking along +Z, a hand, and a box of three petards held at a raised and a
// lowered pose. The config's times are far apart so each phase can be checked on its own.
struct PetardsWorld : hush_test::CameraRig {
    // Builds the scene first, then the config, then the factory, the drop and the handler, each of
    // which is handed the one before it. The box starts inactive; the handler shows it for a
    // launch.
    PetardsWorld() {
        // The settings are applied through a static call, so the defaults are set here and not
        // taken over from whatever ran before.
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        engine::RegisterRenderContent();
        auto& scene = world.Scene();
        hand = &scene.CreateGameObject("ItemPoint").transform();
        hand->SetPosition({0, 1.5f, 0.5f});
        holder = &scene.CreateGameObject("PetardsParent").transform();
        holder->SetPosition({0, 1.4f, 0.4f});
        up = &scene.CreateGameObject("Up", holder).transform();
        up->SetLocalPosition({0, 0, 0});
        down = &scene.CreateGameObject("Down", holder).transform();
        down->SetLocalPosition({0, -0.5f, 0});
        down->SetLocalRotation(engine::Quaternion(Vector3(0, 0.3f, 0)));

        auto& box = scene.CreateGameObject("PetardBox");
        box.SetActive(false);
        launcher = &box.AddComponent<PetardsLauncher>();
        std::vector<PetardTransformData> slots;
        for (int i = 0; i < 3; ++i) {
            auto& model = scene.CreateGameObject("Petard" + std::to_string(i), &box.transform());
            model.transform().SetLocalPosition({0.1f * static_cast<float>(i), 0, 0});
            auto& renderer = model.AddComponent<engine::MeshRenderer>();
            renderer.SetMesh(engine::PrimitiveType::Box);
            // The box measures 0.05 by 0.2 by 0.05, so a hull built from it has its corners at
            // 0.025 and 0.1 from the centre, which the copy test checks.
            renderer.SetMeshPlacement({0, 0, 0}, {0.05f, 0.2f, 0.05f});
            auto& wick = scene.CreateGameObject("Wick", &model.transform());
            wick.transform().SetLocalPosition({0, 0.1f, 0});
            // A slot pairs a model with the point where its wick burns. Both are transforms owned
            // by the scene, so the slot is valid only while the model exists.
            slots.push_back({&model.transform(), &wick.transform()});
        }
        launcher->SetPetards(std::move(slots));

        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        auto settings = std::make_shared<PetardsConfig>();
        // The templates come from the content root set just above, so that call has to stay first.
        settings->ExplosionParticlePrefab = engine::Content::LoadTemplate("petards/Blast");
        settings->WickParticlePrefab = engine::Content::LoadTemplate("petards/Wick");
        // The fuse of 2 s, the slide of 0.25 s, the box's move of 0.5 s and the effect's 1.5 s are
        // what the step lengths in the tests are built on. Changing one means working those out
        // again.
        settings->ExplosionDelay = 2;
        settings->PushForce = 50;
        settings->LaunchDistance = 0.2f;
        settings->LaunchDuration = 0.25f;
        settings->ParticleLifeTime = 1.5f;
        settings->HideAnimationDuration = 0.5f;
        config = settings;
        factory = std::make_shared<PetardFactory>(config, hand);
        drop = std::make_shared<DropPetard>(config, factory, *motion);
        // The connections are kept in a member for the life of the world, since the callbacks
        // write into its vectors.
        subscriptions.push_back(drop->OnExploded.Connect([this](Vector3 at) { explosions.push_back(at); }));
        handler = std::make_shared<PetardsHandler>(config, drop, motion, *launcher, holder, *up, *down);
        subscriptions.push_back(
            handler->OnLaunchingChanged.Connect([this] { launching.push_back(handler->IsLaunching()); }));
    }
    // The handler goes first because it launches through the drop. One test has already disposed
    // the drop by then, so a second Dispose must do no harm.
    ~PetardsWorld() {
        handler->Dispose();
        drop->Dispose();
    }

    // The petards flying now (copies carry a Petard).
    std::vector<Petard*> Flying() {
        std::vector<Petard*> found;
        // A petard hangs under the hand at first and becomes a root when thrown, so the search
        // starts from every root and looks through its children.
        for (auto* root : world.Scene().GetRootGameObjects())
            for (auto* petard : root->GetComponentsInChildren<Petard>()) found.push_back(petard);
        return found;
    }
    // Counts inactive objects too, so a hidden effect or wick that was left behind still shows up.
    int CountNamed(const std::string& name) {
        int count = 0;
        for (auto* root : world.Scene().GetRootGameObjects())
            for (auto* t : root->GetComponentsInChildren<engine::Transform>(true))
                if (t->gameObject().name() == name) ++count;
        return count;
    }
    // Reads the slot's own flag, because the box above it is often inactive and would make every
    // slot look hidden. Children are numbered in the order they were created.
    bool Shown(int slot) { return launcher->transform().GetChild(slot).gameObject().activeSelf(); }

    engine::Transform* hand = nullptr;
    engine::Transform* holder = nullptr;
    engine::Transform* up = nullptr;
    engine::Transform* down = nullptr;
    PetardsLauncher* launcher = nullptr;
    std::shared_ptr<const PetardsConfig> config;
    std::shared_ptr<PetardFactory> factory;
    std::shared_ptr<DropPetard> drop;
    std::shared_ptr<PetardsHandler> handler;
    std::vector<Vector3> explosions;
    std::vector<bool> launching;
    std::vector<engine::Subscription> subscriptions;
};

TEST(PetardBox, TheBoxShowsItsChargesAndThrowsItsSlotOrTheLast) {
    PetardsWorld w;
    // The handler put the box under its parent at the lowered pose.
    EXPECT_EQ(w.launcher->transform().parent(), w.holder);
    ExpectNear(w.launcher->transform().localPosition(), w.down->localPosition());

    struct Case {
        int charges;
        std::vector<bool> shown;
    };
    // The first slots up to the number of charges are shown. Two charges show slots 0 and 1, and
    // five show all three, as there are no more to show.
    for (const Case& c :
         {Case{0, {false, false, false}}, Case{2, {true, true, false}}, Case{5, {true, true, true}}}) {
        SCOPED_TRACE(c.charges);
        w.launcher->IndicateCharges(c.charges);
        for (int j = 0; j < 3; ++j) EXPECT_EQ(w.Shown(j), c.shown[j]) << j;
    }
    // The last case left all three slots shown, so the check below can tell a refused count from
    // one treated as zero.
    w.launcher->IndicateCharges(-1);
    EXPECT_THAT(w.world.Log(), Contains("Petard Index out of range."));
    EXPECT_TRUE(w.Shown(0) && w.Shown(1) && w.Shown(2)) << "a refused count changes nothing";

    w.launcher->LaunchPetard(*w.drop, -1);
    EXPECT_THAT(w.world.Log(), Contains("Petard index out of range."));
    EXPECT_TRUE(w.Flying().empty());

    w.launcher->gameObject().SetActive(true);
    // An index past the end falls back to the last slot, so 7 throws slot 2. No step is run before
    // the check, so the copy is still exactly where the slot's model is.
    w.launcher->LaunchPetard(*w.drop, 7);
    ASSERT_EQ(w.Flying().size(), 1u);
    ExpectNear(w.Flying()[0]->transform().position(), w.launcher->transform().GetChild(2).position());
}

TEST(PetardBox, AFlyingCopyHasAKinematicBodyAHullAndItsWick) {
    PetardsWorld w;
    w.launcher->gameObject().SetActive(true);
    auto& slot = w.launcher->transform().GetChild(1);
    // The factory is called alone here, without the drop, so the copy is seen as made: no slide,
    // push or fuse has touched it.
    Petard* petard = w.factory->Create({&slot, slot.Find("Wick")});
    ASSERT_NE(petard, nullptr);
    auto& copy = petard->gameObject();
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_EQ(copy.layer(), engine::LayerMask::NameToLayer("Projectile"));
    EXPECT_EQ(copy.transform().parent(), w.hand);
    ExpectNear(copy.transform().position(), slot.position());
    auto* body = copy.GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(petard->Body(), body);
    // Kinematic at first, so the slide can place it without gravity or contacts interfering. The
    // flight test sees it become dynamic when the slide ends.
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(body->collisionDetectionMode(), engine::CollisionDetectionMode::ContinuousDynamic);
    EXPECT_EQ(body->interpolation(), engine::RigidbodyInterpolation::Interpolate);
    auto* hull = copy.GetComponent<engine::MeshCollider>();
    ASSERT_NE(hull, nullptr);
    EXPECT_TRUE(hull->convex());
    // Without this an empty hull would pass, since the loop below would have nothing to check.
    ASSERT_FALSE(hull->vertices().empty());
    for (const auto& v : hull->vertices()) {
        // The sign is dropped because corners lie on both sides of the centre; each must sit at
        // half the mesh's width and half its height.
        EXPECT_NEAR(std::abs(v.x), 0.025f, 1e-4f);
        EXPECT_NEAR(std::abs(v.y), 0.1f, 1e-4f);
    }
    // The wick burns at the slot's wick point, under the copy.
    auto* wick = copy.transform().Find("Wick(Clone)");
    ASSERT_NE(wick, nullptr);
    EXPECT_NE(wick->GetComponent<engine::ParticleSystem>(), nullptr);
    ExpectNear(wick->position(), slot.Find("Wick")->position());

    // A slot without a model throws nothing.
    EXPECT_EQ(w.factory->Create({}), nullptr);
}

TEST(PetardBox, ALaunchRaisesThrowsAndLowersTheBoxOneAtATime) {
    PetardsWorld w;
    // The number is the charges left after this launch: slots 0 and 1 stay shown, and slot 2 is
    // the one that flies.
    w.handler->Activate(2);
    EXPECT_TRUE(w.handler->IsLaunching());
    EXPECT_EQ(w.launching, std::vector<bool>{true});
    EXPECT_TRUE(w.launcher->gameObject().activeSelf());
    EXPECT_TRUE(w.Shown(0) && w.Shown(1) && !w.Shown(2));

    // Halfway through the 0.5 s raise, the box has left the lowered pose but nothing has been
    // thrown.
    w.world.StepSeconds(0.25);
    EXPECT_GT(w.launcher->transform().localPosition().y, w.down->localPosition().y);
    EXPECT_TRUE(w.Flying().empty()) << "nothing is thrown before the box is up";
    w.handler->Activate(1);  // ignored while launching
    // At 0.55 s in all the raise is over and the petard has just been thrown.
    w.world.StepSeconds(0.3);
    ExpectNear(w.launcher->transform().localPosition(), w.up->localPosition());
    // The slot after the shown ones.
    ASSERT_EQ(w.Flying().size(), 1u);
    EXPECT_EQ(w.Flying()[0]->gameObject().name(), "Petard2(Clone)");

    // Now at 1.45 s. The throw came at about 0.5 s and launching lasts a second longer, so it is
    // still on here and off at 1.6 s, after the next step.
    w.world.StepSeconds(0.9);
    EXPECT_TRUE(w.handler->IsLaunching());
    w.world.StepSeconds(0.15);
    EXPECT_FALSE(w.handler->IsLaunching()) << "a second after the throw";
    EXPECT_EQ(w.launching, (std::vector<bool>{true, false}));
    EXPECT_TRUE(w.launcher->gameObject().activeSelf()) << "the box is still going down";

    // Long enough for the 0.5 s lowering to finish, after which the box hides itself at the
    // lowered pose.
    w.world.StepSeconds(0.6);
    EXPECT_FALSE(w.launcher->gameObject().activeSelf());
    ExpectNear(w.launcher->transform().localPosition(), w.down->localPosition());
    EXPECT_EQ(w.Flying().size(), 1u) << "the ignored activation threw nothing";
}

TEST(PetardBox, ALaunchDuringTheLoweringRaisesTheBoxFromWhereItIs) {
    PetardsWorld w;
    w.handler->Activate(1);
    // This adds up to 1.68 s. The lowering began at about 1.5 s, so the box is well inside its 0.5
    // s way down.
    w.world.StepSeconds(0.55 + 1.05 + 0.08);  // up, the second after the throw, part of the way down
    ASSERT_FALSE(w.handler->IsLaunching());
    const float midway = w.launcher->transform().localPosition().y;
    // The margins of 0.05 at both ends make sure the box is really between the poses; otherwise
    // the rest of the test would prove nothing about an interrupted move.
    EXPECT_LT(midway, w.up->localPosition().y - 0.05f);
    EXPECT_GT(midway, w.down->localPosition().y + 0.05f);

    // Accepted although the box is still moving, because only the launching state blocks a new
    // launch, not the lowering.
    w.handler->Activate(0);
    w.world.Step();
    EXPECT_GE(w.launcher->transform().localPosition().y, midway) << "no jump down, no fight of two moves";
    w.world.StepSeconds(0.6);
    ExpectNear(w.launcher->transform().localPosition(), w.up->localPosition());
    EXPECT_TRUE(w.launcher->gameObject().activeSelf());
    // The first petard is less than 2 s past its throw, so its fuse hasn't run out and both are
    // counted.
    EXPECT_EQ(w.Flying().size(), 2u) << "each launch throws its own petard";
}

TEST(PetardBox, APetardSlidesFliesAlongTheCameraAndExplodesOnItsFuse) {
    PetardsWorld w;
    w.launcher->gameObject().SetActive(true);
    auto& slot = w.launcher->transform().GetChild(0);
    const Vector3 start = slot.position();
    w.drop->Drop({&slot, slot.Find("Wick")});
    ASSERT_EQ(w.Flying().size(), 1u);
    // The petard is destroyed during this test. The Ref then tests false, where a plain pointer
    // would dangle.
    engine::Ref<Petard> petard(w.Flying()[0]);

    // Exactly the slide: 0.2 up in 0.25 s. When it ends the petard leaves the hand's hierarchy and
    // its body is handed to the physics.
    w.world.StepSeconds(0.25);
    ExpectNear(petard->transform().position(), start + Vector3(0, 0.2f, 0));
    EXPECT_EQ(petard->transform().parent(), nullptr) << "thrown into world space";
    EXPECT_FALSE(petard->Body()->isKinematic());

    w.world.StepSeconds(0.5);
    const Vector3 travelled = petard->transform().position() - start;
    EXPECT_GT(travelled.z, 0.1f) << "pushed along the camera's forward";
    EXPECT_TRUE(w.explosions.empty());
    // Before the first blast the last position reads as zero, so a zero alone doesn't tell a
    // caller that something exploded there.
    ExpectNear(w.drop->LastExplodedPosition(), {0, 0, 0});

    // This makes 2.35 s in all. The fuse of 2 s follows the 0.25 s slide, so the blast came at
    // about 2.25 s.
    w.world.StepSeconds(1.6);
    ASSERT_EQ(w.explosions.size(), 1u);
    ExpectNear(w.drop->LastExplodedPosition(), w.explosions[0]);
    EXPECT_GT(w.explosions[0].z, start.z);
    EXPECT_FALSE(petard) << "the petard goes with its wick";
    EXPECT_EQ(w.CountNamed("Wick(Clone)"), 0);
    EXPECT_EQ(w.CountNamed("Blast(Clone)"), 1);
    // At 3.75 s the effect is just within its 1.5 s, counted from the blast at about 2.25 s; the
    // next 0.2 s takes it past the end.
    w.world.StepSeconds(1.4);
    EXPECT_EQ(w.CountNamed("Blast(Clone)"), 1);
    w.world.StepSeconds(0.2);
    EXPECT_EQ(w.CountNamed("Blast(Clone)"), 0) << "the effect lives ParticleLifeTime";
}

TEST(PetardBox, APointExplosionAndDisposingDropTheirOwnWay) {
    PetardsWorld w;
    // The explosion is reported at once, with no step and no petard, and each call replaces the
    // last position.
    w.drop->ExplodeAtPoint({1, 0, 2});
    w.drop->ExplodeAtPoint({3, 0, 4});
    EXPECT_EQ(w.explosions.size(), 2u);
    ExpectNear(w.drop->LastExplodedPosition(), {3, 0, 4});
    EXPECT_EQ(w.CountNamed("Blast(Clone)"), 0) << "no effect at a point";

    w.launcher->gameObject().SetActive(true);
    auto& slot = w.launcher->transform().GetChild(0);
    w.drop->Drop({&slot, slot.Find("Wick")});
    // Past the slide, so the petard is in free flight with its fuse burning when the drop is
    // disposed.
    w.world.StepSeconds(0.5);
    w.drop->Dispose();
    // At 3.5 s the fuse would have run out long ago, so an unchanged count means that Dispose
    // cancelled it.
    w.world.StepSeconds(3);
    EXPECT_EQ(w.explosions.size(), 2u) << "a petard in flight when the player goes never explodes";
    EXPECT_EQ(w.CountNamed("Blast(Clone)"), 0);
    w.drop->Drop({&slot, slot.Find("Wick")});
    // The one counted is the petard from before, still in the scene unexploded; the second Drop
    // added none.
    EXPECT_EQ(w.Flying().size(), 1u) << "and none is thrown after";
}

}  // namespace
