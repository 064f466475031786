/*
 * Exercises the file that keeps saved records as JSON text in the data folder: naming, writing,
 * reading, failing and deleting. TryReadJson and TryDelete report trouble through their result,
 * while ReadText on a missing file and a failed write throw. The fixture points the engine's data
 * folder at a fresh directory before each test, so StateFile objects created by name and the
 * tests' raw file access meet on the same state.nq3.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "game/save/StateFile.h"

using engine::LogType;
using engine::OrderedDictionary;
using Utils::IO::StateFile;

namespace {

// Each test gets its own data folder, removed afterwards.
class StateFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "hush-statefile-XXXXXX").string();
        // mkdtemp replaces the X's inside the buffer itself, so `pattern` holds the real name only
        // after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        engine::DataFolder::Set(folder);
        engine::Log::SetStandardErrorEnabled(false);
    }
    void TearDown() override {
        // The injection, the log switch and the data folder are global settings, so they are put
        // back for the tests that follow.
        engine::Files::SetFailureInjection({});
        engine::Log::SetStandardErrorEnabled(true);
        engine::DataFolder::Set({});
        std::error_code ignored;
        // The overload with an error code does not throw on file system errors, so a failed
        // clean-up does not become a failed test.
        std::filesystem::remove_all(folder, ignored);
    }

    // Writes past StateFile, so a test can set up content that StateFile itself would not produce.
    void Put(const std::string& bytes) { engine::Files::WriteAllTextAtomic(folder / "state.nq3", bytes); }
    // Lists whatever is in the folder, so a temporary file left behind by a write would show up.
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename());
        return names;
    }

    std::filesystem::path folder;
    engine::LogCapture log;
};

// Values that need care in JSON: a nested JSON text, backslashes and quotes, line breaks, a
// non-ASCII key and value, and an empty string.
OrderedDictionary<std::string> AwkwardRecords() {
    OrderedDictionary<std::string> data;
    data["GameState"] = R"({"Data":{"Lifes":3,"Scene":"Assets/Scenes/Farm.unity"}})";
    data["Records"] = "back\\slash and \"quotes\"";
    data["Lines"] = "one\ntwo\r\n";
    data["Текст"] = "Привет, мир — 世界";
    data["Cleared"] = "";
    return data;
}

}  // namespace

TEST_F(StateFileTest, StateLivesInTheDataFolderAsStateDotNq3) {
    auto file = StateFile::CreateJson("state");
    EXPECT_FALSE(file->Exists());
    file->WriteJson(AwkwardRecords());
    EXPECT_TRUE(file->Exists());
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"state.nq3"});

    // The name is checked when the object is made: one that climbs out of the folder and an empty
    // one both throw before a read or write is tried.
    EXPECT_THROW(StateFile::CreateJson("../state"), engine::ArgumentException);
    EXPECT_THROW(StateFile::CreateJson(""), engine::ArgumentException);
}

TEST_F(StateFileTest, AwkwardTextSurvivesAsOneLineOfJson) {
    const auto data = AwkwardRecords();
    StateFile::CreateJson("state")->WriteJson(data);

    const auto bytes = engine::Files::ReadAllBytes(folder / "state.nq3");
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.front(), '{');  // no byte order mark
    // The record "Lines" contains real line breaks, so a count of zero shows that they were
    // written as escapes.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 0);

    OrderedDictionary<std::string> back;
    ASSERT_TRUE(StateFile::CreateJson("state")->TryReadJson(back));
    EXPECT_EQ(back, data);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(StateFileTest, MissingFileIsFalseWithoutALogLine) {
    auto file = StateFile::CreateJson("state");
    // Starts out filled, to show that a failed read empties the caller's dictionary and leaves no
    // old records in it.
    OrderedDictionary<std::string> content = AwkwardRecords();
    EXPECT_FALSE(file->TryReadJson(content));
    EXPECT_TRUE(content.empty());
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_THROW(file->ReadText(), engine::FileNotFoundException);
    EXPECT_FALSE(file->TryDelete());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(StateFileTest, UnreadableContentIsFalseWithOneExceptionLogged) {
    // In turn: a text cut off inside a string, an array in place of an object, a number in place
    // of a string value, and text that is not JSON.
    for (const char* text : {"{\"GameState\":\"", "[\"GameState\"]", "{\"GameState\":5}", "not json"}) {
        Put(text);
        log.Clear();
        OrderedDictionary<std::string> content = AwkwardRecords();
        EXPECT_FALSE(StateFile::CreateJson("state")->TryReadJson(content)) << text;
        EXPECT_TRUE(content.empty());
        ASSERT_EQ(log.Entries().size(), 1u) << text;
        EXPECT_EQ(log.Entries()[0].type, LogType::Exception);
        EXPECT_FALSE(log.Entries()[0].stack.empty());
    }
}

TEST_F(StateFileTest, ReadingToleratesWhatOtherToolsLeaveBehind) {
    OrderedDictionary<std::string> content;
    Put("");  // reads as nothing, which is not an error
    EXPECT_TRUE(StateFile::CreateJson("state")->TryReadJson(content));
    EXPECT_TRUE(content.empty());

    Put("\xEF\xBB\xBF{\"a\":\"b\"}");
    EXPECT_EQ(StateFile::CreateJson("state")->ReadText(), "{\"a\":\"b\"}");
    Put("{\"a\":\"x\xFFy\"}");  // a stray byte costs one character, not the file
    ASSERT_TRUE(StateFile::CreateJson("state")->TryReadJson(content));
    // The byte FF cannot occur in UTF-8 and comes back as U+FFFD, while the x and y around it are
    // kept.
    EXPECT_EQ(content["a"], "x\uFFFDy");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(StateFileTest, AFailedWriteLeavesThePreviousFileWholeAndReachesTheCaller) {
    auto file = StateFile::CreateJson("state");
    file->WriteText("{\"kept\":\"yes\"}");
    // Fails the rename step of the write. The old text must still read back, and the folder
    // listing shows that no half-done file stays beside it.
    engine::Files::SetFailureInjection([](std::string_view step) { return step == "rename"; });
    EXPECT_THROW(file->WriteJson(AwkwardRecords()), engine::IOException);
    engine::Files::SetFailureInjection({});
    EXPECT_EQ(file->ReadText(), "{\"kept\":\"yes\"}");
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"state.nq3"});
}

TEST_F(StateFileTest, TryDeleteRemovesAnExistingFile) {
    auto file = StateFile::CreateJson("state");
    file->WriteText("{}");
    EXPECT_TRUE(file->TryDelete());
    EXPECT_FALSE(file->Exists());
    EXPECT_FALSE(file->TryDelete());
    EXPECT_TRUE(log.Entries().empty());
}
