#pragma once
// One crafting recipe as the designers make it (an asset of the "Craft" folder), and the workbench's own
// settings.
//
//   {"type": "BlueprintConfig", "_id": "axe", "_oneOff": true, "_name": "Items/Axe",
//    "_resultItem": "Items/Axe",
//    "_requiredItems": [{"ItemPrefab": "Items/Stick", "Sprite": "Icons/Stick"},
//                       {"ItemPrefab": "Items/Stone", "Sprite": "Icons/Stone", "CanAddByAds": true}]}
//
// The item templates are read as data (ReadItemTemplate), never built: a component's template needs a root
// Item with an entity id and a preset that allows the workbench; the result's, one whose preset allows the
// result spot. Anything else is a content error naming the file and field.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/Sprite.h"

namespace MainGame {
class IEntityData;
}
namespace MainGame::Data::Presets {
class PositionPreset;
}

namespace MainGame::Items {

// What a template's root Item says of the item, read without building it.
struct ItemTemplateData {
    std::shared_ptr<const IEntityData> _data;
    std::shared_ptr<const Data::Presets::PositionPreset> _positionPreset;
    std::string _resourcesPath;

    static void Describe(engine::Fields<ItemTemplateData>& f);
};

// None when the template's root has no Item (or a class derived from it).
[[nodiscard]] std::optional<ItemTemplateData> ReadItemTemplate(const engine::ObjectTemplate& original);
// The root Item's resources path, else the path the template was loaded by.
[[nodiscard]] std::string ResourcesPathOf(const engine::ObjectTemplate& original);

class BlueprintConfig {
public:
    // One workbench slot of the recipe.
    struct ComponentData {
        std::shared_ptr<const engine::ObjectTemplate> ItemPrefab;
        engine::Sprite Sprite;
        bool CanAddByAds = false;

        static void Describe(engine::Fields<ComponentData>& f) {
            f.Asset("ItemPrefab", &ComponentData::ItemPrefab)
                .Field("Sprite", &ComponentData::Sprite)
                .Field("CanAddByAds", &ComponentData::CanAddByAds);
        }
    };

    static void Describe(engine::Fields<BlueprintConfig>& f) {
        f.Field("_id", &BlueprintConfig::_id)
            .Field("_oneOff", &BlueprintConfig::_oneOff)
            .Field("_name", &BlueprintConfig::_name)
            .Asset("_resultItem", &BlueprintConfig::_resultItem)
            .Field("_requiredItems", &BlueprintConfig::_requiredItems);
    }
    // Refuses item templates the workbench could not use (see the top of the file).
    void CheckContent(engine::FieldReader& reader) const;

    BlueprintConfig() = default;
    BlueprintConfig(std::string id, bool oneOff, std::string name,
                    std::shared_ptr<const engine::ObjectTemplate> resultItem,
                    std::vector<ComponentData> requiredItems)
        : _id(std::move(id)),
          _oneOff(oneOff),
          _name(std::move(name)),
          _resultItem(std::move(resultItem)),
          _requiredItems(std::move(requiredItems)) {}

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] bool OneOff() const { return _oneOff; }
    // The term of the recipe's localized name.
    [[nodiscard]] const std::string& NameTerm() const { return _name; }
    [[nodiscard]] const std::shared_ptr<const engine::ObjectTemplate>& ResultItem() const {
        return _resultItem;
    }
    // The result item's resources path ("" without a result template).
    [[nodiscard]] std::string ResultItemPath() const;
    [[nodiscard]] int RequiredItemsCount() const { return static_cast<int>(_requiredItems.size()); }
    [[nodiscard]] const std::vector<ComponentData>& GetRequiredIComponents() const { return _requiredItems; }

private:
    std::string _id;
    bool _oneOff = false;
    std::string _name;
    std::shared_ptr<const engine::ObjectTemplate> _resultItem;
    std::vector<ComponentData> _requiredItems;
};

struct WorkbenchConfig {
    std::vector<std::shared_ptr<const BlueprintConfig>> _defaultBlueprints;
    int CrfatElementsNumber = 0;

    static void Describe(engine::Fields<WorkbenchConfig>& f) {
        f.Asset("_defaultBlueprints", &WorkbenchConfig::_defaultBlueprints)
            .Field("CrfatElementsNumber", &WorkbenchConfig::CrfatElementsNumber);
    }

    [[nodiscard]] const std::vector<std::shared_ptr<const BlueprintConfig>>& GetDefaultBlueprints() const {
        return _defaultBlueprints;
    }
};

}  // namespace MainGame::Items
