#pragma once
// A ladder as the climbing player sees it: three world-space direction vectors, taken when the player got
// on (not normalised), and the ladder's surface for the climbing steps.

#include <memory>

#include "engine/math/Types.h"

namespace engine {
class AudioClip;
}

namespace MainGame::Environment {
class SurfaceData;
}

namespace MainGame::Character {

class ClimbingData {
public:
    ClimbingData(std::shared_ptr<const Environment::SurfaceData> surfaceData, const engine::Vector3& normal,
                 const engine::Vector3& forward, const engine::Vector3& up)
        : Normal(normal), Forward(forward), Up(up), _surfaceData(std::move(surfaceData)) {}

    [[nodiscard]] const std::shared_ptr<const Environment::SurfaceData>& SurfaceData() const {
        return _surfaceData;
    }

    // A random step clip of the ladder's surface into `clip`; false without a surface or without clips.
    // A template so that the player's layer needs nothing of the environment's: it compiles where
    // SurfaceData is complete (the sounds that use it live above the environment).
    template <class Surface = Environment::SurfaceData>
    bool TryGetRandomStepSound(std::shared_ptr<const engine::AudioClip>& clip) const {
        const Surface* surface = _surfaceData.get();
        return surface && surface->TryGetRandomStepSound(clip);
    }

    engine::Vector3 Normal;
    engine::Vector3 Forward;
    engine::Vector3 Up;

private:
    std::shared_ptr<const Environment::SurfaceData> _surfaceData;
};

}  // namespace MainGame::Character
