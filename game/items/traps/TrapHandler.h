#pragma once
// Lays the player's traps: TrapsFactory makes a trap from its kind's template (with injection, at the
// record's pose, without a parent), TrapHandler gives it its record and places it.

#include <memory>

#include "engine/math/Types.h"
#include "game/items/traps/TrapData.h"

namespace engine {
class Container;
}
namespace MainGame::Scenes {
class SceneTransfer;
}

namespace MainGame::Traps {

class StickyTrapBehaviour;
class TrapsConfig;

class TrapsFactory {
public:
    TrapsFactory(engine::Container& container, std::shared_ptr<const TrapsConfig> config);

    // The new trap, or null when the config has no template of the kind ("Trap Prefab Not Found") or the
    // template carries no trap (a content error naming it).
    StickyTrapBehaviour* Create(const TrapData& trapData);

private:
    engine::Container* _container;
    std::shared_ptr<const TrapsConfig> _config;
};

class TrapHandler {
public:
    TrapHandler(std::shared_ptr<TrapsFactory> factory, std::shared_ptr<Scenes::SceneTransfer> sceneTransfer);

    // Lays a trap of `type` starting from the pose given; false when none could be made, so the caller
    // keeps its charge.
    bool CreateTrap(TrapType type, const engine::Vector3& itemPointForward, const engine::Vector3& position,
                    const engine::Quaternion& rotation, const engine::Vector3& localScale);

private:
    std::shared_ptr<TrapsFactory> _factory;
    std::shared_ptr<Scenes::SceneTransfer> _sceneTransfer;
};

}  // namespace MainGame::Traps
