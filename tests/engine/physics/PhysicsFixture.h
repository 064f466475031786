/*
 * Gives physics tests an application with an active scene, and helpers that fill the scene and
 * advance time. Object places a named object on a layer, and Box builds on it to add a configured
 * collider. Step and StepSeconds drive the same application in frames of kFrame, so simulation
 * happens when a test asks for it.
 */
#pragma once
// The smallest physics world: an Application stepped one fixed step (0.02 s) per frame, its scenes, the
// default physics settings (restored afterwards) and a capture of the log.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"

namespace hush_test {

class PhysicsTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.02;

    // Runs after the members below are built; the destructor's call runs before they are
    // destroyed, so both find a live application.
    PhysicsTest() { engine::Physics::ApplySettings(engine::PhysicsSettings{}); }
    ~PhysicsTest() override { engine::Physics::ApplySettings(engine::PhysicsSettings{}); }

    void Step(int frames = 1) { app.StepFrames(frames, kFrame); }
    void StepSeconds(double seconds) { app.StepSeconds(seconds, kFrame); }

    engine::GameObject& Object(const std::string& name, const engine::Vector3& position,
                               const std::string& layer = "Default") {
        engine::GameObject& object = scenes.ActiveScene().CreateGameObject(name);
        object.transform().SetPosition(position);
        object.SetLayer(engine::LayerMask::NameToLayer(layer));
        return object;
    }
    engine::BoxCollider& Box(const std::string& name, const engine::Vector3& position,
                             const engine::Vector3& size, const std::string& layer = "Default",
                             bool trigger = false) {
        engine::GameObject& object = Object(name, position, layer);
        object.SetActive(false);  // the collider joins the world once it is set up
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        object.SetActive(true);
        return box;
    }

    // Declaration order matters: the capture is built first and destroyed last, so it spans the
    // application's life, and scenes needs app to exist already.
    engine::LogCapture log;
    engine::Application app;
    engine::SceneManager scenes{app};
};

// Turns a miss into "(none)", so hits and misses can be checked with one string comparison.
inline std::string NameOf(const std::optional<engine::RaycastHit>& hit) {
    return hit ? hit->collider->name() : std::string("(none)");
}

}  // namespace hush_test
