/*
 * Tracks whether a particle effect is playing and until when its particles live, without
 * simulating them. No per-frame update runs here: calls that depend on the run's state read the
 * scaled clock and pass it to Settle, which closes a one-shot run that has expired, before they
 * read or change anything. _particlesUntil holds the end of the countdown that EndEmission starts
 * when emission stops. Emissions go into a ring buffer through Record, and collisions are stored
 * before the messages about them go out.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr double kNoParticles = -1;  // before any clock reading

double Now() {
    return static_cast<double>(Time::time());
}

}  // namespace

template <class Visit>
bool ParticleSystem::AnyTarget(bool withChildren, Visit&& visit) const {
    // The cast lets the const IsAlive share this walk with the calls that change systems.
    auto* self = const_cast<ParticleSystem*>(this);
    if (!withChildren) return visit(*self);
    // Depth first, in component order, inactive objects included; walked in place, so the pooled effects that
    // replay their systems on every contact allocate nothing.
    auto walk = [&visit](auto& recurse, const GameObject& node) -> bool {
        bool stop = false;
        node.ForEachComponent<ParticleSystem>([&](ParticleSystem& system) {
            // The component loop cannot be left early from inside the callback, so the flag makes
            // the remaining calls do nothing.
            if (!stop) stop = visit(system);
        });
        if (stop) return true;
        const Transform& transform = node.transform();
        for (int i = 0; i < transform.childCount(); ++i) {
            if (recurse(recurse, transform.GetChild(i).gameObject())) return true;
        }
        return false;
    };
    return walk(walk, self->gameObject());
}

// Example: Play at 10 with duration 5 and lifetime 5, first queried at 30. The run ended at 15 and
// its particles at 20, so nothing is alive; counting from 30 would wrongly keep them until 35.
void ParticleSystem::Settle(double now) const {
    if (!_playing || _looping) return;
    const double end = _playStart + static_cast<double>(_duration);
    if (now < end) return;
    // The run ended at `end`, perhaps long before this call: its particles are counted from there.
    if (_emission.enabled) EndEmission(end);
    _playing = false;
}

void ParticleSystem::EndEmission(double now) const {
    // The maximum keeps an earlier, longer countdown: particles due to die at 20 still do so if a
    // later call works out 17.
    _particlesUntil = std::max(_particlesUntil, now + static_cast<double>(_startLifetime));
}

void ParticleSystem::Play(bool withChildren) {
    const double now = Now();
    AnyTarget(withChildren, [now](ParticleSystem& system) {
        // Without this an expired one-shot would still count as playing and the test below would
        // refuse to restart it.
        system.Settle(now);
        if (system._playing) return false;  // playing on, not restarted
        system._playing = true;
        system._playStart = now;
        if (system._emission.enabled)
            system.Record(ParticleEmission::Source::Play, system._emission.burstCount, now);
        return false;
    });
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    const double now = Now();
    Settle(now);
    EndEmission(now);
    Record(ParticleEmission::Source::Emit, count, now);
}

void ParticleSystem::Record(ParticleEmission::Source source, int count, double now) {
    const Transform& pose = transform();
    // The total count doubles as the write position: with 16 slots, the 17th emission has count 16
    // and overwrites slot 0.
    ParticleEmission& entry =
        _emissions.entries[static_cast<std::size_t>(_emissions.count % kEmissionHistory)];
    entry = {source, count, pose.position(), pose.rotation(), now};
    ++_emissions.count;
}

const ParticleEmission* ParticleSystem::lastEmission() const {
    if (_emissions.count == 0) return nullptr;
    // The pointer leads into the ring, so its contents are replaced by the 16th emission after
    // this one.
    return &_emissions.entries[static_cast<std::size_t>((_emissions.count - 1) % kEmissionHistory)];
}

std::vector<ParticleEmission> ParticleSystem::RecentEmissions() const {
    const std::int64_t kept = std::min<std::int64_t>(_emissions.count, kEmissionHistory);
    std::vector<ParticleEmission> recent;
    recent.reserve(static_cast<std::size_t>(kept));
    // Starts at the oldest entry kept: after 20 emissions i runs from 4 to 19, reading slots 4 to
    // 15 and then 0 to 3.
    for (std::int64_t i = _emissions.count - kept; i < _emissions.count; ++i)
        recent.push_back(_emissions.entries[static_cast<std::size_t>(i % kEmissionHistory)]);
    return recent;
}

void ParticleSystem::DeliverCollisions(GameObject& other, std::span<const ParticleCollisionEvent> events) {
    // Stored before any message is sent, so that a receiver can call GetCollisionEvents from its
    // handler.
    _collisions.other = &other;
    _collisions.events.assign(events.begin(), events.end());
    // Nothing of `this` is touched once the messages start: a receiver may destroy the system.
    GameObject& self = gameObject();
    const auto selfLife = self.Life();
    const auto otherLife = other.Life();
    SendCollision(self, other);
    // The first round may have destroyed either object, and the second needs both.
    if (selfLife->alive && otherLife->alive) SendCollision(other, self);
}

void ParticleSystem::SendCollision(GameObject& receiver, GameObject& other) {
    // Over a snapshot: receivers may add or destroy components.
    struct Receiver {
        Behaviour* behaviour;
        std::shared_ptr<const ObjectLife> life;
    };
    std::vector<Receiver> receivers;
    receiver.ForEachComponent<Behaviour>([&receivers](Behaviour& b) { receivers.push_back({&b, b.Life()}); });
    const auto otherLife = other.Life();
    for (const Receiver& r : receivers) {
        // Without the other object no remaining receiver can be called, whereas a dead receiver is
        // merely skipped.
        if (!otherLife->alive) return;
        if (!r.life->alive) continue;
        try {
            r.behaviour->OnParticleCollision(other);
        } catch (...) {
            // An exception is logged here so that the other receivers still get their message. The
            // behaviour may have been destroyed before it threw, in which case no object is passed
            // to the log.
            Log::Exception(std::current_exception(), r.life->alive ? r.behaviour : nullptr);
        }
    }
}

int ParticleSystem::GetCollisionEvents(const GameObject& other,
                                       std::vector<ParticleCollisionEvent>& out) const {
    out.clear();
    if (_collisions.other.Get() != &other) return 0;
    out.insert(out.end(), _collisions.events.begin(), _collisions.events.end());
    return static_cast<int>(out.size());
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    const double now = Now();
    AnyTarget(withChildren, [now, stopBehavior](ParticleSystem& system) {
        system.Settle(now);
        if (system._playing && system._emission.enabled) system.EndEmission(now);
        system._playing = false;
        // Must follow EndEmission, which would otherwise set the countdown again. Without
        // clearing, a Stop at 8 with lifetime 5 leaves particles alive until 13.
        if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear)
            system._particlesUntil = kNoParticles;
        return false;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    const double now = Now();
    AnyTarget(withChildren, [now](ParticleSystem& system) {
        // An expired run must be closed before the reset; a later Settle would otherwise start its
        // countdown and bring the cleared particles back.
        system.Settle(now);
        system._particlesUntil = kNoParticles;
        return false;
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    const double now = Now();
    return AnyTarget(withChildren, [now](const ParticleSystem& system) {
        system.Settle(now);
        // A system that is emitting counts as alive whatever the countdown says, which is why
        // _particlesUntil need not be kept up to date during a run.
        return (system._playing && system._emission.enabled) || now < system._particlesUntil;
    });
}

bool ParticleSystem::isPlaying() const {
    Settle(Now());
    return _playing;
}

bool ParticleSystem::isEmitting() const {
    return isPlaying() && _emission.enabled;
}

void ParticleSystem::SetLoop(bool looping) {
    // Closes the run under the old setting first: a one-shot that ended at 15 stays ended when
    // looping is switched on at 20.
    Settle(Now());
    _looping = looping;
}

void ParticleSystem::SetDuration(float seconds) {
    // Likewise, a longer duration does not revive a run that is already over.
    Settle(Now());
    _duration = seconds;
}

void ParticleSystem::SetEmissionEnabled(bool enabled) {
    const double now = Now();
    // Settle reads the emission switch, so it must run before the switch changes or an expired run
    // would lose its countdown.
    Settle(now);
    // Switching off twice must not extend the countdown: off at 10 with lifetime 5 means 15, even
    // if repeated at 12.
    if (enabled == _emission.enabled) return;
    if (!enabled && _playing) EndEmission(now);
    _emission.enabled = enabled;
}

void ParticleSystem::OnEnable() {
    // Limited to this system, so those on child objects follow their own _playOnAwake.
    if (_playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace engine
