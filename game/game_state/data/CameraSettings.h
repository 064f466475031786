#pragma once
// The main camera's lens, and how it comes back after a cutscene that drove the camera.

#include "engine/content/Fields.h"

namespace MainGame::Data {

class CameraSettings {
public:
    static void Describe(engine::Fields<CameraSettings>& f) {
        f.Field("_fow", &CameraSettings::_fow)
            .Field("_clippingPlanesNear", &CameraSettings::_clippingPlanesNear)
            .Field("_clippingPlanesFar", &CameraSettings::_clippingPlanesFar)
            .Field("_changeDuration", &CameraSettings::_changeDuration);
    }

    // Vertical field of view in degrees.
    [[nodiscard]] float Fow() const { return _fow; }
    [[nodiscard]] float ClippingPlanesNear() const { return _clippingPlanesNear; }
    [[nodiscard]] float ClippingPlanesFar() const { return _clippingPlanesFar; }
    // Seconds over which the field of view is tweened back.
    [[nodiscard]] float ChangeDuration() const { return _changeDuration; }

private:
    float _fow = 60;
    float _clippingPlanesNear = 0.01f;
    float _clippingPlanesFar = 200;
    float _changeDuration = 0.5f;
};

}  // namespace MainGame::Data
