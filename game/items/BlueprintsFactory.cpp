#include "game/items/BlueprintsFactory.h"

#include "engine/core/Exception.h"

namespace MainGame::Items {

BlueprintsFactory::BlueprintsFactory(std::vector<std::shared_ptr<const BlueprintConfig>> configs)
    : _configs(std::move(configs)) {}

Blueprint BlueprintsFactory::Create(const BlueprintConfig& config) const {
    Blueprint blueprint{config.Id(), config.NameTerm(), config.ResultItemPath(), config.OneOff(), {}};
    for (const auto& component : config.GetRequiredIComponents()) {
        blueprint.RequiredItems.push_back(BlueprintComponentData{component.Sprite, component.ItemId,
                                                                 component.ItemPath, component.CanAddByAds,
                                                                 component.ItemNameTerm});
    }
    return blueprint;
}

Blueprint BlueprintsFactory::Create(const std::string& blueprintId) const {
    for (const auto& config : _configs) {
        if (config && config->Id() == blueprintId) return Create(*config);
    }
    throw engine::KeyNotFoundException("BlueprintConfig not found");
}

}  // namespace MainGame::Items
