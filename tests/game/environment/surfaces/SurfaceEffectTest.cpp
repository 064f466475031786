// A one-off surface sound: played once, its object removed when it has been heard, unless a newer play or
// the component's end came first.

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "game/environment/EnvironmentContent.h"
#include "game/environment/SurfaceEffect.h"
#include "support/World.h"

namespace surface_effect_test {

using MainGame::Environment::SurfaceEffect;

// Spawns a sound object from a template, starts its effect and steps the world until the object
// should be gone or still there. The play is a task left running, so its outcome shows only
// through the object's life, the audio source and the log.
class SurfaceEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Audio::RegisterContent();
        MainGame::Environment::RegisterSurfaceContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/environment/surfaces/content");
    }
    // Drops the loaded content, so the next test loads its own instead of finding what this one
    // left in the cache.
    void TearDown() override { engine::Content::ClearCache(); }

    // Each call makes a new object from the template. The template must have the component on its
    // root, since the result is dereferenced unchecked.
    SurfaceEffect& Spawn(const char* name) {
        auto& object = engine::Content::Instantiate(*engine::Content::LoadTemplate(name));
        return *object.GetComponent<SurfaceEffect>();
    }

    hush_test::World world;
};

TEST_F(SurfaceEffectTest, PlaysOneClipAndRemovesItsObjectOnceItEnds) {
    SurfaceEffect& effect = Spawn("Splash");
    // Taken while the object exists: the reference turns false once the object is destroyed, when
    // the effect itself may no longer be touched.
    const engine::Ref<engine::GameObject> object(&effect.gameObject());
    effect.PlayEffect().Forget();
    ASSERT_TRUE(effect.AudioSource()->isPlaying());
    EXPECT_EQ(effect.AudioSource()->clip()->name(), "Splash");
    world.StepSeconds(0.4);
    EXPECT_TRUE(object) << "still playing";
    // The clip ends between 0.4 and 0.6 s after the start, so these two steps enclose the removal.
    world.StepSeconds(0.2);
    EXPECT_FALSE(object);
}

TEST_F(SurfaceEffectTest, WithoutClipsTheObjectGoesAtOnce) {
    SurfaceEffect& effect = Spawn("Silent");
    const engine::Ref<engine::GameObject> object(&effect.gameObject());
    effect.PlayEffect().Forget();
    EXPECT_EQ(effect.AudioSource()->clip(), nullptr);
    // There is no sound to wait for, so a single step is enough for the object to go.
    world.Step();
    EXPECT_FALSE(object);
}

TEST_F(SurfaceEffectTest, ANewerPlayOrTheComponentsEndTakesOver) {
    SurfaceEffect& effect = Spawn("Splash");
    const engine::Ref<engine::GameObject> object(&effect.gameObject());
    effect.PlayEffect().Forget();
    world.StepSeconds(0.3);
    effect.PlayEffect().Forget();  // starts the clip again: the first wait ends without destroying
    world.StepSeconds(0.3);
    EXPECT_TRUE(object) << "the newer play's clip is still running";
    // 0.9 s after the first play but 0.6 s after the second, which is when the second clip has
    // ended.
    world.StepSeconds(0.3);
    EXPECT_FALSE(object);

    SurfaceEffect& removed = Spawn("Splash");
    const engine::Ref<engine::GameObject> kept(&removed.gameObject());
    removed.PlayEffect().Forget();
    // Destroys the component alone. The wait that was running must then end without removing the
    // object or logging an error.
    engine::Destroy(&removed);
    world.StepSeconds(1);
    EXPECT_TRUE(kept) << "the component's end leaves its object";
    EXPECT_TRUE(world.log.Messages(engine::LogType::Error).empty());
}

}  // namespace surface_effect_test
