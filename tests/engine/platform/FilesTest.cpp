/*
 * Checks file reading, deletion and above all atomic replacement: after a write the target holds
 * either the whole old content or the whole new one. Tests work in a temporary folder and list its
 * entries to prove that no temporary file is left. To reach the failure paths they install a
 * callback that is asked at each step of a write and makes that step fail by returning true. The
 * callback is global, so it has to be removed after use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/platform/Files.h"
#include "support/TempFolder.h"

using engine::Files;

namespace {

// Sorted because directory iteration has no fixed order. A missing folder makes the iterator
// throw.
std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

class FilesTest : public ::testing::Test {
protected:
    // Clears the injected failure even when a test ends early, so later tests can write.
    void TearDown() override { Files::SetFailureInjection({}); }
    hush_test::TempDataFolder folder;
};

}  // namespace

TEST_F(FilesTest, AtomicWriteCreatesAndReplacesWithNothingLeftBehind) {
    const auto path = folder.Path() / "state.nq3";
    // Zero bytes and 0xFF show that content is neither cut at a null nor converted as text.
    const std::vector<std::uint8_t> bytes{0, 1, 2, 0xFF, 0, 'x'};
    Files::WriteAllBytesAtomic(path, bytes);
    EXPECT_TRUE(Files::Exists(path));
    EXPECT_EQ(Files::ReadAllBytes(path), bytes);

    // A longer text and then an empty one show that each write replaces the content whole, with no
    // tail of the earlier one.
    Files::WriteAllTextAtomic(path, "second, longer than the first");
    EXPECT_EQ(Files::ReadAllText(path), "second, longer than the first");
    Files::WriteAllTextAtomic(path, "");
    EXPECT_EQ(Files::ReadAllText(path), "");
    EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{"state.nq3"});
}

TEST_F(FilesTest, ReadAllTextDropsAByteOrderMark) {
    const auto path = folder.Path() / "bom.txt";
    // The mark takes 3 bytes and the braces 2, so the raw read sees 5 bytes while the text read
    // returns only the braces.
    Files::WriteAllTextAtomic(path, "\xEF\xBB\xBF{}");
    EXPECT_EQ(Files::ReadAllText(path), "{}");
    EXPECT_EQ(Files::ReadAllBytes(path).size(), 5u);
}

TEST_F(FilesTest, ReadErrorsNameTheirKind) {
    EXPECT_THROW((void)Files::ReadAllBytes(folder.Path() / "missing"), engine::FileNotFoundException);
    // A missing parent folder counts as a missing file too.
    EXPECT_THROW((void)Files::ReadAllText(folder.Path() / "missing" / "below"),
                 engine::FileNotFoundException);
    // A folder is there but is no file: an I/O error, not "not found".
    try {
        (void)Files::ReadAllBytes(folder.Path());
        FAIL() << "reading a folder succeeded";
    } catch (const engine::FileNotFoundException&) {
        // Caught ahead of the general I/O error, so a "not found" report cannot pass for one.
        FAIL() << "a folder was reported missing";
    } catch (const engine::IOException& error) {
        EXPECT_NE(std::string(error.what()).find(folder.Path().string()), std::string::npos) << error.what();
    }
    // Exists answers for files only, so a folder that is there gives false.
    EXPECT_FALSE(Files::Exists(folder.Path()));
}

TEST_F(FilesTest, DeleteReportsWhetherThereWasAFile) {
    const auto path = folder.Path() / "prefs.json";
    Files::WriteAllTextAtomic(path, "{}");
    EXPECT_TRUE(Files::Delete(path));
    EXPECT_FALSE(Files::Exists(path));
    // A file that is already gone is not an error: Delete returns false. Being asked to delete a
    // folder is an error and throws.
    EXPECT_FALSE(Files::Delete(path));
    std::filesystem::create_directory(folder.Path() / "sub");
    EXPECT_THROW(Files::Delete(folder.Path() / "sub"), engine::IOException);
}

TEST_F(FilesTest, FailureAtAnyStepKeepsTheOldFileWholeAndRemovesTheTemporary) {
    // The two contents differ in letter and length, so a partial or mixed file would not compare
    // equal to the old one.
    const std::string old(10000, 'o');
    const std::string replacement(20000, 'n');
    for (const std::string step : {"write", "flush", "rename"}) {
        SCOPED_TRACE(step);
        const auto path = folder.Path() / "state.nq3";
        Files::WriteAllTextAtomic(path, old);
        std::vector<std::string> asked;
        // Records each step asked about and fails only the chosen one. It captures locals of this
        // loop pass by reference, so it must be cleared before they go out of scope.
        Files::SetFailureInjection([&](std::string_view at) {
            asked.emplace_back(at);
            return at == step;
        });
        try {
            Files::WriteAllTextAtomic(path, replacement);
            ADD_FAILURE() << "no exception";
        } catch (const engine::IOException& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(path.string()), std::string::npos) << message;
            EXPECT_NE(message.find("Input/output error"), std::string::npos) << message;
        }
        Files::SetFailureInjection({});
        // The failed step is the last one asked about: the write goes no further after a failure.
        EXPECT_EQ(asked.back(), step);
        EXPECT_EQ(Files::ReadAllText(path), old);
        EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{"state.nq3"});

        // With no old file, a failed write leaves no file at all.
        Files::Delete(path);
        Files::SetFailureInjection([&](std::string_view at) { return at == step; });
        EXPECT_THROW(Files::WriteAllTextAtomic(path, replacement), engine::IOException);
        Files::SetFailureInjection({});
        EXPECT_TRUE(FolderNames(folder.Path()).empty());
    }
}

TEST_F(FilesTest, WriteIntoAMissingFolderFailsWithTheReason) {
    const auto path = folder.Path() / "no" / "such" / "file";
    try {
        Files::WriteAllTextAtomic(path, "x");
        FAIL() << "no exception";
    } catch (const engine::IOException& error) {
        EXPECT_NE(std::string(error.what()).find("No such file or directory"), std::string::npos)
            << error.what();
    }
    // The write creates neither the missing parent folders nor a stray temporary file.
    EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{});
}
