/*
 * Keeps the enabled cameras in one process-wide list, filled by OnEnable, emptied by OnDisable and
 * searched by main(), and converts between screen pixels, viewport fractions and world space. Both
 * directions use the same half height, tan(fov / 2), and the same aspect, so a point projected by
 * WorldToScreenPoint lies on the line of the ray cast back through that pixel.
 * RegisterRenderContent ties content type names to their classes.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Content.h"
#include "engine/math/Math.h"
#include "engine/render/Light.h"
#include "engine/render/LightEffects.h"
#include "engine/render/LightingScenarios.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SmoothPath.h"
#include "engine/render/TextMesh.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

constexpr float kMinFieldOfView = 0.00001f;
constexpr float kMaxFieldOfView = 179;

// Built on the first call, so it works whatever order static objects are initialised in. The
// pointers are not owned.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera* Camera::main() {
    for (Camera* camera : Enabled()) {
        if (camera->CompareTag("MainCamera")) return camera;
    }
    // The services of a scene's container are made before the scene's objects wake; they find the camera
    // the scene file makes enabled.
    if (SceneManager* scenes = SceneManager::TryCurrent()) {
        for (int i = 0; i < scenes->sceneCount(); ++i) {
            Scene& scene = scenes->GetSceneAt(i);
            if (!scene.isBuilding()) continue;
            // Objects of a scene still building may not have had OnEnable yet, so they can be
            // missing from Enabled(); the flag and tag are checked directly instead.
            for (Camera* camera : scene.FindObjectsOfType<Camera>(true)) {
                if (camera->enabled() && camera->CompareTag("MainCamera")) return camera;
            }
        }
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
    return Enabled();
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}
void Camera::OnDisable() {
    // Erasing keeps the order of the remaining cameras, which decides the one main() picks.
    std::erase(Enabled(), this);
}

float Camera::fieldOfView() const {
    // Content writes the field without passing the setter, so the limits are applied here too. NaN
    // would pass through std::clamp unchanged, hence the test first.
    if (!std::isfinite(_fieldOfView)) return 60;
    return std::clamp(_fieldOfView, kMinFieldOfView, kMaxFieldOfView);
}

void Camera::SetFieldOfView(float degrees) {
    _fieldOfView = std::isfinite(degrees) ? std::clamp(degrees, kMinFieldOfView, kMaxFieldOfView) : 60;
}

float Camera::aspect() const {
    // A stored zero, negative or non-finite aspect counts as unset and falls through to the
    // screen's.
    if (_aspect && std::isfinite(*_aspect) && *_aspect > 0) return *_aspect;
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    return ViewportPointToRay(Vector3(position.x / static_cast<float>(Screen::width()),
                                      position.y / static_cast<float>(Screen::height()), 0));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
    // In the camera's own space (+Z forward) the point lies at z = 1 on a plane whose half height is
    // tan(fov / 2); the ray leaves from where that line crosses the near plane. Scale plays no part.
    const float halfHeight = std::tan(fieldOfView() * 0.5f * Deg2Rad);
    // With a 90 degree view, aspect 2 and viewport point (1, 0.5), halfHeight is 1 and local is
    // (2, 0, 1).
    const Vector3 local((position.x * 2 - 1) * halfHeight * aspect(), (position.y * 2 - 1) * halfHeight, 1);
    const Transform& pose = transform();
    const Quaternion rotation = pose.rotation();
    // local.z is 1, so scaling by the near distance before normalizing puts the origin exactly on
    // the near plane: (2, 0, 1) at 0.3 starts at (0.6, 0, 0.3).
    return Ray{pose.position() + Rotation::Rotate(rotation, local * _nearClipPlane),
               Vector::Normalized(Rotation::Rotate(rotation, local))};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    const Transform& pose = transform();
    const Vector3 local = Rotation::Rotate(Rotation::Inverse(pose.rotation()), position - pose.position());
    // Dividing by a zero depth would fail, and a negative one would mirror points behind the
    // camera into view.
    if (local.z <= 0) return {0, 0, local.z};
    const float halfHeight = std::tan(fieldOfView() * 0.5f * Deg2Rad);
    // The division gives -1..1 across the view, then 0..1. At 90 degrees and aspect 2, local (2,
    // 0, 4) gives 0.25, then 0.625: pixel 500 on a screen 800 wide.
    const float x = (local.x / (local.z * halfHeight * aspect()) + 1) * 0.5f;
    const float y = (local.y / (local.z * halfHeight) + 1) * 0.5f;
    return {x * static_cast<float>(Screen::width()), y * static_cast<float>(Screen::height()), local.z};
}

void RegisterRenderContent() {
    Content::RegisterComponent<Camera>("Camera");
    Content::RegisterComponent<LensFlare>("LensFlare");
    Content::RegisterComponent<LightBeam>("LightBeam");
    Content::RegisterComponent<MeshRenderer>("MeshRenderer");
    Content::RegisterComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    Content::RegisterComponent<ParticleSystem>("ParticleSystem");
    Content::RegisterAsset<Material>("Material");
    Content::RegisterComponent<VirtualCamera>("VirtualCamera");
    Content::RegisterComponent<CameraBrain>("CameraBrain");
    Content::RegisterComponent<Light>("Light");
    Content::RegisterComponent<RenderSettings>("RenderSettings");
    Content::RegisterAsset<MeshAsset>("Mesh");
    Content::RegisterAsset<Texture>("Texture");
    Content::RegisterComponent<SmoothPath>("SmoothPath");
    Content::RegisterComponent<LightingScenarios>("LightingScenarios");
    Content::RegisterComponent<TextMesh>("TextMesh");
}

}  // namespace engine
