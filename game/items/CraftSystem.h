#pragma once
// The scene's crafting: joins the run-wide WorkbenchModel with the scene's Workbench. It follows the
// player's hands to pick the workbench's state, lays items into slots, crafts by itself the moment the
// last correct component arrives (or a blueprint whose components already lie in place is selected), lets
// a rewarded ad fill a slot and hands the result to the result spot.
//
// Everything but the model may be missing (tests): a missing part is simply not told.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "game/core/ISpawner.h"
#include "game/interaction/EnvironmentInteraction.h"
#include "game/items/IWorkbenchServices.h"

namespace MainGame::States::GameProgress {
class Plot;
}
namespace MainGame::Character {
class Player;
}
namespace MainGame::Interaction {
class Workbench;
}

namespace MainGame::Items {

class BlueprintConfig;
class IWorkbenchSlotModel;
class Item;
class StoragePoint;
class WorkbenchModel;

class CraftSystem final : public engine::IDisposable, public std::enable_shared_from_this<CraftSystem> {
public:
    CraftSystem(std::shared_ptr<States::GameProgress::Plot> plot, std::shared_ptr<WorkbenchModel> model,
                std::shared_ptr<Character::Player> player, std::shared_ptr<IWorkbenchAds> advertisement,
                std::shared_ptr<IWorkbenchTasks> tasksSequence, std::shared_ptr<ISpawner<Item>> itemsSpawner);
    ~CraftSystem() override;
    CraftSystem(const CraftSystem&) = delete;
    CraftSystem& operator=(const CraftSystem&) = delete;

    // After each craft, with the created result.
    engine::Event<Item&> OnCrafted;

    void Dispose() override;

    // The first view stays; a second one is an error.
    void RegisterView(Interaction::Workbench& view);
    [[nodiscard]] Interaction::Workbench* View() const;
    [[nodiscard]] WorkbenchModel& Model() const { return *_model; }

    [[nodiscard]] bool CanSelectNexBlueprint() const;
    // Null (and an error) outside 0..ComponentsNumber-1.
    [[nodiscard]] IWorkbenchSlotModel* GetSlotModelByIndex(int index) const;

    void AddNewBlueprint(const std::shared_ptr<const BlueprintConfig>& config);
    void SelectNextBlueprint();
    // A slot's content changed; null when it was emptied.
    void SetItemToSlot(int index, Item* item);
    void SetItemToSlot(int index, const std::string& itemId);
    // Plays a rewarded ad whose reward fills slot `slotIndex`.
    void CreateItemByAds(int slotIndex);
    // The ad's reward: creates the selected blueprint's component of that slot in the slot.
    void CreateItemInSlot(int slotIndex);
    void Craft();
    // The result was taken from the result spot.
    void ClearCraftedStorage();
    // The plot's state is set up: reads the restored items lying in the slots and the result spot.
    void InitializeView();
    void PickUpItem(Item& item);
    void DropItem(Item& item);

    void UpdateSlotViews();
    void UpdateBlueprintName();
    void UpdateBasketIcon(int slotIndex);
    void UpdateBasketIcons();

    // The item template at a resources path, or null (an error is logged for a broken one).
    static std::shared_ptr<const engine::ObjectTemplate> LoadItemTemplate(const std::string& path);

private:
    // The created item lies in (or was refused by) the storage point; null when nothing could be made.
    Item* CreateItem(const std::string& itemPath, StoragePoint& storagePoint);

    std::shared_ptr<States::GameProgress::Plot> _plot;
    std::shared_ptr<WorkbenchModel> _model;
    std::shared_ptr<Character::Player> _player;
    std::shared_ptr<IWorkbenchAds> _advertisement;
    std::shared_ptr<IWorkbenchTasks> _tasksSequence;
    std::shared_ptr<ISpawner<Item>> _itemsSpawner;
    // Held as its base so this header needs no Workbench; only a Workbench is ever registered.
    engine::Ref<Interaction::EnvironmentInteraction> _view;
    std::vector<engine::Subscription> _subscriptions;
};

// A rewarded ad's pay-out into one slot (the composition hands it to the ads as their reward). The ad is paid
// frames later: by then the scene may be gone, the slot filled by hand or another blueprint selected, so it
// pays only when none of that happened.
class CraftItemReward final {
public:
    CraftItemReward(const std::shared_ptr<CraftSystem>& craftSystem, int slotIndex);

    void GetReward();

private:
    std::weak_ptr<CraftSystem> _craftSystem;
    int _slotIndex;
    std::string _blueprintId;
};

}  // namespace MainGame::Items
