#pragma once
// What a collision-effects material offers the manager and the objects: its tags and the effect results it
// makes of a contact.

#include <span>

#include "game/environment/collision_effects/data/InteractionData.h"
#include "game/environment/collision_effects/tags/KnockTag.h"

namespace Knock::Interactions {
class IInteractionResult;
}

namespace Knock::Materials {

class IKnockMaterial {
public:
    virtual ~IKnockMaterial() = default;
    // The tags this material carries; triggers put the touched object's into InteractionData::TagMask.
    [[nodiscard]] virtual TagLibrary::KnockTagMask MaterialTagsMask() const = 0;
    // Writes the valid results for `data` into `results` from index 0; returns how many. Entries past the
    // count are left as they were.
    virtual int GetInteractionResultsNonAlloc(const Data::InteractionData& data,
                                              std::span<Interactions::IInteractionResult*> results) const = 0;
    // Creates the pools of every interaction ahead of the first contact.
    virtual void Preload() const = 0;
};

}  // namespace Knock::Materials

namespace Knock::Data {

// A material's share at a point (0..1).
struct KnockMaterialComposition {
    const Materials::IKnockMaterial* Material = nullptr;
    float CompositionValue = 0;
};

}  // namespace Knock::Data
