#include "engine/render/VirtualCamera.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Application.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// The enabled virtual cameras, oldest enabled first.
std::vector<VirtualCamera*>& EnabledCameras() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

}  // namespace

void VirtualCamera::OnCloned(const CloneMap& map) {
    Behaviour::OnCloned(map);
    map.Remap(_lookAt);
}

void VirtualCamera::OnEnable() {
    EnabledCameras().push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* live = nullptr;
    // Later ones win ties: the newest enabled cut is the one meant.
    for (VirtualCamera* camera : EnabledCameras()) {
        if (!live || camera->_priority >= live->_priority) live = camera;
    }
    return live;
}

bool CameraBrain::UpdateCamera() {
    VirtualCamera* live = VirtualCamera::Live();
    if (!live) return false;
    const Transform& shot = live->transform();
    const Vector3 position = shot.position();
    Quaternion rotation = shot.rotation();
    if (const Transform* target = live->LookAt()) {
        const Vector3 toTarget = target->position() - position;
        if (Vector::SqrMagnitude(toTarget) > 1e-10f) rotation = Rotation::LookRotation(toTarget);
    }
    transform().SetPositionAndRotation(position, rotation);
    if (Camera* camera = GetComponent<Camera>()) {
        camera->SetFieldOfView(live->fieldOfView());
        if (live->nearClipPlane()) camera->SetNearClipPlane(*live->nearClipPlane());
        if (live->farClipPlane()) camera->SetFarClipPlane(*live->farClipPlane());
    }
    return true;
}

void CameraBrain::OnEnable() {
    Application& app = gameObject().scene().manager().application();
    // EndOfFrame, not LateUpdate: timelines, tweens and animators move the virtual cameras in the Animation
    // phase, and the routines resumed at the end of the frame (a timeline played by hand) run before this.
    _phase = app.AddPhaseHandler(Phase::EndOfFrame, [this] { UpdateCamera(); });
}

void CameraBrain::OnDisable() {
    _phase.reset();
}

}  // namespace engine
