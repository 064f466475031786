#pragma once
// The player's camera rig as the player sets it up at scene start: the look target "CameraPoint" (which the
// rotation turns), the rig under it, the camera's default parent under the rig and the main camera under
// that, driven by one CameraMotion.

#include <memory>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/game_state/data/CameraSettings.h"
#include "game/player/CameraMotion.h"
#include "game/player/TransformRotation.h"
#include "support/World.h"

namespace hush_test {

struct CameraRig {
    CameraRig() {
        auto& scene = world.Scene();
        cameraPoint = &scene.CreateGameObject("CameraPoint").transform();
        cameraPoint->SetPosition({0, 1.6f, 0});
        auto& rigObject = scene.CreateGameObject("Rig");
        rotation = &rigObject.AddComponent<MainGame::Character::TransformRotation>();
        rig = &rigObject.transform();
        cameraParent = &scene.CreateGameObject("CameraParent", rig).transform();
        rotation->SetParent(cameraParent);
        rotation->SetBorders({80, 80, 180, 180, 0});
        auto& cameraObject = scene.CreateGameObject("Main Camera", cameraParent);
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        motion =
            std::make_shared<MainGame::Character::CameraMotion>(*rotation, MainGame::Data::CameraSettings{});
        motion->WarpRotationTo(cameraPoint->position(), cameraPoint->rotation(), cameraPoint);
        motion->SetRotationTarget(cameraPoint);
    }

    World world;
    engine::Transform* cameraPoint = nullptr;
    engine::Transform* rig = nullptr;
    engine::Transform* cameraParent = nullptr;
    MainGame::Character::TransformRotation* rotation = nullptr;
    engine::Camera* camera = nullptr;
    std::shared_ptr<MainGame::Character::CameraMotion> motion;
};

}  // namespace hush_test
