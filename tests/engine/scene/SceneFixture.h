#pragma once
// The smallest world for scene tests: an Application with one fixed step per 0.02 s frame and its scenes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"

namespace scene_test {

class SceneTest : public ::testing::Test {
protected:
    SceneTest() { app.GetClock().fixedDeltaTime = 0.02f; }
    void Frame() { app.Step(0.02); }

    std::vector<std::string> trace;  // outlives the objects, whose OnDestroy still writes to it
    engine::Application app;
    engine::SceneManager scenes{app};
    engine::Scene& scene = scenes.ActiveScene();
};

// Writes "<id>.<callback>" for every lifecycle callback into a shared trace.
class Recorder : public engine::Behaviour {
public:
    Recorder(std::vector<std::string>& trace, std::string id) : _trace(&trace), _id(std::move(id)) {}
    HUSH_CLONABLE(Recorder)

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) { _trace->push_back(_id + "." + what); }
    std::vector<std::string>* _trace;
    std::string _id;
};

}  // namespace scene_test
