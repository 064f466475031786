#pragma once
// A particle effect. Headless no particle exists; the system keeps what the game switches (playing,
// emission on or off) and models its particles' life as a countdown: particles are alive while the system
// emits and for `startLifetime` seconds of scaled time after it last emitted, so IsAlive tells an effect
// that has faded from one still showing.
//
// - Play starts (or resumes) emitting; a looping system emits until stopped, a one-shot one for `duration`
//   seconds after Play.
// - Emission is emitted only while the emission module is enabled: switching it off stops new particles
//   and lets the live ones die, switching it on again resumes a playing system. The switch is kept as set
//   whether or not the system plays.
// - Play, Stop, Clear and IsAlive act on the systems of the object's children too unless told otherwise.
// - A system on an object that becomes inactive stops and loses its particles; with `playOnAwake` it plays
//   each time it becomes active (and enabled).
// - Emit(count) makes `count` particles at once, playing or not, emission on or off.
// - Each emission is recorded with the system's world pose (for the effects that place systems, and their
//   tests): a Play that starts a run with emission on (count: the emission's `burstCount`), and each Emit.
//   The record keeps the last kEmissionHistory entries in a fixed buffer, so emitting never allocates.
// - Collisions of the particles are delivered from outside (the physics step, or a test): DeliverCollisions
//   keeps the events and sends OnParticleCollision to both sides (Component.h); GetCollisionEvents reads
//   them.
//
// Content ("type": "ParticleSystem"): "playOnAwake" (true), "looping" (true), "duration" (5 s),
// "startLifetime" (5 s), "emission": {"enabled": true, "burstCount": 0}. Main thread only.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

// One particle's hit on a collider, as the particle side sees it.
struct ParticleCollisionEvent {
    Vector3 intersection{0};
    Vector3 normal{0};                 // out of the surface that was hit
    Vector3 velocity{0};               // the particle's, at the hit
    Ref<Component> colliderComponent;  // the collider that was hit (3D or 2D)
};

// A recorded emission: how many particles, and where the system stood.
struct ParticleEmission {
    enum class Source { Play, Emit };
    Source source = Source::Play;
    int count = 0;
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    double time = 0;  // scaled time
};

enum class ParticleSystemStopBehavior {
    StopEmittingAndClear,  // the live particles vanish
    StopEmitting,          // the live particles run out their lifetime
};

class ParticleSystem final : public Behaviour {
public:
    HUSH_CLONABLE(ParticleSystem)

    // A handle on a system's emission settings, as the game switches them: `ps.emission().SetEnabled(false)`.
    // Valid while the system lives.
    class EmissionModule {
    public:
        [[nodiscard]] bool enabled() const { return _system->_emission.enabled; }
        void SetEnabled(bool enabled) const { _system->SetEmissionEnabled(enabled); }
        [[nodiscard]] int burstCount() const { return _system->_emission.burstCount; }
        void SetBurstCount(int count) const { _system->_emission.burstCount = count; }

    private:
        friend class ParticleSystem;
        explicit EmissionModule(ParticleSystem& system) : _system(&system) {}
        ParticleSystem* _system;
    };

    [[nodiscard]] EmissionModule emission() { return EmissionModule(*this); }

    static constexpr int kEmissionHistory = 16;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    // Removes the live particles; a playing system goes on emitting.
    void Clear(bool withChildren = true);
    // True while particles are (or will at once be) alive: emitting, or within `startLifetime` of the last
    // emission.
    [[nodiscard]] bool IsAlive(bool withChildren = true) const;
    // Emits `count` particles now (this system only); they live `startLifetime` seconds. Zero or less:
    // nothing.
    void Emit(int count);

    // Every emission since the system was made.
    [[nodiscard]] std::int64_t emissionCount() const { return _emissions.count; }
    // The latest emission, or null before the first.
    [[nodiscard]] const ParticleEmission* lastEmission() const;
    // The last min(emissionCount, kEmissionHistory) emissions, oldest first.
    [[nodiscard]] std::vector<ParticleEmission> RecentEmissions() const;

    // What the physics step does when particles of this system hit `other`'s colliders: keeps the events for
    // GetCollisionEvents, then sends OnParticleCollision(other) to the behaviours on this system's object and
    // OnParticleCollision(this system's object) to those on `other`. Tests call it to script hits.
    void DeliverCollisions(GameObject& other, std::span<const ParticleCollisionEvent> events);
    // The events last delivered against `other`, copied into `out` (cleared first; no allocation once it has
    // the capacity); returns their count, 0 when the last delivery was against another object.
    int GetCollisionEvents(const GameObject& other, std::vector<ParticleCollisionEvent>& out) const;

    // From Play until Stop, or until a one-shot system's duration has run out.
    [[nodiscard]] bool isPlaying() const;
    // Playing with emission enabled.
    [[nodiscard]] bool isEmitting() const;
    [[nodiscard]] bool isStopped() const { return !isPlaying(); }

    [[nodiscard]] bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    [[nodiscard]] bool loop() const { return _looping; }
    void SetLoop(bool looping);
    [[nodiscard]] float duration() const { return _duration; }
    void SetDuration(float seconds);
    [[nodiscard]] float startLifetime() const { return _startLifetime; }
    void SetStartLifetime(float seconds) { _startLifetime = seconds; }

    struct EmissionSettings {
        bool enabled = true;
        int burstCount = 0;  // particles a Play emits at once as it starts a run
        static void Describe(Fields<EmissionSettings>& f) {
            f.Field("enabled", &EmissionSettings::enabled).Field("burstCount", &EmissionSettings::burstCount);
        }
    };

    static void Describe(Fields<ParticleSystem>& f) {
        f.Field("playOnAwake", &ParticleSystem::_playOnAwake)
            .Field("looping", &ParticleSystem::_looping)
            .Field("duration", &ParticleSystem::_duration)
            .Field("startLifetime", &ParticleSystem::_startLifetime)
            .Field("emission", &ParticleSystem::_emission);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Brings the state up to `now`: a one-shot run whose duration has passed ends there.
    void Settle(double now) const;
    // Particles emitted up to `now` live until `now + startLifetime`.
    void EndEmission(double now) const;
    void SetEmissionEnabled(bool enabled);
    // Calls `visit(system)` on this system, or with `withChildren` on every system of the object and its
    // descendants, until one returns true; returns whether one did.
    template <class Visit>
    bool AnyTarget(bool withChildren, Visit&& visit) const;
    void Record(ParticleEmission::Source source, int count, double now);
    // OnParticleCollision(other) to the behaviours on `receiver`.
    static void SendCollision(GameObject& receiver, GameObject& other);

    bool _playOnAwake = true;
    bool _looping = true;
    float _duration = 5;
    float _startLifetime = 5;
    EmissionSettings _emission;

    // Run-time state, settled lazily from the scaled clock (so the queries stay const).
    mutable bool _playing = false;
    mutable double _playStart = 0;
    mutable double _particlesUntil = -1;  // scaled time the last emitted particle dies; < now: none alive

    // A ring of the latest emissions; not copied by Instantiate (a copy has emitted nothing).
    struct EmissionRecord {
        std::array<ParticleEmission, kEmissionHistory> entries{};
        std::int64_t count = 0;
        EmissionRecord() = default;
        EmissionRecord(const EmissionRecord&) {}
        EmissionRecord& operator=(const EmissionRecord&) { return *this; }
    };
    EmissionRecord _emissions;

    // The latest delivery: against whom, and its events. Kept across copies only as empty.
    struct CollisionRecord {
        Ref<GameObject> other;
        std::vector<ParticleCollisionEvent> events;
        CollisionRecord() = default;
        CollisionRecord(const CollisionRecord&) {}
        CollisionRecord& operator=(const CollisionRecord&) { return *this; }
    };
    CollisionRecord _collisions;
};

}  // namespace engine
