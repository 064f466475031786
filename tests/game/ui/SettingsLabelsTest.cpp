// The settings rows: difficulty labels picked through their toggles, their description, the completion mark,
// and the graphics dropdown.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "MenuRows.h"
#include "engine/core/Exception.h"
#include "engine/ui/PointerInput.h"
#include "game/core/PlatformSettings.h"
#include "game/game_state/save/CompleteGameSerializer.h"
#include "game/save/GeneralSerializationData.h"
#include "support/World.h"

namespace settings_labels_test {
namespace {

using MainGame::Difficulty;
using MainGame::Graphics::GraphicsLevel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds the menu's rows in a fresh world and records what the two selectors report, so the tests
// can check both the value and the number of reports.
struct SettingsLabelsTest : ::testing::Test {
    SettingsLabelsTest() {
        (void)rows.Difficulty().OnLabelClicked.Subscribe([this](Difficulty d) { picked.push_back(d); });
        (void)rows.Graphics().OnLabelClicked.Subscribe([this](GraphicsLevel g) { levels.push_back(g); });
    }

    hush_test::World world;
    hush_test::MenuRows rows;
    std::vector<Difficulty> picked;
    std::vector<GraphicsLevel> levels;
};

TEST_F(SettingsLabelsTest, PickingALabelDescribesItAndReportsItWhileTheRowKeepsOneOn) {
    rows.Toggle("Hard").SetIsOn(true);
    EXPECT_THAT(picked, ElementsAre(Difficulty::Hard));
    EXPECT_EQ(rows.DescriptionTerm(), "") << "no text for Hard";

    // The toggle group turns Hard off in answer. Only the label that went on reports, so the list
    // grows by one and not by two.
    rows.Toggle("Low").SetIsOn(true);
    EXPECT_THAT(picked, ElementsAre(Difficulty::Hard, Difficulty::Low));
    EXPECT_FALSE(rows.Toggle("Hard").isOn());
    EXPECT_EQ(rows.DescriptionTerm(), "Difficulty/Low");

    rows.Toggle("Hard").SetIsOn(true);
    EXPECT_EQ(rows.DescriptionTerm(), "Difficulty/Low") << "a difficulty without text leaves the last one";

    // A click on the label that is on changes nothing; the row stays with one on.
    EXPECT_EQ(engine::UI::Click(rows.Toggle("Hard").gameObject()), engine::UI::HitResult::Hit);
    EXPECT_TRUE(rows.Toggle("Hard").isOn());
    // The three picks are Hard, Low and Hard from above; the click added none.
    EXPECT_EQ(picked.size(), 3u);
}

TEST_F(SettingsLabelsTest, SetDefaultLabelPicksTheLabelAndDescribesItEvenWhenAlreadyOn) {
    // Setting the default goes through the toggle, so it is reported like a pick by the player.
    rows.Difficulty().SetDefaultLabel(Difficulty::Medium);
    EXPECT_TRUE(rows.Toggle("Medium").isOn());
    EXPECT_THAT(picked, ElementsAre(Difficulty::Medium));
    EXPECT_TRUE(world.log.Contains("SetDefaultLabel Medium"));

    // Moves the description away from Medium directly, without touching the toggles, so that the
    // next call has something to put back.
    rows.Description().SetDescription(Difficulty::Ghost);
    rows.Difficulty().SetDefaultLabel(Difficulty::Medium);
    EXPECT_EQ(picked.size(), 1u) << "the toggle was on already: no pick";
    EXPECT_EQ(rows.DescriptionTerm(), "Difficulty/Medium") << "but the description follows";

    try {
        // None of the four labels stands for 7. The message is compared as well, and an exception
        // of another type would escape the catch and fail the test.
        rows.Difficulty().SetDefaultLabel(static_cast<Difficulty>(7));
        ADD_FAILURE() << "no label, no throw";
    } catch (const engine::Exception& error) {
        EXPECT_STREQ(error.what(), "Label does not exists");
    }
}

TEST_F(SettingsLabelsTest, TheDesktopReadsItsOwnDescriptions) {
    PlatformSettings desktop(true, Platforms::PC);
    // Forces PC, which makes the description use the desktop texts from here on.
    rows.Description().Construct(desktop);
    rows.Toggle("Ghost").SetIsOn(true);
    EXPECT_EQ(rows.DescriptionTerm(), "Difficulty/GhostPC");
    rows.Toggle("Medium").SetIsOn(true);
    // The last desktop text stays; there is no fallback to the ordinary "Difficulty/Medium",
    // although it exists.
    EXPECT_EQ(rows.DescriptionTerm(), "Difficulty/GhostPC") << "no desktop text for Medium";
}

TEST_F(SettingsLabelsTest, ACompletedDifficultyIsMarkedWhenItsRecordLoadsBeforeOrAfter) {
    hush_test::TempDataFolder folder;
    auto store = std::make_shared<MainGame::Serialization::GeneralSerializationData>();
    // Filled before the record is created, so the labels meet a record that has already loaded.
    store->SetData("CompleteGame", R"({"Data":["Low"]})");
    auto record = std::make_shared<MainGame::Serialization::CompleteGameSerializer>(store);
    const engine::Color plain{0.2f, 0.2f, 0.2f, 1};
    const engine::Color complete{1, 0.8f, 0, 1};
    // Looks the image up on every call and returns a copy of its colour, so each check sees the
    // current state.
    auto background = [&](const char* name) {
        return rows.Get<engine::Image>(std::string("Difficulty/") + name).color();
    };

    for (const char* name : {"Ghost", "Low", "Medium", "Hard"}) rows.Label(name).Construct(record);
    EXPECT_EQ(background("Low"), complete) << "loaded before: at once";
    EXPECT_EQ(background("Hard"), plain);

    // Only a load makes the labels look at the record again; a save alone does not recolour them.
    record->SaveDifficulty(Difficulty::Hard);
    EXPECT_EQ(background("Hard"), plain) << "saving is no load";
    store->SetData("CompleteGame", R"({"Data":["Hard"]})");
    // Raised by hand: SetData only replaces the text, and this event makes the record read it and
    // the labels follow.
    store->OnDataLoaded.Invoke();
    EXPECT_EQ(background("Hard"), complete);
    // Low is no longer in the record, but a load only adds marks.
    EXPECT_EQ(background("Low"), complete) << "never reset";

    // A disabled label does not listen.
    rows.Label("Ghost").SetEnabled(false);
    store->SetData("CompleteGame", R"({"Data":["Ghost"]})");
    store->OnDataLoaded.Invoke();
    EXPECT_EQ(background("Ghost"), plain);
    // The store still holds Ghost's record, so once the label is on again another load is enough
    // to mark it.
    rows.Label("Ghost").SetEnabled(true);
    store->OnDataLoaded.Invoke();
    EXPECT_EQ(background("Ghost"), complete);
}

TEST_F(SettingsLabelsTest, TheGraphicsDropdownReportsLevelsAndRefusesAnIndexThatIsNone) {
    // The list is empty until the first SetDefaultLabel fills it.
    EXPECT_TRUE(rows.Dropdown().options().empty());
    rows.Graphics().SetDefaultLabel(GraphicsLevel::High);
    EXPECT_THAT(rows.Dropdown().options(),
                ElementsAre("Graphics/Low", "Graphics/Medium", "Graphics/High", "Graphics/Ultra"));
    // High is the third of the four entries, hence index 2. Moving the dropdown there from its
    // starting value is what reports the level.
    EXPECT_EQ(rows.Dropdown().value(), 2);
    EXPECT_EQ(rows.Get<engine::Text>("Graphics/Caption").text(), "Graphics/High");
    EXPECT_THAT(levels, ElementsAre(GraphicsLevel::High));
    rows.Graphics().SetDefaultLabel(GraphicsLevel::High);
    EXPECT_EQ(levels.size(), 1u) << "no change, no report";

    rows.Dropdown().SetValue(0);
    // Index 3 is "Graphics/Ultra", which has a text but no level. It throws before anything is
    // reported, so the list ends with Low.
    EXPECT_THROW(rows.Dropdown().SetValue(3), engine::NotImplementedException);
    EXPECT_THAT(levels, ElementsAre(GraphicsLevel::High, GraphicsLevel::Low));

    rows.Graphics().SetEnabled(false);
    // A real change to an existing level, so the missing report comes from the disabled selector
    // alone.
    rows.Dropdown().SetValue(1);
    EXPECT_EQ(levels.size(), 2u);
}

}  // namespace
}  // namespace settings_labels_test
