#pragma once
// The crafting workbench as an item target: a blueprint in the player's hands adds its recipe. Crafting,
// its slots and its board come with the workbench's own behaviour.

#include <memory>

#include "game/interaction/EnvironmentInteraction.h"

namespace MainGame::Items {
class BlueprintConfig;
}

namespace MainGame::Interaction {

class Workbench final : public EnvironmentInteraction {
public:
    HUSH_CLONABLE(Workbench)
    static void Describe(engine::Fields<Workbench>& f) { f.Base<EnvironmentInteraction>(); }

    Workbench() = default;
    Workbench(const Workbench& other) : EnvironmentInteraction(other) {}

    // Called by a blueprint item applied to the workbench.
    void AddNewBlueprint(std::shared_ptr<const Items::BlueprintConfig> config);
};

}  // namespace MainGame::Interaction
