/*
 * Keeps the list of blueprints, the selection, the slot targets and the save record in step.
 * Loading, clearing, adding, selecting and removing end in SetSelectedBlueprintIndex whenever they
 * change the selection; it refills each slot's target and then recomputes _canCraft. Record ids
 * are changed beside the list, so the next save matches what the player has. Storing an item
 * changes no target and needs only the last step, UpdateCanCraft.
 */
#include "game/items/WorkbenchModel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/save/JsonSerialize.h"

namespace MainGame::Items {

using Serialization::JsonSerialize;

// ComponentsNumber is declared before the other members, so it is read from config before config
// is moved into _config; declaring it later would read a null pointer. It also sizes the slots,
// and a negative number gives none instead of wrapping to a huge size.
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

// An empty text drops only the record; the blueprints and the selection stay.
bool WorkbenchModel::TryDeserialize(const std::optional<std::string>& json) {
    if (!json || json->empty()) {
        _serializedData.reset();
        return false;
    }
    auto record = JsonSerialize::Deserialize<WorkbenchSerializedData>(json);
    // Built in a local list because Create may throw on an unknown id; the record and the list are
    // replaced only once every id has succeeded.
    std::vector<std::shared_ptr<const Blueprint>> blueprints;
    for (const auto& id : record.AvailableBlueprintIds)
        blueprints.push_back(std::make_shared<const Blueprint>(_blueprintsFactory->Create(id)));
    _serializedData = std::move(record);
    _availableBlueprints = std::move(blueprints);
    // Must follow the replacement of the list, as the index is checked against its new size.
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

// The index is kept as given even when out of range: 5 with three blueprints stays 5, in the
// record too, while the selected blueprint becomes null.
void WorkbenchModel::SetSelectedBlueprintIndex(int index) {
    _selectedBlueprintIndex = index;
    if (_serializedData) _serializedData->SelectedBlueprintIndex = index;
    _selectedBlueprint =
        index >= 0 && index < AvailableBlueprintsCount() ? _availableBlueprints[index] : nullptr;
    UpdateCraftConditions();
}

// With three slots and two required items, slots 0 and 1 get targets and slot 2 gets null, so its
// IsItemCorrect is false and _canCraft ends false.
void WorkbenchModel::UpdateCraftConditions() {
    for (std::size_t i = 0; i < _slotModels.size(); ++i) {
        // A blueprint with fewer components than slots leaves the rest without a target, so it cannot be
        // crafted rather than reading past its components.
        const BlueprintComponentData* component = nullptr;
        if (_selectedBlueprint && i < _selectedBlueprint->RequiredItems.size())
            component = &_selectedBlueprint->RequiredItems[i];
        _slotModels[i].SetComponentData(component);
    }
    UpdateCanCraft();
}

void WorkbenchModel::UpdateCanCraft() {
    _canCraft = std::all_of(_slotModels.begin(), _slotModels.end(),
                            [](const WorkbenchSlotModel& slot) { return slot.IsItemCorrect(); });
}

WorkbenchSerializedData& WorkbenchModel::Record() {
    // Only before the first load or clear: start one so the change is not lost from the next save.
    if (!_serializedData) {
        _serializedData.emplace();
        // A fresh record defaults to index 0, while the model may still have -1 for no selection.
        _serializedData->SelectedBlueprintIndex = _selectedBlueprintIndex;
    }
    return *_serializedData;
}

// Compares ids, whereas SelectBlueprint compares addresses.
bool WorkbenchModel::IsBlueprintContains(const BlueprintConfig& config) const {
    return std::any_of(_availableBlueprints.begin(), _availableBlueprints.end(),
                       [&config](const auto& blueprint) { return blueprint->Id == config.Id(); });
}

std::shared_ptr<const Blueprint> WorkbenchModel::AddNewBlueprint(const BlueprintConfig& config) {
    if (!_blueprintsFactory->Contains(config.Id())) {
        engine::Log::Error("Can't add blueprint \"" + config.Id() +
                           "\": no BlueprintConfig with that id in the \"Craft\" folder");
        return nullptr;
    }
    auto blueprint = std::make_shared<const Blueprint>(_blueprintsFactory->Create(config));
    _availableBlueprints.push_back(blueprint);
    Record().AvailableBlueprintIds.push_back(blueprint->Id);
    // Only the first blueprint selects itself; later ones leave the player's selection alone.
    if (AvailableBlueprintsCount() == 1) SetSelectedBlueprintIndex(0);
    return blueprint;
}

void WorkbenchModel::SelectBlueprint(const Blueprint& blueprint) {
    const auto found =
        std::find_if(_availableBlueprints.begin(), _availableBlueprints.end(),
                     [&blueprint](const auto& available) { return available.get() == &blueprint; });
    SetSelectedBlueprintIndex(
        found == _availableBlueprints.end() ? -1 : static_cast<int>(found - _availableBlueprints.begin()));
}

void WorkbenchModel::SelectNextBlueprint() {
    // From index 2 of three, next is 3 and wraps to 0; from -1 it is 0, the first.
    const int next = _selectedBlueprintIndex + 1;
    SetSelectedBlueprintIndex(next < AvailableBlueprintsCount() ? next : 0);
}

void WorkbenchModel::RemoveCurrentBlueprint() {
    if (!_selectedBlueprint) return;
    // This copy keeps the blueprint alive and its Id readable after the list lets go of it.
    const auto removed = _selectedBlueprint;
    std::erase(_availableBlueprints, removed);
    auto& ids = Record().AvailableBlueprintIds;
    if (const auto id = std::find(ids.begin(), ids.end(), removed->Id); id != ids.end()) ids.erase(id);
    // Removing index 2 selects 1. Removing index 0 gives -1, raised to 0 while others remain,
    // since the next blueprint has moved into that place; for the last blueprint -1 stays.
    int index = _selectedBlueprintIndex - 1;
    if (index < 0 && !_availableBlueprints.empty()) index = 0;
    SetSelectedBlueprintIndex(index);
}

// The index is not checked here, so the caller must keep it within 0 and ComponentsNumber - 1.
void WorkbenchModel::SetItemToSlot(int index, std::string itemId) {
    _slotModels[index].StoreItem(std::move(itemId));
    UpdateCanCraft();
}

void WorkbenchModel::Craft() {
    // This flag makes CanCraft and CanSelectNexBlueprint false until ClearCraftedStorage or
    // SetCraftedItem(false, ...) resets it.
    _hasCraftedItem = true;
    _craftedItemPath = _selectedBlueprint ? _selectedBlueprint->ResultItemPath : std::string();
    for (auto& slot : _slotModels) slot.ClearStoredItem();
}

void WorkbenchModel::ClearCraftedStorage() {
    _craftedItemPath.clear();
    _hasCraftedItem = false;
}

void WorkbenchModel::SetCraftedItem(bool hasItem, std::string itemPath) {
    _hasCraftedItem = hasItem;
    _craftedItemPath = std::move(itemPath);
}

}  // namespace MainGame::Items
