#pragma once
// The backpack's counters for the whole run, saved with the progress as "Traps".

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/items/BackpackItemModel.h"
#include "game/save/Serializers.h"

namespace MainGame::Items {

class BackpackModel final : public Serialization::IProgressSerializer {
public:
    BackpackModel() = default;

    [[nodiscard]] std::string Id() const override { return "Traps"; }
    std::string GetSerializedData() override;
    // False for a missing or empty text or one without "Data". A loaded array replaces the counters, keyed by
    // type (a repeated type: the later entry wins); a kind the record lacks gets a zero counter, so the
    // backpack always finds one counter per kind.
    bool TryDeserialize(const std::optional<std::string>& json) override;
    // Three zero counters: StickyTrap, SleepingSpray, PetardBox.
    void Clear() override;

    // The counter object itself: a scene's backpack keeps it for as long as that scene plays.
    // engine::KeyNotFoundException when there is none of that type (before the first load or clear).
    [[nodiscard]] std::shared_ptr<BackpackItemModel> GetItem(BackpackItemType type) const;
    // The counter, or null when there is none of that type.
    [[nodiscard]] std::shared_ptr<BackpackItemModel> Find(BackpackItemType type) const;
    void AddItems(BackpackItemType type, int count);

private:
    // In the order the counters were entered, which is the order they are saved in.
    std::vector<std::shared_ptr<BackpackItemModel>> _storedItems;
};

}  // namespace MainGame::Items
