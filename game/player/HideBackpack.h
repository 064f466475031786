#pragma once
// Tilts the carried backpack items away (60 degrees about their x axis) while a continuous interaction holds
// the player, and back when it ends. One object per gameplay scene; the items parent is the player's
// BackpackPoint, which moves under the camera's rotation rig keeping its local pose.

#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace MainGame {
class ContinuousControl;
class IPermissive;
}  // namespace MainGame

namespace MainGame::Character {

class CameraMotion;

class HideBackpack final : public engine::IDisposable {
public:
    // The camera controller and the continuous control must outlive this object.
    HideBackpack(CameraMotion& cameraMotion, ContinuousControl& continuousControl,
                 engine::Transform& itemsParent);
    ~HideBackpack() override;
    HideBackpack(const HideBackpack&) = delete;
    HideBackpack& operator=(const HideBackpack&) = delete;

    // Each kills the running turn and turns from where the items are, the shortest way, in 1 s.
    void StartContinuous(IPermissive& interaction);
    void EndContinuous();
    void Dispose() override;

    [[nodiscard]] bool IsTurning() const { return _tween.IsActive(); }

private:
    void TurnTo(const engine::Vector3& euler);

    engine::Ref<engine::Transform> _itemsParent;
    engine::Tween _tween;
    engine::Subscription _start;
    engine::Subscription _end;
};

}  // namespace MainGame::Character
