#pragma once
// The contracts between materials, the manager and the three interaction kinds (audio, particles, decals):
// an interaction asset turns a contact into a pooled result, which the manager processes once (a collision)
// or keeps alive step after step (a slide or a roll).

#include <cstdint>

#include "engine/content/Asset.h"
#include "game/environment/collision_effects/data/InteractionData.h"

namespace Knock::Objects {
class IKnockObject;
}

namespace Knock::Interactions {

// A pooled effect result. Dispose returns it to its class pool; it must not be used afterwards.
class IInteractionResult {
public:
    virtual ~IInteractionResult() = default;
    [[nodiscard]] virtual bool IsValid() const = 0;
    // Starts the effect for `parent` (the object that owns the trigger; may be null).
    virtual void Process(Objects::IKnockObject* parent) = 0;
    virtual void Dispose() = 0;
};

// A slide's or roll's result, held in one of the manager's slots while a trigger keeps reporting it.
class IContinuousInteractionResult : public IInteractionResult {
public:
    // Identifies the contact (interaction, tags, type and both objects) from step to step.
    [[nodiscard]] virtual std::uint64_t Key() const = 0;
    virtual void SetKey(std::uint64_t key) = 0;
    [[nodiscard]] virtual bool IsAlive() const = 0;
    // Called once per physics step while the slot holds it; it marks itself not alive (or fades) when no
    // KeepAlive came since the last one.
    virtual void FixedUpdate() = 0;
    // The same contact was reported again: take over what `newResult` carries. The manager disposes
    // `newResult` afterwards.
    virtual void KeepAlive(IInteractionResult* newResult) = 0;
};

class IKnockInteraction {
public:
    virtual ~IKnockInteraction() = default;
    // A result taken from its class pool, or null (the contact is not for this interaction).
    [[nodiscard]] virtual IInteractionResult* GetInteractionResult(
        const Data::InteractionData& data) const = 0;
    // Creates the interaction's object pool and class pool ahead of the first contact.
    virtual void Preload() const = 0;
};

// The asset base of KnockAudioInteraction, KnockParticleInteraction and KnockDecalInteraction.
// Its asset id (GetInstanceID) is part of continuous keys.
class KnockInteractionBase : public IKnockInteraction, public engine::Asset {
public:
    ~KnockInteractionBase() override = default;
    void Preload() const override {}

protected:
    KnockInteractionBase() = default;
    KnockInteractionBase(const KnockInteractionBase& other) = default;
    KnockInteractionBase& operator=(const KnockInteractionBase& other) = default;
};

}  // namespace Knock::Interactions
