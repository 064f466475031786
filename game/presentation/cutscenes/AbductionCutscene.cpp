// The three camera rigs of the catch cutscenes.
#include "game/presentation/cutscenes/AbductionCutscene.h"

#include "engine/math/Math.h"
#include "game/presentation/cutscenes/LookAtCutscene.h"
#include "game/presentation/cutscenes/ShelterCatchCutscene.h"

namespace MainGame::Cutscenes {

namespace {
// The parent is set first, then the local pose is cleared under it, so the object lands exactly on
// the parent wherever it stood before. In the other order the zeros would be relative to the old
// parent.
void AnchorUnder(engine::Transform* moved, engine::Transform& parent) {
    if (!moved) return;
    moved->SetParent(&parent);
    moved->SetLocalPosition(engine::Vector3(0, 0, 0));
    moved->SetLocalRotation(engine::Rotation::identity);
}
}  // namespace

void AbductionCutscene::SetCameraToParent(engine::Transform& parent) {
    AnchorUnder(_firstCamera.Get(), parent);
}

void AbductionCutscene::SetNullToParent(engine::Transform& parent) {
    AnchorUnder(_nullPoint.Get(), parent);
}

// Sets what the camera looks at, not its place; without a camera it does nothing.
void LookAtCutscene::SetLookAt(engine::Transform& target) {
    if (_lookAtCamera) _lookAtCamera->SetLookAt(&target);
}

void ShelterCatchCutscene::SetCameraToParent(engine::Transform& parent) {
    AnchorUnder(_firstCamera.Get(), parent);
}

}  // namespace MainGame::Cutscenes
