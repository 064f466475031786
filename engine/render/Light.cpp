/*
 * Keeps process-wide lists of enabled lights and settings, which the components join in OnEnable
 * and leave in OnDisable, plus one list of lightmaps replaced as a whole.
 */
#include "engine/render/Light.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Light*>& EnabledLights() {
    static std::vector<Light*> lights;
    return lights;
}

std::vector<RenderSettings*>& EnabledSettings() {
    static std::vector<RenderSettings*> settings;
    return settings;
}

std::vector<LightmapData>& Lightmaps() {
    static std::vector<LightmapData> lightmaps;
    return lightmaps;
}

}  // namespace

const std::vector<Light*>& Light::allLights() {
    return EnabledLights();
}
void Light::OnEnable() {
    EnabledLights().push_back(this);
}
void Light::OnDisable() {
    std::erase(EnabledLights(), this);
}

RenderSettings* RenderSettings::active() {
    // When the front entry is disabled, the next one enabled after it takes over.
    return EnabledSettings().empty() ? nullptr : EnabledSettings().front();
}
void RenderSettings::OnEnable() {
    EnabledSettings().push_back(this);
}
void RenderSettings::OnDisable() {
    std::erase(EnabledSettings(), this);
}

const std::vector<LightmapData>& LightmapSettings::lightmaps() {
    return Lightmaps();
}
void LightmapSettings::SetLightmaps(std::vector<LightmapData> lightmaps) {
    // A reference from lightmaps() stays valid and shows the new list, but references to its old
    // elements do not survive.
    Lightmaps() = std::move(lightmaps);
}

}  // namespace engine
