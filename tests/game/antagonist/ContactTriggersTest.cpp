/*
 * Checks which contacts the stun, projectile and item triggers report, both from bricks thrown
 * through stepped physics and from contact callbacks called by hand. The fixture loads a scene of
 * named zones and subscribes to whichever of the three triggers each zone carries. Every report
 * adds the zone's name and the trigger's kind to one shared list, which a test clears before a
 * contact and compares afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AntagonistTestWorld.h"
#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/stun/EnemyStunTrigger.h"
#include "game/environment/contact/ItemTrigger.h"
#include "game/environment/contact/ProjectileTrigger.h"
#include "game/items/Item.h"
#include "game/items/ItemGrounding.h"

namespace {

using MainGame::AntagonistBrain::Stun::EnemyStunTrigger;
using MainGame::AntagonistBrain::Stun::ItemTrigger;
using MainGame::AntagonistBrain::Stun::ProjectileTrigger;

// The zones of contact/Zones, each reporting into `seen` under its object's name.
class ContactTriggersTest : public ::testing::Test {
protected:
    ContactTriggersTest() {
        // The content types and the root have to be in place first, because the scene is loaded
        // from that root and built out of those types.
        antagonist_test::RegisterContent("contact", false);
        engine::Content::LoadSceneInto("Zones", frame.scenes.ActiveScene());
        for (const char* zone :
             {"Speed", "TriggerMode", "CollisionMode", "Masked", "Unmasked", "AnyItem", "MovingItem"}) {
            // The result is dereferenced at once, so each name in the list must exist in the
            // scene.
            engine::GameObject& object = *frame.scenes.ActiveScene().Find(zone);
            const std::string name = zone;
            // A zone may carry several triggers, as "Speed" does, so these are separate checks and
            // not alternatives. Each trigger has its own event, so entries appear in the order the
            // triggers fire, not in the order they are subscribed here.
            if (auto* stun = object.GetComponent<EnemyStunTrigger>())
                stun->OnTrigger.Subscribe([this, name](auto&) { seen.push_back(name + " stun"); });
            if (auto* projectile = object.GetComponent<ProjectileTrigger>())
                projectile->OnProjectileEnter.Subscribe(
                    [this, name](auto&) { seen.push_back(name + " projectile"); });
            if (auto* item = object.GetComponent<ItemTrigger>())
                item->OnItemEnter.Subscribe([this, name](auto&) { seen.push_back(name + " item"); });
        }
    }

    template <class T>
    T& Zone(const char* name) {
        // Neither lookup is checked, so the zone must exist and carry a T.
        return *frame.scenes.ActiveScene().Find(name)->GetComponent<T>();
    }

    // A brick at `x`, without gravity, its collider on a child mesh as item templates have it.
    MainGame::Interaction::ThrowItem& Brick(const std::string& name, float x) {
        auto& scene = frame.scenes.ActiveScene();
        auto& object = scene.CreateGameObject(name);
        object.transform().SetPosition({x, 0, 0});
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        auto& mesh = scene.CreateGameObject(name + "Mesh");
        mesh.transform().SetParent(&object.transform(), false);
        mesh.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
        auto& item = object.AddComponent<MainGame::Items::Item>();
        item.SetBody(&body);
        item.SetLayerObjects({&mesh});
        auto& throwable = object.AddComponent<MainGame::Interaction::ThrowItem>();
        throwable.SetItem(&item);
        throwable.SetBody(&body);
        return throwable;
    }
    static engine::Collider& MeshOf(const engine::Component& brick) {
        // Relies on Brick making the mesh the object's first child; another child added before it
        // would be returned instead.
        return *brick.transform().GetChild(0).gameObject().GetComponent<engine::Collider>();
    }

    antagonist_test::WorldFrame frame;
    // Compared as a whole list, so a surplus report or a changed order fails a test just as a
    // missing report does.
    std::vector<std::string> seen;
};

TEST_F(ContactTriggersTest, ABrickStunsOnlyFasterThanTheMinimumSpeedWhileItemAndThrowAreSeenEither) {
    // The throw adds its force once over one 0.02 s step: 40 gives 0.8 m/s, 200 gives 4 m/s.
    Brick("Slow", -2).Throw({40, 0, 0});
    // At 0.8 m/s four seconds cover 3.2 m, which takes the brick from x = -2 past the origin to
    // about 1.2. Only the item trigger is expected to report it.
    frame.app.StepSeconds(4, 0.02);
    EXPECT_EQ(seen, (std::vector<std::string>{"Speed item"}));

    seen.clear();
    Brick("Fast", 2).Throw({-200, 0, 0});
    // At 4 m/s one second is enough to cross from x = 2 to about -2, and now all three triggers
    // report.
    frame.app.StepSeconds(1, 0.02);
    EXPECT_EQ(seen, (std::vector<std::string>{"Speed stun", "Speed projectile", "Speed item"}));
}

// No physics step runs in this test: each case calls the callback itself, so a report can only
// come from that call.
TEST_F(ContactTriggersTest, ModesLayersAndMissingBodiesDecideWhatCounts) {
    auto& brick = Brick("Brick", 50);
    engine::Collider& mesh = MeshOf(brick);
    // The same brick in the form a collision callback takes, so the mode cases differ only in
    // which callback receives it.
    engine::Collision hit;
    hit.collider = &mesh;
    hit.rigidbody = brick.Body();

    // A plain item: its collider on its own object, no body.
    auto& loose = frame.scenes.ActiveScene().CreateGameObject("Loose");
    loose.transform().SetPosition({60, 0, 0});
    engine::Collider& looseCollider = loose.AddComponent<engine::SphereCollider>();
    loose.AddComponent<MainGame::Items::Item>();

    // Layers are looked up by name, which works because RegisterContent has applied the physics
    // settings that name them.
    const int projectileLayer = engine::LayerMask::NameToLayer("Projectile");
    const int defaultLayer = engine::LayerMask::NameToLayer("Default");
    struct Case {
        const char* name;
        std::function<void()> contact;
        std::vector<std::string> seen;
    };
    // The contacts are stored as functions and run one by one in the loop below. They share one
    // brick, and a layer set by one case stays for the next, so each mask case sets the layer it
    // needs.
    const std::vector<Case> cases = {
        {"a trigger entry at a trigger-mode stun",
         [&] { Zone<EnemyStunTrigger>("TriggerMode").OnTriggerEnter(mesh); },
         {"TriggerMode stun"}},
        {"a collision at a trigger-mode stun",
         [&] { Zone<EnemyStunTrigger>("TriggerMode").OnCollisionEnter(hit); },
         {}},
        {"a collision at a collision-mode stun",
         [&] { Zone<EnemyStunTrigger>("CollisionMode").OnCollisionEnter(hit); },
         {"CollisionMode stun"}},
        {"a trigger entry at a collision-mode stun",
         [&] { Zone<EnemyStunTrigger>("CollisionMode").OnTriggerEnter(mesh); },
         {}},
        {"off the mask, layer checked",
         [&] {
             // The layer goes on the mesh's object, which holds the collider, and not on the
             // brick's root.
             mesh.gameObject().SetLayer(defaultLayer);
             Zone<ProjectileTrigger>("Masked").OnTriggerEnter(mesh);
         },
         {}},
        {"off the mask, layer not checked",
         [&] {
             mesh.gameObject().SetLayer(defaultLayer);
             Zone<ProjectileTrigger>("Unmasked").OnTriggerEnter(mesh);
         },
         {"Unmasked projectile"}},
        {"on the mask, layer checked",
         [&] {
             mesh.gameObject().SetLayer(projectileLayer);
             Zone<ProjectileTrigger>("Masked").OnTriggerEnter(mesh);
         },
         {"Masked projectile"}},
        {"an item without a body, no speed limit",
         [&] { Zone<ItemTrigger>("AnyItem").OnTriggerEnter(looseCollider); },
         {"AnyItem item"}},
        {"an item without a body, a speed limit",
         [&] { Zone<ItemTrigger>("MovingItem").OnTriggerEnter(looseCollider); },
         {}},
        {"a stun trigger and a contact without a body",
         [&] { Zone<EnemyStunTrigger>("TriggerMode").OnTriggerEnter(looseCollider); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        c.contact();
        EXPECT_EQ(seen, c.seen);
    }
}

}  // namespace
