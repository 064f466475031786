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
//
// Content ("type": "ParticleSystem"): "playOnAwake" (true), "looping" (true), "duration" (5 s),
// "startLifetime" (5 s), "emission": {"enabled": true}. Main thread only.

#include <vector>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace engine {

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

    private:
        friend class ParticleSystem;
        explicit EmissionModule(ParticleSystem& system) : _system(&system) {}
        ParticleSystem* _system;
    };

    [[nodiscard]] EmissionModule emission() { return EmissionModule(*this); }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    // Removes the live particles; a playing system goes on emitting.
    void Clear(bool withChildren = true);
    // True while particles are (or will at once be) alive: emitting, or within `startLifetime` of the last
    // emission.
    [[nodiscard]] bool IsAlive(bool withChildren = true) const;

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
        static void Describe(Fields<EmissionSettings>& f) { f.Field("enabled", &EmissionSettings::enabled); }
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
    [[nodiscard]] std::vector<ParticleSystem*> Targets(bool withChildren) const;

    bool _playOnAwake = true;
    bool _looping = true;
    float _duration = 5;
    float _startLifetime = 5;
    EmissionSettings _emission;

    // Run-time state, settled lazily from the scaled clock (so the queries stay const).
    mutable bool _playing = false;
    mutable double _playStart = 0;
    mutable double _particlesUntil = -1;  // scaled time the last emitted particle dies; < now: none alive
};

}  // namespace engine
