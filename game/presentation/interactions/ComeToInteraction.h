#pragma once
// The approach step of a closer look or a device: the player is put at the interaction point, facing the
// object, and the camera eases onto the camera point. An animation, so its owner plays, skips and stops it.
//
// Content ("type": "ComeToInteraction"): "_interactionPoint" (where the player stands), "_cameraPoint" (the
// camera's anchor for the approach), "_exitCameraPoint" (optional: whose rotation the player's camera takes
// when the look ends), "_duration" (seconds of the camera move).

#include <memory>

#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/math/Types.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/animation/BaseAnimation.h"

namespace MainGame::Character {
class CameraMotion;
class Player;
}  // namespace MainGame::Character

namespace MainGame::Interaction {

class ComeToInteraction final : public Animations::BaseAnimation {
public:
    static void Describe(engine::Fields<ComeToInteraction>& f) {
        f.Ref("_interactionPoint", &ComeToInteraction::_interactionPoint)
            .Ref("_cameraPoint", &ComeToInteraction::_cameraPoint)
            .Ref("_exitCameraPoint", &ComeToInteraction::_exitCameraPoint)
            .Field("_duration", &ComeToInteraction::_duration);
    }

    ComeToInteraction() = default;
    // The editor data and the services (the copy records its own camera point's rotation when injected).
    ComeToInteraction(const ComeToInteraction& other);
    HUSH_CLONABLE(ComeToInteraction)
    void OnCloned(const engine::CloneMap& map) override;

    // Stores both and records the camera point's local rotation, which every approach starts from.
    void Construct(std::shared_ptr<Character::CameraMotion> cameraMotion,
                   std::shared_ptr<Character::Player> player);

    [[nodiscard]] engine::Transform* InteractionPoint() const { return _interactionPoint.Get(); }
    // The exit point's world rotation, else the interaction point's.
    [[nodiscard]] engine::Quaternion ExitCameraRotation() const;

    // The camera anchored to the camera point (its rotation reset), the player placed, then the camera's
    // linear move to the anchor's origin. InvalidOperationException before anything moves when it was not
    // injected or a point is missing.
    engine::Task<> OnPlay() override;
    void OnSkip() override;
    void OnStop() override;

private:
    engine::Ref<engine::Transform> _interactionPoint;
    engine::Ref<engine::Transform> _cameraPoint;
    engine::Ref<engine::Transform> _exitCameraPoint;
    float _duration = 0;

    std::shared_ptr<Character::CameraMotion> _cameraMotion;
    std::shared_ptr<Character::Player> _player;
    engine::Quaternion _startRotation{1, 0, 0, 0};
};

}  // namespace MainGame::Interaction
