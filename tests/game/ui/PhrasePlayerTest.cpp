/*
 * Plays voice lines through a PhrasePlayer on the world's stepped clock and checks which requests
 * are accepted. TryPlay starts a line when the player is free or the new priority is higher, and
 * the line then holds the player for its clip's length unless it is cut or stopped. Each line that
 * starts adds its message to `played`, so refused requests leave no trace there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/content/Content.h"
#include "game/game_state/Pause.h"
#include "game/game_state/data/PhraseData.h"
#include "game/ui/PhrasePlayer.h"
#include "support/World.h"

namespace {

using MainGame::Data::Phrases::PhraseData;

struct PhrasePlayerTest : ::testing::Test {
    PhrasePlayerTest() {
        engine::Audio::RegisterContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        phrases.OnPhrasePlay.Subscribe(
            [this](const PhraseData& phrase) { played.push_back(phrase.Message()); });
    }
    ~PhrasePlayerTest() override { pause->Dispose(); }

    hush_test::World world;
    // Declared before `phrases`, which takes it in its initialiser.
    std::shared_ptr<CompositeRoot::Pause> pause = std::make_shared<CompositeRoot::Pause>();
    MainGame::UI::PhrasePlayer phrases{pause};
    PhraseData line{"Hands/Voice/Brick", "brick"};  // 2 s
    PhraseData other{"Hands/Voice/Brick", "other"};
    std::vector<std::string> played;
};

TEST_F(PhrasePlayerTest, APlayingLineIsCutOnlyByAHigherPriorityForItsClipsLength) {
    EXPECT_TRUE(phrases.TryPlay(line, 2));
    world.StepSeconds(1);
    EXPECT_FALSE(phrases.TryPlay(other, 2)) << "the same priority waits";
    EXPECT_TRUE(phrases.TryPlay(other, 3));
    // `other` started at 1 s and runs to 3 s. At 2.9 s it still holds the player, though the line
    // it cut would have ended at 2 s; at 3.1 s the player is free.
    world.StepSeconds(1.9);
    EXPECT_FALSE(phrases.TryPlay(line, 1));
    world.StepSeconds(0.2);
    EXPECT_FALSE(phrases.IsPlaying());
    EXPECT_TRUE(phrases.TryPlay(line, 1)) << "a free player takes any priority";
    EXPECT_EQ(played, (std::vector<std::string>{"brick", "other", "brick"}));
}

TEST_F(PhrasePlayerTest, NothingPlaysWhilePaused) {
    pause->SetPause();
    EXPECT_FALSE(phrases.TryPlay(line, 5));
    pause->Unpause();
    EXPECT_TRUE(phrases.TryPlay(line, 5));
    // The refused line was not queued: it is heard once, for the second request.
    EXPECT_EQ(played, std::vector<std::string>{"brick"});
}

TEST_F(PhrasePlayerTest, AClipThatDoesNotLoadPlaysForNoTime) {
    EXPECT_TRUE(phrases.TryPlay(PhraseData{"Hands/Voice/Missing", "missing"}, 5));
    EXPECT_TRUE(world.log.Contains("PhrasePlayer"));
    // No time has passed, yet priority 1 gets in after 5, so the failed clip never held the
    // player.
    EXPECT_TRUE(phrases.TryPlay(line, 1));
}

TEST_F(PhrasePlayerTest, AStoppedLineEndsAtOnceAndAnyPriorityMayFollow) {
    int stops = 0;
    phrases.OnPhraseStop.Subscribe([&stops] { ++stops; });
    phrases.StopPhrase();
    EXPECT_EQ(stops, 0) << "nothing played";
    EXPECT_TRUE(phrases.TryPlay(line, 5));
    world.StepSeconds(0.5);
    // The clip had 1.5 s left.
    phrases.StopPhrase();
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(phrases.IsPlaying());
    EXPECT_TRUE(phrases.TryPlay(other, 1));
    EXPECT_EQ(played, (std::vector<std::string>{"brick", "other"}));
}

}  // namespace
