/*
 * Loads obstacle components from scene content and checks their field values, what a copy keeps,
 * when they block, and what a failed load reports. The fixture's constructor registers the
 * component types and sets the content root, which has to come before a test loads a scene. Each
 * test then fetches obstacles by object name from the active scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"

namespace {

using engine::NavMeshObstacle;
using engine::NavMeshObstacleShape;

class NavMeshObstacleTest : public ::testing::Test {
protected:
    NavMeshObstacleTest() {
        engine::Navigation::RegisterContent();
        engine::Navigation::RegisterContent();  // a second time does nothing
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/navigation/content");
    }
    NavMeshObstacle& Obstacle(const char* name) {
        return *scenes.ActiveScene().Find(name)->GetComponent<NavMeshObstacle>();
    }

    // Declared before the scene manager, which is built from it. Members are destroyed in reverse
    // order, so the application also outlives the scenes.
    engine::Application app;
    engine::SceneManager scenes{app};
};

TEST_F(NavMeshObstacleTest, FieldsComeFromContentAndSurviveACopy) {
    engine::Content::LoadSceneInto("Obstacles", scenes.ActiveScene());
    auto& door = Obstacle("Door");
    EXPECT_EQ(door.shape(), NavMeshObstacleShape::Box);
    EXPECT_EQ(door.center(), engine::Vector3(0, 1, 0));
    EXPECT_EQ(door.size(), engine::Vector3(1, 2, 0.2f));
    EXPECT_TRUE(door.carving());

    auto& post = Obstacle("Post");
    EXPECT_EQ(post.shape(), NavMeshObstacleShape::Capsule);
    EXPECT_FALSE(post.carving());
    EXPECT_EQ(post.size(), engine::Vector3(1, 1, 1));

    auto& copy = engine::Instantiate(door);
    EXPECT_EQ(copy.size(), door.size());
    EXPECT_TRUE(copy.carving());
    EXPECT_TRUE(copy.IsBlocking());
}

// Doors switch the obstacle with the enabled flag; an inactive object never blocks.
TEST_F(NavMeshObstacleTest, BlocksWhileEnabledOnAnActiveObject) {
    engine::Content::LoadSceneInto("Obstacles", scenes.ActiveScene());
    auto& door = Obstacle("Door");
    EXPECT_TRUE(door.IsBlocking());
    door.SetEnabled(false);
    EXPECT_FALSE(door.IsBlocking());
    // Enabled again first, so that the inactive object alone accounts for the next false.
    door.SetEnabled(true);
    door.gameObject().SetActive(false);
    EXPECT_FALSE(door.IsBlocking());

    // The post comes out of the content disabled on an active object, so enabling it is enough to
    // make it block.
    EXPECT_FALSE(Obstacle("Post").IsBlocking());
    Obstacle("Post").SetEnabled(true);
    EXPECT_TRUE(Obstacle("Post").IsBlocking());
}

TEST_F(NavMeshObstacleTest, AnUnknownFieldNamesTheFileAndPath) {
    try {
        engine::Content::LoadSceneInto("Broken", scenes.ActiveScene());
        FAIL() << "no error";
    } catch (const engine::Exception& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("Broken.json"));
        // The message has to name the offending field as well as the file.
        EXPECT_THAT(error.what(), ::testing::HasSubstr("carve"));
    }
}

}  // namespace
