/*
 * Runs the life of one particle contact. Process emits the first effect and draws an interval;
 * each later report reaches KeepAlive, which moves a looping effect or counts towards the next
 * burst. FixedUpdate clears the alive flag that reports set, so a contact that stops reporting is
 * ended by the manager, and Dispose returns the result to its pool. The held effect is reached
 * through Particles(), which checks that it still belongs to this result.
 */
#include "game/environment/collision_effects/interactions/particles/ParticleInteractionResult.h"

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "game/environment/collision_effects/interactions/particles/KnockParticlePool.h"
#include "game/environment/collision_effects/manager/KnockInteractionUtilities.h"

namespace Knock::Interactions::Particles {

engine::Event<ParticleInteractionResult&> ParticleInteractionResult::OnInteractionProcessed;

// If the effect was taken with id 7 and the pool has since handed it out as 8, this gives null
// although _particles is still set. KeepAlive relies on that difference to notice a lost effect.
KnockParticlesBase* ParticleInteractionResult::Particles() const {
    KnockParticlesBase* particles = _particles.Get();
    if (particles && particles->RetrievalId() == _particlesRetrievalId) return particles;
    return nullptr;
}

void ParticleInteractionResult::Emit(const engine::Vector3& point, const engine::Vector3& normal,
                                     std::int32_t priority) {
    KnockParticlesBase* particles = KnockParticlePool::EmitParticles(*this, point, normal, priority);
    _particles = particles;
    // Read after the pool call so that it is the id of this hand-out; a refused request stores 0
    // beside the empty reference.
    _particlesRetrievalId = particles ? particles->RetrievalId() : 0;
}

void ParticleInteractionResult::LetGo() {
    _particles.Reset();
    _particlesRetrievalId = 0;
}

void ParticleInteractionResult::Process(Objects::IKnockObject* parent) {
    _parent = parent;
    // A pooled result starts from its own first report, not from where its last contact left off.
    _intervalCounter = 0;
    _previousEmissionPosition = _originalData.Point;
    // Only this first emission honours the contact's priority override; later bursts use the
    // object's own priority.
    Emit(_originalData.Point, _originalData.Normal,
         InteractionResultExtensions::GetPriority(_originalData.PriorityOverride, _parent.Get()));
    _isAlive = true;
    _intervalTarget = _emissionInterval.RandomInRange();
    OnInteractionProcessed.Invoke(*this);
    // A collision is finished after one burst. Disposal comes after the event, so listeners still
    // see the template and the effect.
    if (_originalData.InteractionType == Data::InteractionData::InteractionTypeCollision) Dispose();
}

void ParticleInteractionResult::KeepAlive(IInteractionResult* newResult) {
    auto* next = dynamic_cast<ParticleInteractionResult*>(newResult);
    if (!next) return;
    _isAlive = true;
    // True only for an effect that was held and then lost. A refused emission leaves _particles
    // empty, so a looping result without an effect goes on to the interval code below and tries
    // again there.
    if (_particles && !Particles()) {
        LetGo();
        if (_isParticleLooped) {
            // The effect that followed this contact now plays for another: end, and let the next report
            // start over with an effect of its own.
            _isAlive = false;
            return;
        }
    }
    const Data::InteractionData& data = next->OriginalData();
    if (_isParticleLooped && Particles()) {
        Particles()->UpdateTransform(data.Point, data.Normal, data.Velocity);
        return;
    }
    // Distance is the straight line from the last emission, measured anew each time, while time
    // adds up per report. With a target of 0.25 and a step of 0.02, the thirteenth report emits,
    // at 0.26, and the excess is dropped.
    if (_emissionIntervalType == InteractionIntervalType::Distance) {
        _intervalCounter = engine::Vector::Distance(_previousEmissionPosition, data.Point);
    } else {
        _intervalCounter += engine::Time::fixedDeltaTime();
    }
    if (_intervalCounter >= _intervalTarget) {
        _intervalTarget = _emissionInterval.RandomInRange();
        Emit(data.Point, data.Normal, InteractionResultExtensions::GetPriority(std::nullopt, _parent.Get()));
        _intervalCounter = 0;
        _previousEmissionPosition = data.Point;
    }
}

// Sets up the next check: unless KeepAlive runs before the manager's next fixed step, that step
// ends the result.
void ParticleInteractionResult::FixedUpdate() {
    _isAlive = false;
}

void ParticleInteractionResult::Dispose() {
    // A collision's burst is left to play out; a slide's or roll's effect is told to stop. This
    // has to precede LetGo, after which Particles() finds nothing.
    if (_originalData.InteractionType != Data::InteractionData::InteractionTypeCollision) {
        if (KnockParticlesBase* particles = Particles()) particles->Stop();
    }
    LetGo();
    _particlesTemplate.Reset();
    _parent.Reset();
    _isAlive = false;
    // Comes last because the pool may hand this object out again once it is available.
    MakeAvailable();
}

}  // namespace Knock::Interactions::Particles
