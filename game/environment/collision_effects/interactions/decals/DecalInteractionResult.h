#pragma once
// What a decal interaction makes of one contact: a decal for a collision; for a slide or a roll a trail of
// decals at a time or distance interval, for as long as the manager's slot keeps it alive. Decals it placed
// stay until their pool uses them again.

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/scene/Ref.h"
#include "game/environment/collision_effects/data/InteractionData.h"
#include "game/environment/collision_effects/data/Range.h"
#include "game/environment/collision_effects/interactions/KnockInteraction.h"
#include "game/environment/collision_effects/interactions/decals/KnockDecalBase.h"
#include "game/environment/collision_effects/interactions/particles/AlignmentAxisUtilities.h"
#include "game/environment/collision_effects/objects/IKnockObject.h"
#include "game/environment/collision_effects/pools/IPoolable.h"

namespace Knock::Interactions::Decals {

class DecalInteractionResult final : public IContinuousInteractionResult,
                                     public Utility::ObjectPool::IPoolable {
public:
    static constexpr const char* PoolKey = "DecalInteractionResult";

    // Raised each time a result has been processed (its decal placed, or refused by the pool).
    static engine::Event<DecalInteractionResult&> OnInteractionProcessed;

    [[nodiscard]] const Data::InteractionData& OriginalData() const { return _originalData; }
    void SetOriginalData(const Data::InteractionData& data) { _originalData = data; }
    [[nodiscard]] KnockDecalBase* DecalTemplate() const { return _decalTemplate.Get(); }
    void SetDecalTemplate(KnockDecalBase* decalTemplate) { _decalTemplate = decalTemplate; }
    [[nodiscard]] Utility::Range CreationInterval() const { return _creationInterval; }
    void SetCreationInterval(Utility::Range interval) { _creationInterval = interval; }
    [[nodiscard]] InteractionIntervalType CreationIntervalType() const { return _creationIntervalType; }
    void SetCreationIntervalType(InteractionIntervalType type) { _creationIntervalType = type; }
    // The decal last placed, or null (none placed, or destroyed since).
    [[nodiscard]] KnockDecalBase* Decal() const { return _decal.Get(); }
    [[nodiscard]] float IntervalCounter() const { return _intervalCounter; }
    [[nodiscard]] float IntervalTarget() const { return _intervalTarget; }
    [[nodiscard]] engine::Vector3 PreviousCreationPosition() const { return _previousCreationPosition; }

    [[nodiscard]] std::uint64_t Key() const override { return _key; }
    void SetKey(std::uint64_t key) override { _key = key; }
    [[nodiscard]] bool IsAlive() const override { return _isAlive; }
    void SetIsAlive(bool alive) { _isAlive = alive; }
    void FixedUpdate() override;
    void KeepAlive(IInteractionResult* newResult) override;
    [[nodiscard]] bool IsValid() const override { return _decalTemplate.Get() != nullptr; }
    void Process(Objects::IKnockObject* parent) override;
    void Dispose() override;

    void Retrieve() override { _isAvailable = false; }
    void MakeAvailable() override { _isAvailable = true; }
    [[nodiscard]] bool IsAvailable() const override { return _isAvailable; }

private:
    Data::InteractionData _originalData;
    engine::Ref<KnockDecalBase> _decalTemplate;
    Utility::Range _creationInterval{0.5f, 0.5f};
    InteractionIntervalType _creationIntervalType = InteractionIntervalType::Distance;
    std::uint64_t _key = 0;
    bool _isAlive = false;
    engine::Ref<KnockDecalBase> _decal;
    float _intervalCounter = 0;
    float _intervalTarget = 0;
    engine::Vector3 _previousCreationPosition{0, 0, 0};
    engine::Ref<Objects::IKnockObject> _parent;
    bool _isAvailable = true;
};

}  // namespace Knock::Interactions::Decals
