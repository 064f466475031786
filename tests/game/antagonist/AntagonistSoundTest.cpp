// The antagonist's footsteps: one one-shot of the step source's clip per step.

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/scene/GameObject.h"
#include "game/antagonist/AntagonistSound.h"
#include "support/World.h"

namespace antagonist_sound_test {

TEST(AntagonistSound, AStepPlaysTheStepSourcesClipOnceAndNothingWithoutOne) {
    hush_test::World world;
    engine::Audio::RegisterContent();
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/antagonist/content/body");
    auto& source = world.Scene().CreateGameObject("Steps").AddComponent<engine::AudioSource>();
    MainGame::AntagonistBrain::AntagonistSound sound(&source, nullptr);

    sound.StepSound();
    EXPECT_FALSE(source.isPlaying()) << "no clip, no step";

    source.SetClip(engine::Content::LoadAsset<engine::AudioClip>("Audio/Rush"));
    source.SetLoop(true);
    sound.StepSound();
    EXPECT_TRUE(source.isPlaying());
    world.StepSeconds(source.clip()->length() + 0.1);
    EXPECT_FALSE(source.isPlaying()) << "a one-shot, not the source's looping voice";
    EXPECT_TRUE(world.log.Messages(engine::LogType::Error).empty());

    MainGame::AntagonistBrain::AntagonistSound silent(nullptr, nullptr);
    silent.StepSound();
    engine::Content::ClearCache();
}

}  // namespace antagonist_sound_test
