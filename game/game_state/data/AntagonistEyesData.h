#pragma once
// How the antagonist's sight rays are spread and aimed.

#include <cstdint>

#include "engine/content/Fields.h"

namespace MainGame::Data::Characters {

class AntagonistEyesData {
public:
    static void Describe(engine::Fields<AntagonistEyesData>& f) {
        f.Field("_mask", &AntagonistEyesData::_mask)
            .Field("_deltaRayH", &AntagonistEyesData::_deltaRayH)
            .Field("_deltaRayV", &AntagonistEyesData::_deltaRayV)
            .Field("_deltaRayY", &AntagonistEyesData::_deltaRayY)
            .Field("_smoothAimTime", &AntagonistEyesData::_smoothAimTime)
            .Field("_frustumAddition", &AntagonistEyesData::_frustumAddition)
            .Field("_lookRays", &AntagonistEyesData::_lookRays);
    }

    // The layers the rays hit: one bit per layer.
    [[nodiscard]] std::int32_t Mask() const { return _mask; }
    // Horizontal spacing of the side rays, degrees.
    [[nodiscard]] float DeltaRayH() const { return _deltaRayH; }
    // Vertical spacing per ray step, world units.
    [[nodiscard]] float DeltaRayV() const { return _deltaRayV; }
    // Height added to the direction towards the player.
    [[nodiscard]] float DeltaRayY() const { return _deltaRayY; }
    // Seconds over which the aim point follows its target.
    [[nodiscard]] float SmoothAimTime() const { return _smoothAimTime; }
    [[nodiscard]] float FrustumAddition() const { return _frustumAddition; }
    // Ray steps to each side of the centre.
    [[nodiscard]] std::int32_t LookRays() const { return _lookRays; }

private:
    std::int32_t _mask = 0;
    float _deltaRayH = 12;
    float _deltaRayV = 0.6f;
    float _deltaRayY = 0.75f;
    float _smoothAimTime = 0.4f;
    float _frustumAddition = 8;
    std::int32_t _lookRays = 2;
};

}  // namespace MainGame::Data::Characters
