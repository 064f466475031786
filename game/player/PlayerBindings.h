/*
 * Holds scene references that content fills in through Describe and that the player code reads
 * through plain getters. The references are independent and may each be empty, in which case the
 * getter gives null and the reader has to cope. Player copies the body and the head when it is
 * constructed but asks again for the camera point, the camera root and the camera bounce on each
 * use, so the moment at which a setter is called matters.
 */
#pragma once
// The player rig's references from which the player installer builds the player.

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/player/ICameraBounce.h"
#include "game/player/PlayerBody.h"

namespace MainGame::Character {

class PlayerBindings final : public engine::Behaviour {
public:
    // Pairs each reference with the name it is filled by. The names are strings independent of the
    // member names, so renaming a member is harmless, while changing a string breaks content that
    // uses the old one.
    static void Describe(engine::Fields<PlayerBindings>& f) {
        f.Ref("Body", &PlayerBindings::_body)
            .Ref("CameraPoint", &PlayerBindings::_cameraPoint)
            .Ref("CameraRoot", &PlayerBindings::_cameraRoot)
            .Ref("ItemPoint", &PlayerBindings::_itemPoint)
            .Ref("RadioPoint", &PlayerBindings::_radioPoint)
            .Ref("BackpackPoint", &PlayerBindings::_backpackPoint)
            .Ref("Head", &PlayerBindings::_head)
            .Ref("SurfaceRayPoint", &PlayerBindings::_surfaceRayPoint)
            .Ref("CameraBounce", &PlayerBindings::_cameraBounce)
            .Ref("PetardsParent", &PlayerBindings::_petardsParent)
            .Ref("PetardsUpPoint", &PlayerBindings::_petardsUpPoint)
            .Ref("PetardsDownPoint", &PlayerBindings::_petardsDownPoint)
            .Ref("SprayParent", &PlayerBindings::_sprayParent)
            .Ref("SprayUpPoint", &PlayerBindings::_sprayUpPoint)
            .Ref("SprayDownPoint", &PlayerBindings::_sprayDownPoint);
    }

    // Player refuses to be built when this is null; it does not make that demand of the other
    // references.
    [[nodiscard]] PlayerBody* Body() const { return _body.Get(); }
    [[nodiscard]] engine::Transform* CameraPoint() const { return _cameraPoint.Get(); }
    [[nodiscard]] engine::Transform* CameraRoot() const { return _cameraRoot.Get(); }
    [[nodiscard]] engine::Transform* ItemPoint() const { return _itemPoint.Get(); }
    [[nodiscard]] engine::Transform* RadioPoint() const { return _radioPoint.Get(); }
    [[nodiscard]] engine::Transform* BackpackPoint() const { return _backpackPoint.Get(); }
    [[nodiscard]] engine::Transform* Head() const { return _head.Get(); }
    [[nodiscard]] engine::Transform* SurfaceRayPoint() const { return _surfaceRayPoint.Get(); }
    // Where the petard box is held, and its raised and lowered poses there.
    [[nodiscard]] engine::Transform* PetardsParent() const { return _petardsParent.Get(); }
    [[nodiscard]] engine::Transform* PetardsUpPoint() const { return _petardsUpPoint.Get(); }
    [[nodiscard]] engine::Transform* PetardsDownPoint() const { return _petardsDownPoint.Get(); }
    // Where the spray can is held, and its raised and lowered poses there.
    [[nodiscard]] engine::Transform* SprayParent() const { return _sprayParent.Get(); }
    [[nodiscard]] engine::Transform* SprayUpPoint() const { return _sprayUpPoint.Get(); }
    [[nodiscard]] engine::Transform* SprayDownPoint() const { return _sprayDownPoint.Get(); }
    // A component that is an ICameraBounce, or null.
    [[nodiscard]] ICameraBounce* CameraBounce() const {
        // The cast gives null both for an empty reference and for a component of another type, so
        // a wrong assignment is not reported here and Player::FallAnimation just runs without the
        // bounce.
        return dynamic_cast<ICameraBounce*>(_cameraBounce.Get());
    }

    // The setters cover five of the references; the others can be filled through Describe alone.
    // Call SetBody and SetHead before the Player is constructed, since it keeps the values it read
    // then.
    void SetBody(PlayerBody* body) { _body = body; }
    void SetCameraPoint(engine::Transform* point) { _cameraPoint = point; }
    void SetItemPoint(engine::Transform* point) { _itemPoint = point; }
    void SetHead(engine::Transform* head) { _head = head; }
    void SetCameraBounce(engine::Behaviour* bounce) { _cameraBounce = bounce; }

private:
    engine::Ref<PlayerBody> _body;
    engine::Ref<engine::Transform> _cameraPoint;
    engine::Ref<engine::Transform> _cameraRoot;
    engine::Ref<engine::Transform> _itemPoint;
    engine::Ref<engine::Transform> _radioPoint;
    engine::Ref<engine::Transform> _backpackPoint;
    engine::Ref<engine::Transform> _head;
    engine::Ref<engine::Transform> _surfaceRayPoint;
    // Kept as a Behaviour, the type SetCameraBounce takes, and turned into the ICameraBounce
    // interface at the getter.
    engine::Ref<engine::Behaviour> _cameraBounce;
    engine::Ref<engine::Transform> _petardsParent;
    engine::Ref<engine::Transform> _petardsUpPoint;
    engine::Ref<engine::Transform> _petardsDownPoint;
    engine::Ref<engine::Transform> _sprayParent;
    engine::Ref<engine::Transform> _sprayUpPoint;
    engine::Ref<engine::Transform> _sprayDownPoint;
};

}  // namespace MainGame::Character
