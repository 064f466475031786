// The scene's general clip player: when it takes a new sound, how a cool-down and maxLength count, delayed
// sounds that ask again, the default clip, and Stop.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "game/core/CoreContent.h"
#include "game/core/audio/SoundBehaviour.h"
#include "support/World.h"

namespace sound_behaviour_test {
namespace {

using MainGame::Audio::SoundBehaviour;

// Makes a clip from just a name and a length in seconds; the turn arithmetic in these tests rests
// on that length.
std::shared_ptr<const engine::AudioClip> MakeClip(const char* name, float length) {
    return std::make_shared<const engine::AudioClip>(name, length);
}

// A speaker set up in code.
class Speaker final : public SoundBehaviour {
public:
    // Fills the fields that content would otherwise supply, which is why this class derives from
    // SoundBehaviour.
    Speaker(engine::AudioSource& source, float delayBetweenClips, bool waitCurrentSound) {
        _audioSource = source;
        _delayBetweenClips = delayBetweenClips;
        _waitCurrentSound = waitCurrentSound;
    }
    // Something else claims the speaker (a derived speaker's own rule).
    bool busy = false;
    // Adds a condition to the base rule without replacing it. PlaySound has to ask through this
    // override, also when a delayed sound comes due, for busy to have an effect.
    [[nodiscard]] bool CanPlay() const override { return !busy && SoundBehaviour::CanPlay(); }
};

class SoundBehaviourTest : public ::testing::Test {
protected:
    // Points source at the newest speaker, so Playing() and the source checks no longer see
    // earlier ones, which stay in the scene. The source gets its own clip before the Speaker is
    // added, so the speaker can find it there as its default.
    Speaker& MakeSpeaker(float delayBetweenClips, bool waitCurrentSound) {
        auto& object = world.Scene().CreateGameObject("Speaker");
        source = &object.AddComponent<engine::AudioSource>();
        source->SetClip(own);
        return object.AddComponent<Speaker>(*source, delayBetweenClips, waitCurrentSound);
    }
    // Names the clip the source holds, whether or not it is sounding; tests that care about sound
    // check isPlaying() as well.
    std::string Playing() const { return source->clip() ? source->clip()->name() : "none"; }

    hush_test::World world;
    engine::AudioSource* source = nullptr;
    // Line and Other outlast the default clip by a second, so the length of a turn also shows
    // which clip it was counted for.
    std::shared_ptr<const engine::AudioClip> own = MakeClip("Own", 2), line = MakeClip("Line", 3),
                                             other = MakeClip("Other", 3);
};

TEST_F(SoundBehaviourTest, ANewSoundIsTakenOnceTheClipsTurnAndTheCoolDownAreOver) {
    struct Case {
        const char* name;
        float delayBetweenClips;
        bool waitCurrentSound;
        float maxLength;
        double refusedUntil;  // seconds after the first sound; 0: never refused
    };
    // A turn lasts the shorter of the clip's 3 s and maxLength, and the cool-down is added to it:
    // min(3, 1) + 0.5 = 1.5 and min(3, 100) + 0.5 = 3.5. The third row shows that a cool-down
    // counts from the end of the turn even when the speaker does not wait for the clip.
    const Case cases[] = {
        {"waits for the clip", 0, true, 100, 3},
        {"maxLength caps the clip's turn", 0, true, 1, 1},
        {"cool-down after a capped clip", 0.5f, false, 1, 1.5},
        {"cool-down and the clip's turn", 0.5f, true, 100, 3.5},
        {"neither", 0, false, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Speaker& speaker = MakeSpeaker(c.delayBetweenClips, c.waitCurrentSound);
        speaker.PlaySound(line, 0, false, false, c.maxLength);
        EXPECT_EQ(speaker.CanPlay(), c.refusedUntil == 0);
        if (c.refusedUntil > 0) {
            // Probes 0.1 s before the limit and again 0.05 s after it. For the first row that is
            // 2.9 s, where the new sound is refused, and 3.05 s, where it is accepted.
            world.StepSeconds(c.refusedUntil - 0.1);
            speaker.PlaySound(other);
            EXPECT_EQ(Playing(), "Line") << "refused";
            world.StepSeconds(0.15);
        }
        EXPECT_TRUE(speaker.CanPlay());
        // maxLength shortens the time the speaker is reserved, not the clip: at 1.05 s the 3 s
        // clip is still heard.
        if (c.maxLength < 3) {
            EXPECT_TRUE(source->isPlaying()) << "the clip plays on past its turn";
        }
        speaker.PlaySound(other);
        EXPECT_EQ(Playing(), "Other");
        speaker.Stop();
    }
}

TEST_F(SoundBehaviourTest, AnInterruptingSoundReplacesTheClipAtOnce) {
    Speaker& speaker = MakeSpeaker(0, true);
    speaker.PlaySound(line);
    world.StepSeconds(1);
    speaker.PlaySound(other, 0, false, true);
    EXPECT_EQ(Playing(), "Other");
    EXPECT_FLOAT_EQ(source->time(), 0);
    // Line's own turn would have ended 2 s after the interruption. A refusal at 2.9 s therefore
    // shows that the turn was counted afresh from Other's start.
    world.StepSeconds(2.9);
    EXPECT_FALSE(speaker.CanPlay()) << "the new clip's own turn";
}

TEST_F(SoundBehaviourTest, ADelayedSoundAsksAgainWhenItsDelayIsOver) {
    Speaker& speaker = MakeSpeaker(0, true);
    speaker.PlaySound(other, 0.5f);
    // A waiting sound does not reserve the speaker, which is why it has to ask again once its
    // delay is over.
    EXPECT_TRUE(speaker.CanPlay()) << "nothing plays during the delay";
    world.StepSeconds(0.45);
    EXPECT_FALSE(source->isPlaying());
    world.StepSeconds(0.1);
    EXPECT_EQ(Playing(), "Other");

    // Refused at its turn.
    Speaker& busy = MakeSpeaker(0, true);
    busy.PlaySound(other, 0.5f);
    // Set after the request was accepted, so the refusal can only come from the second question at
    // 0.5 s.
    busy.busy = true;
    world.StepSeconds(1);
    EXPECT_EQ(Playing(), "Own");
    EXPECT_FALSE(source->isPlaying());

    // A later sound and Stop each drop a pending one.
    Speaker& replaced = MakeSpeaker(0, true);
    replaced.PlaySound(other, 0.5f);
    replaced.PlaySound(line, 0, false, true);
    world.StepSeconds(1);
    EXPECT_EQ(Playing(), "Line");
    Speaker& stopped = MakeSpeaker(0, true);
    stopped.PlaySound(other, 0.5f);
    // Nothing is playing yet, so Stop has only the pending sound to cancel. The source must still
    // hold its own clip a second later.
    stopped.Stop();
    world.StepSeconds(1);
    EXPECT_EQ(Playing(), "Own");
}

TEST_F(SoundBehaviourTest, NoClipReplaysTheClipTheSourceHeldAtTheStart) {
    Speaker& speaker = MakeSpeaker(0, false);
    speaker.PlaySound(line);
    // The source holds Line by now, so getting Own back shows that the default was remembered
    // earlier and is not read from the source at the time of the call.
    speaker.PlaySound(nullptr, 0, true);
    EXPECT_EQ(Playing(), "Own");
    EXPECT_TRUE(source->loop());
    EXPECT_TRUE(source->isPlaying());
}

// Stop also ends a looped clip's turn; otherwise a speaker that waits for the current sound would refuse
// every later one.
TEST_F(SoundBehaviourTest, StopEndsALoopedClipsTurn) {
    Speaker& speaker = MakeSpeaker(0, true);
    speaker.PlaySound(line, 0, true);
    // More than three lengths of the 3 s clip: a looped clip's turn does not run out by itself.
    world.StepSeconds(10);
    EXPECT_FALSE(speaker.CanPlay());
    speaker.Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(speaker.CanPlay());
    speaker.PlaySound(other);
    EXPECT_EQ(Playing(), "Other");
}

TEST_F(SoundBehaviourTest, ReadFromContentWithItsDefaultClipAndListenerPauseRule) {
    engine::Audio::RegisterContent();
    MainGame::RegisterCoreContent();
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/core/audio/content");
    // Uses SoundBehaviour itself with its settings read from the template, not the Speaker class
    // above. The types have to be registered and the root set before the template is loaded.
    auto& object = engine::Content::Instantiate(*engine::Content::LoadTemplate("Speaker"));
    auto* speaker = object.GetComponent<SoundBehaviour>();
    source = object.GetComponent<engine::AudioSource>();
    ASSERT_TRUE(speaker && source);
    EXPECT_TRUE(source->ignoreListenerPause());
    speaker->PlayShot(line);
    EXPECT_TRUE(speaker->CanPlay()) << "a one-shot takes no turn";
    speaker->PlaySound(line);
    // Line has just taken its turn, so the default clip needs the interrupt flag to get in. From
    // here the wait is 2 + 0.5 = 2.5 s, checked at 2.4 and 2.55 s.
    speaker->PlaySound(nullptr, 0, false, true);
    EXPECT_EQ(Playing(), "Own");
    world.StepSeconds(2.4);
    EXPECT_FALSE(speaker->CanPlay()) << "2 s of clip, then 0.5 s of cool-down";
    world.StepSeconds(0.15);
    EXPECT_TRUE(speaker->CanPlay());
}

}  // namespace
}  // namespace sound_behaviour_test
