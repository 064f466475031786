/*
 * Finds the ground below a transform by raycast and tag match, and draws a random step clip from a
 * surface. Lookups fall back to the common surface, so callers always get a valid reference into
 * the manager.
 */
#include "game/interaction/SurfaceManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

namespace MainGame::Environment {

bool SurfaceData::TryGetRandomStepSound(Clip& clip) const {
    if (_stepsSounds.empty()) return false;
    // The upper bound must be exclusive: three clips give index 0, 1 or 2.
    const Clip& drawn = _stepsSounds[engine::Random::Range(0, static_cast<int>(_stepsSounds.size()))];
    // A null entry is not redrawn; that step simply reports no clip.
    if (!drawn) return false;
    clip = drawn;
    return true;
}

const SurfaceData& SurfaceManager::GetDownSurface(const engine::Transform& transform) const {
    const auto hit =
        engine::Physics::Raycast(transform.position(), engine::Vector3(0, -1, 0), DownRayLength, _layerMask);
    const SurfaceData& surface = GetSurface(hit);
    if (_debugMode) engine::Log::Info(surface.Name(), this);
    return surface;
}

const SurfaceData& SurfaceManager::GetSurface(const std::optional<engine::RaycastHit>& hit) const {
    if (!hit || !hit->collider) return _commonSurface;
    const std::string& tag = hit->collider->tag();
    for (const SurfaceData& surface : _surfaces) {
        // Skipping empty tags keeps an untagged surface from matching a collider whose tag is
        // empty.
        if (!surface.Tag().empty() && surface.Tag() == tag) return surface;
    }
    return _commonSurface;
}

}  // namespace MainGame::Environment
