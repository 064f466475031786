#pragma once
// The step-surface lookup of the antagonist's object template: which surface a downward ray struck, for the
// antagonist's step sounds. The lookup (by the collider's tag, then by the struck part of a mesh) comes
// with the surfaces; the antagonist's bindings already hand this component to the voice and steps.
//
//   {"type": "SurfaceManager", "_layerMask": 1, "_debugMode": false}
// `_layerMask`: the layers the downward surface ray may hit (a bit per layer).

#include <cstdint>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace MainGame::Environment {

class SurfaceManager final : public engine::Behaviour {
public:
    HUSH_CLONABLE(SurfaceManager)
    static void Describe(engine::Fields<SurfaceManager>& f) {
        f.Field("_layerMask", &SurfaceManager::_layerMask).Field("_debugMode", &SurfaceManager::_debugMode);
    }

    [[nodiscard]] std::int32_t LayerMask() const { return _layerMask; }

private:
    std::int32_t _layerMask = 0;
    bool _debugMode = false;
};

}  // namespace MainGame::Environment
