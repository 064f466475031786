/*
 * Checks that ReplaceItems moves the fitting items inside its box to the poses of its points and
 * leaves other objects where they stand. ReplaceRig builds a world with one volume and two points;
 * its Object method adds candidates, and PointOf tells which point an item ended on. A test places
 * objects, calls Replace and reads the transforms at once, with no world step between, so gravity
 * cannot shift a body and blur the result. The last test takes the volume, its box and its points
 * from a scene file instead.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "game/environment/EnvironmentContent.h"
#include "game/environment/ReplaceItems.h"
#include "game/interaction/InteractableEntity.h"
#include "support/World.h"

namespace replace_items_tests {

using MainGame::Environment::ReplaceItems;

// What the volume looks for: an interactable on its own body, as every item is.
class Prop final : public MainGame::Interaction::InteractableEntity {
public:
    HUSH_CLONABLE(Prop)
    void Interact(MainGame::Character::Player&) override {}
};

class ReplaceRig {
public:
    // Physics settings and the random state are set through static calls and outlive a single rig,
    // so both are put into a known state first. The fixed seed makes the draws repeat from run to
    // run.
    ReplaceRig() {
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        engine::Random::InitState(7);
        auto& zone = world.Scene().CreateGameObject("Zone");
        replace = &zone.AddComponent<ReplaceItems>();
        replace->SetBounds({{{0, 0.5f, 0}, {2, 1, 2}}});
        for (const auto& [name, x] : {std::pair{"A", 10.0f}, std::pair{"B", 20.0f}}) {
            auto& point = world.Scene().CreateGameObject(name).transform();
            point.SetPosition({x, 1, 0});
            // The yaw differs per point, 90 degrees for A and 180 for B, so an item that took only
            // the position would not match in PointOf.
            point.SetEulerAngles({0, x * 9, 0});
            points.push_back(&point);
        }
        replace->SetPoints({points[0], points[1]});
    }
    ~ReplaceRig() { engine::Physics::ApplySettings(engine::PhysicsSettings{}); }

    // A solid 0.2 box at `position` on the items' layer; with a body and a Prop unless told otherwise.
    engine::Transform& Object(const std::string& name, const engine::Vector3& position, bool body = true,
                              bool prop = true, bool trigger = false) {
        auto& object = world.Scene().CreateGameObject(name);
        object.transform().SetPosition(position);
        object.SetLayer(engine::LayerMask::NameToLayer("Interaction"));
        auto& collider = object.AddComponent<engine::BoxCollider>();
        collider.SetSize({0.2f, 0.2f, 0.2f});
        collider.SetIsTrigger(trigger);
        if (body) object.AddComponent<engine::Rigidbody>();
        if (prop) object.AddComponent<Prop>();
        return object.transform();
    }

    // The point whose pose `item` took, or -1.
    int PointOf(const engine::Transform& item) const {
        // Position and rotation must both agree, within 1e-4 units and 0.1 degrees.
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (engine::Vector::Distance(item.position(), points[i]->position()) < 1e-4f &&
                engine::Rotation::Angle(item.rotation(), points[i]->rotation()) < 0.1f)
                return static_cast<int>(i);
        }
        return -1;
    }

    hush_test::World world;
    ReplaceItems* replace = nullptr;
    std::vector<engine::Transform*> points;
};

TEST(ReplaceItems, MovesEachItemInsideItsBoxToOneOfItsPoints) {
    ReplaceRig rig;
    std::vector<engine::Transform*> inside;
    for (int i = 0; i < 8; ++i)
        inside.push_back(&rig.Object("Item" + std::to_string(i), {-0.8f + 0.2f * i, 0.3f, 0}));
    // Each of these misses something the moved items have: the first lies outside the box, the
    // second is a trigger without a body, the third has no Prop.
    const std::vector<std::pair<engine::Transform*, engine::Vector3>> untouched = {
        {&rig.Object("Outside", {0, 0.3f, 3}), {0, 0.3f, 3}},
        {&rig.Object("Door", {0.5f, 0.3f, 0.5f}, false, true, true), {0.5f, 0.3f, 0.5f}},
        {&rig.Object("Crate", {-0.5f, 0.3f, 0.5f}, true, false), {-0.5f, 0.3f, 0.5f}},
    };

    rig.replace->Replace();

    std::set<int> used;
    for (const auto* item : inside) {
        SCOPED_TRACE(item->gameObject().name());
        const int point = rig.PointOf(*item);
        EXPECT_NE(point, -1);
        used.insert(point);
    }
    // Eight items share two points, so several end on the same one. One draw for the whole group
    // would leave a single index in the set.
    EXPECT_EQ(used, (std::set<int>{0, 1}));  // each item draws for itself
    for (const auto& [object, position] : untouched) {
        SCOPED_TRACE(object->gameObject().name());
        EXPECT_EQ(object->position(), position);
    }
}

TEST(ReplaceItems, TheBoxTurnsWithTheVolumeAndNothingMovesWithoutPoints) {
    ReplaceRig rig;
    auto& zone = rig.replace->transform();
    zone.SetEulerAngles({0, 90, 0});
    rig.replace->SetBounds({{{0, 0.5f, 3}, {1, 1, 1}}});
    // The quarter turn carries the box centre from the z axis to the x axis. The item placed here
    // follows that turn, while the other stays at z = 3, where the box would be if the rotation
    // were ignored.
    const engine::Vector3 turned = engine::Rotation::Rotate(zone.rotation(), {0, 0.3f, 3});
    auto& inTurnedBox = rig.Object("Turned", turned);
    auto& inUnturnedBox = rig.Object("Unturned", {0, 0.3f, 3});

    rig.replace->Replace();
    EXPECT_NE(rig.PointOf(inTurnedBox), -1);
    EXPECT_EQ(inUnturnedBox.position(), (engine::Vector3{0, 0.3f, 3}));

    rig.replace->SetPoints({});
    // The first Replace moved the item away, so it has to be put back inside the box; otherwise it
    // would stay put merely for being outside.
    inTurnedBox.SetPosition(turned);
    rig.replace->Replace();
    EXPECT_EQ(inTurnedBox.position(), turned);
}

TEST(ReplaceItems, ReadsItsBoxAndPointsFromTheScene) {
    ReplaceRig rig;
    MainGame::Environment::RegisterEnvironmentContent();
    engine::Physics::RegisterContent();
    engine::Content::RegisterComponent<Prop>("ReplaceTestProp");
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/environment/content");
    const auto roots = engine::Content::LoadSceneInto("Replace", rig.world.Scene());
    for (auto* root : roots) root->SetActive(true);
    ASSERT_EQ(roots.size(), 3u);
    auto* replace = roots[0]->GetComponent<ReplaceItems>();
    ASSERT_NE(replace, nullptr);
    auto& key = roots[2]->transform();

    replace->Replace();
    const engine::Vector3 moved = key.position();
    // Either point is accepted, since the test is about the points being read and not about which
    // one is drawn.
    EXPECT_TRUE(moved == (engine::Vector3{10, 1, 0}) || moved == (engine::Vector3{20, 1, 0}));
    engine::Content::ClearCache();
}

}  // namespace replace_items_tests
