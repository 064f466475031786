#pragma once
// One crafting recipe as the designers make it, and the workbench's own settings.

#include <memory>
#include <string>
#include <utility>
#include <vector>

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
    };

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

    [[nodiscard]] const std::vector<std::shared_ptr<const BlueprintConfig>>& GetDefaultBlueprints() const {
        return _defaultBlueprints;
    }
};

}  // namespace MainGame::Items
