#pragma once
// One component slot of the workbench: what the selected blueprint wants there and what lies in it.

#include <optional>
#include <string>
#include <utility>

#include "game/items/Blueprint.h"

namespace MainGame::Items {

class IWorkbenchSlotModel {
public:
    virtual ~IWorkbenchSlotModel() = default;
    [[nodiscard]] virtual const std::string& Sprite() const = 0;
    [[nodiscard]] virtual bool CanGetByAds() const = 0;
    [[nodiscard]] virtual bool HasStoredItem() const = 0;
    [[nodiscard]] virtual bool IsItemCorrect() const = 0;
    [[nodiscard]] virtual const std::string& NameTerm() const = 0;
};

class WorkbenchSlotModel final : public IWorkbenchSlotModel {
public:
    explicit WorkbenchSlotModel(std::string storedItemId) : _storedItemId(std::move(storedItemId)) {}

    [[nodiscard]] const std::string& Sprite() const override { return _sprite; }
    [[nodiscard]] bool CanGetByAds() const override { return _canGetByAds; }
    [[nodiscard]] const std::string& NameTerm() const override { return _nameTerm; }
    // No target while no blueprint is selected, so an empty slot never matches then.
    [[nodiscard]] const std::optional<std::string>& TargetItemId() const { return _targetItemId; }
    [[nodiscard]] const std::string& StoredItemId() const { return _storedItemId; }

    [[nodiscard]] bool HasStoredItem() const override { return !_storedItemId.empty(); }
    [[nodiscard]] bool IsItemCorrect() const override {
        return _targetItemId.has_value() && *_targetItemId == _storedItemId;
    }

    void StoreItem(std::string id) { _storedItemId = std::move(id); }
    void ClearStoredItem() { _storedItemId.clear(); }

    // The slot's wishes from one blueprint component; none clears them. The stored item stays.
    void SetComponentData(const BlueprintComponentData* data) {
        if (data) {
            _sprite = data->Sprite;
            _targetItemId = data->ItemId;
            _canGetByAds = data->CanGetByAds;
            _nameTerm = data->NameTerm;
        } else {
            _sprite.clear();
            _targetItemId.reset();
            _canGetByAds = false;
            _nameTerm.clear();
        }
    }

private:
    std::string _sprite;
    std::optional<std::string> _targetItemId;
    std::string _storedItemId;
    bool _canGetByAds = false;
    std::string _nameTerm;
};

}  // namespace MainGame::Items
