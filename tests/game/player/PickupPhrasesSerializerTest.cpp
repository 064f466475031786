/*
 * Checks how the table of said pickup lines is built from the item asset, written as JSON and read
 * back. Each test builds a serializer over the same two-item config, then fills its table with
 * Clear or TryDeserialize. The result is read through GetSerializedData, whose exact text also
 * pins the order of the entries, and through TryGetPhrase.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/player/PickupPhrasesSerializer.h"

using MainGame::Character::PickupPhraseData;
using MainGame::Character::PickupPhrasesConfig;
using MainGame::Character::PickupPhrasesSerializer;

namespace {

std::shared_ptr<PickupPhrasesConfig> Config() {
    return std::make_shared<PickupPhrasesConfig>(
        std::vector<PickupPhrasesConfig::Entry>{{"key", nullptr}, {"saw", nullptr}});
}

TEST(PickupPhrasesSerializer, ANewGameListsEveryItemOfTheAssetUnsaid) {
    PickupPhrasesSerializer phrases(Config());
    phrases.Clear();
    EXPECT_EQ(phrases.GetSerializedData(),
              R"({"Data":[{"ItemId":"key","Sayed":false},{"ItemId":"saw","Sayed":false}]})");

    std::shared_ptr<PickupPhraseData> saw;
    ASSERT_TRUE(phrases.TryGetPhrase("saw", saw));
    // The pointer handed out refers to the table's own entry, so setting the flag here shows in
    // the next written text.
    saw->SetSayed(true);
    EXPECT_EQ(phrases.GetSerializedData(),
              R"({"Data":[{"ItemId":"key","Sayed":false},{"ItemId":"saw","Sayed":true}]})");
    EXPECT_FALSE(phrases.TryGetPhrase("rope", saw));
}

TEST(PickupPhrasesSerializer, ASavedTableReplacesTheAssetsAndNothingElseLoads) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        bool loaded;
        std::string written;
    };
    const std::string cleared = R"({"Data":[{"ItemId":"key","Sayed":false},{"ItemId":"saw","Sayed":false}]})";
    const std::string saved = R"({"Data":[{"ItemId":"key","Sayed":true},{"ItemId":"gone","Sayed":false}]})";
    const Case cases[] = {
        {"missing", std::nullopt, false, cleared}, {"empty", "", false, cleared},
        {"without Data", "{}", false, cleared},    {"malformed", R"({"Data":[)", false, cleared},
        {"saved table", saved, true, saved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PickupPhrasesSerializer phrases(Config());
        // Clear gives a known table first, so a refused load can be seen to leave it as it was.
        phrases.Clear();
        engine::LogCapture log;

        EXPECT_EQ(phrases.TryDeserialize(c.text), c.loaded);
        EXPECT_EQ(phrases.GetSerializedData(), c.written);
    }

    // A saved item that the asset no longer has keeps its entry, without a phrase.
    PickupPhrasesSerializer phrases(Config());
    engine::LogCapture log;
    ASSERT_TRUE(phrases.TryDeserialize(saved));
    // "key" has a null phrase in the asset as well but is not reported: the error is about an id
    // the asset lacks, not about a null phrase.
    EXPECT_EQ(log.Messages(engine::LogType::Error),
              std::vector<std::string>{"Phrase for item id gone not found"});
    std::shared_ptr<PickupPhraseData> data;
    EXPECT_TRUE(phrases.TryGetPhrase("gone", data));
    EXPECT_EQ(data->Phrase, nullptr);
    // Loading replaces the table and does not merge: "saw" is in the asset but not in the saved
    // text, so it has no entry.
    EXPECT_FALSE(phrases.TryGetPhrase("saw", data));
}

}  // namespace
