// Particle systems: playing, the emission switch and the lifetime countdown of their headless particles.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace render_test {
namespace {

using engine::ParticleCollisionEvent;
using engine::ParticleEmission;
using engine::ParticleSystem;
using engine::ParticleSystemStopBehavior;
using engine::Quaternion;
using engine::Vector3;

// Checks particle systems that track whether particles are alive by counting down lifetimes:
// playing, stopping, emission, child systems, the record of emissions, and the delivery of hits.
// Each test takes a stopped and cleared system from the fixture, acts on it, and moves time
// forward in fixed steps through the application. With lifetimes of one second, a wait of 0.5 s
// lands inside a particle's life and 1.1 s lands after it. The hit tests feed in collision events
// by hand and let listeners on both objects write to one shared trace.
class ParticleSystemTest : public ::testing::Test {
protected:
    // A looping system with one-second particles that waits to be played.
    ParticleSystem& MakeSystem(const char* name = "Sparks", engine::Transform* parent = nullptr) {
        // Adding the component already plays the system, since it plays on awake. That first run
        // is in the emission count, so tests that count take the number beforehand.
        auto& system = scenes.ActiveScene().CreateGameObject(name, parent).AddComponent<ParticleSystem>();
        // Clears as well as stops, or particles from the run on awake would still be alive when a
        // test begins. The false keeps the call to this system alone.
        system.Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
        system.SetStartLifetime(1);
        return system;
    }
    // Advances in steps of 0.1 s. The tests keep their checks away from the exact moment a
    // lifetime ends, so that rounding in the steps cannot decide the outcome.
    void Seconds(double seconds) { app.StepSeconds(seconds, 0.1); }

    engine::Application app;
    engine::SceneManager scenes{app};
};

TEST_F(ParticleSystemTest, SwitchingEmissionOffLetsTheLiveParticlesDieAndOnResumes) {
    ParticleSystem& system = MakeSystem();
    EXPECT_FALSE(system.IsAlive());
    system.Play();
    EXPECT_TRUE(system.isEmitting());

    // The value returned by emission() acts on the system itself: the next call to emission() sees
    // the switch.
    system.emission().SetEnabled(false);
    EXPECT_FALSE(system.emission().enabled());
    EXPECT_TRUE(system.isPlaying()) << "only the emission stops";
    EXPECT_FALSE(system.isEmitting());
    Seconds(0.5);
    EXPECT_TRUE(system.IsAlive()) << "particles emitted before the switch live on";
    // 0.5 + 0.6 = 1.1 s have passed since the switch, more than the one second any particle has to
    // live.
    Seconds(0.6);
    EXPECT_FALSE(system.IsAlive());

    // No new Play is needed, as the system has been playing all along. It counts as alive again at
    // once, before any time passes.
    system.emission().SetEnabled(true);
    EXPECT_TRUE(system.isEmitting());
    EXPECT_TRUE(system.IsAlive());

    // Kept as set while stopped: a system played later emits as switched.
    system.Stop();
    // Switched while the system is stopped, so that the following Play starts a run with emission
    // already off.
    system.emission().SetEnabled(false);
    system.Play();
    EXPECT_TRUE(system.isPlaying());
    EXPECT_FALSE(system.isEmitting());
}

TEST_F(ParticleSystemTest, StoppingAndClearingEndParticlesAsTold) {
    // One way of ending particles and what must be true right after it and again 1.1 s later. The
    // action is a plain function pointer, so the lambdas in the table cannot capture anything.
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
        // Half a lifetime, so that live particles exist when the action comes.
        Seconds(0.5);
        c.act(system);
        // Clearing a system that plays on still leaves it alive at once, because it is still
        // emitting.
        EXPECT_EQ(system.IsAlive(), c.aliveAtOnce);
        // Longer than a lifetime, so whatever is alive now was emitted after the action. That is
        // true only of the system that was cleared while playing.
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
    // At 1.5 s the run has 0.5 s left. A restart would move its end to 3.5 s, and the check at 2.1
    // s would find the system still playing.
    system.Play();  // plays on, not restarted
    Seconds(0.6);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_TRUE(system.IsAlive());
    // The time is now 3.1 s. The last particles came at 2 s at the latest and lived until 3 s.
    Seconds(1);
    EXPECT_FALSE(system.IsAlive()) << "one second after the run's end at 2 s";
    system.Play();
    EXPECT_TRUE(system.isEmitting()) << "a finished one-shot plays again";
}

TEST_F(ParticleSystemTest, CallsReachTheChildSystemsUnlessToldOtherwise) {
    ParticleSystem& parent = MakeSystem("Effect");
    // The link between the two systems is the transform hierarchy; nothing else ties them
    // together.
    ParticleSystem& child = MakeSystem("Trail", &parent.transform());

    parent.Play(false);
    EXPECT_FALSE(child.isPlaying());
    // The parent is playing already, yet the call must still be passed on to the child.
    parent.Play();
    EXPECT_TRUE(child.isPlaying());
    parent.Stop(false);
    EXPECT_TRUE(child.isPlaying());
    child.Stop();
    // Outlasts the particles of both systems, which were stopped just before.
    Seconds(1.5);
    // With false the answer covers the parent's own particles only. The default also counts the
    // children, as the last check shows.
    EXPECT_FALSE(parent.IsAlive(false));
    child.Play();
    EXPECT_TRUE(parent.IsAlive()) << "alive while a child is";
}

TEST_F(ParticleSystemTest, SystemsComeFromContentAndPlayOnAwakeAsTheFileSays) {
    engine::RegisterRenderContent();
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/render/content");
    engine::GameObject& lamp = engine::Content::Instantiate(*engine::Content::LoadTemplate("Lamp"));
    const auto systems = lamp.GetComponentsInChildren<ParticleSystem>();
    // Both entries are used by position, so the test ends here if one is missing.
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

    // The flag is changed while the object is inactive, because it takes effect on activation; the
    // system was not playing before.
    lamp.SetActive(false);
    smoke.SetPlayOnAwake(true);
    lamp.SetActive(true);
    EXPECT_TRUE(smoke.isEmitting()) << "each activation plays it again";
    // Done here because this fixture, unlike those that load content in every test, does not clear
    // the cache itself.
    engine::Content::ClearCache();
}

TEST_F(ParticleSystemTest, EmitMakesParticlesAtOnceAndEachEmissionIsRecordedWithThePose) {
    ParticleSystem& system = MakeSystem();
    // The burst count is what a run started by Play records as its count, 12 below, while Emit
    // records the number it was given.
    system.emission().SetBurstCount(12);
    const Quaternion turned = glm::angleAxis(glm::radians(90.f), Vector3(1, 0, 0));
    system.transform().SetPositionAndRotation({1, 2, 3}, turned);
    const auto before = system.emissionCount();  // its play on awake

    system.Emit(5);
    EXPECT_TRUE(system.IsAlive()) << "stopped, yet its emitted particles live";
    EXPECT_FALSE(system.isPlaying());
    ASSERT_NE(system.lastEmission(), nullptr);
    // A copy, so that the checks do not depend on what later emissions do to the record.
    const ParticleEmission emitted = *system.lastEmission();
    EXPECT_EQ(emitted.source, ParticleEmission::Source::Emit);
    EXPECT_EQ(emitted.count, 5);
    EXPECT_FLOAT_EQ(emitted.position.y, 2);
    // The dot product of two unit quaternions is 1 when they are the same rotation, which allows
    // one tolerance for all four components.
    EXPECT_NEAR(glm::dot(emitted.rotation, turned), 1, 1e-5);
    Seconds(1.1);
    EXPECT_FALSE(system.IsAlive());

    // Only what emits is recorded: a run that starts with emission on, and Emit with a count.
    system.transform().SetPosition({0, 5, 0});
    system.Play();
    system.Play();  // plays on
    // Stopped first, as a Play on a running system starts no new run and the next one would prove
    // nothing.
    system.Stop();
    system.emission().SetEnabled(false);
    system.Play();  // emits nothing
    system.Emit(0);
    // Two emissions count: Emit(5) and the first Play. The second Play, the Play with emission off
    // and Emit(0) add nothing.
    EXPECT_EQ(system.emissionCount(), before + 2);
    EXPECT_EQ(system.lastEmission()->source, ParticleEmission::Source::Play);
    EXPECT_EQ(system.lastEmission()->count, 12);
    // The pose is taken at the time of the emission, so the record shows the height of 5 set just
    // before Play.
    EXPECT_FLOAT_EQ(system.lastEmission()->position.y, 5);
    system.emission().SetEnabled(true);
    EXPECT_EQ(system.emissionCount(), before + 2) << "switching emission on is no new run";

    // The record keeps the latest emissions, oldest first.
    for (int i = 1; i <= 20; ++i) system.Emit(i);
    // The counter goes on past the length of the history: 2 from before plus 20 from the loop.
    EXPECT_EQ(system.emissionCount(), before + 22);
    const std::vector<ParticleEmission> recent = system.RecentEmissions();
    ASSERT_EQ(recent.size(), static_cast<size_t>(ParticleSystem::kEmissionHistory));
    // Counts 5 to 20 remain, which is 16 entries. The four oldest of the loop and everything
    // before them have been dropped.
    EXPECT_EQ(recent.front().count, 5);
    EXPECT_EQ(recent.back().count, 20);

    system.Stop();
    engine::GameObject& copy = engine::Instantiate(system.gameObject());
    EXPECT_EQ(copy.GetComponent<ParticleSystem>()->emissionCount(), 1)
        << "a copy starts afresh: its play on awake";
}

// Notes each particle hit it hears, with the events the system gives for it.
class HitListener : public engine::Behaviour {
public:
    // Keeps pointers to the trace and the system without owning them, so both must remain valid
    // while hits are delivered.
    HitListener(std::vector<std::string>& trace, ParticleSystem& system) : _trace(&trace), _system(&system) {}
    void OnParticleCollision(engine::GameObject& other) override {
        // The events are against the hit object: the other side here when this is the system's object.
        engine::GameObject& hit = &other == &_system->gameObject() ? gameObject() : other;
        // Both listeners end up asking about the same object. On the hose the other side is the
        // wall; on the wall the other side is the hose, so it asks about itself. The call fills
        // the list and returns the number of events.
        const int count = _system->GetCollisionEvents(hit, events);
        _trace->push_back(name() + " hit by " + other.name() + ": " + std::to_string(count));
        // Runs last, after the hit is in the trace, since the action may destroy objects.
        if (onHit) onHit();
    }
    // Kept after the hit, so that a test can look at the events the listener was given.
    std::vector<ParticleCollisionEvent> events;
    std::function<void()> onHit;

private:
    std::vector<std::string>* _trace;
    ParticleSystem* _system;
};

// The events carry the collider as a plain component (3D or 2D); this one stands for either.
class StandInCollider : public engine::Component {};

TEST_F(ParticleSystemTest, ParticleHitsReachBothSidesWithTheirEvents) {
    std::vector<std::string> trace;
    ParticleSystem& hose = MakeSystem("Hose");
    engine::GameObject& wall = scenes.ActiveScene().CreateGameObject("Wall");
    engine::GameObject& bystander = scenes.ActiveScene().CreateGameObject("Bystander");
    HitListener& onHose = hose.gameObject().AddComponent<HitListener>(trace, hose);
    HitListener& onWall = wall.AddComponent<HitListener>(trace, hose);
    onWall.SetEnabled(false);  // messages reach disabled behaviours too
    StandInCollider& collider = wall.AddComponent<StandInCollider>();

    std::vector<ParticleCollisionEvent> hits(3);
    for (int i = 0; i < 3; ++i) {
        // The x value carries the event's index, so finding 2 in the third event shows that order
        // is kept.
        hits[i].intersection = {static_cast<float>(i), 0, 0};
        hits[i].normal = {0, 1, 0};
        hits[i].velocity = {0, -4, 0};
        hits[i].colliderComponent = &collider;
    }
    hose.DeliverCollisions(wall, hits);
    // The order matters: the system's own object hears of the hit first, then the object that was
    // hit.
    EXPECT_EQ(trace, (std::vector<std::string>{"Hose hit by Wall: 3", "Wall hit by Hose: 3"}));
    ASSERT_EQ(onWall.events.size(), 3u);
    EXPECT_FLOAT_EQ(onWall.events[2].intersection.x, 2);
    EXPECT_FLOAT_EQ(onWall.events[2].velocity.y, -4);
    EXPECT_EQ(onWall.events[2].colliderComponent.Get(), &collider);

    // Starts with two entries, so that an empty list afterwards shows the call discards old
    // contents even when it has nothing to give.
    std::vector<ParticleCollisionEvent> out(2);
    EXPECT_EQ(hose.GetCollisionEvents(bystander, out), 0) << "the last delivery was against the wall";
    EXPECT_TRUE(out.empty());

    // A receiver that destroys the hit object ends the delivery there.
    trace.clear();
    // Destroys the wall at once, while the delivery is still running and before the wall's own
    // turn. Its listener must then not be called, so the trace has only the hose's line.
    onHose.onHit = [&] { engine::DestroyImmediate(wall); };
    hose.DeliverCollisions(wall, hits);
    EXPECT_EQ(trace, std::vector<std::string>{"Hose hit by Wall: 3"});
    EXPECT_EQ(hose.GetCollisionEvents(bystander, out), 0);
}

}  // namespace
}  // namespace render_test
