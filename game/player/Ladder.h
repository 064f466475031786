#pragma once
// A trigger volume along a ladder: a climbing character (a component that is a Character::IClimbing on the
// entering collider's object) starts climbing with the ladder's directions as they are at that moment, and
// stops when it leaves. Each direction is a placed transform's world position minus `_zeroPoint`'s:
// `_normal` along the rungs, `_forward` out of the wall toward the climber, `_up` up the ladder.
//
//   {"type": "Ladder", "_zeroPoint": "Ladder/Zero:Transform", "_normal": "Ladder/Normal:Transform",
//    "_forward": "Ladder/Forward:Transform", "_up": "Ladder/Up:Transform", "_surfaceData": "Surfaces/Wood"}
//
// A transform left out counts as the zero point (that direction is zero); `_surfaceData` may be left out
// (silent climbing steps). Registered as "Ladder" by RegisterEnvironmentContent.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/player/ClimbingData.h"

namespace MainGame::Environment {

class Ladder final : public engine::Behaviour {
public:
    HUSH_CLONABLE(Ladder)
    // A template so that the player's layer needs nothing of the environment's: the surface's asset reader
    // is made where the ladder is registered (RegisterEnvironmentContent), which knows SurfaceData.
    template <class F>
    static void Describe(F& f) {
        f.Ref("_zeroPoint", &Ladder::_zeroPoint)
            .Ref("_normal", &Ladder::_normal)
            .Ref("_forward", &Ladder::_forward)
            .Ref("_up", &Ladder::_up)
            .Asset("_surfaceData", &Ladder::_surfaceData);
    }

    // The climbing data the ladder gives now.
    [[nodiscard]] Character::ClimbingData CurrentData() const;

    void SetPoints(engine::Transform* zero, engine::Transform* normal, engine::Transform* forward,
                   engine::Transform* up) {
        _zeroPoint = zero;
        _normal = normal;
        _forward = forward;
        _up = up;
    }
    void SetSurfaceData(std::shared_ptr<const SurfaceData> surface) { _surfaceData = std::move(surface); }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void OnCloned(const engine::CloneMap& map) override {
        map.Remap(_zeroPoint);
        map.Remap(_normal);
        map.Remap(_forward);
        map.Remap(_up);
    }

private:
    engine::Ref<engine::Transform> _zeroPoint;
    engine::Ref<engine::Transform> _normal;
    engine::Ref<engine::Transform> _forward;
    engine::Ref<engine::Transform> _up;
    std::shared_ptr<const SurfaceData> _surfaceData;
};

}  // namespace MainGame::Environment
