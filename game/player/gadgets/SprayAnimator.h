#pragma once
// The spray can's model in the first-person view: the charge lamps, the cloud and its sound, the raise and
// lowering moves, and the aim test of the spraying window.
//
// Content ("type": "SprayAnimator"): "_particleSystem" (the cloud), "_materialOn", "_materialOff" (lamp
// materials), "_audioSource" (the spray sound), "_lamps" (lamp renderers, in order). The antagonist comes
// through Construct.

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/di/Resolver.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/player/gadgets/ISprayTarget.h"
#include "game/player/gadgets/SleepingSprayConfig.h"

namespace MainGame::Character {

class SleepingSprayHandler;

class SprayAnimator : public engine::Behaviour {
public:
    SprayAnimator() = default;
    SprayAnimator(const SprayAnimator&) = default;
    HUSH_CLONABLE(SprayAnimator)
    void OnCloned(const engine::CloneMap& map) override;

    static void Describe(engine::Fields<SprayAnimator>& f) {
        f.Ref("_particleSystem", &SprayAnimator::_particleSystem)
            .Asset("_materialOn", &SprayAnimator::_materialOn)
            .Asset("_materialOff", &SprayAnimator::_materialOff)
            .Ref("_audioSource", &SprayAnimator::_audioSource)
            .Ref("_lamps", &SprayAnimator::_lamps);
    }

    // The scene's antagonist; a scene without one sprays at nothing.
    void Construct(engine::Resolver& resolver) { _antagonist = resolver.TryResolve<ISprayTarget>(); }
    void SetTarget(std::shared_ptr<ISprayTarget> antagonist) { _antagonist = std::move(antagonist); }

    // Lamp i shows _materialOn when i < charges, else _materialOff; a negative count is an error and
    // leaves the lamps alone.
    void IndicateCharges(int charges);
    // The cloud and its sound (each when there is one).
    void PlayParticles();
    // The model's local position to `position`'s over `duration` (default ease); ends when the move is
    // over or the token is cancelled.
    engine::Task<> PlayMoveAnimation(engine::Transform& position, float duration,
                                     engine::CancellationToken token);
    // The spraying window: aims every frame while the handler sprays, until AnimationDuration is out; true
    // when the ray along the view reached the antagonist's body. A hit ends the aiming early, never the
    // window: the can stays up for the whole of it.
    engine::Task<bool> UpdateAim(SleepingSprayHandler& handler, const SleepingSprayConfig& config,
                                 engine::Transform& cameraTransform, engine::CancellationToken token);

    // Rigs and tests that build the can in code.
    void SetLamps(std::vector<engine::Ref<engine::Renderer>> lamps) { _lamps = std::move(lamps); }
    void SetMaterials(std::shared_ptr<const engine::Material> on,
                      std::shared_ptr<const engine::Material> off) {
        _materialOn = std::move(on);
        _materialOff = std::move(off);
    }
    void SetParticles(engine::ParticleSystem* particles) { _particleSystem = particles; }
    void SetAudioSource(engine::AudioSource* source) { _audioSource = source; }

private:
    // One frame's aim test; true on a hit.
    bool Aim(const SleepingSprayConfig& config, const engine::Transform& camera);

    engine::Ref<engine::ParticleSystem> _particleSystem;
    std::shared_ptr<const engine::Material> _materialOn;
    std::shared_ptr<const engine::Material> _materialOff;
    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<engine::Ref<engine::Renderer>> _lamps;
    std::shared_ptr<ISprayTarget> _antagonist;
};

}  // namespace MainGame::Character
