/*
 * Checks a typed key and value store that keeps its changes in memory and writes them to a JSON
 * file on Save. A store reads its file when it is constructed, so the tests open a second store on
 * the same path to see what is on disk. Saving goes through the atomic file writer, whose injected
 * failures are used to test a failed save. The last two tests cover the shared instance, which
 * follows the data folder and is read afresh for each application run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "support/TempFolder.h"

using engine::Files;
using engine::LogType;
using engine::Preferences;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetStandardErrorEnabled(false); }
    void TearDown() override {
        // The injected failure is global; left in place it would break the saves of later tests.
        Files::SetFailureInjection({});
        engine::Log::SetStandardErrorEnabled(true);
    }
    [[nodiscard]] std::filesystem::path File() const { return folder.Path() / "prefs.json"; }

    hush_test::TempDataFolder folder;
    engine::LogCapture log;
};

}  // namespace

TEST_F(PreferencesTest, ValuesSurviveASaveAndASecondStore) {
    {
        Preferences prefs(File());
        EXPECT_EQ(prefs.GetInt("Sound", 7), 7);
        prefs.SetInt("Sound", 0);
        // The smallest int, written as a subtraction because 2147483648 does not fit in an int
        // literal.
        prefs.SetInt("OpenHintsCount", -2147483647 - 1);
        prefs.SetFloat("Sensitivity", 0.1f);
        prefs.SetFloat("Opacity", 1.0f);
        // The next float after 1, about 1.00000012. It survives only if the file holds enough
        // digits to tell it from 1.
        prefs.SetFloat("Tiny", std::nextafter(1.0f, 2.0f));
        prefs.SetString("Difficulty", "Normal");
        prefs.SetString("Empty", "");
        prefs.SetString("Unicode", "\xD0\x9D\xD0\xBE\xD1\x80\xD0\xBC");
        prefs.SetInt("Gone", 1);
        prefs.DeleteKey("Gone");
        EXPECT_TRUE(prefs.Save());
    }
    Preferences prefs(File());
    EXPECT_EQ(prefs.GetInt("Sound", 7), 0);
    EXPECT_EQ(prefs.GetInt("OpenHintsCount"), -2147483647 - 1);
    EXPECT_EQ(prefs.GetFloat("Sensitivity"), 0.1f);
    EXPECT_EQ(prefs.GetFloat("Opacity"), 1.0f);
    EXPECT_EQ(prefs.GetFloat("Tiny"), std::nextafter(1.0f, 2.0f));
    EXPECT_EQ(prefs.GetString("Difficulty"), "Normal");
    // An empty string is a stored value: the key exists and the default is not used.
    EXPECT_TRUE(prefs.HasKey("Empty"));
    EXPECT_EQ(prefs.GetString("Empty", "default"), "");
    EXPECT_EQ(prefs.GetString("Unicode"), "\xD0\x9D\xD0\xBE\xD1\x80\xD0\xBC");
    EXPECT_FALSE(prefs.HasKey("Gone"));
    // Nothing is logged in the whole round trip, including the first open, when there was no file
    // yet.
    EXPECT_EQ(log.Entries().size(), 0u);

    // The file is plain JSON a person can read: the float is written in its short form.
    const auto document = nlohmann::json::parse(Files::ReadAllText(File()));
    // Widened to double, 0.1f would print as 0.10000000149011612. The decimal point in "1.0" keeps
    // a whole float distinct from an int when the file is read again.
    EXPECT_EQ(document["Sensitivity"].dump(), "0.1");
    EXPECT_EQ(document["Opacity"].dump(), "1.0");

    prefs.DeleteAll();
    // DeleteAll also needs a Save before another store sees the keys gone.
    EXPECT_TRUE(prefs.Save());
    EXPECT_FALSE(Preferences(File()).HasKey("Sound"));
}

TEST_F(PreferencesTest, UnsavedChangesStayInMemory) {
    Preferences writer(File());
    writer.SetInt("Music", 1);
    EXPECT_FALSE(Files::Exists(File()));
    EXPECT_FALSE(Preferences(File()).HasKey("Music"));
    writer.Save();
    EXPECT_EQ(Preferences(File()).GetInt("Music"), 1);
}

TEST_F(PreferencesTest, AValueReadsBackOnlyAsItsOwnType) {
    Preferences prefs(File());
    prefs.SetInt("i", 3);
    prefs.SetFloat("f", 2.5f);
    prefs.SetString("s", "4");
    // Asks for each value as the two types it does not have. Nothing is converted, not even the
    // string "4" to an int: the caller's default comes back although the key exists.
    auto expectDefaults = [](Preferences& store) {
        EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
        EXPECT_EQ(store.GetString("i", "d"), "d");
        EXPECT_EQ(store.GetInt("f", -1), -1);
        EXPECT_EQ(store.GetString("f", "d"), "d");
        EXPECT_EQ(store.GetInt("s", -1), -1);
        EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);
        EXPECT_TRUE(store.HasKey("i"));
    };
    expectDefaults(prefs);
    prefs.Save();
    Preferences reloaded(File());
    expectDefaults(reloaded);  // the types survive the file
    // Setting another type replaces the value.
    prefs.SetString("i", "text");
    EXPECT_EQ(prefs.GetInt("i", -1), -1);
    EXPECT_EQ(prefs.GetString("i"), "text");
}

TEST_F(PreferencesTest, AnUnreadableFileIsKeptAsBadAndTheStoreStartsEmpty) {
    // Text cut off midway, valid JSON that is no object, and an empty file are all treated as
    // unreadable.
    for (const std::string text : {"{\"Sound\": 1", "[1, 2]", ""}) {
        SCOPED_TRACE(text);
        // The capture lasts for the whole test, so it is emptied to count one error per pass.
        log.Clear();
        Files::WriteAllTextAtomic(File(), text);
        Preferences prefs(File());
        EXPECT_FALSE(prefs.HasKey("Sound"));
        EXPECT_EQ(log.Count(LogType::Error), 1u);
        EXPECT_TRUE(log.Contains("prefs.json.bad"));
        // The bad file is moved aside, not copied, which leaves the path free for the next save.
        EXPECT_FALSE(Files::Exists(File()));
        // The newest unreadable file replaces an older one.
        EXPECT_EQ(Files::ReadAllText(folder.Path() / "prefs.json.bad"), text);

        prefs.SetInt("Sound", 1);
        prefs.Save();
        EXPECT_EQ(Preferences(File()).GetInt("Sound"), 1);
    }
}

TEST_F(PreferencesTest, EntriesOfOtherKindsAreIgnored) {
    Files::WriteAllTextAtomic(File(),
                              R"({"Sound": 1, "On": true, "List": [1], "Big": 4294967296, "None": null})");
    Preferences prefs(File());
    EXPECT_EQ(prefs.GetInt("Sound"), 1);
    EXPECT_FALSE(prefs.HasKey("On"));
    EXPECT_FALSE(prefs.HasKey("Big"));
    // One warning for each entry skipped: On, List, Big and None. Big is 2 to the power 32, too
    // large for an int. The file as a whole is still good, so it is not set aside.
    EXPECT_EQ(log.Count(LogType::Warning), 4u);
    EXPECT_FALSE(Files::Exists(folder.Path() / "prefs.json.bad"));
}

TEST_F(PreferencesTest, AFailedSaveIsLoggedAndRetriedByTheNextSave) {
    Preferences prefs(File());
    prefs.SetInt("Vibration", 1);
    prefs.Save();
    prefs.SetInt("Vibration", 0);
    // Failing at the rename leaves the old file whole, so memory holds 0 while a second store
    // still reads 1.
    Files::SetFailureInjection([](std::string_view step) { return step == "rename"; });
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_EQ(prefs.GetInt("Vibration"), 0);
    EXPECT_EQ(Preferences(File()).GetInt("Vibration"), 1);

    Files::SetFailureInjection({});
    // No value is set again before this call: the change from the failed save is still held and
    // gets written now.
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(File()).GetInt("Vibration"), 0);
}

TEST_F(PreferencesTest, InstanceFollowsTheDataFolder) {
    Preferences& prefs = Preferences::Instance();
    EXPECT_EQ(prefs.File(), File());
    prefs.SetString("Graphics", "High");
    prefs.Save();
    {
        // A new temporary folder becomes the data folder. The instance stays the same object, so
        // references to it remain valid, but it switches to the new file and drops the values of
        // the old one.
        hush_test::TempDataFolder other;
        EXPECT_EQ(&Preferences::Instance(), &prefs);
        EXPECT_EQ(Preferences::Instance().File(), other.Path() / "prefs.json");
        EXPECT_FALSE(Preferences::Instance().HasKey("Graphics"));
    }
    // Going back reads "High" from the first folder's file, where it was saved before the switch.
    engine::DataFolder::Set(folder.Path());
    EXPECT_EQ(Preferences::Instance().GetString("Graphics"), "High");
}

TEST_F(PreferencesTest, EachApplicationRunReadsWhatTheLastOneSaved) {
    {
        engine::Application run;
        Preferences::Instance().SetInt("Sound", 0);
        Preferences::Instance().Save();
        Preferences::Instance().SetInt("Music", 0);  // never saved
        run.StepFrames(2);
    }
    // Files changed between runs are seen by the next run (the store is read again, not kept in memory).
    Preferences other(File());
    other.SetInt("Sensitivity", 3);
    other.Save();
    {
        engine::Application run;
        EXPECT_EQ(Preferences::Instance().GetInt("Sound", 1), 0);
        // The unsaved value is gone, although the instance that held it belongs to the same
        // process.
        EXPECT_FALSE(Preferences::Instance().HasKey("Music"));
        EXPECT_EQ(Preferences::Instance().GetInt("Sensitivity"), 3);
        run.StepFrames(2);
    }
}
