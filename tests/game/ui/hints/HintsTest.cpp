// Opening hint parts within the budget, following the tracked items' scenes, completion through links, and
// the scene's way in to the hints.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../HintsFixture.h"
#include "engine/scene/Object.h"
#include "game/game_state/data/ItemSceneTransform.h"
#include "game/items/Item.h"
#include "game/ui/hints/HintComponent.h"
#include "game/ui/hints/HintEntitysHandler.h"
#include "game/ui/hints/HintsUpdate.h"
#include "game/ui/hints/IHintEntity.h"
#include "support/KindData.h"
#include "support/World.h"

namespace hints_test {

using hush_test::HintsFixture;
using MainGame::Hints::HintOpening;
using MainGame::Hints::HintType;
using MainGame::Hints::HintUnlock;
using MainGame::Hints::IHintState;

// A page part that counts how often it was asked to show its content.
class PartStandIn : public MainGame::Hints::HintComponent {
public:
    explicit PartStandIn(HintType type) : HintComponent(type) {}
    int shown = 0;

protected:
    // Counting in place of drawing lets a test tell a part that was opened from one that was
    // refused.
    void ShowContent() override { ++shown; }
};

// Builds the record the tracking keeps for an item. Its scene is what a hint later reports as
// ScenePath, and its own id joins item and scene, as in key@Barn, so one item tracked in two
// scenes gives two ids.
std::shared_ptr<MainGame::Data::Items::ItemSceneTransform> Tracker(const std::string& itemId,
                                                                   const std::string& scene) {
    return std::make_shared<MainGame::Data::Items::ItemSceneTransform>(
        engine::Vector3{0, 0, 0}, engine::Quaternion{1, 0, 0, 0}, true, scene, itemId + "@" + scene, itemId,
        "", "Items/" + itemId);
}

// Sets up a hints system with nothing spent for the unlock tests. It is a plain struct rather than
// a test fixture because the platform is passed to its constructor, and the platform decides
// whether unlocks draw on a budget.
struct Unlocking {
    explicit Unlocking(Platforms platform = Platforms::PC) : hints(platform) {
        // The number of opened hints is kept in the shared preferences, so a value from an earlier
        // test would eat into the budget. The system is made anew after the deletion, because the
        // one that came with the fixture was built before it.
        engine::Preferences::Instance().DeleteKey("OpenHintsCount");
        hints.system = hints.MakeSystem();
        hints.system->Clear();
        // Subscribed after Clear, so the list holds announcements made by the test's own unlocks.
        hints.system->OnHintsCountUpdate.Subscribe([this](int count) { announced.push_back(count); });
    }

    PartStandIn& Part(HintType type) {
        // Each part gets its own object, so a test can destroy one page part and leave the rest.
        return world.Scene().CreateGameObject("Part").AddComponent<PartStandIn>(type);
    }
    // Pairs a page part with a hint's state; the part's type, not the hint, selects which flag an
    // unlock opens.
    HintUnlock For(PartStandIn& part, const std::string& id) { return HintUnlock(part, hints.State(id)); }
    // Gives the saved text as it stands, so comparisons also cover the order of hints and fields.
    std::optional<std::string> Opening() const { return hints.store->GetData("HintsOpening"); }

    HintsFixture hints;
    hush_test::World world;
    std::vector<int> announced;
};

TEST(Hints, AnUnlockOpensThePartOfTheComponentAndSavesEveryHintsOpening) {
    Unlocking unlocking;
    auto& scene = unlocking.Part(HintType::Scene);
    unlocking.hints.system->UnlockHint(unlocking.For(scene, "door"));

    EXPECT_EQ(unlocking.hints.State("door")->Opening(), (HintOpening{false, true, false}));
    EXPECT_EQ(scene.shown, 1);
    // One unlock writes all three hints in registry order. The key's description is open although
    // this test never unlocked it: that hint starts out that way.
    EXPECT_EQ(
        unlocking.Opening(),
        R"({"Data":[{"Id":"key","Opening":{"IsDescriptionOpen":true,"IsSceneOpen":false,"IsLinksOpen":false}},)"
        R"({"Id":"door","Opening":{"IsDescriptionOpen":false,"IsSceneOpen":true,"IsLinksOpen":false}},)"
        R"({"Id":"copy","Opening":{"IsDescriptionOpen":false,"IsSceneOpen":false,"IsLinksOpen":false}}]})");

    // Each type opens its own flag; a restored hint keeps what was opened.
    auto& links = unlocking.Part(HintType::Link);
    unlocking.hints.system->UnlockHint(unlocking.For(links, "copy"));
    EXPECT_EQ(unlocking.hints.State("copy")->Opening(), (HintOpening{false, false, true}));
    auto loaded = unlocking.hints.MakeSystem();
    // The second system is filled from the first one's serialized data alone; index 2 is copy, the
    // last of the three.
    ASSERT_TRUE(loaded->TryDeserialize(unlocking.hints.system->GetSerializedData()));
    EXPECT_EQ(loaded->GetHints()[2]->Opening(), (HintOpening{false, false, true}));
}

TEST(Hints, AwayFromMobileTheBudgetOfTheDifficultyLimitsUnlocks) {
    Unlocking unlocking;
    auto& system = *unlocking.hints.system;
    EXPECT_EQ(system.GetMaxHintsCount(), 2);
    EXPECT_EQ(system.GetRemainingHints(), 2);

    auto& description = unlocking.Part(HintType::Description);
    auto& scene = unlocking.Part(HintType::Scene);
    auto& links = unlocking.Part(HintType::Link);
    // Two parts of the same hint cost two unlocks: the budget counts opened parts, not hints.
    system.UnlockHint(unlocking.For(description, "door"));
    system.UnlockHint(unlocking.For(scene, "door"));
    // Taken when the budget is used up, to show that the refused third unlock saves nothing.
    const auto saved = unlocking.Opening();
    system.UnlockHint(unlocking.For(links, "door"));

    // The event carries the total opened so far, not what is left, and the refused unlock raises
    // none.
    EXPECT_EQ(unlocking.announced, (std::vector<int>{1, 2}));
    EXPECT_EQ(system.GetRemainingHints(), 0);
    EXPECT_EQ(engine::Preferences::Instance().GetInt("OpenHintsCount", -1), 2);
    EXPECT_EQ(unlocking.hints.State("door")->Opening(), (HintOpening{true, true, false}));
    EXPECT_EQ(links.shown, 0) << "a spent budget opens nothing";
    EXPECT_EQ(unlocking.Opening(), saved);

    // A difficulty the count set lacks has no budget at all.
    unlocking.hints.gameSettings->ChangeDifficulty(MainGame::Difficulty::Hard);
    EXPECT_EQ(system.GetMaxHintsCount(), 0);
    // Remaining is the maximum less those already opened, 0 - 2, and is not held at zero, so
    // callers have to expect negative values.
    EXPECT_EQ(system.GetRemainingHints(), -2);
}

TEST(Hints, OnMobileAnUnlockIsPaidForAndTakesNoBudget) {
    Unlocking unlocking(Platforms::Mobile);
    // Hard has a budget of 0 here, so an unlock that still goes through shows that mobile does not
    // consult it.
    unlocking.hints.gameSettings->ChangeDifficulty(MainGame::Difficulty::Hard);
    auto& links = unlocking.Part(HintType::Link);
    unlocking.hints.system->UnlockHint(unlocking.For(links, "door"));
    EXPECT_TRUE(unlocking.hints.State("door")->Opening().IsLinksOpen);
    EXPECT_EQ(unlocking.hints.system->GetCurrentOpenHints(), 0);
    EXPECT_TRUE(unlocking.announced.empty());
}

TEST(Hints, AnUnknownHintCostsNothingAndOpensNothing) {
    Unlocking unlocking;
    auto& scene = unlocking.Part(HintType::Scene);
    // A state from an earlier registry: its id is no longer known.
    auto ghost = std::make_shared<MainGame::Data::Hints::HintData>();
    ghost->_id = "ghost";
    // Built by hand and never registered, so the part is real but the id leads nowhere.
    auto state = std::make_shared<MainGame::Hints::HintState>(ghost, HintOpening{}, "");
    // The id is looked up before anything is spent: a miss is logged, and count, page and saved
    // record stay as they were.
    unlocking.hints.system->UnlockHint(HintUnlock(scene, state));

    EXPECT_TRUE(unlocking.hints.log.Contains("Cannot get hint by id"));
    EXPECT_EQ(unlocking.hints.system->GetCurrentOpenHints(), 0);
    EXPECT_TRUE(unlocking.announced.empty());
    EXPECT_EQ(scene.shown, 0);
    EXPECT_EQ(unlocking.Opening(), R"({"Data":[]})") << "only the new game's empty record";
}

TEST(Hints, TheRewardOpensThePartEvenWhenThePageIsGone) {
    Unlocking unlocking;
    auto& scene = unlocking.Part(HintType::Scene);
    // Holds the unlock until the reward is granted, by which time the player may have left the
    // page.
    auto reward = std::make_shared<MainGame::Hints::HintsSystem::HintReward>(unlocking.hints.system,
                                                                             unlocking.For(scene, "copy"));
    // The part dies before the reward arrives, so from here the test reads the hint's state and no
    // longer the part. The flag is opened and one unlock is charged all the same.
    engine::DestroyImmediate(scene.gameObject());
    reward->GetReward();
    EXPECT_TRUE(unlocking.hints.log.Contains("Get hint reward"));
    EXPECT_TRUE(unlocking.hints.State("copy")->Opening().IsSceneOpen);
    EXPECT_EQ(unlocking.hints.system->GetCurrentOpenHints(), 1);
}

TEST(Hints, ScenesFollowTheTrackedItemOnly) {
    HintsFixture hints;
    hints.system->Clear();
    int updates = 0;
    hints.system->OnHintsUpdated.Subscribe([&] { ++updates; });

    hints.tracking->AddItem(Tracker("key", "Barn"));
    // Adding to the tracking does not reach the hints by itself in this test, so the update is
    // asked for by hand; in a scene HintsUpdate does it.
    hints.system->UpdateSceneFor("key");
    EXPECT_EQ(hints.State("key")->ScenePath(), "Barn");
    // No tracker: empty, not the default scene.
    hints.system->UpdateSceneFor("door");
    EXPECT_EQ(hints.State("door")->ScenePath(), "");
    hints.system->UpdateSceneFor("ghost");
    EXPECT_EQ(updates, 3) << "raised even for an unknown id";

    // The list form raises a single update for its three ids, unknown one included, taking the
    // count from 3 to 4.
    hints.system->UpdateSceneFor(std::vector<std::string>{"copy", "ghost", "key"});
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(hints.State("copy")->ScenePath(), "") << "the copy rule is not applied again";
    EXPECT_EQ(hints.State("key")->ScenePath(), "Barn");
}

TEST(Hints, CompletionIsOneWayAndChainsThroughLinksWithoutAnnouncing) {
    HintsFixture hints;
    auto gate = std::make_shared<MainGame::Data::Hints::HintData>();
    gate->_id = "gate";
    // Makes a chain: gate links to door, and door in turn is completed by key.
    gate->_hints = {hints.door};
    auto lonely = std::make_shared<MainGame::Data::Hints::HintData>();
    lonely->_id = "lonely";
    // Both are added before Clear so that the system takes them in; with the fixture's three they
    // make the 5 hints counted below.
    hints.dataSet->_hints.push_back(gate);
    hints.dataSet->_hints.push_back(lonely);
    hints.system->Clear();
    std::vector<std::string> done;
    hints.system->OnHintDone.Subscribe([&](IHintState& state) { done.push_back(state.Id()); });

    // The repeat and the unknown id raise nothing, and neither do hints completed through links,
    // so the list ends with a single key.
    hints.system->SetCompleted("key");
    hints.system->SetCompleted("key");
    hints.system->SetCompleted("ghost");
    EXPECT_EQ(done, std::vector<std::string>{"key"});
    EXPECT_TRUE(hints.system->IsCompleted("door"));
    EXPECT_TRUE(hints.system->IsCompleted("gate")) << "through two link levels";
    EXPECT_FALSE(hints.system->IsCompleted("lonely")) << "no links: never through links";
    EXPECT_FALSE(hints.system->IsCompleted("ghost"));
    // Hints completed through links count too: key, door and gate.
    EXPECT_EQ(hints.system->GetCompletedHintsNumber(), 3);
    EXPECT_EQ(hints.system->GetHintsNumber(), 5);
}

TEST(Hints, OnlyARealChangeOfLookIsAnnounced) {
    HintsFixture hints;
    hints.system->Clear();
    std::vector<std::string> changed;
    int updates = 0;
    hints.system->OnHintUpdated.Subscribe([&](IHintState& state) { changed.push_back(state.Id()); });
    hints.system->OnHintsUpdated.Subscribe([&] { ++updates; });
    // Key and copy change and are announced one by one, while the general update comes once for
    // the whole call.
    hints.system->SetVisualizationType(*hints.dataSet, MainGame::Hints::VisualizationType::Locked);
    EXPECT_EQ(changed, (std::vector<std::string>{"key", "copy"})) << "door was locked already";
    EXPECT_EQ(updates, 1);
}

// The scene's hint entities and tracked items reach the hints through HintsUpdate.
class HintObject : public MainGame::Hints::IHintEntity {
public:
    engine::Event<MainGame::Interaction::IInteractable&>& OnComplete() override { return completed; }
    // Public so that the test can raise it in place of a real object in the scene.
    engine::Event<MainGame::Interaction::IInteractable&> completed;
};

class KeyItem : public MainGame::Items::Item {
public:
    // Null until the test assigns data, which gives the case of an item that names no hint.
    [[nodiscard]] const MainGame::IEntityData* Data() const override { return data.get(); }
    std::shared_ptr<hush_test::KindData> data;
};

TEST(Hints, TheScenesWayInCompletesHintsAndFollowsTheTrackingUntilDisposed) {
    HintsFixture hints;
    hints.system->Clear();
    hush_test::World world;
    auto entity = std::make_shared<HintObject>();
    // Gathers the completions of the entities it is given and passes them on through its own
    // OnComplete.
    auto handler = std::make_shared<MainGame::HintEntitysHandler>(
        nullptr, nullptr, std::vector<std::shared_ptr<MainGame::Hints::IHintEntity>>{entity});
    // Listens from construction on: no further call is made before the first completion below.
    MainGame::Hints::HintsUpdate update(hints.system, hints.tracking, handler);
    std::vector<std::string> done;
    hints.system->OnHintDone.Subscribe([&](IHintState& state) { done.push_back(state.Id()); });

    auto& key = world.Scene().CreateGameObject("Key").AddComponent<KeyItem>();
    entity->completed.Invoke(key);  // no data: no hint
    // The data's id, copy, selects the hint to complete.
    key.data = std::make_shared<hush_test::KindData>("copy");
    entity->completed.Invoke(key);
    // The direct way in, by id, without an entity.
    update.SetHintCompleted("key");
    EXPECT_EQ(done, (std::vector<std::string>{"copy", "key"}));

    hints.tracking->AddItem(Tracker("door", "Pit"));
    // Here AddItem is enough, because the update follows the tracking and passes the item's scene
    // on.
    EXPECT_EQ(hints.State("door")->ScenePath(), "Pit");

    update.Dispose();
    hints.tracking->AddItem(Tracker("copy", "Attic"));
    // Still the scene it had before; a live listener would have made it Attic.
    EXPECT_EQ(hints.State("copy")->ScenePath(), "Lair");
    EXPECT_EQ(handler->OnComplete.Count(), 0u);
}

}  // namespace hints_test
