#pragma once
// Lights and the scene's ambient and fog settings, read by the front end that draws; headless they are
// state only.
//
// A light shines while enabled on an active object: a directional light along its object's forward (+Z)
// everywhere; a point light from its position out to `range`, fading to nothing there; a spot light the
// same within a cone of `spotAngle` degrees (full width) around its forward.
//
// Content: "Light" with "lightType" ("Directional", "Point", "Spot"), "color" ([r, g, b]), "intensity",
// "range" and "spotAngle". "RenderSettings" with "ambientLight" ([r, g, b]), "fog" (bool), "fogColor",
// "fogStartDistance" and "fogEndDistance" (linear fog by distance from the camera) and "skybox" (a
// Material asset, kept for the front end; empty for none); the first enabled one holds.
//
// LightmapSettings: the baked lightmaps of the lighting in use, stored for a front end. Main thread only.

#include <memory>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/json/Enums.h"
#include "engine/math/Types.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
HUSH_ENUM_NAMES(LightType, Directional, Point, Spot)

class Light final : public Behaviour {
public:
    HUSH_CLONABLE(Light)

    // Every enabled light on an active object, in the order they were enabled.
    [[nodiscard]] static const std::vector<Light*>& allLights();

    [[nodiscard]] LightType type() const { return _type; }
    void SetType(LightType type) { _type = type; }
    [[nodiscard]] Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    [[nodiscard]] float intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    [[nodiscard]] float range() const { return _range; }
    void SetRange(float range) { _range = range; }
    [[nodiscard]] float spotAngle() const { return _spotAngle; }
    void SetSpotAngle(float degrees) { _spotAngle = degrees; }

    static void Describe(Fields<Light>& f) {
        f.Field("lightType", &Light::_type)
            .Field("color", &Light::_color)
            .Field("intensity", &Light::_intensity)
            .Field("range", &Light::_range)
            .Field("spotAngle", &Light::_spotAngle);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LightType _type = LightType::Point;
    Color _color{1, 1, 1, 1};
    float _intensity = 1;
    float _range = 10;
    float _spotAngle = 30;
};

class RenderSettings final : public Behaviour {
public:
    HUSH_CLONABLE(RenderSettings)

    // The first enabled settings on an active object; null when there are none (no ambient, no fog).
    // Scene scripts change the lighting through it.
    [[nodiscard]] static RenderSettings* active();

    [[nodiscard]] Color ambientLight() const { return _ambientLight; }
    void SetAmbientLight(Color color) { _ambientLight = color; }
    [[nodiscard]] bool fog() const { return _fog; }
    void SetFog(bool fog) { _fog = fog; }
    [[nodiscard]] Color fogColor() const { return _fogColor; }
    void SetFogColor(Color color) { _fogColor = color; }
    [[nodiscard]] float fogStartDistance() const { return _fogStartDistance; }
    [[nodiscard]] float fogEndDistance() const { return _fogEndDistance; }
    void SetFogDistances(float start, float end) {
        _fogStartDistance = start;
        _fogEndDistance = end;
    }
    [[nodiscard]] const std::shared_ptr<const Material>& skybox() const { return _skybox; }
    void SetSkybox(std::shared_ptr<const Material> skybox) { _skybox = std::move(skybox); }

    static void Describe(Fields<RenderSettings>& f) {
        f.Field("ambientLight", &RenderSettings::_ambientLight)
            .Field("fog", &RenderSettings::_fog)
            .Field("fogColor", &RenderSettings::_fogColor)
            .Field("fogStartDistance", &RenderSettings::_fogStartDistance)
            .Field("fogEndDistance", &RenderSettings::_fogEndDistance)
            .Asset("skybox", &RenderSettings::_skybox);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color _ambientLight{0.2f, 0.2f, 0.2f, 1};
    bool _fog = false;
    Color _fogColor{0.5f, 0.5f, 0.5f, 1};
    float _fogStartDistance = 0;
    float _fogEndDistance = 300;
    std::shared_ptr<const Material> _skybox;
};

// One baked lightmap: its colour texture.
struct LightmapData {
    std::shared_ptr<const Texture> lightmapColor;
};

class LightmapSettings {
public:
    // Empty until a scene's lighting sets them.
    [[nodiscard]] static const std::vector<LightmapData>& lightmaps();
    static void SetLightmaps(std::vector<LightmapData> lightmaps);
};

}  // namespace engine
