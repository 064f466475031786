/*
 * Runs PickupPhrases against a real serializer and a recording player to show when a line is asked
 * for and when its entry is marked said. PlayPhrase works on the entry in the serializer's table,
 * so the said flag ends up in the saved text and survives a load. The fixture's config, player and
 * log serve every object a test builds, so requests made before and after a load add up in one
 * list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/game_state/IPhrasePlayer.h"
#include "game/game_state/data/PhraseData.h"
#include "game/player/PickupPhrases.h"
#include "game/player/PickupPhrasesConfig.h"
#include "game/player/PickupPhrasesSerializer.h"

namespace {

using MainGame::Character::PickupPhrases;
using MainGame::Character::PickupPhrasesConfig;
using MainGame::Character::PickupPhrasesSerializer;
using MainGame::Data::Phrases::PhraseData;

// Notes each request as clip and priority before answering with accept, so refused requests are
// recorded too.
class RecordingPhrasePlayer final : public MainGame::UI::IPhrasePlayer {
public:
    bool TryPlay(const PhraseData& phrase, int priority) override {
        asked.push_back(phrase.Clip() + " " + std::to_string(priority));
        return accept;
    }
    void StopPhrase() override {}
    bool accept = true;
    std::vector<std::string> asked;
};

struct PickupPhrasesTest : ::testing::Test {
    // The trailing 4 is the priority handed on with a line; it comes back as the suffix in
    // "Voice/Brick 4".
    std::shared_ptr<PickupPhrasesConfig> config = std::make_shared<PickupPhrasesConfig>(
        std::vector<PickupPhrasesConfig::Entry>{
            {"brick", std::make_shared<PhraseData>("Voice/Brick", "Subtitles/Brick")},
            {"bolt-cutter", std::make_shared<PhraseData>("Voice/Cutter", "Subtitles/Cutter")}},
        4);
    std::shared_ptr<RecordingPhrasePlayer> player = std::make_shared<RecordingPhrasePlayer>();
    engine::LogCapture log;
};

TEST_F(PickupPhrasesTest, ALineIsSaidOnceAcrossASaveAndALoad) {
    auto serializer = std::make_shared<PickupPhrasesSerializer>(config);
    serializer->Clear();
    PickupPhrases phrases(config, player, serializer);
    phrases.PlayPhrase("brick");
    phrases.PlayPhrase("brick");
    phrases.PlayPhrase("stone");  // no entry: nothing, and nothing logged
    EXPECT_EQ(player->asked, std::vector<std::string>{"Voice/Brick 4"});
    const std::string saved = serializer->GetSerializedData();
    EXPECT_EQ(saved, R"({"Data":[{"ItemId":"brick","Sayed":true},{"ItemId":"bolt-cutter","Sayed":false}]})");

    // This serializer knows only the saved text, so "brick" staying silent below must come from
    // the loaded flag and not from state left in the first one.
    auto loaded = std::make_shared<PickupPhrasesSerializer>(config);
    ASSERT_TRUE(loaded->TryDeserialize(saved));
    PickupPhrases afterLoad(config, player, loaded);
    afterLoad.PlayPhrase("brick");
    afterLoad.PlayPhrase("bolt-cutter");
    EXPECT_EQ(player->asked, (std::vector<std::string>{"Voice/Brick 4", "Voice/Cutter 4"}));
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(PickupPhrasesTest, ARefusedLineCountsAsSaid) {
    auto serializer = std::make_shared<PickupPhrasesSerializer>(config);
    serializer->Clear();
    PickupPhrases phrases(config, player, serializer);
    player->accept = false;  // a line of higher priority plays
    phrases.PlayPhrase("brick");
    player->accept = true;
    // The player would accept now, so a second request would show up in the list. It stays at one
    // because the refused attempt already used the line up.
    phrases.PlayPhrase("brick");
    EXPECT_EQ(player->asked, std::vector<std::string>{"Voice/Brick 4"});
}

TEST_F(PickupPhrasesTest, ALoadedEntryWhoseItemLeftTheAssetPlaysNothingAndIsMarkedSaid) {
    auto serializer = std::make_shared<PickupPhrasesSerializer>(config);
    ASSERT_TRUE(serializer->TryDeserialize(std::string(R"({"Data":[{"ItemId":"lamp","Sayed":false}]})")));
    EXPECT_TRUE(log.Contains("Phrase for item id lamp not found"));
    PickupPhrases phrases(config, player, serializer);
    // The loaded entry has no phrase, so the player is not asked, yet the flag still turns true in
    // the written text.
    phrases.PlayPhrase("lamp");
    EXPECT_TRUE(player->asked.empty());
    EXPECT_EQ(serializer->GetSerializedData(), R"({"Data":[{"ItemId":"lamp","Sayed":true}]})");
}

}  // namespace
