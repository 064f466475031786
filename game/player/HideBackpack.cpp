/*
 * Hangs the items parent under the camera rig, then turns it between two fixed local rotations as
 * continuous interactions start and end. Both handlers end in TurnTo, which holds the single
 * tween, so a new turn replaces the one in progress.
 */
#include "game/player/HideBackpack.h"

#include "game/game_state/ContinuousControl.h"
#include "game/player/CameraMotion.h"

namespace MainGame::Character {

namespace {
constexpr float kTurnDuration = 1;
const engine::Vector3 kHidden{60, 0, 0};
const engine::Vector3 kShown{0, 0, 0};
}  // namespace

HideBackpack::HideBackpack(CameraMotion& cameraMotion, ContinuousControl& continuousControl,
                           engine::Transform& itemsParent)
    : _itemsParent(&itemsParent) {
    // The local pose is read before the reparenting and written back after it, so the items keep
    // their offset under the new parent.
    const engine::Vector3 position = itemsParent.localPosition();
    const engine::Quaternion rotation = itemsParent.localRotation();
    cameraMotion.SetChildToRotationCamera(itemsParent);
    itemsParent.SetLocalPosition(position);
    itemsParent.SetLocalRotation(rotation);
    _start = continuousControl.OnContiniousStart.Connect([this](IPermissive& p) { StartContinuous(p); });
    _end = continuousControl.OnContiniousEnd.Connect([this] { EndContinuous(); });
}

HideBackpack::~HideBackpack() {
    Dispose();
}

void HideBackpack::StartContinuous(IPermissive&) {
    TurnTo(kHidden);
}

void HideBackpack::EndContinuous() {
    TurnTo(kShown);
}

void HideBackpack::TurnTo(const engine::Vector3& euler) {
    _tween.Kill();
    engine::Transform* parent = _itemsParent.Get();
    if (!parent) return;
    _tween = engine::Tween::LocalRotate(*parent, euler, kTurnDuration);
}

// The handlers capture this, so they must be disconnected before the object goes. The destructor
// runs this again after an explicit Dispose.
void HideBackpack::Dispose() {
    _tween.Kill();
    _start.Reset();
    _end.Reset();
}

}  // namespace MainGame::Character
