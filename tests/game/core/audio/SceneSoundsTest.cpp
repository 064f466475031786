// The ambient sound's play and pause turns, the vehicle's engine sound under throttle, and clips played by
// animation events.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/CoreContent.h"
#include "game/core/audio/CarSound.h"
#include "game/core/audio/EvnironmentSoundHandler.h"
#include "game/core/audio/PlayAnimatorSound.h"
#include "support/World.h"

namespace scene_sounds_test {
namespace {

using engine::AudioEvent;

// Loads the objects under test from content templates. The component types are registered in the
// constructor, before a test calls Spawn, because a template can only be instantiated once its
// types are known.
class SceneSoundsTest : public ::testing::Test {
protected:
    SceneSoundsTest() {
        engine::Audio::RegisterContent();
        engine::RegisterAnimationContent();
        MainGame::RegisterCoreContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/core/audio/content");
        // A fixed seed gives the random choices the same values on each run, so a failure can be
        // repeated.
        engine::Random::InitState(7);
    }
    engine::GameObject& Spawn(const char* name) {
        return engine::Content::Instantiate(*engine::Content::LoadTemplate(name));
    }

    hush_test::World world;
    engine::AudioEvents events;
};

// Pitch 2 and a 4 s duration: 0.5 s start delay, 2 s of sound, 1 s of pause, and again.
TEST_F(SceneSoundsTest, AnAmbientSoundPlaysForItsDurationOverItsPitchThenPauses) {
    auto& ambient = Spawn("Ambient");
    auto& source = *ambient.GetComponent<engine::AudioSource>();
    // The checks sit 0.05 s either side of each change. With the delay of 0.5 s and 4 / 2 = 2 s of
    // sound, the source starts at 0.5, stops at 2.5 and starts again at 3.5; it is looked at after
    // 0.45, 0.55, 2.45, 2.55 and 3.55 s.
    world.StepSeconds(0.45);
    EXPECT_FALSE(source.isPlaying());
    world.StepSeconds(0.1);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.pitch(), 2);
    const engine::Vector3 at = ambient.transform().localPosition();
    // The position is random within limits, so ranges are checked: up to 1 either side of x 10 and
    // up to 2 either side of z 0, with the height left at exactly 0.
    EXPECT_LE(std::abs(at.x - 10), 1);
    EXPECT_FLOAT_EQ(at.y, 0);
    EXPECT_LE(std::abs(at.z), 2);
    world.StepSeconds(1.9);
    EXPECT_TRUE(source.isPlaying());
    world.StepSeconds(0.1);
    EXPECT_FALSE(source.isPlaying()) << "stopped for the pause";
    world.StepSeconds(1);
    EXPECT_TRUE(source.isPlaying()) << "the next turn";
    EXPECT_EQ(events.Of(AudioEvent::Kind::Play).size(), 2u);

    // Disabling ends the run; enabling starts one from the start delay.
    ambient.SetActive(false);
    // The second turn was sounding when the object went inactive. Had the old run resumed, there
    // would be no new Play event just after 0.5 s; a fresh run waits out the start delay and then
    // adds the third.
    ambient.SetActive(true);
    world.StepSeconds(0.45);
    EXPECT_EQ(events.Of(AudioEvent::Kind::Play).size(), 2u);
    world.StepSeconds(0.1);
    EXPECT_EQ(events.Of(AudioEvent::Kind::Play).size(), 3u);
}

TEST_F(SceneSoundsTest, FullThrottleRaisesThePitchForMaxAccelTimeThenTheBoostFades) {
    auto& car = Spawn("Car");
    auto& sound = *car.GetComponent<MainGame::Audio::CarSound>();
    auto& engineSource = *car.transform().Find("Engine")->gameObject().GetComponent<engine::AudioSource>();
    auto& boost = *car.transform().Find("Boost")->gameObject().GetComponent<engine::AudioSource>();
    sound.Play();
    EXPECT_TRUE(engineSource.isPlaying() && boost.isPlaying());
    // The boost source plays from the start but silently; the throttle changes its volume, not
    // whether it runs.
    EXPECT_FLOAT_EQ(boost.volume(), 0);
    EXPECT_FLOAT_EQ(engineSource.volume(), 0.2f);

    const float step = engine::Time::fixedDeltaTime();
    float pitchAtOneSecond = 0;
    // Throttle is reported once before each fixed step, for 3 s. The 1e-4 keeps float rounding in
    // i * step from dropping the last step or the one at 1 s.
    for (int i = 1; i * step <= 3.0f + 1e-4f; ++i) {
        sound.UpdateSound(1);
        world.app.Step(step);
        if (i * step <= 1.0f + 1e-4f) pitchAtOneSecond = engineSource.pitch();
    }
    EXPECT_NEAR(pitchAtOneSecond, 1 + 0.75f * 1, 0.02f) << "linear in the time held";
    // Full throttle has been held for 3 s, yet the pitch stands at 1 + 0.75 * 2 = 2.5: the held
    // time stops counting at 2 s. Without that limit it would be 3.25.
    EXPECT_NEAR(engineSource.pitch(), 1 + 0.75f * 2, 0.02f) << "no higher after _maxAccelTime";
    EXPECT_FLOAT_EQ(engineSource.volume(), 1);
    EXPECT_NEAR(boost.volume(), 0, 0.01f) << "faded out over _minAccelTime once held long enough";

    // Easing off: the main volume follows the throttle, never below its minimum.
    sound.UpdateSound(0.5f);
    // No step runs between these calls, so the volume has to be set inside UpdateSound and not on
    // a later frame.
    EXPECT_FLOAT_EQ(engineSource.volume(), 0.75f);
    sound.UpdateSound(0);
    EXPECT_FLOAT_EQ(engineSource.volume(), 0.2f);
    sound.Stop();
    EXPECT_FALSE(engineSource.isPlaying() || boost.isPlaying());
}

TEST_F(SceneSoundsTest, AnAnimationEventPlaysTheClipItNames) {
    engine::LogCapture log;
    auto& puppet = Spawn("Puppet");
    auto& animator = *puppet.GetComponent<engine::Animator>();
    engine::AnimationEvent event;
    // The event reaches the sound component by this function name, and the string parameter picks
    // the clip. Both are plain text, so renaming the method or a clip breaks the link without a
    // compile error.
    event.function = "PlayShot";
    event.stringParameter = "Knock";
    animator.FireEvent(event);
    ASSERT_EQ(events.Of(AudioEvent::Kind::PlayOneShot).size(), 1u);
    EXPECT_EQ(events.Of(AudioEvent::Kind::PlayOneShot)[0].clip, "Knock");

    event.stringParameter = "Missing";
    animator.FireEvent(event);
    // An unknown clip name logs one error and plays nothing, so the count stays at the one shot
    // from before.
    EXPECT_EQ(events.Of(AudioEvent::Kind::PlayOneShot).size(), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);

    puppet.GetComponent<MainGame::Audio::PlayAnimatorSound>()->SetEnabled(false);
    // Back to a name that played before, so that the disabled component is the only reason for
    // silence.
    event.stringParameter = "Knock";
    animator.FireEvent(event);
    EXPECT_EQ(events.Of(AudioEvent::Kind::PlayOneShot).size(), 1u) << "only while enabled";
}

}  // namespace
}  // namespace scene_sounds_test
