/*
 * Turns the configured template into a scene object and hands back a reference to its trap
 * component, which the scene owns. Content is checked twice: the template before anything is made,
 * the component once the object exists.
 */
#include "game/antagonist/obstacles/ElectricTrapFactory.h"

#include <utility>

#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "game/antagonist/Antagonist.h"
#include "game/antagonist/obstacles/ElectricTrap.h"

namespace MainGame::Traps {

ElectricTrapFactory::ElectricTrapFactory(engine::Container& container,
                                         std::shared_ptr<const Puzzles::ElectricTrapsConfig> config,
                                         std::shared_ptr<AntagonistBrain::Antagonist> antagonist)
    : _container(&container), _config(std::move(config)), _antagonist(std::move(antagonist)) {}

ElectricTrap& ElectricTrapFactory::Create() {
    if (!_config || !_config->TrapPrefab)
        throw engine::InvalidOperationException("ElectricTrapsConfig has no TrapPrefab");
    engine::GameObject& object = engine::Content::Instantiate(*_config->TrapPrefab, _antagonist->Position(),
                                                              _antagonist->Rotation(), nullptr, _container);
    auto* trap = object.GetComponent<ElectricTrap>();
    if (!trap) {
        // The name is copied first because the message needs it after the object is destroyed.
        // Immediate destruction means the faulty object is already gone when the exception leaves.
        const std::string name = object.name();
        engine::DestroyImmediate(object);
        throw engine::InvalidOperationException("The trap template \"" + name + "\" has no ElectricTrap");
    }
    return *trap;
}

}  // namespace MainGame::Traps
