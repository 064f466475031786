// The backpack's activators with their gadgets in a small world: a floor whose top is y = 0, a camera rig at
// (0, 1.6, 0) and the item point at (0, 1.2, 0), both looking along +z. Sticky traps come from
// tests/content/templates/gadgets/StickyTrap.json; the spray and the petard box are real, with short times.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Content.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/items/Backpack.h"
#include "game/items/BackpackModel.h"
#include "game/items/ItemsContent.h"
#include "game/items/traps/StickyTrapBehaviour.h"
#include "game/items/traps/TrapHandler.h"
#include "game/items/traps/TrapsConfig.h"
#include "game/player/gadgets/DropPetard.h"
#include "game/player/gadgets/PetardFactory.h"
#include "game/player/gadgets/PetardsConfig.h"
#include "game/player/gadgets/PetardsHandler.h"
#include "game/player/gadgets/PetardsLauncher.h"
#include "game/player/gadgets/SleepingSprayHandler.h"
#include "game/player/gadgets/SprayAnimator.h"
#include "support/CameraRig.h"

namespace {

using engine::Vector3;
using MainGame::Items::Backpack;
using MainGame::Items::BackpackItemType;
using MainGame::Items::BackpackModel;
using MainGame::Traps::StickyTrapBehaviour;
using MainGame::Traps::TrapsConfig;
using MainGame::Traps::TrapType;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A world with a Backpack wired to its trap, spray and petard handlers. The scene objects belong
// to the world in the base class, which outlives the members here; the plain pointers below only
// refer to them. The subscription captures this, so a GadgetsWorld must stay where it was built.
struct GadgetsWorld : hush_test::CameraRig {
    // Passing false leaves the traps config without an entry, which is how a test reaches the
    // refusal for a missing trap prefab.
    explicit GadgetsWorld(bool withTrapTemplate = true) {
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        // Registration and the content root come before the first LoadTemplate, which looks up
        // names such as gadgets/StickyTrap in the templates folder under that root.
        engine::Physics::RegisterContent();
        engine::RegisterRenderContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        MainGame::Items::RegisterItemsContent();
        auto& scene = world.Scene();
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        itemPoint = &scene.CreateGameObject("ItemPoint").transform();
        itemPoint->SetPosition({0, 1.2f, 0});

        std::vector<TrapsConfig::Entry> traps;
        if (withTrapTemplate)
            traps.push_back({TrapType::Sticky, engine::Content::LoadTemplate("gadgets/StickyTrap")});
        auto factory = std::make_shared<MainGame::Traps::TrapsFactory>(*world.container,
                                                                       std::make_shared<TrapsConfig>(traps));
        trapHandler = std::make_shared<MainGame::Traps::TrapHandler>(factory, nullptr);

        auto sprayConfig = std::make_shared<MainGame::Character::SleepingSprayConfig>();
        sprayConfig->MaxDistance = 3;
        sprayConfig->MaxAngle = 30;
        // This and the hide time add up to 1 + 0.25 = 1.25 seconds. The exclusion test steps 1.5
        // seconds to see the can down again, so longer times here need a longer step there.
        sprayConfig->AnimationDuration = 1;
        sprayConfig->HideAnimationDuration = 0.25f;
        auto& can = scene.CreateGameObject("Can");
        can.SetActive(false);
        auto& animator = can.AddComponent<MainGame::Character::SprayAnimator>();
        sprayAnimator = &animator;
        sprayUp = &scene.CreateGameObject("SprayUp").transform();
        sprayDown = &scene.CreateGameObject("SprayDown").transform();
        spray = std::make_shared<MainGame::Character::SleepingSprayHandler>(sprayConfig, motion, animator,
                                                                            nullptr, *sprayUp, *sprayDown);

        auto& box = scene.CreateGameObject("PetardBox");
        box.SetActive(false);
        auto* launcher = &box.AddComponent<MainGame::Character::PetardsLauncher>();
        std::vector<MainGame::Character::PetardTransformData> slots;
        // Each slot is a petard model with its wick as a child, both under the box, so switching
        // the box off hides them all. The slots hold plain pointers into the scene.
        for (int i = 0; i < 2; ++i) {
            auto& model = scene.CreateGameObject("Petard" + std::to_string(i), &box.transform());
            auto& renderer = model.AddComponent<engine::MeshRenderer>();
            renderer.SetMesh(engine::PrimitiveType::Box);
            renderer.SetMeshPlacement({0, 0, 0}, {0.05f, 0.2f, 0.05f});
            auto& wick = scene.CreateGameObject("Wick", &model.transform());
            slots.push_back({&model.transform(), &wick.transform()});
        }
        launcher->SetPetards(std::move(slots));
        auto petardsConfig = std::make_shared<MainGame::Character::PetardsConfig>();
        petardsConfig->ExplosionParticlePrefab = engine::Content::LoadTemplate("petards/Blast");
        petardsConfig->WickParticlePrefab = engine::Content::LoadTemplate("petards/Wick");
        petardsConfig->ExplosionDelay = 2;
        petardsConfig->LaunchDistance = 0.2f;
        petardsConfig->LaunchDuration = 0.25f;
        petardsConfig->ParticleLifeTime = 0.5f;
        petardsConfig->HideAnimationDuration = 0.25f;
        auto petardFactory = std::make_shared<MainGame::Character::PetardFactory>(petardsConfig, itemPoint);
        drop = std::make_shared<MainGame::Character::DropPetard>(petardsConfig, petardFactory, *motion);
        petardsUp = &scene.CreateGameObject("PetardsUp").transform();
        petardsDown = &scene.CreateGameObject("PetardsDown").transform();
        petards = std::make_shared<MainGame::Character::PetardsHandler>(
            petardsConfig, drop, motion, *launcher, nullptr, *petardsUp, *petardsDown);

        // The model is empty and the backpack already built when the listener is added, so changes
        // starts with nothing from the setup.
        model->Clear();
        backpack = std::make_unique<Backpack>(model, trapHandler, spray, petards, itemPoint, cameraPoint);
        backpack->OnItemsCountChanged.Subscribe(
            [this](BackpackItemType type, int count) { changes.emplace_back(type, count); });
    }
    // Order matters: the backpack goes first because it uses the handlers, then the handlers are
    // disposed, with the drop after the petards that launch through it. All this runs before the
    // members and the base with its scene are destroyed, so the scene objects still exist.
    ~GadgetsWorld() {
        backpack.reset();
        spray->Dispose();
        petards->Dispose();
        drop->Dispose();
    }

    void Box(const std::string& name, const Vector3& position, const Vector3& size) {
        auto& box = world.Scene().CreateGameObject(name);
        box.transform().SetPosition(position);
        box.AddComponent<engine::BoxCollider>().SetSize(size);
        // Passes the new position to the physics world at once; the trap's ground and wall casts
        // run soon after with no simulation step between.
        engine::Physics::SyncTransforms();
    }
    // Goes straight to the model, which raises no OnItemsCountChanged on the backpack; changes
    // therefore holds only what UseItem reports.
    void Give(BackpackItemType type, int count) { model->AddItems(type, count); }
    int Count(BackpackItemType type) { return backpack->GetItemsCount().at(type); }
    // Searches only the scene's root objects, where a laid trap is placed; one parented to another
    // object would not be found. The pointers last only as long as their traps.
    std::vector<StickyTrapBehaviour*> Traps() {
        std::vector<StickyTrapBehaviour*> found;
        for (auto* root : world.Scene().GetRootGameObjects())
            if (auto* trap = root->GetComponent<StickyTrapBehaviour>()) found.push_back(trap);
        return found;
    }

    engine::Transform* itemPoint = nullptr;
    MainGame::Character::SprayAnimator* sprayAnimator = nullptr;
    engine::Transform* sprayUp = nullptr;
    engine::Transform* sprayDown = nullptr;
    engine::Transform* petardsUp = nullptr;
    engine::Transform* petardsDown = nullptr;
    std::shared_ptr<MainGame::Traps::TrapHandler> trapHandler;
    std::shared_ptr<MainGame::Character::SleepingSprayHandler> spray;
    std::shared_ptr<MainGame::Character::DropPetard> drop;
    std::shared_ptr<MainGame::Character::PetardsHandler> petards;
    // Created here because the constructor body already needs it to build the backpack.
    std::shared_ptr<BackpackModel> model = std::make_shared<BackpackModel>();
    std::unique_ptr<Backpack> backpack;
    std::vector<std::pair<BackpackItemType, int>> changes;
};

TEST(BackpackGadgets, AStickyTrapLandsAheadOfTheFeetOrStopsShortOfAWall) {
    struct Case {
        std::string name;
        float pitch;  // of the item point, degrees down
        bool wall;    // a wall whose face is at z = 0.9
        Vector3 trap;
    };
    // The expected z values come to 1.325, about 1.348, 0.75 and 0, while x stays 0 and y 1.5. The
    // height is the same in each case since it is measured from the floor and not from the item
    // point at 1.2.
    const Case cases[] = {
        // The start point is 0.175 behind and below the item point; the ground cast lifts the trap 1.5
        // above the floor, then it steps 1.5 ahead.
        {"open ground", 0, false, {0, 1.5f, -0.175f + 1.5f}},
        // h keeps the pitched view's length: the start point is 0.175 * cos 30 behind.
        {"looking down a little", 30, false, {0, 1.5f, -0.175f * 0.8660254f + 1.5f}},
        {"a wall ahead", 0, true, {0, 1.5f, 0.9f - 0.15f}},
        // h is near zero: no step back and no step ahead.
        {"looking straight down", 90, false, {0, 1.5f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per case keeps one case's trap and wall out of the next, which the count of
        // one trap relies on.
        GadgetsWorld rig;
        // Centre 1 minus half of the 0.2 depth puts the near face at 0.9. In height the wall spans
        // -0.5 to 2.5, which covers both the item point at 1.2 and the trap at 1.5.
        if (c.wall) rig.Box("Wall", {0, 1, 1}, {4, 3, 0.2f});
        rig.itemPoint->SetRotation(engine::Rotation::Euler(c.pitch, 0, 0));
        rig.Give(BackpackItemType::StickyTrap, 2);
        ASSERT_TRUE(rig.backpack->CanUseItem(BackpackItemType::StickyTrap));
        rig.backpack->UseItem(BackpackItemType::StickyTrap);

        // Fatal on failure, because the next line indexes the list.
        ASSERT_EQ(rig.Traps().size(), 1u);
        StickyTrapBehaviour& trap = *rig.Traps()[0];
        ExpectNear(trap.transform().position(), c.trap);
        ExpectNear(trap.Data().SelfPosition, c.trap);
        // The trap stands upright whatever the pitch: neither 30 nor 90 degrees of the item point
        // carries over.
        EXPECT_TRUE(
            engine::Vector::Equal(engine::Rotation::EulerAngles(trap.transform().rotation()), {0, 0, 0}));
        // The stun trigger sits on the ground under the trap.
        ExpectNear(trap.transform().Find("StunTrigger")->position(), {c.trap.x, 0, c.trap.z});
        EXPECT_EQ(rig.Count(BackpackItemType::StickyTrap), 1);
        EXPECT_TRUE(rig.world.log.Contains("Use StickyTrap, charges: 1"));
        EXPECT_EQ(rig.changes.back(), std::make_pair(BackpackItemType::StickyTrap, 1));
    }
}

TEST(BackpackGadgets, ALaidTrapStunsOnlyOnceTheMockupHasLandedAndScattersItsElements) {
    GadgetsWorld rig;
    rig.Give(BackpackItemType::StickyTrap, 1);
    rig.backpack->UseItem(BackpackItemType::StickyTrap);
    StickyTrapBehaviour& trap = *rig.Traps().at(0);
    engine::Transform& mockup = *trap.transform().Find("Mockup");
    EXPECT_EQ(trap.StunType(), MainGame::AntagonistBrain::States::EnemyStunType::StickyTrap);
    EXPECT_FALSE(trap.CanStun());
    EXPECT_TRUE(mockup.gameObject().activeSelf());
    EXPECT_FALSE(trap.transform().Find("Element0")->gameObject().activeSelf());
    EXPECT_EQ(trap.Data().ElementsPositions.size(), 3u);
    EXPECT_EQ(trap.Id().size(), 36u);

    rig.world.StepSeconds(0.2);
    EXPECT_FALSE(trap.CanStun());
    // The total is now 0.5 seconds, so landing falls between 0.2 and 0.5; by then the mockup has
    // given way to the elements and the trap can stun.
    rig.world.StepSeconds(0.3);
    EXPECT_TRUE(trap.CanStun());
    EXPECT_FALSE(mockup.gameObject().activeSelf());
    for (const std::string name : {"Element0", "Element1", "Element2"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(trap.transform().Find(name)->gameObject().activeSelf());
    }
    // They fall to the floor around the landing spot.
    rig.world.StepSeconds(2);
    for (const std::string name : {"Element0", "Element1", "Element2"}) {
        SCOPED_TRACE(name);
        const Vector3 at = trap.transform().Find(name)->position();
        // The trap was laid at y = 1.5, so a height under 0.3 shows that the elements really fell.
        EXPECT_LT(at.y, 0.3f);
        // Horizontal distance from the trap: height is zeroed, z is taken relative to the trap,
        // and x needs no offset because the trap was laid at x = 0.
        EXPECT_LT(engine::Vector::Magnitude(Vector3(at.x, 0, at.z - trap.transform().position().z)), 3.0f);
    }
}

TEST(BackpackGadgets, WithoutATemplateNoTrapIsLaidAndTheChargeIsKept) {
    GadgetsWorld rig(false);
    rig.Give(BackpackItemType::StickyTrap, 1);
    rig.backpack->UseItem(BackpackItemType::StickyTrap);
    EXPECT_TRUE(rig.Traps().empty());
    // A charge is taken only for a use that succeeds, so a missing template costs the player
    // nothing.
    EXPECT_EQ(rig.Count(BackpackItemType::StickyTrap), 1);
    EXPECT_TRUE(rig.world.log.Contains("Trap Prefab Not Found"));
    EXPECT_FALSE(rig.world.log.Contains("Use StickyTrap"));
    // The refused use is still reported, with the count unchanged.
    EXPECT_EQ(rig.changes,
              (std::vector<std::pair<BackpackItemType, int>>{{BackpackItemType::StickyTrap, 1}}));
}

TEST(BackpackGadgets, TheSprayAndThePetardsExcludeEachOther) {
    GadgetsWorld rig;
    // Two charges each, so that a refusal below comes from a gadget in use and not from an empty
    // stock.
    rig.Give(BackpackItemType::SleepingSpray, 2);
    rig.Give(BackpackItemType::PetardBox, 2);

    rig.backpack->UseItem(BackpackItemType::SleepingSpray);
    EXPECT_TRUE(rig.spray->IsSpray());
    EXPECT_TRUE(rig.world.log.Contains("Use SleepingSpray, charges: 1"));
    // While the can is up neither a second spray nor a petard starts; each refusal still reports.
    rig.backpack->UseItem(BackpackItemType::SleepingSpray);
    rig.backpack->UseItem(BackpackItemType::PetardBox);
    EXPECT_FALSE(rig.petards->IsLaunching());
    // The first entry is the real use, 2 to 1. The refused spray repeats 1 and the refused petard
    // box reports its untouched 2.
    EXPECT_EQ(rig.changes,
              (std::vector<std::pair<BackpackItemType, int>>{{BackpackItemType::SleepingSpray, 1},
                                                             {BackpackItemType::SleepingSpray, 1},
                                                             {BackpackItemType::PetardBox, 2}}));

    rig.world.StepSeconds(1.5);
    // The rest of the test needs the can down again, so it stops here if the spray is still
    // running.
    ASSERT_FALSE(rig.spray->IsSpray());
    rig.backpack->UseItem(BackpackItemType::PetardBox);
    EXPECT_TRUE(rig.petards->IsLaunching());
    EXPECT_TRUE(rig.world.log.Contains("Use PetardBox, charges: 1"));
    // The exclusion the other way round: no time has been stepped since the petard launch began,
    // so the spray is refused and keeps its last charge.
    rig.backpack->UseItem(BackpackItemType::SleepingSpray);
    EXPECT_FALSE(rig.spray->IsSpray());
    EXPECT_EQ(rig.Count(BackpackItemType::SleepingSpray), 1);
    EXPECT_EQ(rig.Count(BackpackItemType::PetardBox), 1);
}

TEST(BackpackGadgets, TheLastSprayChargeShowsEveryLampOff) {
    GadgetsWorld rig;
    auto& can = rig.sprayAnimator->gameObject();
    auto on = std::make_shared<engine::Material>("on");
    auto off = std::make_shared<engine::Material>("off");
    auto& lamp =
        rig.world.Scene().CreateGameObject("Lamp", &can.transform()).AddComponent<engine::MeshRenderer>();
    // Starts on the lit material, so that the check for off can pass only if the use switched it.
    lamp.SetSharedMaterial(on);
    auto* animator = rig.sprayAnimator;
    animator->SetLamps({&lamp});
    animator->SetMaterials(on, off);
    // One charge makes this use the last: 1 - 1 = 0 left, so the single lamp goes off at the use
    // itself, with no time stepped.
    rig.Give(BackpackItemType::SleepingSpray, 1);
    rig.backpack->UseItem(BackpackItemType::SleepingSpray);
    EXPECT_EQ(lamp.sharedMaterial(), off);
    EXPECT_FALSE(rig.backpack->CanUseItem(BackpackItemType::SleepingSpray));
}

}  // namespace
