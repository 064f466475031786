// The music player: fades that the newest call wins, volume smoothing that completes when its tween is
// killed, pausing that keeps the position, one-shots on game time, and the way back to silence.

#include <gtest/gtest.h>

#include <memory>

#include "engine/async/Task.h"
#include "engine/audio/AudioEvents.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/presentation/audio/SoundsPlayer.h"
#include "support/World.h"

namespace sounds_player_test {
namespace {

using MainGame::Audio::SoundsPlayer;

// The clip has a name and a length in seconds: the tests identify clips by name, and the length
// decides how long an awaited one-shot lasts.
std::shared_ptr<const engine::AudioClip> MakeClip(const char* name, float length) {
    return std::make_shared<const engine::AudioClip>(name, length);
}

// Sets `done` once `task` has completed.
engine::Task<> Completes(engine::Task<> task, bool& done) {
    // With a task that is already complete this runs through at once, so `done` is set before the
    // caller's next line; the "at once" checks rely on that. `done` is held by reference and must
    // outlive the wait.
    co_await task;
    done = true;
}

class SoundsPlayerTest : public ::testing::Test {
protected:
    engine::AudioSource& Source(const char* name) {
        return world.Scene().CreateGameObject(name).AddComponent<engine::AudioSource>();
    }
    std::string Playing() const { return music.clip() ? music.clip()->name() : "none"; }

    hush_test::World world;
    // The order of these members matters: both sources are created in the world, and the player is
    // built from the sources.
    engine::AudioSource& music = Source("Music");
    engine::AudioSource& shots = Source("Interface");
    SoundsPlayer player{music, shots};
    std::shared_ptr<const engine::AudioClip> theme = MakeClip("Theme", 60), chase = MakeClip("Chase", 60);
};

TEST_F(SoundsPlayerTest, AFadeSwitchesClipsHalfwayAndEndsAtFullVolume) {
    player.PlayMusic(theme);
    player.SetMusicVolume(0.4f);
    bool done = false;
    // The 2 s are split in half, one second out and one in. At 0.5 s the volume is on its way down
    // from 0.4, at 1.05 s the clip has been switched, and at 2.1 s the fade is over.
    Completes(player.Fade(chase, 2, true), done).Forget();
    world.StepSeconds(0.5);
    EXPECT_GT(player.Volume(), 0);
    EXPECT_LT(player.Volume(), 0.4f);
    EXPECT_EQ(Playing(), "Theme");
    world.StepSeconds(0.55);
    EXPECT_EQ(Playing(), "Chase");
    EXPECT_TRUE(music.loop());
    world.StepSeconds(1.05);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(player.Volume(), 1) << "not the volume before the fade";
}

TEST_F(SoundsPlayerTest, ANewerFadeDuringTheFadeOutWins) {
    player.PlayMusic(theme);
    // Starts recording after the theme was started, so the loop at the end looks at later starts
    // alone.
    engine::AudioEvents events;
    bool firstDone = false;
    Completes(player.Fade(chase, 2, false), firstDone).Forget();
    world.StepSeconds(0.5);
    // At 0.5 s the first fade is still going out and has not switched yet, so Chase must never
    // start.
    player.PlayWithFade(theme, 1, true);
    world.Step();
    EXPECT_TRUE(firstDone) << "its fade-out was killed, and it ended there";
    EXPECT_EQ(Playing(), "Theme");
    world.StepSeconds(1.1);
    EXPECT_EQ(Playing(), "Theme");
    EXPECT_FLOAT_EQ(player.Volume(), 1);
    for (const auto& played : events.Of(engine::AudioEvent::Kind::Play)) EXPECT_EQ(played.clip, "Theme");
}

TEST_F(SoundsPlayerTest, SmoothingDuringAFadeLeavesOnlyTheNewTweenRunning) {
    player.PlayMusic(theme);
    bool fadeDone = false;
    Completes(player.Fade(chase, 2, true), fadeDone).Forget();
    world.StepSeconds(0.5);
    bool done = false;
    // Killing the fade's tween lets the fade run on to its end within this call, which is why it
    // is done and the clip switched before any further step.
    Completes(player.SmoothMusic(0.3f, 1), done).Forget();
    EXPECT_TRUE(fadeDone) << "its tween was killed: it switched and its fade-in went the same way";
    EXPECT_EQ(Playing(), "Chase");
    world.StepSeconds(1.05);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(player.Volume(), 0.3f);
    // Runs to 2.55 s, past the 2 s at which the old fade would have ended, so a surviving fade-in
    // would have pulled the volume away from 0.3.
    world.StepSeconds(1);
    EXPECT_FLOAT_EQ(player.Volume(), 0.3f);
}

TEST_F(SoundsPlayerTest, ToDefaultDuringTheFadeOutLeavesTheMusicStopped) {
    player.PlayMusic(theme);
    player.PlayWithFade(chase, 2, true);
    world.StepSeconds(0.5);
    player.ToDefault();
    // Steps beyond the switch due at 1 s and the end at 2 s; the killed fade must neither change
    // the clip nor start the music again.
    world.StepSeconds(2);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(Playing(), "Theme");
}

TEST_F(SoundsPlayerTest, SmoothingAgainToTheVolumeItHasCompletesAtOnceButTheFirstAlwaysTweens) {
    bool first = false;
    Completes(player.SmoothMusic(1, 1), first).Forget();  // already at 1
    world.StepSeconds(0.5);
    EXPECT_FALSE(first);
    world.StepSeconds(0.55);
    EXPECT_TRUE(first);

    // Same target and same volume as the call just finished, so there is nothing to tween and no
    // step is needed.
    bool again = false;
    Completes(player.SmoothMusic(1, 1), again).Forget();
    EXPECT_TRUE(again);

    // A newer call kills the running tween; the older call completes then.
    bool older = false, newer = false;
    Completes(player.SmoothMusic(0, 1), older).Forget();
    world.StepSeconds(0.5);
    Completes(player.SmoothMusic(1, 1), newer).Forget();
    EXPECT_TRUE(older);
    EXPECT_FALSE(newer);
    world.StepSeconds(1.05);
    EXPECT_TRUE(newer);
    EXPECT_FLOAT_EQ(player.Volume(), 1);
}

TEST_F(SoundsPlayerTest, PausingKeepsThePositionAndTheListenerPauseOnlyHoldsAPausedPlayer) {
    player.PlayMusic(theme);
    engine::AudioListener::SetPause(true);
    world.StepSeconds(1);
    EXPECT_NEAR(music.time(), 1, 0.02f) << "the player ignores the listener pause";

    player.SetPause(true);
    // Pausing twice is the same as pausing once: the single SetPause(false) below resumes the
    // music.
    player.SetPause(true);
    EXPECT_TRUE(player.Pause());
    // While paused, the source obeys the listener pause, which is still on here; resuming makes it
    // ignore the listener again.
    EXPECT_FALSE(music.ignoreListenerPause());
    const float at = music.time();
    world.StepSeconds(1);
    EXPECT_FLOAT_EQ(music.time(), at);
    player.PlayShot(MakeClip("Click", 5));
    world.Step();
    EXPECT_TRUE(shots.isPlaying()) << "one-shots never pause";

    player.SetPause(false);
    EXPECT_TRUE(music.ignoreListenerPause());
    world.StepSeconds(0.5);
    EXPECT_NEAR(music.time(), at + 0.5f, 0.02f);
    // Set through a static call, so the test switches it off again itself.
    engine::AudioListener::SetPause(false);
}

TEST_F(SoundsPlayerTest, AnAwaitedOneShotWaitsItsLengthInGameTime) {
    engine::AudioEvents events;
    bool done = false;
    // With the time scale at 0 game time stands still, so 2 s of stepping bring the wait no
    // further. Back at 1, the 0.5 s clip is still pending after 0.45 s and done after 0.55 s.
    engine::Time::SetTimeScale(0);
    Completes(player.PlayShotAwaitable(MakeClip("Hint", 0.5f)), done).Forget();
    ASSERT_EQ(events.Of(engine::AudioEvent::Kind::PlayOneShot).size(), 1u);
    // The shot must come from the second source, so it does not disturb the music.
    EXPECT_EQ(events.Entries()[0].sourceName, "Interface");
    world.StepSeconds(2);
    EXPECT_FALSE(done);
    engine::Time::SetTimeScale(1);
    world.StepSeconds(0.45);
    EXPECT_FALSE(done);
    world.StepSeconds(0.1);
    EXPECT_TRUE(done);
}

TEST_F(SoundsPlayerTest, AScheduledStartBeginsOnTheAudioClock) {
    // The clip is set at once, but its position stays at 0 until the clock reaches the start 1 s
    // ahead: nothing at 0.9 s, playing at 1.1 s.
    player.PlayScheduled(theme, engine::AudioSettings::dspTime() + 1, false);
    EXPECT_EQ(player.CurrentClip(), theme);
    world.StepSeconds(0.9);
    EXPECT_FLOAT_EQ(music.time(), 0);
    world.StepSeconds(0.2);
    EXPECT_GT(music.time(), 0);
    EXPECT_FALSE(music.loop());
}

}  // namespace
}  // namespace sounds_player_test
