#include "game/items/WorkbenchModel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/save/JsonSerialize.h"

namespace MainGame::Items {

using Serialization::JsonSerialize;

WorkbenchModel::WorkbenchModel(std::shared_ptr<const BlueprintsFactory> blueprintsFactory,
                               std::shared_ptr<const WorkbenchConfig> config)
    : ComponentsNumber(config->CrfatElementsNumber),
      _blueprintsFactory(std::move(blueprintsFactory)),
      _config(std::move(config)),
      _slotModels(static_cast<std::size_t>(std::max(ComponentsNumber, 0)),
                  WorkbenchSlotModel(std::string())) {}

std::string WorkbenchModel::GetSerializedData() {
    engine::Log::Info("Save workbench model in file");
    return _serializedData ? JsonSerialize::Serialize(*_serializedData) : std::string();
}

bool WorkbenchModel::TryDeserialize(const std::optional<std::string>& json) {
    if (!json || json->empty()) {
        _serializedData.reset();
        return false;
    }
    auto record = JsonSerialize::Deserialize<WorkbenchSerializedData>(json);
    std::vector<std::shared_ptr<const Blueprint>> blueprints;
    for (const auto& id : record.AvailableBlueprintIds)
        blueprints.push_back(std::make_shared<const Blueprint>(_blueprintsFactory->Create(id)));
    _serializedData = std::move(record);
    _availableBlueprints = std::move(blueprints);
    SetSelectedBlueprintIndex(_serializedData->SelectedBlueprintIndex);
    return true;
}

void WorkbenchModel::Clear() {
    WorkbenchSerializedData record;
    std::vector<std::shared_ptr<const Blueprint>> blueprints;
    for (const auto& config : _config->GetDefaultBlueprints()) {
        record.AvailableBlueprintIds.push_back(config->Id());
        blueprints.push_back(std::make_shared<const Blueprint>(_blueprintsFactory->Create(*config)));
    }
    _serializedData = std::move(record);
    _availableBlueprints = std::move(blueprints);
    SetSelectedBlueprintIndex(_availableBlueprints.empty() ? -1 : 0);
}

void WorkbenchModel::SetSelectedBlueprintIndex(int index) {
    _selectedBlueprintIndex = index;
    if (_serializedData) _serializedData->SelectedBlueprintIndex = index;
    _selectedBlueprint =
        index >= 0 && index < AvailableBlueprintsCount() ? _availableBlueprints[index] : nullptr;
    UpdateCraftConditions();
}

void WorkbenchModel::UpdateCraftConditions() {
    for (std::size_t i = 0; i < _slotModels.size(); ++i) {
        // A blueprint with fewer components than slots leaves the rest without a target, so it cannot be
        // crafted rather than reading past its components.
        const BlueprintComponentData* component = nullptr;
        if (_selectedBlueprint && i < _selectedBlueprint->RequiredItems.size())
            component = &_selectedBlueprint->RequiredItems[i];
        _slotModels[i].SetComponentData(component);
    }
    _canCraft = std::all_of(_slotModels.begin(), _slotModels.end(),
                            [](const WorkbenchSlotModel& slot) { return slot.IsItemCorrect(); });
}

}  // namespace MainGame::Items
