#pragma once
// The player's inventory and interactor tuning, held by PlayerDataInstaller.

#include <cstdint>

#include "engine/content/Fields.h"

namespace MainGame::Data::Characters {

class PlayerData {
public:
    static void Describe(engine::Fields<PlayerData>& f) {
        f.Field("_dropForce", &PlayerData::_dropForce)
            .Field("_wallDropDuration", &PlayerData::_wallDropDuration)
            .Field("_animationDuration", &PlayerData::_animationDuration)
            .Field("_raycastDistance", &PlayerData::_raycastDistance)
            .Field("_updateDelay", &PlayerData::_updateDelay);
    }

    // Force with which the held item is dropped.
    [[nodiscard]] float DropForce() const { return _dropForce; }
    // Duration of the push that moves a dropped or thrown item away from a wall.
    [[nodiscard]] float WallDropDuration() const { return _wallDropDuration; }
    // Duration of the inventory's item animations.
    [[nodiscard]] float AnimationDuration() const { return _animationDuration; }
    // Length of the interactor's ray from the camera.
    [[nodiscard]] float RaycastDistance() const { return _raycastDistance; }
    // Milliseconds between two target checks of the interactor.
    [[nodiscard]] std::int32_t UpdateDelay() const { return _updateDelay; }

private:
    float _dropForce = 0;
    float _wallDropDuration = 0;
    float _animationDuration = 0;
    float _raycastDistance = 0;
    std::int32_t _updateDelay = 0;
};

}  // namespace MainGame::Data::Characters
