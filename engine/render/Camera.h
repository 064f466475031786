#pragma once
// A perspective camera: where the player looks from and how wide. Nothing is drawn yet; game code reads its
// pose and field of view and casts rays from screen points.
//
// Content ("type": "Camera"): "fieldOfView" (vertical, degrees), "nearClipPlane", "farClipPlane", and
// "aspect" (width / height; left out, the screen's) and "cullingMask" (the layers it draws, one bit per
// layer; all when left out).

#include <optional>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/math/Types.h"
#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera final : public Behaviour {
public:
    HUSH_CLONABLE(Camera)

    // The first enabled camera on an active object tagged "MainCamera" (in the order they were enabled);
    // else one a scene being loaded will enable (its container's services are made before its objects
    // wake); else null.
    [[nodiscard]] static Camera* main();
    // Every enabled camera on an active object, in the order they were enabled.
    [[nodiscard]] static const std::vector<Camera*>& allCameras();

    // Vertical, in degrees; kept within 0.00001..179 as it is set (and as it is read, for content values).
    [[nodiscard]] float fieldOfView() const;
    void SetFieldOfView(float degrees);
    [[nodiscard]] float nearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    [[nodiscard]] float farClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    // Width over height: the set value, else the screen's.
    [[nodiscard]] float aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    // Back to following the screen.
    void ResetAspect() { _aspect.reset(); }
    [[nodiscard]] int cullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    [[nodiscard]] bool DrawsLayer(int layer) const { return ((_cullingMask >> layer) & 1) != 0; }

    // The ray from the camera through a screen point in pixels ((0, 0) bottom left, Screen.h), starting on
    // the near plane; z of the point is ignored. Points off the screen give rays outside the view.
    [[nodiscard]] Ray ScreenPointToRay(const Vector3& position) const;
    [[nodiscard]] Ray ScreenPointToRay(const Vector2& position) const {
        return ScreenPointToRay(Vector3(position, 0));
    }
    // The same for a point of the view from (0, 0) bottom left to (1, 1) top right.
    [[nodiscard]] Ray ViewportPointToRay(const Vector3& position) const;
    // Where a world point shows on the screen, in pixels; z is its distance in front of the camera along
    // the view direction (0 or less: at or behind the camera, where x and y mean nothing).
    [[nodiscard]] Vector3 WorldToScreenPoint(const Vector3& position) const;

    static void Describe(Fields<Camera>& f) {
        f.Field("fieldOfView", &Camera::_fieldOfView)
            .Field("nearClipPlane", &Camera::_nearClipPlane)
            .Field("farClipPlane", &Camera::_farClipPlane)
            .Field("aspect", &Camera::_aspect)
            .Field("cullingMask", &Camera::_cullingMask);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _fieldOfView = 60;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000;
    std::optional<float> _aspect;
    int _cullingMask = -1;
};

// Registers the components "Camera", "LensFlare", "LightBeam", "MeshRenderer", "SkinnedMeshRenderer",
// "ParticleSystem", "VirtualCamera", "CameraBrain", "Light", "RenderSettings", "SmoothPath",
// "LightingScenarios" and "TextMesh" and the assets "Material" and "Mesh" with the content registry
// (engine/content/Content.h). Safe to call more than once.
void RegisterRenderContent();

}  // namespace engine
