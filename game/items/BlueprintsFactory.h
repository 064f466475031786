#pragma once
// Builds run-time blueprints from recipe configs; by id from the recipes it was given (the "Craft" set). A
// component's id, path and name term are read from its item template's root Item.

#include <memory>
#include <string>
#include <vector>

#include "game/items/Blueprint.h"
#include "game/items/BlueprintConfig.h"

namespace MainGame::Items {

class BlueprintsFactory {
public:
    explicit BlueprintsFactory(std::vector<std::shared_ptr<const BlueprintConfig>> configs);

    [[nodiscard]] Blueprint Create(const BlueprintConfig& config) const;
    // The first recipe with that id; engine::KeyNotFoundException "BlueprintConfig not found" when none.
    [[nodiscard]] Blueprint Create(const std::string& blueprintId) const;
    // Whether Create(blueprintId) finds a recipe.
    [[nodiscard]] bool Contains(const std::string& blueprintId) const;

private:
    std::vector<std::shared_ptr<const BlueprintConfig>> _configs;
};

}  // namespace MainGame::Items
