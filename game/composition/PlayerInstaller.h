#pragma once
// The player's own services, installed by the characters installer: the body, the held item, the player,
// its sounds.

#include "engine/di/Installer.h"

namespace MainGame::Character {
class PlayerBindings;
}

namespace CompositeRoot {

class PlayerInstaller final : public engine::Installer {
public:
    explicit PlayerInstaller(MainGame::Character::PlayerBindings& bindings) : _bindings(bindings) {}
    void InstallBindings() override;

private:
    void BindPlayer();

    MainGame::Character::PlayerBindings& _bindings;
};

}  // namespace CompositeRoot
