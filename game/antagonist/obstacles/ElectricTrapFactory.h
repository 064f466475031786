#pragma once
// Makes electric traps from the game's trap template at the antagonist's pose, through the scene's
// container, as roots of the scene.

#include <memory>

#include "engine/di/Container.h"
#include "game/game_state/data/ElectricTrapsConfig.h"

namespace MainGame::AntagonistBrain {
class Antagonist;
}

namespace MainGame::Traps {

class ElectricTrap;

class ElectricTrapFactory {
public:
    // The container outlives what it binds, this factory among them.
    ElectricTrapFactory(engine::Container& container,
                        std::shared_ptr<const Puzzles::ElectricTrapsConfig> config,
                        std::shared_ptr<AntagonistBrain::Antagonist> antagonist);

    // A new trap; a config without a template, or a template without a trap, is a content error
    // (InvalidOperationException) that leaves nothing in the scene.
    ElectricTrap& Create();

private:
    engine::Container* _container;
    std::shared_ptr<const Puzzles::ElectricTrapsConfig> _config;
    std::shared_ptr<AntagonistBrain::Antagonist> _antagonist;
};

}  // namespace MainGame::Traps
