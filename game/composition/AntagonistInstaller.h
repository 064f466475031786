#pragma once
// The antagonist's own services, installed by the characters installer from the antagonist that the scene's
// container built from its template: its body, eyes and ears, animator driver and grab, the state factories,
// the state machine, the facade, its voice and steps and the numbers of its senses and speed.

#include "engine/di/Installer.h"

namespace MainGame::AntagonistBrain {
class AntagonistBindings;
}

namespace CompositeRoot {

class AntagonistInstaller final : public engine::Installer {
public:
    explicit AntagonistInstaller(MainGame::AntagonistBrain::AntagonistBindings& bindings)
        : _bindings(bindings) {}
    void InstallBindings() override;

private:
    MainGame::AntagonistBrain::AntagonistBindings& _bindings;
};

}  // namespace CompositeRoot
