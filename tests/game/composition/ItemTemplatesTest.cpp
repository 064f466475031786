// The shipped item templates: each names its own path as its resources path (the save respawns items and
// crafting names its results by it), and every collider of it is on the item's layer objects, so that an
// item in the hands is all on "Overlay", where the interactor's ray does not see it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "game/composition/GameContent.h"
#include "game/items/Item.h"
#include "support/World.h"

namespace item_templates_test {

std::vector<std::string> ItemTemplatePaths() {
    std::vector<std::string> paths;
    for (const auto& entry :
         std::filesystem::directory_iterator(HUSH_SOURCE_DIR "/content/templates/Items")) {
        if (entry.path().extension() == ".json") paths.push_back("Items/" + entry.path().stem().string());
    }
    return paths;
}

TEST(ItemTemplates, EachNamesItsOwnPathAndKeepsItsCollidersOnTheLayerObjects) {
    CompositeRoot::RegisterGameContent();
    engine::Physics::ApplySettings(engine::PhysicsSettings{});
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/content");
    hush_test::World world;
    const auto paths = ItemTemplatePaths();
    ASSERT_THAT(paths, ::testing::IsSupersetOf({"Items/Brick", "Items/BoltCutter", "Items/StickyTraps"}));
    const int overlay = engine::LayerMask::NameToLayer("Overlay");
    ASSERT_GE(overlay, 0);
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        engine::GameObject& copy = engine::Content::Instantiate(*engine::Content::LoadTemplate(path));
        auto* item = copy.GetComponent<MainGame::Items::Item>();
        ASSERT_NE(item, nullptr) << "an item template has its Item on the root";
        EXPECT_EQ(item->ResourcesPath(), path);
        EXPECT_NE(item->Body(), nullptr);
        EXPECT_NE(item->Data(), nullptr) << "the kind is the entity data's id";
        item->SetLayer(overlay);
        const auto colliders = copy.GetComponentsInChildren<engine::Collider>(true);
        EXPECT_FALSE(colliders.empty());
        for (const auto* collider : colliders) {
            EXPECT_EQ(collider->gameObject().layer(), overlay) << collider->gameObject().name();
        }
        engine::DestroyImmediate(copy);
    }
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
}

}  // namespace item_templates_test
