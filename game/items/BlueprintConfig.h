#pragma once
// One crafting recipe as the designers make it, and the workbench's own settings.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"

namespace MainGame::Items {

class BlueprintConfig {
public:
    // One workbench slot of the recipe. The item template it names is given by what the blueprint reads
    // of it: its kind's id, its resources path and the term of its name.
    struct ComponentData {
        std::string ItemId;
        std::string ItemPath;
        std::string ItemNameTerm;
        std::string Sprite;
        bool CanAddByAds = false;

        static void Describe(engine::Fields<ComponentData>& f) {
            f.Field("ItemId", &ComponentData::ItemId)
                .Field("ItemPath", &ComponentData::ItemPath)
                .Field("ItemNameTerm", &ComponentData::ItemNameTerm)
                .Field("Sprite", &ComponentData::Sprite)
                .Field("CanAddByAds", &ComponentData::CanAddByAds);
        }
    };

    static void Describe(engine::Fields<BlueprintConfig>& f) {
        f.Field("_id", &BlueprintConfig::_id)
            .Field("_oneOff", &BlueprintConfig::_oneOff)
            .Field("_nameTerm", &BlueprintConfig::_nameTerm)
            .Field("_resultItemPath", &BlueprintConfig::_resultItemPath)
            .Field("_requiredItems", &BlueprintConfig::_requiredItems);
    }

    BlueprintConfig() = default;
    BlueprintConfig(std::string id, bool oneOff, std::string nameTerm, std::string resultItemPath,
                    std::vector<ComponentData> requiredItems)
        : _id(std::move(id)),
          _oneOff(oneOff),
          _nameTerm(std::move(nameTerm)),
          _resultItemPath(std::move(resultItemPath)),
          _requiredItems(std::move(requiredItems)) {}

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] bool OneOff() const { return _oneOff; }
    [[nodiscard]] const std::string& NameTerm() const { return _nameTerm; }
    [[nodiscard]] const std::string& ResultItemPath() const { return _resultItemPath; }
    [[nodiscard]] int RequiredItemsCount() const { return static_cast<int>(_requiredItems.size()); }
    [[nodiscard]] const std::vector<ComponentData>& GetRequiredIComponents() const { return _requiredItems; }

private:
    std::string _id;
    bool _oneOff = false;
    std::string _nameTerm;
    std::string _resultItemPath;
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
