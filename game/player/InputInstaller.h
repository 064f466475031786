#pragma once
// The project container's input group: the input settings, the input-state factories and the input system.
// The bootstrap installer installs it; tests that need the project's input install the same.

#include <memory>

#include "engine/di/Installer.h"

namespace MainGame::Input {

class InputSettings;

class InputInstaller final : public engine::Installer {
public:
    explicit InputInstaller(std::shared_ptr<const InputSettings> settings);

    void InstallBindings() override;

private:
    std::shared_ptr<const InputSettings> _settings;
};

}  // namespace MainGame::Input
