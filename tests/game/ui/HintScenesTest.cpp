// Where a hint points: the scene of its item's first tracker before the cross-scene choice and the
// designers' default scene.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HintsFixture.h"
#include "game/game_state/data/ItemSceneTransform.h"

namespace hint_scenes_test {

// Item id and scene together form the tracker's own id, such as "key@Barn", so two trackers of the
// same item in different scenes stay distinct.
std::shared_ptr<MainGame::Data::Items::ItemSceneTransform> Tracker(const std::string& itemId,
                                                                   const std::string& scene) {
    return std::make_shared<MainGame::Data::Items::ItemSceneTransform>(
        engine::Vector3{0, 0, 0}, engine::Quaternion{1, 0, 0, 0}, true, scene, itemId + "@" + scene, itemId,
        "", "Items/" + itemId);
}

TEST(ScenesAndMockups, AHintPointsToTheSceneOfItsItemsFirstTracker) {
    struct Case {
        const char* name;
        const char* keyTrackedIn;   // null: no tracker of the kind
        const char* keyChosenIn;    // null: no cross-scene choice
        const char* copyTrackedIn;  // the copying hint's own entity
        const char* key;
        const char* copy;
    };
    // "key" and "copy" are checked together, since the copying hint follows the scene of "key"
    // when that one is tracked or chosen. With neither, it falls back to its own default, Lair,
    // and not to Farm; a tracker of its own beats the one of "key", as Pit over Barn shows.
    const Case cases[] = {
        {"tracked: the first tracker wins", "Barn", "Sewer", nullptr, "Barn", "Barn"},
        {"chosen only", nullptr, "Sewer", nullptr, "Sewer", "Sewer"},
        {"neither: the default scenes, the copy's own", nullptr, nullptr, nullptr, "Farm", "Lair"},
        {"the copy's own entity first", "Barn", nullptr, "Pit", "Barn", "Pit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hush_test::HintsFixture hints;
        if (c.keyTrackedIn) {
            hints.tracking->AddItem(Tracker("key", c.keyTrackedIn));
            // A second tracker, added later, that must lose: without it the row could not show
            // that the first one is taken.
            hints.tracking->AddItem(Tracker("key", "Attic"));
        }
        if (c.copyTrackedIn) hints.tracking->AddItem(Tracker("copy", c.copyTrackedIn));
        // Builds the saved form of the choice, for example
        // {"Data":[{"Scene":"Sewer","Id":"key"}]}.
        if (c.keyChosenIn) {
            ASSERT_TRUE(hints.crossScene->TryDeserialize(std::string(R"({"Data":[{"Scene":")") +
                                                         c.keyChosenIn + R"(","Id":"key"}]})"));
        }

        // Clear starts a new game and picks the scenes, so trackers and choice have to be in place
        // before it.
        hints.system->Clear();

        EXPECT_EQ(hints.State("key")->ScenePath(), c.key);
        EXPECT_EQ(hints.State("copy")->ScenePath(), c.copy);
        EXPECT_EQ(hints.State("door")->ScenePath(), "Barn") << "nothing tracked: its default scene";
    }
}

}  // namespace hint_scenes_test
