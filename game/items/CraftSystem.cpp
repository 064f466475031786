/*
 * Connects the workbench model (recipes, slot contents, crafted result) with its view and the
 * player's hands. Redraws read the model, so it is changed before them, and Craft runs as soon as
 * the model reports that it can. The view is optional, but it has to be registered before the
 * plot's state event, because InitializeView fills the model from the items lying in the view's
 * slots. Pickup and drop events only switch the view's state. A component earned by an ad comes
 * back through CraftItemReward, which checks the situation again before it calls CreateItemInSlot.
 */
#include "game/items/CraftSystem.h"

#include <utility>

#include "engine/content/Content.h"
#include "engine/content/ResourcePath.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/game_state/Plot.h"
#include "game/items/BlueprintConfig.h"
#include "game/items/Item.h"
#include "game/items/ItemKinds.h"
#include "game/items/StoragePoint.h"
#include "game/items/Workbench.h"
#include "game/items/WorkbenchModel.h"
#include "game/player/Player.h"

namespace MainGame::Items {

using Interaction::WorkbenchStateKey;

CraftSystem::CraftSystem(std::shared_ptr<States::GameProgress::Plot> plot,
                         std::shared_ptr<WorkbenchModel> model, std::shared_ptr<Character::Player> player,
                         std::shared_ptr<IWorkbenchAds> advertisement,
                         std::shared_ptr<IWorkbenchTasks> tasksSequence,
                         std::shared_ptr<ISpawner<Item>> itemsSpawner)
    : _plot(std::move(plot)),
      _model(std::move(model)),
      _player(std::move(player)),
      _advertisement(std::move(advertisement)),
      _tasksSequence(std::move(tasksSequence)),
      _itemsSpawner(std::move(itemsSpawner)) {
    // The handlers capture a plain this, so the subscriptions must not outlive this object;
    // Dispose can end them earlier.
    if (_plot) _subscriptions.push_back(_plot->OnStateInitialized.Connect([this] { InitializeView(); }));
    if (_player) {
        _subscriptions.push_back(_player->OnPickup.Connect([this](Item& item) { PickUpItem(item); }));
        _subscriptions.push_back(_player->OnDropItem.Connect([this](Item& item) { DropItem(item); }));
    }
}

CraftSystem::~CraftSystem() = default;

void CraftSystem::Dispose() {
    _subscriptions.clear();
}

void CraftSystem::RegisterView(Interaction::Workbench& view) {
    if (_view) {
        engine::Log::Error("View already registered");
        return;
    }
    _view = &view;
}

Interaction::Workbench* CraftSystem::View() const {
    // The unchecked cast relies on RegisterView, which accepts nothing but a Workbench. The result
    // is null when no view is registered, so callers test it.
    return static_cast<Interaction::Workbench*>(_view.Get());
}

bool CraftSystem::CanSelectNexBlueprint() const {
    return _model->CanSelectNexBlueprint();
}

IWorkbenchSlotModel* CraftSystem::GetSlotModelByIndex(int index) const {
    if (index < 0 || index >= _model->ComponentsNumber) {
        engine::Log::Error("Index out of range");
        return nullptr;
    }
    // Points at the model's own slot, so it must not be kept longer than the model. An index
    // outside 0 to ComponentsNumber - 1 gives null.
    return &_model->GetSlotModelByIndex(index);
}

void CraftSystem::AddNewBlueprint(const std::shared_ptr<const BlueprintConfig>& config) {
    if (!config) return;
    if (_model->IsBlueprintContains(*config)) {
        engine::Log::Error("Something went wrong. Blueprint already added");
        return;
    }
    // Components and slots are matched by index, so the counts must be equal. With
    // ComponentsNumber at 3, a recipe of two components is refused before the model is touched.
    if (config->RequiredItemsCount() != _model->ComponentsNumber) {
        engine::Log::Error("Wrong number of blueprint components");
        return;
    }
    if (_model->HasCraftedItem()) {
        // The board shows it once the result is taken.
        if (auto blueprint = _model->AddNewBlueprint(*config)) _model->SelectBlueprint(*blueprint);
    } else {
        // Read before the recipe is added; afterwards the answer would no longer tell whether this
        // is the first one.
        const bool hadBlueprints = _model->HasAvailableBlueprints();
        auto blueprint = _model->AddNewBlueprint(*config);
        if (!blueprint) return;
        // A further recipe is selected at once and the board flips to it. The first one has no
        // page to flip from, so the board opens instead.
        if (hadBlueprints) {
            _model->SelectBlueprint(*blueprint);
            if (auto* view = View()) view->StartFlipAnimation();
            UpdateBasketIcons();
        } else {
            _model->SelectNextBlueprint();
            if (auto* view = View()) view->StartOpenAnimation(0);
        }
        UpdateSlotViews();
        UpdateBlueprintName();
    }
    if (_tasksSequence) _tasksSequence->OnBlueprintAddedToWorkbench(*config);
}

void CraftSystem::SelectNextBlueprint() {
    if (!_model->CanSelectNexBlueprint()) {
        if (_model->HasAvailableBlueprints())
            engine::Log::Error("Can't select next blueprint, model already has crafted item " +
                               _model->CraftedItemPath());
        else
            engine::Log::Error("Can't select next blueprint, no available blueprints");
        return;
    }
    // A request during a flip is dropped without a log entry, and the model stays on the recipe
    // being shown.
    if (auto* view = View(); view && view->IsFlippingAnimation()) return;
    _model->SelectNextBlueprint();
    // Items already lying in the slots may complete the newly selected recipe. Craft makes its own
    // view changes, so the flip and the refresh are skipped.
    if (_model->CanCraft()) {
        Craft();
        return;
    }
    if (auto* view = View()) view->StartFlipAnimation();
    UpdateBasketIcons();
    UpdateSlotViews();
    UpdateBlueprintName();
}

void CraftSystem::SetItemToSlot(int index, Item* item) {
    const IEntityData* data = item ? item->Data() : nullptr;
    // A null item, or one without entity data, is passed as an empty id. The overload only logs a
    // bad index and returns, which is why the range is checked again before the slot is read
    // below.
    SetItemToSlot(index, data ? data->Id() : std::string{});
    auto* view = View();
    if (view && index >= 0 && index < _model->ComponentsNumber) {
        // The slot is judged after the model has the new id. Taking an item out passes null, which
        // never plays the incorrect events.
        if (_model->GetSlotModelByIndex(index).IsItemCorrect())
            view->PlayCorrectEvents();
        else if (item)
            view->PlayIncorrectEvents();
    }
    if (_model->CanCraft())
        Craft();
    else
        UpdateSlotViews();
    if (_tasksSequence) _tasksSequence->OnItemPlacedToWorkbench(item);
}

void CraftSystem::SetItemToSlot(int index, const std::string& itemId) {
    if (index < 0 || index >= _model->ComponentsNumber) {
        engine::Log::Error("Index out of range");
        return;
    }
    _model->SetItemToSlot(index, itemId);
}

void CraftSystem::CreateItemByAds(int slotIndex) {
    // The reward remembers the recipe selected now, before the ad runs. shared_from_this needs
    // this system to be owned by a shared_ptr. Without an ad service the reward is granted
    // immediately.
    auto reward = std::make_shared<CraftItemReward>(shared_from_this(), slotIndex);
    if (_advertisement)
        _advertisement->PlayRewarded(std::move(reward));
    else
        reward->GetReward();
}

void CraftSystem::CreateItemInSlot(int slotIndex) {
    const auto& blueprint = _model->SelectedBlueprint();
    auto* view = View();
    auto* slot = view ? view->GetBasketByIndex(slotIndex) : nullptr;
    if (!blueprint || !slot || slotIndex >= static_cast<int>(blueprint->RequiredItems.size())) return;
    const BlueprintComponentData& component = blueprint->RequiredItems[static_cast<std::size_t>(slotIndex)];
    // The item is laid into the slot first and the model is told afterwards, because the slot may
    // refuse it.
    Item* created = CreateItem(component.ItemPath, *slot);
    // A component the slot refused stays out of the model: the slot is what the scene saves.
    if (!created || slot->HeldItem() != created) {
        engine::Log::Warning("Ad reward: the component could not be laid into its slot");
        return;
    }
    _model->SetItemToSlot(slotIndex, component.ItemId);
    if (_model->CanCraft()) {
        Craft();
    } else {
        // One slot was filled, so one icon is redrawn, whereas the slot views are refreshed
        // together.
        UpdateBasketIcon(slotIndex);
        UpdateSlotViews();
    }
    if (_tasksSequence) _tasksSequence->OnItemPlacedToWorkbench(created);
}

void CraftSystem::Craft() {
    auto* view = View();
    // Runs before the model crafts and before a one-off recipe is removed, so the view is updated
    // from the slots as they were filled.
    if (_model->AvailableBlueprintsCount() == 1) UpdateSlotViews();
    // A copy, not a reference: the result path and the one-off flag are still needed after the
    // model has crafted, and the recipe itself may be removed below.
    const auto blueprint = _model->SelectedBlueprint();
    if (!blueprint) return;
    _model->Craft();
    Item* result = nullptr;
    // The result stays null without a view, a craft storage or a usable template. The rest of the
    // craft still goes ahead; only OnCrafted is skipped.
    if (view && view->CraftStorage()) result = CreateItem(blueprint->ResultItemPath, *view->CraftStorage());
    // The view steps below might destroy the new item, so it is looked up again before OnCrafted.
    engine::Ref<Item> resultRef(result);
    // Removing the last recipe here is what later makes ClearCraftedStorage close the board.
    if (blueprint->OneOff) _model->RemoveCurrentBlueprint();
    if (view) {
        view->DeleteStoringItems();
        view->MoveToState(WorkbenchStateKey::CraftResult);
        view->StartCraftAnimation(0);
    }
    // Raised last, so listeners find the model and the view already in the crafted state.
    if (Item* crafted = resultRef.Get()) OnCrafted.Invoke(*crafted);
}

void CraftSystem::ClearCraftedStorage() {
    // The result leaves the model first; the state chosen below assumes that the bench is free
    // again.
    _model->ClearCraftedStorage();
    auto* view = View();
    if (!_model->HasAvailableBlueprints()) {
        if (view) {
            view->MoveToState(WorkbenchStateKey::AddBlueprint);
            view->StartCloseAnimation(0);
        }
        return;
    }
    // The state follows the player's hands: empty hands give NoComponent, a held blueprint
    // AddBlueprint, any other item AddComponent.
    WorkbenchStateKey key = WorkbenchStateKey::NoComponent;
    if (Item* held = _player ? _player->HeldItem() : nullptr)
        key = dynamic_cast<BlueprintItem*>(held) ? WorkbenchStateKey::AddBlueprint
                                                 : WorkbenchStateKey::AddComponent;
    if (view) {
        view->MoveToState(key);
        view->StartReturnAnimation(0);
    }
    UpdateBlueprintName();
    UpdateSlotViews();
    // With a component in hand the icons are left as they are, and so is the slots' availability,
    // which UpdateBasketIcons would switch on.
    if (key != WorkbenchStateKey::AddComponent) UpdateBasketIcons();
}

void CraftSystem::InitializeView() {
    auto* view = View();
    if (!view) return;
    const Item* result = view->CraftStorage() ? view->CraftStorage()->HeldItem() : nullptr;
    // Has to come before HasCraftedItem is asked below. The items lying in the view decide, so an
    // empty craft storage clears any result the model had.
    _model->SetCraftedItem(result != nullptr, result ? result->ResourcesPath() : std::string{});
    for (int i = 0; i < _model->ComponentsNumber; ++i) {
        const auto* slot = view->GetBasketByIndex(i);
        const Item* item = slot ? slot->HeldItem() : nullptr;
        const IEntityData* data = item ? item->Data() : nullptr;
        // Empty slots are written as well, as an empty id, so that nothing older stays in the
        // model.
        _model->SetItemToSlot(i, data ? data->Id() : std::string{});
    }
    if (_model->HasAvailableBlueprints()) {
        UpdateSlotViews();
        UpdateBlueprintName();
        if (_model->HasCraftedItem()) {
            view->MoveToState(WorkbenchStateKey::CraftResult);
            view->StartCraftAnimation(1);
        } else {
            view->MoveToState(WorkbenchStateKey::NoComponent);
            view->StartOpenAnimation(1);
        }
    } else {
        view->MoveToState(WorkbenchStateKey::AddBlueprint);
        view->StartCloseAnimation(1);
    }
}

void CraftSystem::PickUpItem(Item& item) {
    auto* view = View();
    // While a result waits on the bench, picking things up does not change the view's state.
    if (!view || _model->HasCraftedItem()) return;
    // Without any recipe there is nothing to add a component to, so even a plain stick in hand
    // leads to AddBlueprint.
    if (dynamic_cast<BlueprintItem*>(&item) || !_model->HasAvailableBlueprints())
        view->MoveToState(WorkbenchStateKey::AddBlueprint);
    else
        view->MoveToState(WorkbenchStateKey::AddComponent);
}

void CraftSystem::DropItem(Item& /*item*/) {
    auto* view = View();
    if (!view) return;
    // With neither a result nor a recipe no state is set, and the view keeps the one it had.
    if (_model->HasCraftedItem())
        view->MoveToState(WorkbenchStateKey::CraftResult);
    else if (_model->HasAvailableBlueprints())
        view->MoveToState(WorkbenchStateKey::NoComponent);
}

void CraftSystem::UpdateSlotViews() {
    auto* view = View();
    if (!view) return;
    for (int i = 0; i < _model->ComponentsNumber; ++i)
        view->UpdateSlotView(i, _model->GetSlotModelByIndex(i));
}

void CraftSystem::UpdateBlueprintName() {
    auto* view = View();
    const auto& blueprint = _model->SelectedBlueprint();
    if (view && blueprint) view->SetBlueprintName(blueprint->NameTerm);
}

void CraftSystem::UpdateBasketIcon(int slotIndex) {
    auto* view = View();
    if (!view) return;
    // Redrawing an icon also makes its slot available, so this is more than a visual refresh.
    if (auto* slot = view->GetBasketByIndex(slotIndex)) slot->SetIsAvailable(true);
    view->UpdateBasketIcon(slotIndex);
}

void CraftSystem::UpdateBasketIcons() {
    auto* view = View();
    if (!view) return;
    // The limit is the view's own storage count, unlike UpdateSlotViews, which goes by the model's
    // ComponentsNumber.
    for (int i = 0; i < view->StoragesCount(); ++i) UpdateBasketIcon(i);
}

std::shared_ptr<const engine::ObjectTemplate> CraftSystem::LoadItemTemplate(const std::string& path) {
    // An empty, malformed or unknown path gives null without a log entry here; CreateItem reports
    // it. The empty check comes first so that the other two get a real path.
    if (path.empty() || engine::ResourcePathProblem(path) || !engine::Content::TemplateExists(path))
        return nullptr;
    try {
        return engine::Content::LoadTemplate(path);
    } catch (const engine::ContentException& error) {
        // A template that exists but cannot be read is logged with its own message and becomes
        // null, so bad content does not throw out of a craft.
        engine::Log::Error(error.what());
        return nullptr;
    }
}

Item* CraftSystem::CreateItem(const std::string& itemPath, StoragePoint& storagePoint) {
    const auto itemTemplate = LoadItemTemplate(itemPath);
    // A missing spawner ends here too, under the same message as a missing template.
    if (!itemTemplate || !_itemsSpawner) {
        engine::Log::Error("Craft: no item template at \"" + itemPath + "\"");
        return nullptr;
    }
    engine::Transform* point = storagePoint.ItemPoint();
    // A storage without an item point spawns the item at its own transform.
    const engine::Transform& at = point ? *point : storagePoint.transform();
    Item* item = _itemsSpawner->Spawn(itemTemplate.get(), at.position(), at.rotation());
    // The item is returned even when the storage refuses it, so a caller that needs it in place
    // has to compare it with HeldItem(), as CreateItemInSlot does.
    if (item) (void)storagePoint.TryReceive(*item);
    return item;
}

// Ad reward.

CraftItemReward::CraftItemReward(const std::shared_ptr<CraftSystem>& craftSystem, int slotIndex)
    : _craftSystem(craftSystem), _slotIndex(slotIndex) {
    // A slot index has a meaning only together with a recipe, so the id of the selected one is
    // kept for the check in GetReward. If none is selected, the id stays empty.
    if (craftSystem) {
        if (const auto& blueprint = craftSystem->Model().SelectedBlueprint()) _blueprintId = blueprint->Id;
    }
}

void CraftItemReward::GetReward() {
    // The reward holds the system weakly, so a running ad does not keep the workbench alive. The
    // lock keeps it alive until this call ends.
    const auto craftSystem = _craftSystem.lock();
    if (!craftSystem) {
        engine::Log::Warning("Ad reward dropped: the workbench is gone");
        return;
    }
    const auto& blueprint = craftSystem->Model().SelectedBlueprint();
    // If the ad was started for slot 1 of "axe" and the player has since turned to another recipe,
    // slot 1 now stands for a different component, so the reward is dropped.
    if (!blueprint || blueprint->Id != _blueprintId) {
        engine::Log::Warning("Ad reward dropped: another blueprint is selected");
        return;
    }
    auto* view = craftSystem->View();
    auto* slot = view ? view->GetBasketByIndex(_slotIndex) : nullptr;
    // The player may have filled the slot by hand during the ad. A view that is gone also ends
    // here, since it yields no slot.
    if (!slot || slot->HeldItem()) {
        engine::Log::Warning("Ad reward dropped: the slot is no longer empty");
        return;
    }
    craftSystem->CreateItemInSlot(_slotIndex);
}

}  // namespace MainGame::Items
