#pragma once
// Particle hits become Collision records. Placed on the particle system (`_particles` set), every collider
// its particles hit makes an effect for the trigger's main target; placed on an object that particles hit,
// the effect is made for that object. The event gate runs once per callback, however many particles hit.

#include <cstdint>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "game/environment/collision_effects/triggers/KnockTriggerBase.h"

namespace Knock::Triggers {

using KnockReportTriggerBase = KnockTriggerBase<Data::KnockCollisionWrapper, Data::KnockContactPoint>;

class KnockParticleCollisionTrigger final : public KnockReportTriggerBase {
public:
    std::unique_ptr<engine::Component> CloneInto(engine::GameObject& target) const override;
    KnockParticleCollisionTrigger();

    void OnParticleCollision(engine::GameObject& other) override;

    [[nodiscard]] engine::ParticleSystem* Particles() const { return _particles.Get(); }
    void SetParticles(engine::ParticleSystem* particles) { _particles = particles; }

    // The instance id of a 3D or 2D collider's shared physics material; 0 for none or another component.
    [[nodiscard]] static std::int32_t getPhysicsMaterialID(const engine::Component* component);

    // The base's fields and "_particles" (the particle system it sits on, for that placement).
    static void Describe(engine::Fields<KnockParticleCollisionTrigger>& f) {
        f.Base<KnockReportTriggerBase>().Ref("_particles", &KnockParticleCollisionTrigger::_particles);
    }

protected:
    void OnCloned(const engine::CloneMap& map) override;

    // One particle's hit: own and other collision-effect objects by the placement, the particle's velocity
    // against the object's, then one record, or one per material of the other object with composition on.
    void processParticleCollision(const engine::ParticleCollisionEvent& collisionEvent,
                                  engine::GameObject& onParticleCollisionObject, bool isParticleSystem);

private:
    engine::Ref<engine::ParticleSystem> _particles;
    // Filled from the engine on each callback; kept so a callback allocates nothing once it has grown.
    std::vector<engine::ParticleCollisionEvent> collisionEvents;
};

}  // namespace Knock::Triggers
