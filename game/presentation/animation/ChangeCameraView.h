#pragma once
// Takes the camera from where it is to a fixed view of an object (a closer look, a device, a hiding place):
// the camera rig moves under the view's anchor, then the player looks around from there, within the view's
// limits when it sets them. The camera stays at the view until another animation takes it elsewhere.

#include <memory>

#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/math/Types.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/animation/BaseAnimation.h"
#include "game/player/CameraBorders.h"

namespace MainGame::Character {
class CameraMotion;
class Player;
}  // namespace MainGame::Character

namespace MainGame::Animations {

class ChangeCameraView : public BaseAnimation {
public:
    static void Describe(engine::Fields<ChangeCameraView>& f) {
        f.Ref("_defaultCameraParent", &ChangeCameraView::_defaultCameraParent)
            .Ref("_defaultRotationTarget", &ChangeCameraView::_defaultRotationTarget)
            .Field("_duration", &ChangeCameraView::_duration)
            .Field("_setBorders", &ChangeCameraView::_setBorders)
            .Field("_defaultBorders", &ChangeCameraView::_defaultBorders);
    }

    ChangeCameraView() = default;
    // The editor data and the services, not the view in use (taken again when the copy wakes).
    ChangeCameraView(const ChangeCameraView& other);
    HUSH_CLONABLE(ChangeCameraView)
    void OnCloned(const engine::CloneMap& map) override;

    void Construct(std::shared_ptr<Character::CameraMotion> cameraMotion,
                   std::shared_ptr<Character::Player> player);

    // The rotation target in use, else the view's own.
    [[nodiscard]] engine::Transform* CameraTarget() const;
    [[nodiscard]] engine::Transform* DefaultCameraParent() const { return _defaultCameraParent.Get(); }
    [[nodiscard]] const Character::CameraBorders& Borders() const { return _borders; }

    // Another anchor and rotation target for the next entry.
    void SetTarget(engine::Transform* parent, engine::Transform* rotationTarget);
    // The gameplay camera's own limits for the next entry.
    void SetPlayerBorders();
    // Back to the view's own anchor, rotation target and limits (the limits' origin at the anchor's start
    // yaw); the rotation target takes the anchor's start rotation.
    void ToDefault();
    // Enters the player's own camera point with the gameplay limits.
    engine::Task<> ToPlayer(engine::CancellationToken token);

    // A second play while the entry runs fails with NotImplementedException and leaves the entry alone.
    engine::Task<> OnPlay() override;
    // Only while the entry runs: ends it and the camera's moves, leaving the camera where it is.
    void OnSkip() override;
    void OnStop() override { OnSkip(); }

protected:
    void Awake() override;
    void Destroy() override;

private:
    engine::Task<> Enter(float duration);

    engine::Ref<engine::Transform> _defaultCameraParent;
    engine::Ref<engine::Transform> _defaultRotationTarget;
    float _duration = 0;
    bool _setBorders = false;
    Character::CameraBorders _defaultBorders;

    std::shared_ptr<Character::CameraMotion> _cameraMotion;
    std::shared_ptr<Character::Player> _player;
    engine::Ref<engine::Transform> _cameraParent;
    engine::Ref<engine::Transform> _rotationTarget;
    Extensions::Async::AsyncExtensions::Source _token;
    engine::Quaternion _startCameraRotation{1, 0, 0, 0};
    Character::CameraBorders _borders;
    bool _isEnter = false;
    int _entries = 0;
};

}  // namespace MainGame::Animations
