#pragma once
// The player's own services, installed by the characters installer: the body, the held item, the player,
// its sounds.

#include "engine/di/Installer.h"

namespace MainGame::Character {
class PlayerBindings;
class SprayAnimator;
class PetardsLauncher;
}  // namespace MainGame::Character

namespace CompositeRoot {

class PlayerInstaller final : public engine::Installer {
public:
    // `sprayAnimator`: the spray can's model, or null for a player without the spray; `petardsLauncher`: the
    // petard box, or null for a player without petards.
    explicit PlayerInstaller(MainGame::Character::PlayerBindings& bindings,
                             MainGame::Character::SprayAnimator* sprayAnimator = nullptr,
                             MainGame::Character::PetardsLauncher* petardsLauncher = nullptr)
        : _bindings(bindings), _sprayAnimator(sprayAnimator), _petardsLauncher(petardsLauncher) {}
    void InstallBindings() override;

private:
    void BindTraps();
    void BindPetards();
    void BindPlayer();

    MainGame::Character::PlayerBindings& _bindings;
    MainGame::Character::SprayAnimator* _sprayAnimator;
    MainGame::Character::PetardsLauncher* _petardsLauncher;
};

}  // namespace CompositeRoot
