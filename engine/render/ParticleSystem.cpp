#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr double kNoParticles = -1;  // before any clock reading

double Now() {
    return static_cast<double>(Time::time());
}

}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) const {
    if (withChildren) return GetComponentsInChildren<ParticleSystem>(true);
    return {const_cast<ParticleSystem*>(this)};
}

void ParticleSystem::Settle(double now) const {
    if (!_playing || _looping) return;
    const double end = _playStart + static_cast<double>(_duration);
    if (now < end) return;
    // The run ended at `end`, perhaps long before this call: its particles are counted from there.
    if (_emission.enabled) EndEmission(end);
    _playing = false;
}

void ParticleSystem::EndEmission(double now) const {
    _particlesUntil = std::max(_particlesUntil, now + static_cast<double>(_startLifetime));
}

void ParticleSystem::Play(bool withChildren) {
    const double now = Now();
    for (ParticleSystem* system : Targets(withChildren)) {
        system->Settle(now);
        if (system->_playing) continue;  // playing on, not restarted
        system->_playing = true;
        system->_playStart = now;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    const double now = Now();
    for (ParticleSystem* system : Targets(withChildren)) {
        system->Settle(now);
        if (system->_playing && system->_emission.enabled) system->EndEmission(now);
        system->_playing = false;
        if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear)
            system->_particlesUntil = kNoParticles;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    const double now = Now();
    for (ParticleSystem* system : Targets(withChildren)) {
        system->Settle(now);
        system->_particlesUntil = kNoParticles;
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    const double now = Now();
    for (const ParticleSystem* system : Targets(withChildren)) {
        system->Settle(now);
        if ((system->_playing && system->_emission.enabled) || now < system->_particlesUntil) return true;
    }
    return false;
}

bool ParticleSystem::isPlaying() const {
    Settle(Now());
    return _playing;
}

bool ParticleSystem::isEmitting() const {
    return isPlaying() && _emission.enabled;
}

void ParticleSystem::SetLoop(bool looping) {
    Settle(Now());
    _looping = looping;
}

void ParticleSystem::SetDuration(float seconds) {
    Settle(Now());
    _duration = seconds;
}

void ParticleSystem::SetEmissionEnabled(bool enabled) {
    const double now = Now();
    Settle(now);
    if (enabled == _emission.enabled) return;
    if (!enabled && _playing) EndEmission(now);
    _emission.enabled = enabled;
}

void ParticleSystem::OnEnable() {
    if (_playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace engine
