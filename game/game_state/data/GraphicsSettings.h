#pragma once
// What one graphics level switches on. The shader is named, not loaded: the renderer looks it up.

#include <string>

#include "engine/content/Fields.h"

namespace MainGame::Data {

class GraphicsSettings {
public:
    static void Describe(engine::Fields<GraphicsSettings>& f) {
        f.Field("_shader", &GraphicsSettings::_shader)
            .Field("_postProcessing", &GraphicsSettings::_postProcessing)
            .Field("_flareLair", &GraphicsSettings::_flareLair)
            .Field("_laightBeam", &GraphicsSettings::_laightBeam);
    }

    // Given to every changeable material of the visual settings.
    [[nodiscard]] const std::string& Shader() const { return _shader; }
    // Nothing reads it; kept so the designers' data keeps its shape.
    [[nodiscard]] bool PostProcessing() const { return _postProcessing; }
    // Whether the camera's lens flare is enabled.
    [[nodiscard]] bool FlareLair() const { return _flareLair; }
    // Whether the light-beam objects are active.
    [[nodiscard]] bool LaightBeam() const { return _laightBeam; }

private:
    std::string _shader;
    bool _postProcessing = false;
    bool _flareLair = false;
    bool _laightBeam = false;
};

}  // namespace MainGame::Data
