// Particle systems: playing, the emission switch and the lifetime countdown of their headless particles.

#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneManager.h"

namespace render_test {
namespace {

using engine::ParticleSystem;
using engine::ParticleSystemStopBehavior;

class ParticleSystemTest : public ::testing::Test {
protected:
    // A looping system with one-second particles that waits to be played.
    ParticleSystem& MakeSystem(const char* name = "Sparks", engine::Transform* parent = nullptr) {
        auto& system = scenes.ActiveScene().CreateGameObject(name, parent).AddComponent<ParticleSystem>();
        system.Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
        system.SetStartLifetime(1);
        return system;
    }
    void Seconds(double seconds) { app.StepSeconds(seconds, 0.1); }

    engine::Application app;
    engine::SceneManager scenes{app};
};

TEST_F(ParticleSystemTest, SwitchingEmissionOffLetsTheLiveParticlesDieAndOnResumes) {
    ParticleSystem& system = MakeSystem();
    EXPECT_FALSE(system.IsAlive());
    system.Play();
    EXPECT_TRUE(system.isEmitting());

    system.emission().SetEnabled(false);
    EXPECT_FALSE(system.emission().enabled());
    EXPECT_TRUE(system.isPlaying()) << "only the emission stops";
    EXPECT_FALSE(system.isEmitting());
    Seconds(0.5);
    EXPECT_TRUE(system.IsAlive()) << "particles emitted before the switch live on";
    Seconds(0.6);
    EXPECT_FALSE(system.IsAlive());

    system.emission().SetEnabled(true);
    EXPECT_TRUE(system.isEmitting());
    EXPECT_TRUE(system.IsAlive());

    // Kept as set while stopped: a system played later emits as switched.
    system.Stop();
    system.emission().SetEnabled(false);
    system.Play();
    EXPECT_TRUE(system.isPlaying());
    EXPECT_FALSE(system.isEmitting());
}

TEST_F(ParticleSystemTest, StoppingAndClearingEndParticlesAsTold) {
    struct Case {
        const char* what;
        void (*act)(ParticleSystem&);
        bool aliveAtOnce, aliveAfterLifetime;
    };
    const Case cases[] = {
        {"stop emitting", [](ParticleSystem& s) { s.Stop(); }, true, false},
        {"stop and clear",
         [](ParticleSystem& s) { s.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear); }, false,
         false},
        {"clear while playing", [](ParticleSystem& s) { s.Clear(); }, true, true},
        {"deactivate", [](ParticleSystem& s) { s.gameObject().SetActive(false); }, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSystem& system = MakeSystem();
        system.Play();
        Seconds(0.5);
        c.act(system);
        EXPECT_EQ(system.IsAlive(), c.aliveAtOnce);
        Seconds(1.1);
        EXPECT_EQ(system.IsAlive(), c.aliveAfterLifetime);
    }
}

TEST_F(ParticleSystemTest, AOneShotSystemEmitsForItsDurationThenItsParticlesRunOut) {
    ParticleSystem& system = MakeSystem();
    system.SetLoop(false);
    system.SetDuration(2);
    system.Play();
    Seconds(1.5);
    system.Play();  // plays on, not restarted
    Seconds(0.6);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_TRUE(system.IsAlive());
    Seconds(1);
    EXPECT_FALSE(system.IsAlive()) << "one second after the run's end at 2 s";
    system.Play();
    EXPECT_TRUE(system.isEmitting()) << "a finished one-shot plays again";
}

TEST_F(ParticleSystemTest, CallsReachTheChildSystemsUnlessToldOtherwise) {
    ParticleSystem& parent = MakeSystem("Effect");
    ParticleSystem& child = MakeSystem("Trail", &parent.transform());

    parent.Play(false);
    EXPECT_FALSE(child.isPlaying());
    parent.Play();
    EXPECT_TRUE(child.isPlaying());
    parent.Stop(false);
    EXPECT_TRUE(child.isPlaying());
    child.Stop();
    Seconds(1.5);
    EXPECT_FALSE(parent.IsAlive(false));
    child.Play();
    EXPECT_TRUE(parent.IsAlive()) << "alive while a child is";
}

TEST_F(ParticleSystemTest, SystemsComeFromContentAndPlayOnAwakeAsTheFileSays) {
    engine::RegisterRenderContent();
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/render/content");
    engine::GameObject& lamp = engine::Content::Instantiate(*engine::Content::LoadTemplate("Lamp"));
    const auto systems = lamp.GetComponentsInChildren<ParticleSystem>();
    ASSERT_EQ(systems.size(), 2u);
    ParticleSystem& sparks = *systems[0];
    ParticleSystem& smoke = *systems[1];
    EXPECT_FALSE(sparks.loop());
    EXPECT_FLOAT_EQ(sparks.duration(), 2);
    EXPECT_FLOAT_EQ(sparks.startLifetime(), 0.5f);
    EXPECT_FALSE(sparks.emission().enabled());
    EXPECT_TRUE(sparks.isPlaying()) << "played as it woke";
    EXPECT_FALSE(sparks.IsAlive()) << "with its emission off it makes nothing";
    EXPECT_FALSE(smoke.playOnAwake());
    EXPECT_FALSE(smoke.isPlaying());
    EXPECT_TRUE(smoke.emission().enabled());

    lamp.SetActive(false);
    smoke.SetPlayOnAwake(true);
    lamp.SetActive(true);
    EXPECT_TRUE(smoke.isEmitting()) << "each activation plays it again";
    engine::Content::ClearCache();
}

}  // namespace
}  // namespace render_test
