/*
 * Puts a pooled decal on a touched surface. Waking stores the scale the copy has under its pool.
 * Each placement then works out a rotation from the surface normal, resets parent and scale, sets
 * the world pose, and last of all may hang the decal on the touched object and list it with that
 * object's KnockDecalManager.
 */
#include "game/environment/collision_effects/interactions/decals/KnockDecal.h"

#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/scene/Transform.h"
#include "game/environment/collision_effects/interactions/decals/DecalInteractionResult.h"
#include "game/environment/collision_effects/interactions/decals/KnockDecalManager.h"
#include "game/environment/collision_effects/pools/Extensions.h"

namespace Knock::Interactions::Decals {

void KnockDecal::Awake() {
    // First woken by its first hand-out, still under the pool as it was made.
    _poolScale = transform().localScale();
}

void KnockDecal::SetupDecal(const DecalInteractionResult& result, const engine::Vector3& point,
                            const engine::Vector3& normal) {
    engine::Quaternion rotation = engine::Rotation::identity;
    switch (_rotationMode) {
        case DecalRotationMode::AlignToNormalRandom: {
            // A turn of its own about the axis that faces the surface, so repeated marks do not line up.
            const bool yFacing = _axis == AlignmentAxis::YDown || _axis == AlignmentAxis::YUp;
            // Multiplied on the right, so the turn is about the decal's own axis and leaves its
            // facing alone; a random value of 0.25 gives 90 degrees.
            rotation = AlignmentAxisUtilities::GetRotationForAlignment(_axis, normal) *
                       engine::Rotation::AngleAxis(engine::Random::value() * 360.0f,
                                                   yFacing ? engine::Vectors::up : engine::Vectors::forward);
            break;
        }
        case DecalRotationMode::AlignToNormalAndVelocity:
            rotation =
                AlignmentAxisUtilities::GetVelocityRotation(_axis, normal, result.OriginalData().Velocity);
            break;
        case DecalRotationMode::AlignToNormalOnly:
            rotation = AlignmentAxisUtilities::GetRotationForAlignment(_axis, normal);
            break;
    }
    // A reused copy may still hang on its last object, so it goes back to its original parent
    // before the stored scale is applied.
    transform().SetParent(OriginalParent(), false);
    transform().SetLocalScale(_poolScale);
    // Lifted along the normal so the mark does not lie in the surface itself: with the default
    // 0.01, a floor point at height 2 and normal (0, 1, 0) gives height 2.01.
    transform().SetPositionAndRotation(point + normal * _decalDistance, rotation);

    // When the object is already gone, the decal stays under its original parent and on no list.
    engine::GameObject* other = result.OriginalData().OtherObject.Get();
    if (_parentToObject && other) {
        transform().SetParent(&other->transform(), true);
        AttachTo(Utility::ObjectPool::Extensions::GetOrAddComponent<KnockDecalManager>(*other, true));
    }
}

}  // namespace Knock::Interactions::Decals
