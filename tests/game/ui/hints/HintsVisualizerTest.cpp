// The hints page's icons and the choice of the hint it shows: rows, icon looks, clicks, links and tabs,
// and the selection by sight and pick-up with its wait in game time.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../HintsFixture.h"
#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UI.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiEffect.h"
#include "game/core/spawn/DefaultFactory.h"
#include "game/game_state/data/PlayerData.h"
#include "game/interaction/InteractableSensor.h"
#include "game/interaction/Interactor.h"
#include "game/items/Item.h"
#include "game/ui/hints/ContentRow.h"
#include "game/ui/hints/HintView.h"
#include "game/ui/hints/HintsContent.h"
#include "game/ui/hints/HintsTable.h"
#include "game/ui/hints/HintsVisualizer.h"
#include "game/ui/hints/TaskHint.h"
#include "game/ui/hints/TasksSequence.h"
#include "support/KindData.h"
#include "support/World.h"

namespace hints_visualizer_test {
namespace {

using MainGame::Data::Hints::HintData;
using MainGame::Hints::HintsTab;
using MainGame::Hints::HintsTable;
using Visualizer = MainGame::Hints::HintsVisualizer;
using MainGame::Hints::HintView;
using MainGame::Hints::VisualizationType;

// Something the player can look at, named by its data's id.
class Thing final : public MainGame::Interaction::IInteractable {
public:
    explicit Thing(const std::string& id) : _data(std::make_shared<hush_test::KindData>(id)) {}
    // Leaves _data null, so Data() returns null. The look test uses such a thing to check that a
    // sight without data changes nothing.
    Thing() = default;
    [[nodiscard]] const MainGame::IEntityData* Data() const override { return _data.get(); }
    [[nodiscard]] bool IsAvailable() const override { return true; }
    [[nodiscard]] bool IsVisible() const override { return true; }
    void Interact(MainGame::Character::Player&) override {}

private:
    std::shared_ptr<hush_test::KindData> _data;
};

// Differs from Thing just by the IHintIgnore marker. Its id may match a showable hint, as "a" does
// in the look test, and a look at it must still leave the selection alone.
class Ignored final : public MainGame::Interaction::IInteractable, public MainGame::Hints::IHintIgnore {
public:
    explicit Ignored(const std::string& id) : _data(std::make_shared<hush_test::KindData>(id)) {}
    [[nodiscard]] const MainGame::IEntityData* Data() const override { return _data.get(); }
    [[nodiscard]] bool IsAvailable() const override { return true; }
    [[nodiscard]] bool IsVisible() const override { return true; }
    void Interact(MainGame::Character::Player&) override {}

private:
    std::shared_ptr<hush_test::KindData> _data;
};

// The scene creates the component without arguments, so the data is a public field. Set it after
// AddComponent and before the pick-up is raised, because Data() returns null until then.
class Pickable : public MainGame::Items::Item {
public:
    [[nodiscard]] const MainGame::IEntityData* Data() const override { return data.get(); }
    std::shared_ptr<hush_test::KindData> data;
};

// Adds nothing to the interface: tests invoke OnPickup themselves, so a pick-up needs no player or
// inventory.
struct Hands final : MainGame::Items::IPickingUp {};

// The sprite name is derived from the id, so hint "a" gets "Hints/a", and the looks test reads
// that text back from the icon.
std::shared_ptr<HintData> Hint(const std::string& id, HintsTab tab,
                               VisualizationType type = VisualizationType::Visible) {
    auto data = std::make_shared<HintData>();
    data->_id = id;
    data->_sprite = "Hints/" + id;
    data->_tab = tab;
    data->_defaultVisibleType = type;
    return data;
}

// Seven item hints ("b" locked) and two task hints over the page, icon and row templates of
// tests/content/templates/ui/hints; a selection lasts 2 s.
struct HintsVisualizer : ::testing::Test {
    // The order matters: content types are registered and the content root is set before the page
    // template is loaded, and the hints are filled in before the system is made from them. Build()
    // is left to each test, so that a test can first complete hints or swap the data.
    HintsVisualizer() {
        engine::UI::RegisterContent();
        MainGame::Hints::RegisterHintsContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        // The id is a plain char pointer, so one side of the comparison with "b" is made a
        // std::string to compare the text rather than the addresses.
        for (const char* id : {"a", "b", "c", "d", "e", "f", "g"})
            items.push_back(
                Hint(id, HintsTab::Items,
                     id == std::string("b") ? VisualizationType::Locked : VisualizationType::Visible));
        // The data set gets its own copy of the list and then the two task hints. The items vector
        // keeps just the seven item hints in order, so tests can index it: items[0] is "a",
        // items[6] is "g".
        hints.dataSet->_hints = items;
        hints.dataSet->_hints.push_back(Hint("t1", HintsTab::Tasks));
        hints.dataSet->_hints.push_back(Hint("t2", HintsTab::Tasks));
        hints.dataSet->_selectHintTime = 2;
        hints.system = hints.MakeSystem();
        hints.system->Clear();
        // The task list is empty, so the current task has nothing left to do and reports all tasks
        // completed.
        tasks = std::make_shared<MainGame::Hints::TasksSequence>(
            std::make_shared<MainGame::Hints::TaskHintFactory>(hints.system), hints.system,
            std::vector<std::shared_ptr<const MainGame::Hints::TaskData>>{});
        page = &engine::Content::Instantiate(*engine::Content::LoadTemplate("ui/hints/Page"));
        table = page->GetComponent<HintsTable>();
        sensor = &world.Scene()
                      .CreateGameObject("Sensor")
                      .AddComponent<MainGame::Interaction::InteractableSensor>();
        interactor = std::make_shared<MainGame::Interaction::Interactor>(*sensor, playerData);
    }
    // The visualizer is null in a test that never builds one, and it goes before the interactor it
    // was given. The time scale is global: without the reset, a test that stops early while paused
    // would leave time frozen for the tests after it.
    ~HintsVisualizer() override {
        if (visualizer) visualizer->Dispose();
        interactor->Dispose();
        engine::Time::SetTimeScale(1);
    }

    // The counter is subscribed before Initialize, so a notification raised by the first selection
    // would be counted too. Tests that expect zero changes therefore also show that opening the
    // page raises none. The exceptions for bad content pass through to the caller.
    Visualizer& Build(const char* row = "ui/hints/Row") {
        visualizer = std::make_shared<Visualizer>(
            std::make_shared<MainGame::Spawn::DefaultFactory<HintView>>(*world.container), hints.system,
            tasks, table, engine::Content::LoadTemplate("ui/hints/HintIcon"),
            engine::Content::LoadTemplate(row), interactor, hands);
        visualizer->OnHintChanged.Subscribe([this] { ++changed; });
        visualizer->Initialize();
        world.Step();  // the layout groups place the rows and icons
        return *visualizer;
    }
    // The id must belong to a hint on the page: TryGetHint returns null for an unknown one, and
    // the result is dereferenced unchecked.
    HintView& View(const std::string& id) const { return *visualizer->TryGetHint(id)->View(); }
    // Gives the full path the UI driver clicks by, such as "Hints(Clone)/Items/Content/Row1/e".
    std::string Path(const std::string& id) const { return engine::UI::PathOf(View(id).gameObject()); }
    // Returns "none" when nothing is selected, so a failed comparison prints a readable word
    // instead of reading a null hint.
    std::string Current() const {
        return table->CurrentHint() ? table->CurrentHint()->State()->Id() : "none";
    }
    // The path starts below the page, so it is "ItemsTab" here but "Hints(Clone)/ItemsTab" for the
    // driver. It must exist, as the result of Find is not checked.
    engine::GameObject& Child(const char* path) const { return page->transform().Find(path)->gameObject(); }
    bool TabOn(const char* name) const { return Child(name).GetComponent<engine::Toggle>()->isOn(); }
    // Reads the image on the icon's own object, which carries the selection colour: yellow (1,
    // 0.8, 0) when selected, white when not, and alpha 0 once the hint is done.
    engine::Color Tint(const std::string& id) const {
        return View(id).GetComponent<engine::Image>()->color();
    }
    // With three rows, 0.5 means the middle row is scrolled to and 0 means the last one.
    float ItemsScroll() const {
        return Child("Items").GetComponent<engine::ScrollRect>()->verticalNormalizedPosition();
    }
    // Raises the sight event directly, so no object has to be placed in front of the sensor.
    void Look(MainGame::Interaction::IInteractable& thing) { interactor->OnGetInSight.Invoke(thing); }

    // Declared first and so destroyed last: the interactor, the visualizer and the other members
    // built on its scene and container are gone before it.
    hush_test::World world;
    hush_test::HintsFixture hints;
    std::vector<std::shared_ptr<const HintData>> items;
    std::shared_ptr<MainGame::Hints::TasksSequence> tasks;
    engine::GameObject* page = nullptr;
    HintsTable* table = nullptr;
    MainGame::Data::Characters::PlayerData playerData;
    MainGame::Interaction::InteractableSensor* sensor = nullptr;
    std::shared_ptr<MainGame::Interaction::Interactor> interactor;
    std::shared_ptr<Hands> hands = std::make_shared<Hands>();
    std::shared_ptr<Visualizer> visualizer;
    // Counts OnHintChanged since Build. Looks and pick-ups that change the selection raise it;
    // clicks, tabs, links and hint updates do not.
    int changed = 0;
};

TEST_F(HintsVisualizer, ARowTakesElementsUpToItsCapacityAndNeverGivesRoomBack) {
    auto& rowObject = world.Scene().CreateGameObject("Row");
    auto& row = rowObject.AddComponent<MainGame::Hints::ContentRow>(rowObject.transform(), 3);
    std::vector<engine::GameObject*> elements;
    for (int i = 0; i < 4; ++i) elements.push_back(&world.Scene().CreateGameObject("E" + std::to_string(i)));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(row.TryAddElement(elements[i]->transform())) << i;
    EXPECT_FALSE(row.TryAddElement(elements[3]->transform()));
    EXPECT_EQ(elements[3]->transform().parent(), nullptr) << "a refused element stays where it was";
    EXPECT_EQ(rowObject.transform().childCount(), 3);
    // Taking E0 out leaves two children under the row, yet the row still counts three, so even its
    // former element is refused.
    elements[0]->transform().SetParent(nullptr);
    EXPECT_FALSE(row.TryAddElement(elements[0]->transform())) << "the count never decreases";
    EXPECT_EQ(row.ElementsNumber(), 3);
}

TEST_F(HintsVisualizer, IconsFillRowsOfThreePerTabWithTheHintsLooks) {
    // Completed before Build, so this covers the look an icon gets from the state it starts with;
    // "d" below covers a change on a live icon.
    hints.system->SetCompleted("c");
    Build();
    auto& itemsParent = *table->ItemsParent();
    ASSERT_EQ(itemsParent.childCount(), 3);
    EXPECT_EQ(itemsParent.GetChild(0).childCount(), 3);
    EXPECT_EQ(itemsParent.GetChild(1).childCount(), 3);
    EXPECT_EQ(itemsParent.GetChild(2).childCount(), 1);
    EXPECT_EQ(table->TasksParent()->childCount(), 1);
    EXPECT_EQ(table->TasksParent()->GetChild(0).childCount(), 2);
    // This is the index of the row, not of the icon in it: "g" is the seventh hint and stands
    // alone in the third row, where its own place would be 0.
    EXPECT_EQ(visualizer->TryGetHint("g")->SiblingIndex(), 2);
    EXPECT_EQ(Path("e"), "Hints(Clone)/Items/Content/Row1/e");
    EXPECT_EQ(visualizer->TryGetHint("missing"), nullptr);

    // Describe leaves out the children that are hidden, so "Icon=Hints/a" also proves that neither
    // the lock nor the done mark shows.
    const std::vector<std::string> shown{"Icon", "Lock", "Done"};
    EXPECT_EQ(engine::UiDriver::Describe(View("a").gameObject(), shown), "Icon=Hints/a");
    EXPECT_TRUE(View("a").Button()->interactable());
    EXPECT_EQ(engine::UiDriver::Describe(View("b").gameObject(), shown), "Lock=Icons/Lock") << "locked";
    EXPECT_FALSE(View("b").Button()->interactable());
    // Done: the mark, a see-through button image, no clicks, grey.
    EXPECT_EQ(engine::UiDriver::Describe(View("c").gameObject(), shown), "Icon=Hints/c Done=Icons/Done");
    EXPECT_FLOAT_EQ(Tint("c").a, 0);
    EXPECT_FALSE(View("c").Button()->interactable());
    EXPECT_EQ(View("c").GetComponent<engine::UiEffect>()->effectMode(), engine::UiEffectMode::Grayscale);
    EXPECT_EQ(View("a").GetComponent<engine::UiEffect>()->effectMode(), engine::UiEffectMode::None);

    // Completing later gives the same look; a visualization change afterwards keeps it.
    hints.system->SetCompleted("d");
    EXPECT_TRUE(View("d").Completed());
    // This sets the whole data set to Visible, which would make "d" clickable again if being done
    // did not take precedence.
    hints.system->SetVisualizationType(*hints.dataSet, VisualizationType::Visible);
    EXPECT_FALSE(View("d").Button()->interactable());
    EXPECT_EQ(View("d").GetComponent<engine::UiEffect>()->effectMode(), engine::UiEffectMode::Grayscale);
}

TEST_F(HintsVisualizer, BadRowTemplatesAndTabsAreContentFaults) {
    // This proves that the exception is thrown; the try block after it checks the text, and would
    // pass silently if nothing were thrown.
    EXPECT_THROW(Build("ui/hints/EmptyRow"), engine::InvalidOperationException);
    try {
        Build("ui/hints/EmptyRow");
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Row must have at least one cell");
    }
    // A tab value made by a cast, neither Items nor Tasks. The row template is the good one this
    // time, so the fault comes from the tab. The system is made again because the old one was
    // built from the old hints.
    auto odd = Hint("odd", static_cast<HintsTab>(5));
    hints.dataSet->_hints = {odd};
    hints.system = hints.MakeSystem();
    hints.system->Clear();
    EXPECT_THROW(Build(), engine::InvalidOperationException);
}

TEST_F(HintsVisualizer, InitializeSelectsTheFirstShowableItemThenTheCurrentTask) {
    hints.system->SetCompleted("a");
    Build();
    EXPECT_EQ(Current(), "c") << "a is done, b locked";
    EXPECT_TRUE(TabOn("ItemsTab"));
    EXPECT_TRUE(table->CurrentTask().has_value());
    EXPECT_TRUE(table->CurrentTask()->AllTasksCompleted) << "no tasks";
    EXPECT_EQ(Tint("c"), (engine::Color{1, 0.8f, 0, 1}));
}

TEST_F(HintsVisualizer, WithNoShowableItemTheFirstTaskHintIsSelected) {
    // "b" is missing from the list because the fixture locks it, which already makes it
    // unshowable.
    for (const char* id : {"a", "c", "d", "e", "f", "g"}) hints.system->SetCompleted(id);
    Build();
    EXPECT_EQ(Current(), "t1");
    EXPECT_TRUE(TabOn("TasksTab"));
}

TEST_F(HintsVisualizer, ClicksSelectShowableIconsOnlyAndALockedIconRefusesTheClick) {
    Build();
    engine::UiDriver driver(world.scenes);
    EXPECT_EQ(driver.Click(Path("d")).ToString(), "Clicked");
    EXPECT_EQ(Current(), "d");
    EXPECT_EQ(Tint("d"), (engine::Color{1, 0.8f, 0, 1}));
    EXPECT_EQ(Tint("a"), (engine::Color{1, 1, 1, 1})) << "the old selection goes back to normal";

    EXPECT_EQ(driver.Click(Path("b")).outcome, engine::UiOutcome::NotInteractable);
    EXPECT_EQ(Current(), "d");
    // Even a button that takes the click is ignored while the lock shows.
    View("b").Button()->SetInteractable(true);
    // Invoking the event goes around the driver and its check of the button, so the refusal has to
    // come from the visualizer itself.
    View("b").Button()->onClick.Invoke();
    EXPECT_EQ(Current(), "d");

    hints.system->SetCompleted("e");
    EXPECT_EQ(driver.Click(Path("e")).outcome, engine::UiOutcome::NotInteractable);
    EXPECT_EQ(changed, 0) << "clicks are not sights";
}

TEST_F(HintsVisualizer, ALookSelectsItsHintOnceAndASecondNewHintAgain) {
    Build();
    // The two kinds of sight that match no hint: one without data, one with an id the page does
    // not know.
    Thing first("f"), second("g"), nothing, unknown("zzz");
    Look(first);
    EXPECT_EQ(Current(), "f");
    EXPECT_EQ(changed, 1);
    EXPECT_FLOAT_EQ(ItemsScroll(), 0.5f) << "row 1 of 3";
    Look(first);
    EXPECT_EQ(changed, 1) << "already the current hint";
    Look(nothing);
    Look(unknown);
    EXPECT_EQ(changed, 1);
    Look(second);
    EXPECT_EQ(Current(), "g");
    EXPECT_EQ(changed, 2);

    // A pick-up selects too, though items are never selected by a look.
    Ignored ignored("a");
    Look(ignored);
    EXPECT_EQ(Current(), "g");
    auto& item = world.Scene().CreateGameObject("Item").AddComponent<Pickable>();
    item.data = std::make_shared<hush_test::KindData>("a");
    // The pick-up arrives through the hands, not the interactor, and it selects "a" right after a
    // look at the ignored "a" did not.
    hands->OnPickup.Invoke(item);
    EXPECT_EQ(Current(), "a");
    EXPECT_EQ(changed, 3);

    // A done or locked hint is not selected.
    hints.system->SetCompleted("d");
    Thing done("d"), locked("b");
    Look(done);
    Look(locked);
    EXPECT_EQ(Current(), "a");
    EXPECT_EQ(changed, 3);
}

TEST_F(HintsVisualizer, TheSelectionWaitRunsInGameTimeAndDecidesWhereThePageOpens) {
    Build();
    Thing locked("b");
    Look(locked);  // selects nothing, yet starts the wait
    EXPECT_TRUE(visualizer->SelectionAwaited());
    EXPECT_EQ(Current(), "a");
    engine::Time::SetTimeScale(0);
    // Three seconds is longer than the 2 s wait, so it would have run out if it did not follow the
    // time scale.
    world.StepSeconds(3);
    EXPECT_TRUE(visualizer->SelectionAwaited()) << "paused";
    engine::Time::SetTimeScale(1);
    table->OnWindowOpened();
    EXPECT_TRUE(TabOn("ItemsTab")) << "opens on the current hint while the wait runs";

    Thing seen("e");
    // Uses up 1.5 s of the first wait. After the restart another 1.5 s passes, 3 s in all, and the
    // wait still runs; without the restart it would have ended at 2 s.
    world.StepSeconds(1.5);
    Look(seen);  // restarts the wait
    world.StepSeconds(1.5);
    EXPECT_TRUE(visualizer->SelectionAwaited());
    EXPECT_TRUE(TabOn("ItemsTab"));
    // Brings the time since the second look to 2.1 s, just past the 2 s limit. The page then turns
    // to the current task by itself, without being opened again.
    world.StepSeconds(0.6);
    EXPECT_FALSE(visualizer->SelectionAwaited());
    EXPECT_TRUE(TabOn("CurrentTaskTab"));

    engine::UiDriver driver(world.scenes);
    // Moves off the current task's tab first, so that finding it on afterwards is the work of
    // OnWindowOpened.
    ASSERT_TRUE(driver.Click("Hints(Clone)/ItemsTab").ok());
    table->OnWindowOpened();
    EXPECT_TRUE(TabOn("CurrentTaskTab")) << "no recent look: the current task";

    // A task change ends a running wait.
    Look(seen);
    // Raised by hand, because the fixture's sequence has no sub-task whose completion could raise
    // it.
    tasks->OnTaskChanged.Invoke();
    EXPECT_FALSE(visualizer->SelectionAwaited());
}

TEST_F(HintsVisualizer, TabsLinksDoneHintsAndUnlocksMoveTheSelection) {
    Build();
    engine::UiDriver driver(world.scenes);
    ASSERT_TRUE(driver.Click("Hints(Clone)/TasksTab").ok());
    EXPECT_EQ(Current(), "t1") << "a tab opens on its first showable hint";
    ASSERT_TRUE(driver.Click("Hints(Clone)/ItemsTab").ok());
    EXPECT_EQ(Current(), "a");

    // Links select a known hint that is not done, and scroll to it.
    table->LinkClicked(*items[6]);
    EXPECT_EQ(Current(), "g");
    EXPECT_FLOAT_EQ(ItemsScroll(), 0);
    hints.system->SetCompleted("c");
    // "c" was completed just above, so the link is ignored and "g" stays selected.
    table->LinkClicked(*items[2]);
    EXPECT_EQ(Current(), "g");

    // The current hint done: the tab's first showable hint instead.
    hints.system->SetCompleted("g");
    EXPECT_EQ(Current(), "a");
    // Locking the current hint moves on as well; unlocking one selects it.
    hints.system->SetVisualizationType({{items[0], VisualizationType::Locked}});
    // "a" and "b" are locked and "c" is done, which makes "d" the first showable hint.
    EXPECT_EQ(Current(), "d");
    hints.system->SetVisualizationType({{items[1], VisualizationType::Visible}});
    EXPECT_EQ(Current(), "b");
    EXPECT_TRUE(View("b").Button()->interactable());

    // A state for a hint that was never in the data set, so the page has no icon for it. The
    // update is logged and otherwise ignored.
    auto stranger = std::make_shared<MainGame::Hints::HintState>(Hint("stranger", HintsTab::Items),
                                                                 MainGame::Hints::HintOpening{}, "");
    hints.system->OnHintUpdated.Invoke(*stranger);
    EXPECT_EQ(hints.log.Messages().back(), "Cannot get hint by id");
    EXPECT_EQ(changed, 0);
}

TEST_F(HintsVisualizer, DisposedItFollowsNothing) {
    Build();
    // The fixture's destructor disposes the visualizer again, so Dispose must stand a second call.
    visualizer->Dispose();
    Thing seen("d");
    Look(seen);
    EXPECT_FALSE(visualizer->SelectionAwaited());
    View("e").Button()->onClick.Invoke();
    // "a" is the current hint, so a visualizer still listening would move on to the next showable
    // one.
    hints.system->SetCompleted("a");
    EXPECT_EQ(Current(), "a");
    EXPECT_EQ(changed, 0);
}

}  // namespace
}  // namespace hints_visualizer_test
