/*
 * Runs one pooled particle effect made of the particle systems found on the object and its
 * children. Emitting moves the object to the contact and restarts each system; Update then watches
 * them and gives the copy back to its pool once none is alive. The list of systems is gathered on
 * waking, or at the first emission if that comes earlier.
 */
#include "game/environment/collision_effects/interactions/particles/KnockParticles.h"

#include "engine/scene/Transform.h"
#include "game/environment/collision_effects/interactions/particles/ParticleInteractionResult.h"

namespace Knock::Interactions::Particles {

// The system list and its collected flag are left out on purpose: the entries refer to the
// source's own systems, and a copy must gather those of its own children.
KnockParticles::KnockParticles(const KnockParticles& other)
    : KnockParticlesBase(other),
      _rotationMode(other._rotationMode),
      _axis(other._axis),
      _poolSize(other._poolSize),
      _poolFallbackMode(other._poolFallbackMode) {}

void KnockParticles::Awake() {
    CollectSystems();
}

void KnockParticles::CollectSystems() {
    // Emptied first so that collecting again does not list a system twice.
    _systems.clear();
    for (engine::ParticleSystem* system : GetComponentsInChildren<engine::ParticleSystem>(true))
        _systems.emplace_back(system);
    _collected = true;
}

void KnockParticles::EmitParticles(const ParticleInteractionResult& result, const engine::Vector3& point,
                                   const engine::Vector3& normal) {
    if (!_collected) CollectSystems();
    // Moved before the systems play, so that new particles start at this contact and not at the
    // last one.
    UpdateTransform(point, normal, result.OriginalData().Velocity);
    for (const auto& entry : _systems) {
        engine::ParticleSystem* system = entry.Get();
        if (!system) continue;
        // Stopped and cleared before playing, so a reused copy starts afresh without particles
        // left from its last use.
        system->Stop(false);
        system->Clear(false);
        system->Play(false);
    }
}

void KnockParticles::UpdateTransform(const engine::Vector3& point, const engine::Vector3& normal,
                                     const engine::Vector3& velocity) {
    switch (_rotationMode) {
        case ParticleRotationMode::AlignToNormal:
            transform().SetPositionAndRotation(
                point, AlignmentAxisUtilities::GetRotationForAlignment(_axis, normal));
            break;
        case ParticleRotationMode::AlignToVelocity:
            transform().SetPositionAndRotation(
                point, AlignmentAxisUtilities::GetRotationForAlignment(_axis, velocity));
            break;
        case ParticleRotationMode::AlignToNormalAndVelocity:
            transform().SetPositionAndRotation(
                point, AlignmentAxisUtilities::GetVelocityRotation(_axis, normal, velocity));
            break;
        case ParticleRotationMode::NoRotation:
            // Only the position is set, so a reused copy keeps the rotation it already had.
            transform().SetPosition(point);
            break;
    }
}

// Does not clear, unlike EmitParticles, so particles already out can finish; the copy is returned
// later by Update, not here.
void KnockParticles::Stop() {
    for (const auto& entry : _systems) {
        if (engine::ParticleSystem* system = entry.Get()) system->Stop(false);
    }
}

void KnockParticles::Update() {
    // Only a copy in use is active, so only it gets here.
    for (const auto& entry : _systems) {
        const engine::ParticleSystem* system = entry.Get();
        // One living system keeps the whole effect in use. If the list is empty or its systems are
        // all gone, the copy goes back on this update.
        if (system && system->IsAlive(false)) return;
    }
    MakeAvailable();
}

}  // namespace Knock::Interactions::Particles
