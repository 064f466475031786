#pragma once
// The player's standing and crouching poses: the mover's height and step height and the camera root's
// height. The standing pose is what the rig has when this component wakes.
//
// The camera root's height is the goal of its SmoothPosition (engine/scene/SmoothFollow.h) when the root
// has one, so the view glides to a new pose; standing up measures the head room from where the view is
// now. A root without one is moved at once.

#include "engine/content/Fields.h"
#include "engine/physics/CharacterMover.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SmoothFollow.h"
#include "engine/scene/Transform.h"
#include "game/player/ICrouching.h"

namespace MainGame::Character {

class CharacterCrouch final : public engine::Behaviour, public ICrouching {
public:
    static void Describe(engine::Fields<CharacterCrouch>& f) {
        f.Ref("_mover", &CharacterCrouch::_mover)
            .Ref("_cameraRoot", &CharacterCrouch::_cameraRoot)
            .Field("_colliderHeight", &CharacterCrouch::_colliderHeight)
            .Field("_stepHeightRatio", &CharacterCrouch::_stepHeightRatio)
            .Field("_cameraHeight", &CharacterCrouch::_cameraHeight)
            .Field("_upRaycastMask", &CharacterCrouch::_upRaycastMask);
    }

    [[nodiscard]] bool IsCrouching() const override { return _isCrouching; }
    void Crouch() override;
    // Casts up from the camera root over the height it would rise; a hit keeps the crouch.
    void StandUp() override;

protected:
    void Awake() override;

private:
    // The step height is a ratio of the collider height; the capsule keeps its feet where they are.
    void SetPose(float colliderHeight, float stepHeightRatio, float cameraHeight, bool crouching);
    [[nodiscard]] engine::SmoothPosition* Smoothing() const;

    engine::Ref<engine::CharacterMover> _mover;
    engine::Ref<engine::Transform> _cameraRoot;
    float _colliderHeight = 1;
    float _stepHeightRatio = 0.15f;
    float _cameraHeight = 0.8f;
    int _upRaycastMask = ~0;
    float _startColliderHeight = 2;
    float _startHeightRatio = 0.15f;
    float _startCameraHeight = 1.6f;
    bool _isCrouching = false;
};

}  // namespace MainGame::Character
