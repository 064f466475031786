/*
 * Places a decal when a contact is processed and more of them while a slide or roll goes on.
 * Process sets the counter, target and last position that KeepAlive then works with. FixedUpdate
 * clears the alive flag, so a result stays alive only if KeepAlive runs again after each step.
 */
#include "game/environment/collision_effects/interactions/decals/DecalInteractionResult.h"

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "game/environment/collision_effects/interactions/decals/KnockDecalPool.h"

namespace Knock::Interactions::Decals {

engine::Event<DecalInteractionResult&> DecalInteractionResult::OnInteractionProcessed;

void DecalInteractionResult::Process(Objects::IKnockObject* parent) {
    _parent = parent;
    // A pooled result starts its trail afresh, not from what its last contact had counted.
    _intervalCounter = 0;
    _decal = KnockDecalPool::CreateDecal(*this, _originalData.Point, _originalData.Normal);
    _isAlive = true;
    _intervalTarget = _creationInterval.RandomInRange();
    _previousCreationPosition = _originalData.Point;
    OnInteractionProcessed.Invoke(*this);
    if (_originalData.InteractionType == Data::InteractionData::InteractionTypeCollision) Dispose();
}

void DecalInteractionResult::KeepAlive(IInteractionResult* newResult) {
    auto* next = dynamic_cast<DecalInteractionResult*>(newResult);
    if (!next) return;
    _isAlive = true;
    const Data::InteractionData& data = next->OriginalData();
    if (_creationIntervalType == InteractionIntervalType::Distance) {
        // Replaced, not summed: this is the straight line from the last creation point. With a
        // target of 0.5, a report 0.3 away places nothing and one 0.6 away does.
        _intervalCounter = engine::Vector::Distance(_previousCreationPosition, data.Point);
    } else {
        // Adds one physics step per call, so the time is right only with one report per step.
        _intervalCounter += engine::Time::fixedDeltaTime();
    }
    if (_intervalCounter >= _intervalTarget) {
        _intervalTarget = _creationInterval.RandomInRange();
        // Placed by what this result held so far: its first velocity, the object it touched until now.
        if (next->IsValid()) _decal = KnockDecalPool::CreateDecal(*this, data.Point, data.Normal);
        // Restarts even when the new report was not valid and no decal was placed, so the next try
        // waits a full interval.
        _intervalCounter = 0;
        _previousCreationPosition = data.Point;
    }
    _originalData = data;
}

void DecalInteractionResult::FixedUpdate() {
    _isAlive = false;
}

void DecalInteractionResult::Dispose() {
    _decalTemplate.Reset();
    _parent.Reset();
    _isAlive = false;
    MakeAvailable();
}

}  // namespace Knock::Interactions::Decals
