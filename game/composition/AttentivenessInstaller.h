#pragma once
// Binds the attentiveness levels the designers list. It sits on a location's scene context before the
// characters installer, whose antagonist reads the levels as soon as it is bound.
//
//   {"type": "AttentivenessInstaller",
//    "_attentivenessStates": {"_states": [{"Key": "Low", "Value": "Attentiveness/Low"}, ...]}}

#include <memory>

#include "engine/content/Fields.h"
#include "engine/content/SceneContext.h"
#include "game/antagonist/stats/AttentivenessStates.h"

namespace CompositeRoot {

class AttentivenessInstaller final : public engine::MonoInstaller {
public:
    static void Describe(engine::Fields<AttentivenessInstaller>& f) {
        f.Field("_attentivenessStates", &AttentivenessInstaller::_attentivenessStates);
    }

    void InstallBindings() override {
        Bind<MainGame::AntagonistBrain::AttentivenessStates>().AsSingle().FromInstance(
            std::make_shared<MainGame::AntagonistBrain::AttentivenessStates>(_attentivenessStates));
    }

    MainGame::AntagonistBrain::AttentivenessStates _attentivenessStates;
};

}  // namespace CompositeRoot
