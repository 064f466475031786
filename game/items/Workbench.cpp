/*
 * Handles the player's use of the workbench: which parts are available in each state, and what a
 * use does with the items. Construct injects the services, builds the state table and registers
 * with the craft system; until it has run, moves between states have no effect. Uses of the slots,
 * the result spot and the button are passed on to the craft system, which moves the bench through
 * MoveToState, and the entered state then sets the availability of the parts anew. After a craft,
 * display copies take the place of the slots' items and stay until DeleteMockups.
 */
#include "game/items/Workbench.h"

#include <stdexcept>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/content/FieldReaders.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/ExtensionUtilities.h"
#include "game/items/CollectAnimation.h"
#include "game/items/CraftSystem.h"
#include "game/items/Item.h"
#include "game/items/WorkbenchSlotModel.h"
#include "game/player/Player.h"

namespace MainGame::Interaction {

namespace {

using Extensions::ExtensionUtilities;

// The states refer to the bench that owns them through its state machine. As no Exit is called,
// nothing undoes the previous state, so each Enter has to set every part itself; Only does that in
// one call.
class WorkbenchState : public States::IState {
public:
    explicit WorkbenchState(Workbench& workbench) : _workbench(workbench) {}
    void Exit() override {}

protected:
    // Every part of the bench unavailable but `keep`, which becomes available.
    void Only(EnvironmentInteraction* keep, bool slots) {
        // The bench, the button and the result spot are matched with keep by address, while the
        // slots follow their own flag. With keep null and slots true, just the slots can be used.
        // A part whose ref is empty is passed over.
        _workbench.SetIsAvailable(keep == &_workbench);
        if (auto* button = _workbench.SelectBlueprint()) button->SetIsAvailable(keep == button);
        if (auto* result = _workbench.CraftStorage()) result->SetIsAvailable(keep == result);
        for (int i = 0; i < _workbench.StoragesCount(); ++i)
            if (auto* slot = _workbench.GetBasketByIndex(i)) slot->SetIsAvailable(slots);
    }

    Workbench& _workbench;
};

class AddBlueprintWorkbenchState final : public WorkbenchState {
public:
    using WorkbenchState::WorkbenchState;
    // The blueprint item is applied to the bench itself, so that alone stays usable; no component
    // can be put in during this state.
    void Enter() override { Only(&_workbench, false); }
};

class AddComponentWorkbenchState final : public WorkbenchState {
public:
    AddComponentWorkbenchState(Workbench& workbench, std::shared_ptr<Character::Player> player)
        : WorkbenchState(workbench), _player(std::move(player)) {}
    void Enter() override {
        Only(nullptr, true);
        // Every slot gets Default here, even an empty one that an ad could fill; NoComponent is
        // the state that tells them apart.
        for (int i = 0; i < _workbench.StoragesCount(); ++i)
            _workbench.SetBasketIcon(i, InteractionIconType::Default);
    }

private:
    std::shared_ptr<Character::Player> _player;
};

class NoComponentWorkbenchState final : public WorkbenchState {
public:
    NoComponentWorkbenchState(Workbench& workbench, std::shared_ptr<Items::CraftSystem> craftSystem)
        : WorkbenchState(workbench), _craftSystem(std::move(craftSystem)) {}
    void Enter() override {
        Only(nullptr, true);
        // Only has just switched the button off, so this has to follow it. The button comes back
        // if the craft system can go on to another blueprint; without a craft system it stays off.
        if (auto* button = _workbench.SelectBlueprint())
            button->SetIsAvailable(_craftSystem && _craftSystem->CanSelectNexBlueprint());
        // The icons are worked out from what the slots hold on entry. A slot that changes while
        // the state lasts needs its own UpdateBasketIcon call.
        for (int i = 0; i < _workbench.StoragesCount(); ++i) _workbench.UpdateBasketIcon(i);
    }

private:
    std::shared_ptr<Items::CraftSystem> _craftSystem;
};

class CraftResultWorkbenchState final : public WorkbenchState {
public:
    using WorkbenchState::WorkbenchState;
    // If the scene has no result spot, the pointer is null and the whole bench becomes
    // unavailable.
    void Enter() override { Only(_workbench.CraftStorage(), false); }
};

class InactiveWorkbenchState final : public WorkbenchState {
public:
    using WorkbenchState::WorkbenchState;
    void Enter() override { Only(nullptr, false); }
};

}  // namespace

// State machine.

WorkbenchStateMachine::WorkbenchStateMachine(
    std::map<WorkbenchStateKey, std::unique_ptr<States::IState>> states, WorkbenchStateKey initial)
    : _state(std::move(states)), _currentStateKey(initial) {
    // Enters the first state while the bench's own _stateMachine is still null. During this Enter,
    // Workbench::MoveToState does nothing and CurrentStateKey reports AddBlueprint.
    MoveToState(initial);
}

// Does not compare with the current key, which is what lets the constructor enter the initial
// state; Workbench::MoveToState makes that check. The key is stored before Enter, so code run by
// the state already sees the new one. A key with no state in the map still becomes current, but no
// availability changes.
void WorkbenchStateMachine::MoveToState(WorkbenchStateKey key) {
    _currentStateKey = key;
    if (auto found = _state.find(key); found != _state.end() && found->second) found->second->Enter();
}

// Slot.

void WorkbenchStorage::Describe(engine::Fields<WorkbenchStorage>& f) {
    f.Base<Items::StoragePoint>()
        .Field("_slotIndex", &WorkbenchStorage::_slotIndex)
        .Field("_hintEvents", &WorkbenchStorage::_hintEvents);
}

// IPickingUp is a virtual base, so this most derived class has to pass other to it; left out, it
// would be default-constructed in the copy. The craft system and slot model are not copied: the
// clone gets them from its own Construct, and its icon starts as Default.
WorkbenchStorage::WorkbenchStorage(const WorkbenchStorage& other)
    : IPickingUp(other),
      Items::StoragePoint(other),
      _slotIndex(other._slotIndex),
      _hintEvents(other._hintEvents) {}

void WorkbenchStorage::Construct(std::shared_ptr<const Data::Characters::PlayerData> data,
                                 std::shared_ptr<Items::CraftSystem> craftSystem) {
    Items::StoragePoint::Construct(std::move(data));
    _craftSystem = std::move(craftSystem);
    // Looked up once, so the slot index has to be set before Construct; a later SetSlotIndex
    // leaves the old model in use. Without a craft system the model is null and CanShowAds is
    // false.
    _slotModel = _craftSystem ? _craftSystem->GetSlotModelByIndex(_slotIndex) : nullptr;
}

bool WorkbenchStorage::CanShowAds() const {
    return !HeldItem() && _slotModel && _slotModel->CanGetByAds();
}

void WorkbenchStorage::SetIcon(InteractionIconType type) {
    // There is no default label: a number cast to the enum that matches no case falls through to
    // the throw, and the current icon stays as it was.
    switch (type) {
        case InteractionIconType::Default:
        case InteractionIconType::Watch:
        case InteractionIconType::Ads:
            _iconType = type;
            return;
    }
    throw std::out_of_range("iconType");
}

// Four cases, by what the slot and the hands hold: put in, take out, ad or hint, and swap. The
// craft system is told only after an item has moved, so a refused hand-over leaves its record of
// the slot unchanged.
void WorkbenchStorage::OnInteract(Character::Player& actor) {
    InvokeStartInteractionEvents();
    Items::Item* held = HeldItem();
    // Both pointers are read before anything moves, because the put-in case still needs the
    // carried item for the craft system after the hands have given it away.
    Items::Item* carried = actor.HeldItem();
    if (!held && carried) {
        if (!actor.TryHandOverTo(*this)) return;
        if (_craftSystem) _craftSystem->SetItemToSlot(_slotIndex, carried);
    } else if (held && !carried) {
        if (!TryHandOverTo(actor)) return;
        if (_craftSystem) _craftSystem->SetItemToSlot(_slotIndex, nullptr);
    } else if (!held && !carried) {
        // An ad offer replaces the hint, which plays only if the empty slot has no ad to offer.
        if (CanShowAds() && _craftSystem) {
            _craftSystem->CreateItemByAds(_slotIndex);
            return;
        }
        ExtensionUtilities::Invoke(_hintEvents);
    } else {
        // A swap: the hands drop their item to take the slot's, then the slot takes the dropped one.
        engine::Ref<Items::Item> remembered(carried);
        // The craft system sees a swap as two changes: for slot 1, SetItemToSlot(1, nullptr) and
        // then SetItemToSlot(1, item). If only the first half succeeds, the slot stays recorded as
        // empty.
        if (TryHandOverTo(actor) && _craftSystem) _craftSystem->SetItemToSlot(_slotIndex, nullptr);
        // Read back through the Ref, which shows whether the dropped item was destroyed during the
        // first half; the raw carried pointer could not.
        Items::Item* item = remembered.Get();
        if (!item || !TryReceive(*item)) return;
        if (_craftSystem) _craftSystem->SetItemToSlot(_slotIndex, item);
    }
}

void WorkbenchStorage::OnCloned(const engine::CloneMap& map) {
    Items::StoragePoint::OnCloned(map);
    engine::CloneValues(_hintEvents, map);
}

// Result spot.

void CraftedStorage::Construct(std::shared_ptr<const Data::Characters::PlayerData> data,
                               std::shared_ptr<Items::CraftSystem> craftSystem) {
    Items::StoragePoint::Construct(std::move(data));
    _craftSystem = std::move(craftSystem);
}

void CraftedStorage::OnInteract(Character::Player& actor) {
    InvokeStartInteractionEvents();
    // This spot only gives; a carried item is not put here. The craft system is told from
    // OnHeldItemChanged once the spot is empty.
    if (HeldItem()) (void)TryHandOverTo(actor);
}

void CraftedStorage::OnHeldItemChanged() {
    if (HeldItem()) return;
    // The craft system goes first because it may move the bench to another state, whose Enter sets
    // this spot's availability. Switching it off afterwards gives the empty spot the last word.
    if (_craftSystem) _craftSystem->ClearCraftedStorage();
    SetIsAvailable(false);
}

// Blueprint button.

void SelectBlueprintInteraction::Construct(std::shared_ptr<Items::CraftSystem> craftSystem) {
    _craftSystem = std::move(craftSystem);
    InteractableEntity::Construct();
}

void SelectBlueprintInteraction::OnInteract(Character::Player& /*actor*/) {
    // The button keeps no position of its own: which blueprint comes next is up to the craft
    // system, and without one a press does nothing.
    if (_craftSystem) _craftSystem->SelectNextBlueprint();
}

// Workbench.

void Workbench::Describe(engine::Fields<Workbench>& f) {
    // These strings are the keys used in the scene data, so they must stay put when a member is
    // renamed. SelectBlueprint and CraftStorage are written without the underscore of their
    // members.
    f.Base<EnvironmentInteraction>()
        .Ref("_storages", &Workbench::_storages)
        .Ref("SelectBlueprint", &Workbench::_selectBlueprint)
        .Ref("CraftStorage", &Workbench::_craftStorage)
        .Field("_hintEvents", &Workbench::_hintEvents)
        .Field("_addBlueprintEvents", &Workbench::_addBlueprintEvents)
        .Field("_correctItemEvents", &Workbench::_correctItemEvents)
        .Field("_incorrectItemEvents", &Workbench::_incorrectItemEvents)
        .Ref("_animator", &Workbench::_animator)
        .Ref("_board", &Workbench::_board)
        .Ref("_sound", &Workbench::_sound)
        .Ref("_visualization", &Workbench::_visualization);
}

Workbench::Workbench() = default;

// The states refer to the bench they were built for, so a machine shared with the source would
// switch the source's parts. Until the clone's own Construct runs, its MoveToState does nothing.
Workbench::Workbench(const Workbench& other)
    : EnvironmentInteraction(other),
      _storages(other._storages),
      _selectBlueprint(other._selectBlueprint),
      _craftStorage(other._craftStorage),
      _hintEvents(other._hintEvents),
      _addBlueprintEvents(other._addBlueprintEvents),
      _correctItemEvents(other._correctItemEvents),
      _incorrectItemEvents(other._incorrectItemEvents),
      _animator(other._animator),
      _board(other._board),
      _sound(other._sound),
      _visualization(other._visualization) {}

Workbench::~Workbench() = default;

void Workbench::Construct(std::shared_ptr<Items::CraftSystem> craftSystem,
                          std::shared_ptr<Character::Player> player) {
    _craftSystem = std::move(craftSystem);
    _player = std::move(player);
    InteractableEntity::Construct();
    std::map<WorkbenchStateKey, std::unique_ptr<States::IState>> states;
    states[WorkbenchStateKey::AddBlueprint] = std::make_unique<AddBlueprintWorkbenchState>(*this);
    states[WorkbenchStateKey::AddComponent] = std::make_unique<AddComponentWorkbenchState>(*this, _player);
    states[WorkbenchStateKey::NoComponent] = std::make_unique<NoComponentWorkbenchState>(*this, _craftSystem);
    states[WorkbenchStateKey::CraftResult] = std::make_unique<CraftResultWorkbenchState>(*this);
    states[WorkbenchStateKey::Inactive] = std::make_unique<InactiveWorkbenchState>(*this);
    _stateMachine =
        std::make_unique<WorkbenchStateMachine>(std::move(states), WorkbenchStateKey::AddBlueprint);
    // Comes after the state machine is in place; a MoveToState made during registration would
    // otherwise be dropped.
    if (_craftSystem) _craftSystem->RegisterView(*this);
    _mockups.clear();
    // The handler captures this, so its handle is kept in a member of the bench. With no animator
    // nothing is hooked up, and the display copies stay until other code calls DeleteMockups.
    if (engine::Animator* animator = _animator.Get())
        _deleteMockupsEvent = animator->AddEventHandler("DeleteMockups", [this] { DeleteMockups(); });
}

void Workbench::MoveToState(WorkbenchStateKey key) {
    // A move to the current key does not run Enter again, so it cannot serve to refresh
    // availability or icons.
    if (!_stateMachine || _stateMachine->CurrentStateKey() == key) return;
    engine::Log::Info("Workbench MoveToState: " + std::string(engine::EnumNameOf(key)));
    _stateMachine->MoveToState(key);
}

WorkbenchStateKey Workbench::CurrentStateKey() const {
    return _stateMachine ? _stateMachine->CurrentStateKey() : WorkbenchStateKey::AddBlueprint;
}

void Workbench::OnInteract(Character::Player& actor) {
    // While the board turns, a use is dropped entirely, without even the hint.
    if (IsFlippingAnimation()) return;
    // The item decides whether it applies to this bench. It is destroyed only after TryApplyTo has
    // returned, since that call runs on the item itself. Empty hands and a refused item both end
    // in the hint.
    if (Items::Item* item = actor.HeldItem(); item && item->TryApplyTo(*this, actor)) {
        actor.DestroyItem();
        return;
    }
    ExtensionUtilities::Invoke(_hintEvents);
}

void Workbench::AddNewBlueprint(std::shared_ptr<const Items::BlueprintConfig> config) {
    if (_craftSystem) _craftSystem->AddNewBlueprint(config);
    ExtensionUtilities::Invoke(_addBlueprintEvents);
}

WorkbenchStorage* Workbench::GetBasketByIndex(int index) const {
    // With three slots, 0 to 2 are valid, while -1 and 3 give null. A valid index whose slot
    // object is gone also gives null, so callers have to check.
    if (index < 0 || index >= StoragesCount()) return nullptr;
    return _storages[static_cast<std::size_t>(index)].Get();
}

void Workbench::SetBasketIcon(int index, InteractionIconType type) {
    if (auto* slot = GetBasketByIndex(index)) slot->SetIcon(type);
}

void Workbench::UpdateBasketIcon(int index) {
    auto* slot = GetBasketByIndex(index);
    if (!slot) return;
    // A slot without a model fails CanShowAds and so shows Watch when empty.
    if (slot->HeldItem())
        slot->SetIcon(InteractionIconType::Default);
    else
        slot->SetIcon(slot->CanShowAds() ? InteractionIconType::Ads : InteractionIconType::Watch);
}

void Workbench::PlayCorrectEvents() {
    ExtensionUtilities::Invoke(_correctItemEvents);
}

void Workbench::PlayIncorrectEvents() {
    ExtensionUtilities::Invoke(_incorrectItemEvents);
}

void Workbench::DeleteStoringItems() {
    // Read once, before the loop: the emptied slots are left available only if the player has an
    // item in hand to put into them.
    const bool holding = _player && _player->HeldItem();
    for (int i = 0; i < StoragesCount(); ++i) {
        auto* slot = GetBasketByIndex(i);
        if (!slot) continue;
        // The copy has to be made first, since it is built from the held item that the next line
        // destroys. An empty slot yields no copy.
        CreateMockup(*slot);
        slot->Destroyitem();
        slot->SetIsAvailable(holding);
    }
}

void Workbench::CreateMockup(WorkbenchStorage& slot) {
    const Items::Item* item = slot.HeldItem();
    if (!item) return;
    Utils::Transformation::TransformPoint point;
    // Without a Workbench preset there is no place to show the item, so it gets no display copy;
    // the same goes for a template that does not load.
    if (!item->PositionPreset().TryGetPresetBy(Items::StorageType::Workbench, point)) return;
    const auto itemTemplate = Items::CraftSystem::LoadItemTemplate(item->ResourcesPath());
    if (!itemTemplate) return;

    // A plain copy: it is never injected, so it must not reach for the services it lacks.
    engine::GameObject& copy = engine::Content::Instantiate(*itemTemplate, &slot.transform());
    if (auto* copyItem = copy.GetComponent<Items::Item>()) copyItem->ToRetentionState();
    // The copy is a child of the slot, so the preset's values are relative to the slot.
    copy.transform().SetLocalPosition(point.Position);
    copy.transform().SetLocalRotation(point.Rotation);
    copy.transform().SetLocalScale(point.Scale);
    if (auto* animation = copy.GetComponent<CollectAnimation>())
        animation->PlayCollectAnimation(Items::StorageType::Basket, 0);
    // Kept as a Ref, so a copy destroyed elsewhere reads as null and is skipped by DeleteMockups
    // and Mockups.
    _mockups.emplace_back(&copy);
}

void Workbench::DeleteMockups() {
    for (const auto& mockup : _mockups)
        if (engine::GameObject* object = mockup.Get()) engine::Destroy(*object);
    // Emptying the list means a repeated animator event finds nothing left to destroy.
    _mockups.clear();
}

std::vector<engine::GameObject*> Workbench::Mockups() const {
    std::vector<engine::GameObject*> mockups;
    for (const auto& mockup : _mockups)
        if (engine::GameObject* object = mockup.Get()) mockups.push_back(object);
    return mockups;
}

void Workbench::SetParts(const std::vector<WorkbenchStorage*>& storages,
                         SelectBlueprintInteraction* selectBlueprint, CraftedStorage* craftStorage) {
    // Call this before Construct, where the first state sets the parts' availability; parts given
    // later keep theirs until another state is entered.
    _storages.assign(storages.begin(), storages.end());
    _selectBlueprint = selectBlueprint;
    _craftStorage = craftStorage;
}

void Workbench::SetEvents(Events::EventList hint, Events::EventList addBlueprint, Events::EventList correct,
                          Events::EventList incorrect) {
    _hintEvents = std::move(hint);
    _addBlueprintEvents = std::move(addBlueprint);
    _correctItemEvents = std::move(correct);
    _incorrectItemEvents = std::move(incorrect);
}

void Workbench::OnCloned(const engine::CloneMap& map) {
    // The copy constructor took over the source's refs. Without remapping, the clone would switch
    // the slots, button and board of the original, so a ref added to the class needs a line both
    // there and here.
    for (auto& storage : _storages) map.Remap(storage);
    map.Remap(_selectBlueprint);
    map.Remap(_craftStorage);
    engine::CloneValues(_hintEvents, map);
    engine::CloneValues(_addBlueprintEvents, map);
    engine::CloneValues(_correctItemEvents, map);
    engine::CloneValues(_incorrectItemEvents, map);
    map.Remap(_animator);
    map.Remap(_board);
    map.Remap(_sound);
    map.Remap(_visualization);
}

}  // namespace MainGame::Interaction
