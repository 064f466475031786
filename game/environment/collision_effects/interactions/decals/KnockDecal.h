#pragma once
// The pooled decal: set _decalDistance above the surface, turned to face it, and (by default) attached to the
// touched object so that it moves with it.
//
// Content ("type": "KnockDecal"): "_decalDistance" (0.01), "_rotationMode" ("AlignToNormalRandom"), "_axis"
// ("ZDown"), "_parentToObject" (true), "_poolSize" (50), "_poolFallbackMode" ("Oldest").

#include <cstdint>

#include "engine/content/Fields.h"
#include "engine/json/Enums.h"
#include "game/environment/collision_effects/interactions/decals/KnockDecalBase.h"
#include "game/environment/collision_effects/interactions/particles/AlignmentAxisUtilities.h"

namespace Knock::Interactions::Decals {

enum class DecalRotationMode {
    AlignToNormalRandom = 0,
    AlignToNormalAndVelocity = 1,
    AlignToNormalOnly = 2,
};
HUSH_ENUM_NAMES(DecalRotationMode, AlignToNormalRandom, AlignToNormalAndVelocity, AlignToNormalOnly)

class KnockDecal final : public KnockDecalBase {
public:
    KnockDecal() = default;
    KnockDecal(const KnockDecal& other) = default;
    HUSH_CLONABLE(KnockDecal)

    static void Describe(engine::Fields<KnockDecal>& f) {
        f.Field("_decalDistance", &KnockDecal::_decalDistance)
            .Field("_rotationMode", &KnockDecal::_rotationMode)
            .Field("_axis", &KnockDecal::_axis)
            .Field("_parentToObject", &KnockDecal::_parentToObject)
            .Field("_poolSize", &KnockDecal::_poolSize)
            .Field("_poolFallbackMode", &KnockDecal::_poolFallbackMode);
    }

    [[nodiscard]] std::int32_t PoolSize() const override { return _poolSize; }
    void SetPoolSize(std::int32_t size) override { _poolSize = size; }
    [[nodiscard]] Utility::ObjectPool::ObjectPoolFallbackMode PoolFallbackMode() const override {
        return _poolFallbackMode;
    }
    void SetPoolFallbackMode(Utility::ObjectPool::ObjectPoolFallbackMode mode) override {
        _poolFallbackMode = mode;
    }

    void SetDecalDistance(float distance) { _decalDistance = distance; }
    void SetRotationMode(DecalRotationMode mode) { _rotationMode = mode; }
    void SetAxis(AlignmentAxis axis) { _axis = axis; }
    void SetParentToObject(bool parent) { _parentToObject = parent; }

    void SetupDecal(const DecalInteractionResult& result, const engine::Vector3& point,
                    const engine::Vector3& normal) override;

protected:
    void Awake() override;

private:
    float _decalDistance = 0.01f;
    DecalRotationMode _rotationMode = DecalRotationMode::AlignToNormalRandom;
    AlignmentAxis _axis = AlignmentAxis::ZDown;
    bool _parentToObject = true;
    std::int32_t _poolSize = 50;
    Utility::ObjectPool::ObjectPoolFallbackMode _poolFallbackMode =
        Utility::ObjectPool::ObjectPoolFallbackMode::Oldest;

    // The copy's scale under its pool. A decal that comes back from a scaled object keeps the local scale it
    // had there; each placement starts from this one instead.
    engine::Vector3 _poolScale{1, 1, 1};
};

}  // namespace Knock::Interactions::Decals
