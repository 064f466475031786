/*
 * Turns a recipe config into a Blueprint value. The recipe's own fields are copied, while each
 * component's id, name term and path come from its item template, read without building the item.
 * Creation by id searches the configs in order, skips null entries and hands the match to the
 * overload that takes a config.
 */
#include "game/items/BlueprintsFactory.h"

#include "engine/core/Exception.h"
#include "game/core/EntityData.h"

namespace MainGame::Items {

BlueprintsFactory::BlueprintsFactory(std::vector<std::shared_ptr<const BlueprintConfig>> configs)
    : _configs(std::move(configs)) {}

Blueprint BlueprintsFactory::Create(const BlueprintConfig& config) const {
    Blueprint blueprint{config.Id(), config.NameTerm(), config.ResultItemPath(), config.OneOff(), {}};
    for (const auto& component : config.GetRequiredIComponents()) {
        BlueprintComponentData data;
        data.Sprite = component.Sprite.name;
        data.CanGetByAds = component.CanAddByAds;
        if (component.ItemPrefab) {
            const auto item = ReadItemTemplate(*component.ItemPrefab);
            // A template without a root Item, or an Item without entity data, leaves the id and
            // name term empty. The component is still appended, so a component's index stays the
            // same as in the config.
            if (item && item->_data) {
                data.ItemId = item->_data->Id();
                data.NameTerm = item->_data->Name();
            }
            data.ItemPath = ResourcesPathOf(*component.ItemPrefab);
        }
        blueprint.RequiredItems.push_back(std::move(data));
    }
    return blueprint;
}

bool BlueprintsFactory::Contains(const std::string& blueprintId) const {
    for (const auto& config : _configs) {
        if (config && config->Id() == blueprintId) return true;
    }
    return false;
}

Blueprint BlueprintsFactory::Create(const std::string& blueprintId) const {
    for (const auto& config : _configs) {
        if (config && config->Id() == blueprintId) return Create(*config);
    }
    throw engine::KeyNotFoundException("BlueprintConfig not found");
}

}  // namespace MainGame::Items
