#pragma once
// What a particle interaction makes of one contact: a burst for a collision; for a slide or a roll either
// one looping effect that follows the contact, or bursts at a time or distance interval, for as long as the
// manager's slot keeps it alive.
//
// A pool may hand the effect this result holds to a newer request. The result keeps the hand-out's
// RetrievalId: once it differs the effect is someone else's, and the result neither moves nor stops it. A
// looping result that lost its effect ends (the next report starts afresh with a new one); a bursting one
// only forgets its last burst.

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/scene/Ref.h"
#include "game/environment/collision_effects/data/InteractionData.h"
#include "game/environment/collision_effects/data/Range.h"
#include "game/environment/collision_effects/interactions/KnockInteraction.h"
#include "game/environment/collision_effects/interactions/particles/AlignmentAxisUtilities.h"
#include "game/environment/collision_effects/interactions/particles/KnockParticlesBase.h"
#include "game/environment/collision_effects/objects/IKnockObject.h"
#include "game/environment/collision_effects/pools/IPoolable.h"

namespace Knock::Interactions::Particles {

class ParticleInteractionResult final : public IContinuousInteractionResult,
                                        public Utility::ObjectPool::IPoolable {
public:
    static constexpr const char* PoolKey = "ParticleInteractionResult";

    // Raised each time a result has been processed (its burst emitted, or refused by the pool).
    static engine::Event<ParticleInteractionResult&> OnInteractionProcessed;

    [[nodiscard]] const Data::InteractionData& OriginalData() const { return _originalData; }
    void SetOriginalData(const Data::InteractionData& data) { _originalData = data; }
    [[nodiscard]] KnockParticlesBase* ParticlesTemplate() const { return _particlesTemplate.Get(); }
    void SetParticlesTemplate(KnockParticlesBase* particlesTemplate) {
        _particlesTemplate = particlesTemplate;
    }
    [[nodiscard]] bool IsParticleLooped() const { return _isParticleLooped; }
    void SetIsParticleLooped(bool looped) { _isParticleLooped = looped; }
    [[nodiscard]] Utility::Range EmissionInterval() const { return _emissionInterval; }
    void SetEmissionInterval(Utility::Range interval) { _emissionInterval = interval; }
    [[nodiscard]] InteractionIntervalType EmissionIntervalType() const { return _emissionIntervalType; }
    void SetEmissionIntervalType(InteractionIntervalType type) { _emissionIntervalType = type; }
    // The effect last emitted by this result, while it still holds it.
    [[nodiscard]] KnockParticlesBase* Particles() const;
    [[nodiscard]] float IntervalCounter() const { return _intervalCounter; }
    [[nodiscard]] float IntervalTarget() const { return _intervalTarget; }
    [[nodiscard]] engine::Vector3 PreviousEmissionPosition() const { return _previousEmissionPosition; }

    [[nodiscard]] std::uint64_t Key() const override { return _key; }
    void SetKey(std::uint64_t key) override { _key = key; }
    [[nodiscard]] bool IsAlive() const override { return _isAlive; }
    void SetIsAlive(bool alive) { _isAlive = alive; }
    void FixedUpdate() override;
    void KeepAlive(IInteractionResult* newResult) override;
    [[nodiscard]] bool IsValid() const override { return _particlesTemplate.Get() != nullptr; }
    void Process(Objects::IKnockObject* parent) override;
    void Dispose() override;

    void Retrieve() override { _isAvailable = false; }
    void MakeAvailable() override { _isAvailable = true; }
    [[nodiscard]] bool IsAvailable() const override { return _isAvailable; }

private:
    void Emit(const engine::Vector3& point, const engine::Vector3& normal, std::int32_t priority);
    void LetGo();

    Data::InteractionData _originalData;
    engine::Ref<KnockParticlesBase> _particlesTemplate;
    bool _isParticleLooped = false;
    Utility::Range _emissionInterval{0.2f, 0.3f};
    InteractionIntervalType _emissionIntervalType = InteractionIntervalType::Time;
    std::uint64_t _key = 0;
    bool _isAlive = false;
    engine::Ref<KnockParticlesBase> _particles;
    std::uint64_t _particlesRetrievalId = 0;
    float _intervalCounter = 0;
    float _intervalTarget = 0;
    engine::Vector3 _previousEmissionPosition{0, 0, 0};
    engine::Ref<Objects::IKnockObject> _parent;
    bool _isAvailable = true;
};

}  // namespace Knock::Interactions::Particles
