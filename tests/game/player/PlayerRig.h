/*
 * Loads a test scene with the player in it, looks up the player's components once and keeps plain
 * pointers to them for the tests. A test sets a stick value, which the driver passes to the body
 * in every fixed step, and then steps time; without a step the stick moves nothing. Feet reads the
 * result back from the body.
 */
#pragma once
// The player rig of tests/content/scenes/player/walk.json (or another scene of that folder) in a world
// stepped at the physics step (0.02 s), with a driver that feeds the body a stick value every physics step.

#include <gtest/gtest.h>

#include <functional>

#include "engine/content/Content.h"
#include "engine/content/SceneContent.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/SceneManager.h"
#include "game/player/CharacterClimbing.h"
#include "game/player/CharacterCrouch.h"
#include "game/player/MovementContent.h"
#include "game/player/PlayerBindings.h"
#include "game/player/PlayerBody.h"
#include "game/player/PlayerMovement.h"

namespace hush_test {

// Calls `move` every fixed step, before the physics.
class StickDriver final : public engine::Behaviour {
public:
    std::function<void()> move;

protected:
    void FixedUpdate() override {
        if (move) move();
    }
};

class PlayerRig {
public:
    static constexpr double kFrame = 0.02;

    explicit PlayerRig(const char* scene = "player/walk") {
        // The settings are applied through a static call and not held by the rig, so defaults go
        // in before the scene loads and again in the destructor.
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        engine::Physics::RegisterContent();
        engine::RegisterSceneContent();
        MainGame::Character::RegisterMovementContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        engine::Content::LoadSceneInto(scene, scenes.ActiveScene());
        engine::GameObject* player = scenes.ActiveScene().Find("Player");
        body = player->GetComponent<MainGame::Character::PlayerBody>();
        movement = player->GetComponent<MainGame::Character::PlayerMovement>();
        crouch = player->GetComponent<MainGame::Character::CharacterCrouch>();
        climbing = player->GetComponent<MainGame::Character::CharacterClimbing>();
        bindings = player->GetComponent<MainGame::Character::PlayerBindings>();
        camera = &player->transform().Find("CameraRoot/Camera")->gameObject().transform();
        movement->SetCamera(*camera);
        driver = &scenes.ActiveScene().CreateGameObject("Driver").AddComponent<StickDriver>();
        // The lambda reads forward and side when it runs, so a later Stick call counts from the
        // next fixed step. It holds the rig's address, so the rig must stay where it was built.
        driver->move = [this] { body->Move(forward, side); };
    }
    ~PlayerRig() { engine::Physics::ApplySettings(engine::PhysicsSettings{}); }

    // Places the feet and lets the body settle on the ground.
    void PlaceAt(const engine::Vector3& feet) {
        // The stick is zeroed before the 0.2 s (ten frames) run, or an earlier value would push
        // the body off the spot. It stays zero afterwards.
        body->SetPosition(feet);
        Stick(0, 0);
        StepSeconds(0.2);
    }
    void Stick(float f, float s) {
        forward = f;
        side = s;
    }
    void StepSeconds(double seconds) { app.StepSeconds(seconds, kFrame); }
    [[nodiscard]] engine::Vector3 Feet() const { return body->Position(); }

    engine::LogCapture log;
    engine::Application app;
    // Built from app, so it must be declared after it.
    engine::SceneManager scenes{app};
    MainGame::Character::PlayerBody* body = nullptr;
    MainGame::Character::PlayerMovement* movement = nullptr;
    MainGame::Character::CharacterCrouch* crouch = nullptr;
    MainGame::Character::CharacterClimbing* climbing = nullptr;
    MainGame::Character::PlayerBindings* bindings = nullptr;
    engine::Transform* camera = nullptr;
    StickDriver* driver = nullptr;
    float forward = 0;
    float side = 0;
};

}  // namespace hush_test
