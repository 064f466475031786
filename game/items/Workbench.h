#pragma once
// A location's workbench: several interactables on one scene object. The workbench itself takes a blueprint
// item, a button shows the next blueprint, one slot per recipe component (WorkbenchStorage) and a result
// spot (CraftedStorage). A state machine of five states, moved by the craft system, decides which of them
// the player can use. The board's display and animations are in WorkbenchAnimation.cpp.
//
//   {"type": "Workbench", "_storages": ["Slots/0:WorkbenchStorage", ...],
//    "SelectBlueprint": "Button:SelectBlueprintInteraction", "CraftStorage": "Result:CraftedStorage",
//    "_hintEvents": [...], "_addBlueprintEvents": [...], "_correctItemEvents": [...],
//    "_incorrectItemEvents": [...]}
//   {"type": "WorkbenchStorage", ...StoragePoint fields..., "_slotIndex": 0, "_hintEvents": [...]}

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Enums.h"
#include "engine/scene/Ref.h"
#include "game/core/events/IEvent.h"
#include "game/game_state/IState.h"
#include "game/interaction/EnvironmentInteraction.h"
#include "game/items/CraftSystem.h"
#include "game/items/StoragePoint.h"
#include "game/items/WorkbenchBoard.h"

namespace engine {
class GameObject;
}
namespace MainGame::Items {
class BlueprintConfig;
class IWorkbenchSlotModel;
}  // namespace MainGame::Items

namespace MainGame::Interaction {

enum class WorkbenchStateKey : int {
    AddBlueprint = 0,
    AddComponent = 1,
    NoComponent = 2,
    CraftResult = 3,
    Inactive = 4
};
HUSH_ENUM_NAMES(WorkbenchStateKey, AddBlueprint, AddComponent, NoComponent, CraftResult, Inactive)

enum class InteractionIconType : int { Default = 0, Watch = 1, Ads = 2 };
HUSH_ENUM_NAMES(InteractionIconType, Default, Watch, Ads)

class Workbench;

// Moves never leave a state: no Exit is called.
class WorkbenchStateMachine {
public:
    WorkbenchStateMachine(std::map<WorkbenchStateKey, std::unique_ptr<States::IState>> states,
                          WorkbenchStateKey initial);

    [[nodiscard]] WorkbenchStateKey CurrentStateKey() const { return _currentStateKey; }
    void MoveToState(WorkbenchStateKey key);

private:
    std::map<WorkbenchStateKey, std::unique_ptr<States::IState>> _state;
    WorkbenchStateKey _currentStateKey;
};

// One component slot. The craft system hears of every change of its content.
class WorkbenchStorage final : public Items::StoragePoint {
public:
    HUSH_CLONABLE(WorkbenchStorage)
    static void Describe(engine::Fields<WorkbenchStorage>& f);

    WorkbenchStorage() = default;
    WorkbenchStorage(const WorkbenchStorage& other);

    void Construct(std::shared_ptr<const Data::Characters::PlayerData> data,
                   std::shared_ptr<Items::CraftSystem> craftSystem);

    [[nodiscard]] int SlotIndex() const { return _slotIndex; }
    // Empty, and its component may come from an ad.
    [[nodiscard]] bool CanShowAds() const;
    // Throws std::out_of_range naming "iconType" for a value outside the three types.
    void SetIcon(InteractionIconType type);
    [[nodiscard]] InteractionIconType CurrentIconType() const { return _iconType; }

    // Tests and tools (the editor fills these).
    void SetSlotIndex(int index) { _slotIndex = index; }
    void SetHintEvents(Events::EventList events) { _hintEvents = std::move(events); }

protected:
    void OnInteract(Character::Player& actor) override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    int _slotIndex = 0;
    Events::EventList _hintEvents;
    InteractionIconType _iconType = InteractionIconType::Default;
    std::shared_ptr<Items::CraftSystem> _craftSystem;
    Items::IWorkbenchSlotModel* _slotModel = nullptr;
};

// The result spot: when it becomes empty the craft system chooses the workbench's next state.
class CraftedStorage final : public Items::StoragePoint {
public:
    HUSH_CLONABLE(CraftedStorage)
    static void Describe(engine::Fields<CraftedStorage>& f) { f.Base<Items::StoragePoint>(); }

    CraftedStorage() = default;
    CraftedStorage(const CraftedStorage& other) : IPickingUp(other), Items::StoragePoint(other) {}

    void Construct(std::shared_ptr<const Data::Characters::PlayerData> data,
                   std::shared_ptr<Items::CraftSystem> craftSystem);

protected:
    void OnInteract(Character::Player& actor) override;
    void OnHeldItemChanged() override;

private:
    std::shared_ptr<Items::CraftSystem> _craftSystem;
};

// The button that shows the next blueprint.
class SelectBlueprintInteraction final : public EnvironmentInteraction {
public:
    HUSH_CLONABLE(SelectBlueprintInteraction)
    static void Describe(engine::Fields<SelectBlueprintInteraction>& f) { f.Base<EnvironmentInteraction>(); }

    SelectBlueprintInteraction() = default;
    SelectBlueprintInteraction(const SelectBlueprintInteraction& other) : EnvironmentInteraction(other) {}

    void Construct(std::shared_ptr<Items::CraftSystem> craftSystem);

protected:
    void OnInteract(Character::Player& actor) override;

private:
    std::shared_ptr<Items::CraftSystem> _craftSystem;
};

class Workbench final : public EnvironmentInteraction {
public:
    HUSH_CLONABLE(Workbench)
    static void Describe(engine::Fields<Workbench>& f);

    Workbench();
    // Copies the editor data; the state machine and mock-ups come with injection.
    Workbench(const Workbench& other);
    ~Workbench() override;

    // Starts in AddBlueprint and registers with the craft system.
    void Construct(std::shared_ptr<Items::CraftSystem> craftSystem,
                   std::shared_ptr<Character::Player> player);

    // Logs "Workbench MoveToState: <key>" and enters the state; nothing for the current key.
    void MoveToState(WorkbenchStateKey key);
    [[nodiscard]] WorkbenchStateKey CurrentStateKey() const;

    // Called by a blueprint item applied to the workbench; the add events run even for a refused one.
    void AddNewBlueprint(std::shared_ptr<const Items::BlueprintConfig> config);

    [[nodiscard]] WorkbenchStorage* GetBasketByIndex(int index) const;
    [[nodiscard]] int StoragesCount() const { return static_cast<int>(_storages.size()); }
    [[nodiscard]] SelectBlueprintInteraction* SelectBlueprint() const { return _selectBlueprint.Get(); }
    [[nodiscard]] CraftedStorage* CraftStorage() const { return _craftStorage.Get(); }
    [[nodiscard]] Character::Player* Player() const { return _player.get(); }
    [[nodiscard]] Items::CraftSystem* CraftSystem() const { return _craftSystem.get(); }

    void SetBasketIcon(int index, InteractionIconType type);
    // Default with an item, else Ads where the slot allows an ad, else Watch.
    void UpdateBasketIcon(int index);
    void PlayCorrectEvents();
    void PlayIncorrectEvents();
    // After a craft: each slot's component gives way to a display copy and is destroyed.
    void DeleteStoringItems();
    void CreateMockup(WorkbenchStorage& slot);
    // Removes the display copies; the animator's "DeleteMockups" event, at the end of its "Craft" state,
    // calls it.
    void DeleteMockups();
    [[nodiscard]] std::vector<engine::GameObject*> Mockups() const;

    // The board (WorkbenchAnimation.cpp).
    void UpdateSlotView(int index, const Items::IWorkbenchSlotModel& slotModel);
    void SetBlueprintName(const std::string& nameTerm);
    void StartCloseAnimation(float offset);
    void StartCraftAnimation(float offset);
    void StartOpenAnimation(float offset);
    void StartReturnAnimation(float offset);
    void StartFlipAnimation();
    [[nodiscard]] bool IsFlippingAnimation() const;
    // The animation controller's state last switched to ("" before any).
    [[nodiscard]] const std::string& AnimatorState() const { return _animatorState; }

    // Tests and tools (the editor fills these).
    void SetParts(const std::vector<WorkbenchStorage*>& storages, SelectBlueprintInteraction* selectBlueprint,
                  CraftedStorage* craftStorage);
    void SetEvents(Events::EventList hint, Events::EventList addBlueprint, Events::EventList correct,
                   Events::EventList incorrect);

protected:
    void OnInteract(Character::Player& actor) override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::vector<engine::Ref<WorkbenchStorage>> _storages;
    engine::Ref<SelectBlueprintInteraction> _selectBlueprint;
    engine::Ref<CraftedStorage> _craftStorage;
    Events::EventList _hintEvents;
    Events::EventList _addBlueprintEvents;
    Events::EventList _correctItemEvents;
    Events::EventList _incorrectItemEvents;
    std::shared_ptr<Items::CraftSystem> _craftSystem;
    std::shared_ptr<Character::Player> _player;
    std::unique_ptr<WorkbenchStateMachine> _stateMachine;
    std::vector<engine::Ref<engine::GameObject>> _mockups;
    std::shared_ptr<void> _deleteMockupsEvent;  // the animator's "DeleteMockups" event, at the end of "Craft"
    std::string _animatorState;
    // The board (WorkbenchAnimation.cpp).
    [[nodiscard]] WorkbenchBoardParts BoardParts() const;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> _board;
    engine::Ref<WorkbenchSound> _sound;
    engine::Ref<WorkbenchVisualization> _visualization;
    WorkbenchBoardAnimation _boardAnimation;
};

}  // namespace MainGame::Interaction
