// The sound data: snapshots by type with the previous one remembered, mixer volumes in decibels, scene
// music, button sounds, and the random draws from its clip and phrase pools.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/audio/AudioEvents.h"
#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/core/Random.h"
#include "game/game_state/data/PhraseData.h"
#include "game/game_state/data/SoundsDataInstaller.h"
#include "support/World.h"

namespace sounds_data_test {
namespace {

using MainGame::Data::Sounds::ButtonSoundType;
using MainGame::Data::Sounds::SoundsData;
using MainGame::Data::Sounds::SoundsDataInstaller;
using SnapshotType = SoundsData::SnapshotType;

// Runs while the fixture's members are being built, so it registers the types and sets the root
// itself before it loads the asset. The data is returned by value, so a test can change its own
// without touching another's.
SoundsData Load(const char* path) {
    MainGame::Data::Sounds::RegisterSoundsContent();
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    return engine::Content::LoadAsset<SoundsDataInstaller>(path)->Data();
}

// Gives a null snapshot a name, so a failed comparison prints "none" instead of crashing on the
// null.
std::string NameOf(const engine::AudioMixerSnapshot* snapshot) {
    return snapshot ? snapshot->name() : "none";
}
std::string NameOf(const SoundsData::Clip& clip) {
    return clip ? clip->name() : "none";
}

class SoundsDataTest : public ::testing::Test {
protected:
    // The Menu snapshot is only the way to the mixer; the value is the mixer's current one,
    // whichever snapshot is active. The odd starting number makes a failed read easy to spot.
    float Parameter(const char* name) const {
        float value = 12345;
        EXPECT_TRUE(data.GetSnapshot(SnapshotType::Menu)->audioMixer()->GetFloat(name, value)) << name;
        return value;
    }

    hush_test::World world;
    engine::AudioEvents events;
    SoundsData data = Load("Sounds/Full");
};

TEST_F(SoundsDataTest, TheInstallerBindsItsDataAsOneInstance) {
    world.container->Install<SoundsDataInstaller>(
        *engine::Content::LoadAsset<SoundsDataInstaller>("Sounds/Full"));
    world.container->Build();
    // Compares the two resolved handles, so a container that made a new copy for each request
    // would fail here.
    const auto bound = world.container->Resolve<SoundsData>();
    EXPECT_EQ(bound, world.container->Resolve<SoundsData>());
    EXPECT_EQ(NameOf(bound->MenuMusic()), "Menu");
}

TEST_F(SoundsDataTest, ARecordWithoutDesignerDataHasTheDefaults) {
    const SoundsData empty;
    EXPECT_EQ(empty.SmoothDuration(), 2);
    EXPECT_EQ(empty.SmoothDurationChase(), 2);
    EXPECT_EQ(empty.SmoothDurationMenu(), 4);
    EXPECT_EQ(empty.HintSoundDelay(), 5);
    EXPECT_EQ(empty.TimeToPausePhrase(), 15);
    EXPECT_EQ(empty.TimeToTasksPhrase(), 300);
    EXPECT_EQ(empty.InterstitialToPhrase(), 3);
    EXPECT_EQ(empty.PhrasesPriority(), 3);
    EXPECT_EQ(empty.MinMessageDistance(), 10);
    EXPECT_FALSE(empty.AlternativeAntagonistSounds);
    EXPECT_EQ(empty.CurrentSnapshot(), nullptr);
    // Without clips or a mixer these lookups return null; they do not throw.
    EXPECT_EQ(empty.GetCatchClip(), nullptr);
    EXPECT_EQ(empty.GetSnapshot(SnapshotType::Game), nullptr);
}

TEST_F(SoundsDataTest, EachTypeSelectsItsSnapshot) {
    const std::pair<SnapshotType, const char*> cases[] = {
        {SnapshotType::Menu, "Menu"},
        {SnapshotType::Game, "Game"},
        {SnapshotType::CutsceneWithoutMusic, "CutsceneWithoutMusic"},
        {SnapshotType::Radio, "RadioZone"},
        {SnapshotType::Drive, "Drive"},
        {SnapshotType::Boombox, "Boombox"},
        {SnapshotType::CutsceneWithMusic, "CutsceneWithMusic"},
    };
    for (const auto& [type, name] : cases) EXPECT_EQ(NameOf(data.GetSnapshot(type)), name);
    // There are seven types, so neither 7 nor -1 names one. Such a value throws, unlike a valid
    // type whose snapshot is missing, which gives null.
    EXPECT_THROW((void)data.GetSnapshot(static_cast<SnapshotType>(7)), engine::NotImplementedException);
    EXPECT_THROW(data.SetSnapshot(static_cast<SnapshotType>(-1)), engine::NotImplementedException);
    // The refused type was rejected before anything was selected.
    EXPECT_EQ(data.CurrentSnapshot(), nullptr);
}

TEST_F(SoundsDataTest, ThePreviousSnapshotGoesBackAndForth) {
    data.SetPreviousSnapshot();  // nothing to go back to yet
    EXPECT_TRUE(events.Entries().empty());

    // A duration of 0 switches at once, which gives the timed change below a settled starting
    // level.
    data.SetSnapshot(SnapshotType::Game, 0);
    data.SetSnapshot(SnapshotType::Radio);  // over SmoothDuration / 2 = 0.5 s
    EXPECT_EQ(NameOf(data.CurrentSnapshot()), "RadioZone");
    EXPECT_EQ(NameOf(data.PreviousSnapshot()), "Game");
    world.StepSeconds(0.25);
    // Half of the 0.5 s has passed, so the level is about midway to RadioZone's -30. The tolerance
    // allows for time that advances in whole frames.
    EXPECT_NEAR(Parameter("MusicLevel"), -20, 0.5);
    world.StepSeconds(0.5);
    // 0.75 s have passed in all, more than the 0.5 s of the transition, so the level is exactly
    // the target.
    EXPECT_FLOAT_EQ(Parameter("MusicLevel"), -30);

    // Swaps current and previous, so repeated calls alternate between the same two snapshots and
    // do not walk further back.
    data.SetPreviousSnapshot();
    EXPECT_EQ(NameOf(data.CurrentSnapshot()), "Game");
    EXPECT_EQ(NameOf(data.PreviousSnapshot()), "RadioZone");
    data.SetPreviousSnapshot();
    EXPECT_EQ(NameOf(data.CurrentSnapshot()), "RadioZone");
    EXPECT_EQ(NameOf(data.PreviousSnapshot()), "Game");

    std::vector<std::pair<std::string, float>> transitions;
    for (const auto& e : events.Of(engine::AudioEvent::Kind::Transition))
        transitions.emplace_back(e.snapshot, e.duration);
    // The call made before any snapshot was set left no entry. Going back takes 0.5 s, the same as
    // the change to RadioZone.
    EXPECT_THAT(transitions, ::testing::ElementsAre(std::pair<std::string, float>{"Game", 0.0f},
                                                    std::pair<std::string, float>{"RadioZone", 0.5f},
                                                    std::pair<std::string, float>{"Game", 0.5f},
                                                    std::pair<std::string, float>{"RadioZone", 0.5f}));
}

TEST_F(SoundsDataTest, AMissingSnapshotOrMixerIsLoggedAndChangesNothing) {
    SoundsData partial = Load("Sounds/PartialMixerData");
    partial.SetSnapshot(SnapshotType::Menu, 0);
    // The mixer lacks this snapshot, so the call logs a message and Menu stays current. The
    // previous snapshot stays null as well, so a failed change cannot become something to go back
    // to.
    partial.SetSnapshot(SnapshotType::Drive, 0);
    EXPECT_EQ(NameOf(partial.CurrentSnapshot()), "Menu");
    EXPECT_EQ(partial.PreviousSnapshot(), nullptr);
    partial.SetMusicMixer(1);

    SoundsData none;
    none.SetSnapshot(SnapshotType::Menu);
    none.SetSoundMixer(1);
    EXPECT_EQ(none.CurrentSnapshot(), nullptr);
    // Messages in call order; selecting Menu worked and logged nothing. Without a mixer, both the
    // snapshot call and the volume call report that instead of a missing name.
    EXPECT_THAT(world.Log(),
                ::testing::ElementsAre("The audio mixer has no snapshot \"Drive\"",
                                       "The audio mixer has no exposed parameter \"MusicVolume\"",
                                       "SoundsData has no audio mixer", "SoundsData has no audio mixer"));
}

TEST_F(SoundsDataTest, MixerVolumesAreSetInDecibelsAndStaySet) {
    // The pairs follow 80 * sqrt(volume) - 80. For 0.25 the root is 0.5, which gives 40 - 80 =
    // -40, and a volume of 1 gives 0. A negative volume is treated as 0 and gives -80.
    const std::pair<float, float> cases[] = {
        {0, -80}, {0.25f, -40}, {1, 0}, {0.5f, 56.5685425f - 80}, {-1, -80}};
    for (const auto& [volume, decibels] : cases) {
        data.SetMusicMixer(volume);
        // Half the music volume, so writing to the wrong parameter would show: at 1 the music is
        // at 0 dB and the sound at about -23.4.
        data.SetSoundMixer(volume / 2);
        EXPECT_FLOAT_EQ(Parameter("MusicVolume"), decibels) << volume;
        EXPECT_FLOAT_EQ(Parameter("SoundVolume"), SoundsData::VolumeToDecibels(volume / 2)) << volume;
    }
    // The snapshot that names "MusicVolume" no longer moves it.
    data.SetMusicMixer(1);
    data.SetSnapshot(SnapshotType::CutsceneWithMusic, 0);
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), 0);
    // The snapshot did take effect on a parameter that was not set by hand, so only the volume is
    // held.
    EXPECT_FLOAT_EQ(Parameter("MusicLevel"), -20);
}

TEST_F(SoundsDataTest, SceneMusicIsFoundByThePath) {
    SoundsData::Clip clip;
    ASSERT_TRUE(data.TryGetMusicByScene("test/Room", clip));
    EXPECT_EQ(NameOf(clip), "Theme");  // the first entry
    ASSERT_TRUE(data.TryGetMusicByScene("menu", clip));
    EXPECT_EQ(NameOf(clip), "Menu");
    // Scene paths are compared with case. A miss leaves the argument as it was, unlike the phrase
    // draws, which reset theirs to null.
    EXPECT_FALSE(data.TryGetMusicByScene("test/room", clip));
    EXPECT_EQ(NameOf(clip), "Menu");  // untouched
}

TEST_F(SoundsDataTest, EachButtonTypeHasItsSoundAndTheRestTheSmallOne) {
    // The last two values name no type. They fall back to the small sound, where an unknown
    // snapshot type would throw.
    const std::pair<ButtonSoundType, const char*> cases[] = {
        {ButtonSoundType::small, "Small"},           {ButtonSoundType::big, "Big"},
        {ButtonSoundType::star1, "Star1"},           {ButtonSoundType::star2, "Star2"},
        {ButtonSoundType::star3, "Star3"},           {ButtonSoundType::star4, "Star4"},
        {ButtonSoundType::star5, "Star5"},           {ButtonSoundType::hud, "Hud"},
        {ButtonSoundType::closePaper, "ClosePaper"}, {ButtonSoundType::error, "Error"},
        {static_cast<ButtonSoundType>(10), "Small"}, {static_cast<ButtonSoundType>(-3), "Small"},
    };
    for (const auto& [type, clip] : cases) EXPECT_EQ(NameOf(data.GetSoundByButtonType(type)), clip);
}

TEST_F(SoundsDataTest, DrawsComeFromTheirPoolAndAnEmptyPoolGivesNothing) {
    // A fixed seed makes the draws the same in each run.
    engine::Random::InitState(11);
    std::set<std::string> catches;
    // Fifty draws from two clips are plenty to meet both, and the set keeps each name once.
    for (int i = 0; i < 50; ++i) catches.insert(NameOf(data.GetCatchClip()));
    EXPECT_THAT(catches, ::testing::ElementsAre("Catch1", "Catch2"));
    EXPECT_EQ(data.GetPickUpHeavy(), nullptr);

    SoundsData::Phrase phrase;
    ASSERT_TRUE(data.TryGetPauseWaitPhrase(phrase));
    EXPECT_EQ(phrase->Clip(), "Voice/Wait");
    EXPECT_FALSE(data.TryGetLongTimePhrase(phrase));
    // The phrase from the successful draw above is cleared, so a caller does not keep a stale line
    // after a false result.
    EXPECT_EQ(phrase, nullptr);

    ASSERT_TRUE(data.TryGetAntagonistPatrolPhrase(phrase));
    EXPECT_EQ(phrase->Clip(), "Voice/Patrol");
    EXPECT_FALSE(data.TryGetLosePhrase(phrase));
    // Switches the antagonist's phrases to their alternative pools from here on. The lose phrase
    // shows it: its ordinary pool is empty, the alternative one is not.
    data.AlternativeAntagonistSounds = true;
    std::set<std::string> patrol;
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(data.TryGetAntagonistPatrolPhrase(phrase));
        patrol.insert(phrase->Clip());
    }
    EXPECT_THAT(patrol, ::testing::ElementsAre("Voice/PatrolAlt1", "Voice/PatrolAlt2"));
    // The alternative chase pool is empty: no line, though the ordinary pool has one.
    EXPECT_FALSE(data.TryGetAntagonistChasePhrase(phrase));
    EXPECT_EQ(phrase, nullptr);
    EXPECT_TRUE(data.TryGetLosePhrase(phrase));
}

TEST_F(SoundsDataTest, TheSpeechDelayNeverReachesItsMaximum) {
    // With equal bounds there is nothing to draw, and the bound itself comes back.
    EXPECT_EQ(data.AntagonistSpeechDelay(), 7);  // equal bounds
    const SoundsData defaults;
    engine::Random::InitState(3);
    std::set<float> delays;
    for (int i = 0; i < 500; ++i) delays.insert(defaults.AntagonistSpeechDelay());
    // The defaults give whole numbers from 10 to 19, which makes ten values. With 500 draws it is
    // practically certain that each one turns up.
    EXPECT_EQ(delays.size(), 10u);
    EXPECT_EQ(*delays.begin(), 10);
    EXPECT_EQ(*delays.rbegin(), 19);
}

// The demo's sound data has a snapshot for every type, both volume parameters and its scenes' music.
TEST_F(SoundsDataTest, TheShippedDataIsComplete) {
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/content");
    SoundsData shipped = engine::Content::LoadAsset<SoundsDataInstaller>("Data/SoundsDataInstaller")->Data();
    // Goes through the enum itself, so a type added later is checked without a change here.
    for (const auto type : engine::EnumValues<SnapshotType>()) EXPECT_NE(shipped.GetSnapshot(type), nullptr);
    // A missing volume parameter is logged and not thrown, so these two calls are judged by the
    // empty log at the end.
    shipped.SetMusicMixer(0.5f);
    shipped.SetSoundMixer(0.5f);
    SoundsData::Clip clip;
    EXPECT_TRUE(shipped.TryGetMusicByScene("menu", clip) && clip);
    EXPECT_TRUE(shipped.TryGetMusicByScene("demo", clip) && clip);
    EXPECT_THAT(world.Log(), ::testing::IsEmpty());
    // The content root is shared by the whole program, so it is put back for the tests that run
    // after this one.
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
}

}  // namespace
}  // namespace sounds_data_test
