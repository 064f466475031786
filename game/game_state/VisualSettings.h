#pragma once
// Visual tuning made by the designers: the materials whose shader follows the graphics level, and the
// timings of HUD messages and of the catch camera.

#include <memory>
#include <span>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/render/Material.h"

namespace MainGame {

class VisualSettings {
public:
    using Materials = std::vector<std::shared_ptr<const engine::Material>>;

    static void Describe(engine::Fields<VisualSettings>& f) {
        f.Asset("_changeableMaterials", &VisualSettings::_changeableMaterials)
            .Field("_defaultMessageTime", &VisualSettings::_defaultMessageTime)
            .Field("_catchCameraTime", &VisualSettings::_catchCameraTime)
            .Field("_catchCameraReturn", &VisualSettings::_catchCameraReturn);
    }

    VisualSettings() = default;
    explicit VisualSettings(Materials changeableMaterials)
        : _changeableMaterials(std::move(changeableMaterials)) {}

    // The materials given the shader of the current graphics level, in the designers' order.
    [[nodiscard]] std::span<const std::shared_ptr<const engine::Material>> ChangeableMaterials() const {
        return _changeableMaterials;
    }
    // Seconds a HUD message stays when its sender gives no time.
    [[nodiscard]] float DefaultMessageTime() const { return _defaultMessageTime; }
    [[nodiscard]] float CatchCameraTime() const { return _catchCameraTime; }
    [[nodiscard]] float CatchCameraReturn() const { return _catchCameraReturn; }

private:
    Materials _changeableMaterials;
    float _defaultMessageTime = 3.5f;
    float _catchCameraTime = 0.15f;
    float _catchCameraReturn = 0.5f;
};

}  // namespace MainGame
