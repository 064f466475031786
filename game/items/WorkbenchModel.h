#pragma once
// The crafting workbench's model for the whole run: the blueprints the player has, the selected one, the
// slots' contents and a waiting result. Only the blueprints and the selection are saved ("Workbench"); the
// items in the slots are scene items and come back with the scene.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/RecordFields.h"
#include "game/items/Blueprint.h"
#include "game/items/BlueprintConfig.h"
#include "game/items/BlueprintsFactory.h"
#include "game/items/WorkbenchSlotModel.h"
#include "game/save/Serializers.h"

namespace MainGame::Items {

struct WorkbenchSerializedData {
    std::vector<std::string> AvailableBlueprintIds;
    int SelectedBlueprintIndex = 0;

    static void Describe(engine::RecordFields<WorkbenchSerializedData>& f) {
        f.Field("AvailableBlueprintIds", &WorkbenchSerializedData::AvailableBlueprintIds)
            .Field("SelectedBlueprintIndex", &WorkbenchSerializedData::SelectedBlueprintIndex);
    }
};

class WorkbenchModel final : public Serialization::IProgressSerializer {
public:
    WorkbenchModel(std::shared_ptr<const BlueprintsFactory> blueprintsFactory,
                   std::shared_ptr<const WorkbenchConfig> config);

    [[nodiscard]] std::string Id() const override { return "Workbench"; }
    // "" while there is no record (before the first load or clear, or after an empty text).
    std::string GetSerializedData() override;
    // False for a missing or empty text. A saved id without a recipe throws "BlueprintConfig not found".
    bool TryDeserialize(const std::optional<std::string>& json) override;
    // The default blueprints, the first selected; the slots and a crafted result are left alone.
    void Clear() override;

    const int ComponentsNumber;

    [[nodiscard]] int AvailableBlueprintsCount() const {
        return static_cast<int>(_availableBlueprints.size());
    }
    [[nodiscard]] bool HasAvailableBlueprints() const { return AvailableBlueprintsCount() > 0; }
    [[nodiscard]] const std::vector<std::shared_ptr<const Blueprint>>& AvailableBlueprints() const {
        return _availableBlueprints;
    }

    [[nodiscard]] int SelectedBlueprintIndex() const { return _selectedBlueprintIndex; }
    // The one place where the selection changes: stores it in the record and refills the slots' targets.
    void SetSelectedBlueprintIndex(int index);
    // None for -1 or an index out of range.
    [[nodiscard]] const std::shared_ptr<const Blueprint>& SelectedBlueprint() const {
        return _selectedBlueprint;
    }

    [[nodiscard]] bool CanCraft() const { return _selectedBlueprint && _canCraft && !_hasCraftedItem; }
    [[nodiscard]] bool CanSelectNexBlueprint() const {
        return AvailableBlueprintsCount() > 1 && !_hasCraftedItem;
    }
    [[nodiscard]] bool HasCraftedItem() const { return _hasCraftedItem; }
    [[nodiscard]] const std::string& CraftedItemPath() const { return _craftedItemPath; }
    // No range check: callers check.
    [[nodiscard]] WorkbenchSlotModel& GetSlotModelByIndex(int index) { return _slotModels[index]; }

    [[nodiscard]] bool IsBlueprintContains(const BlueprintConfig& config) const;
    // Appends the recipe (selected when it is the first). A recipe whose id the factory cannot find again
    // would be saved and break every later load, so it is refused with an error: none is returned.
    std::shared_ptr<const Blueprint> AddNewBlueprint(const BlueprintConfig& config);
    // By identity: a blueprint that is not one of AvailableBlueprints() selects none.
    void SelectBlueprint(const Blueprint& blueprint);
    // Wraps round to the first.
    void SelectNextBlueprint();
    // Drops the selected blueprint and selects the one before it (the first when it was the first); none
    // only once the list is empty. Nothing happens while none is selected.
    void RemoveCurrentBlueprint();
    void SetItemToSlot(int index, std::string itemId);
    // The selected blueprint's result waits in the result spot and the slots are emptied.
    void Craft();
    void ClearCraftedStorage();
    void SetCraftedItem(bool hasItem, std::string itemPath);

private:
    void UpdateCraftConditions();
    void UpdateCanCraft();
    WorkbenchSerializedData& Record();

    std::shared_ptr<const BlueprintsFactory> _blueprintsFactory;
    std::shared_ptr<const WorkbenchConfig> _config;
    std::vector<WorkbenchSlotModel> _slotModels;
    std::vector<std::shared_ptr<const Blueprint>> _availableBlueprints;
    std::optional<WorkbenchSerializedData> _serializedData;
    int _selectedBlueprintIndex = -1;
    bool _canCraft = false;
    std::shared_ptr<const Blueprint> _selectedBlueprint;
    bool _hasCraftedItem = false;
    std::string _craftedItemPath;
};

}  // namespace MainGame::Items
