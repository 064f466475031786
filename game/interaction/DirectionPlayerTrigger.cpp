/*
 * Adds a direction test to the player trigger's enter and exit checks. Both checks compare the
 * direction object's forward with the line from the main camera to this volume, and a check whose
 * direction object is unset skips the test. The camera reference is looked up on waking and again
 * whenever it is found empty.
 */
#include "game/interaction/DirectionPlayerTrigger.h"

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"

namespace MainGame::Interaction {

namespace {

engine::Transform* MainCamera() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? &camera->transform() : nullptr;
}

}  // namespace

void DirectionPlayerTrigger::Awake() {
    PlayerTrigger::Awake();
    _camera = engine::Ref<engine::Transform>(MainCamera());
}

void DirectionPlayerTrigger::OnCloned(const engine::CloneMap& map) {
    PlayerTrigger::OnCloned(map);
    // The copy constructor takes the source's direction references, so a clone has to pass them
    // through the map here.
    map.Remap(_enterDirection);
    map.Remap(_exitDirection);
}

// A volume woken before the scene's camera (or whose camera was replaced) looks for it again.
const engine::Transform* DirectionPlayerTrigger::Camera() const {
    if (!_camera) _camera = engine::Ref<engine::Transform>(MainCamera());
    return _camera.Get();
}

bool DirectionPlayerTrigger::CheckDirection(const engine::Transform& direction) const {
    const engine::Transform* camera = Camera();
    if (!camera) {
        engine::Log::Error("DirectionPlayerTrigger " + name() +
                           " has no main camera to judge the direction by");
        return false;
    }
    const engine::Vector3 up{0, 1, 0};
    const engine::Vector3 forward = engine::Vector::ProjectOnPlane(direction.forward(), up);
    // Only the two positions count here, not where the camera is facing. With forward along z and
    // the volume 3 units ahead and 3 aside, the angle is 45 degrees: an `_angle` of 60 accepts it,
    // while 45 refuses it because the comparison is strict.
    const engine::Vector3 toTrigger =
        engine::Vector::ProjectOnPlane(transform().position() - camera->position(), up);
    // engine::Vector::Angle counts near-zero vectors as 0 degrees, as the check wants.
    return engine::Vector::Angle(forward, toTrigger) < _angle;
}

bool DirectionPlayerTrigger::EnterValidate(Character::PlayerBody& body) {
    if (!PlayerTrigger::EnterValidate(body)) return false;
    const engine::Transform* direction = _enterDirection.Get();
    return !direction || CheckDirection(*direction);
}

bool DirectionPlayerTrigger::ExitValidate(Character::PlayerBody&) {
    const engine::Transform* direction = _exitDirection.Get();
    return !direction || CheckDirection(*direction);
}

}  // namespace MainGame::Interaction
