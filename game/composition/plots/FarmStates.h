/*
 * Declares the farm's states, which share nothing but the location's state value: each one holds
 * its own scene references, its own injected services and its own subscriptions. Content fills the
 * public members through Describe, while Inject hands over the services, and both must be done
 * before OnInitialize and OnEnable run. The states after the abduction derive from a common base
 * that owns the note, the windows and the doors, so that both can build the same scene.
 */
#pragma once
// The farm's story: Start (the opening, until the sticky trap brings the meeting), Default (until the spell
// breaker is crafted), YsolAbduct (until the note is read) and End.

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/KillPlayer.h"
#include "game/composition/plots/BaseState.h"
#include "game/core/EntityData.h"
#include "game/core/animation/BaseAnimation.h"
#include "game/core/events/IEvent.h"
#include "game/environment/doors/AutoLockingDoor.h"
#include "game/game_state/LocationStates.h"
#include "game/interaction/InteractableEntity.h"
#include "game/interaction/TwoSideDoor.h"
#include "game/items/CraftSystem.h"
#include "game/presentation/dialogue/RadioCall.h"
#include "game/presentation/interactions/AnimatableInteraction.h"
#include "game/puzzles/Ysolde.h"
#include "game/ui/hints/HintsLocker.h"

namespace MainGame::Items {
class Item;
}

namespace MainGame::States {

using GameProgress::FarmState;

// An item of the kind `entity` names (by its data's id).
[[nodiscard]] bool IsEntity(const Items::Item& item, const IEntityData* entity);

// The opening. It waits for one pickup, plays the meeting after a delay and then gives the real
// doors and the hints back to the player. Touching a locking door runs a side event and leaves the
// story where it is.
class FarmStart final : public BaseState<FarmState> {
public:
    static void Describe(engine::Fields<FarmStart>& f);
    // Must come before OnInitialize, which locks the hints through this object without a null
    // check.
    void Inject(std::shared_ptr<Hints::HintsLocker> hintsLocker) { _hintsLocker = std::move(hintsLocker); }

    std::vector<engine::Ref<Interaction::InteractableEntity>> _fakeDoors;
    std::vector<engine::Ref<Interaction::TwoSideDoor>> _doors;
    // The kind of item whose pickup starts the meeting; while it is null no pickup does.
    std::shared_ptr<const IEntityData> _stickyTrapEntity;
    engine::Ref<Cutscenes::CutScenePlayer> _meetingVazevCutscene;
    engine::Ref<Cutscenes::CutScenePlayer> _phoneCutscene;
    engine::Ref<engine::Animator> _phoneAnimator;
    std::vector<engine::Ref<Interaction::AutoLockingDoor>> _lockingDoors;
    // Run at most once, at the first touch of one of `_lockingDoors` during Start.
    Events::EventList _lockingDoorsEvents;
    // Seconds from the pickup to the start of the meeting cutscene, 2 unless content says
    // otherwise.
    float _delayBeforeCutscene = 2;

protected:
    void OnInitialize() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPickup(Items::Item& item);
    void OnLockingDoorInteracted();
    // Not cancelled by anything but the scene's end.
    engine::Task<> MeetingSequence();

    std::shared_ptr<Hints::HintsLocker> _hintsLocker;
    // True from the accepted pickup on and never reset, so a component runs one meeting in its
    // life.
    bool _itemPickedUp = false;
    bool _lockedDoorInteracted = false;
    // The connected handlers capture `this`, so the subscriptions belong to the object and are
    // cleared in OnDisable.
    std::vector<engine::Subscription> _subscriptions;
};

class FarmDefault final : public BaseState<FarmState> {
public:
    static void Describe(engine::Fields<FarmDefault>& f);
    void Inject(std::shared_ptr<Presentation::RadioCall> radioCall, std::shared_ptr<KillPlayer> killPlayer,
                std::shared_ptr<Items::CraftSystem> craftSystem);

    std::shared_ptr<const IEntityData> _spellBreakerEntity;
    // Passed to the radio call after the craft, and skipped if the player dies once it has played.
    engine::Ref<Animations::BaseAnimation> _radioCutscene;
    std::vector<engine::Ref<Interaction::AutoLockingDoor>> _lockingDoors;

protected:
    void OnInitialize() override;
    void StartState() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCrafted(Items::Item& item);

    std::shared_ptr<Presentation::RadioCall> _radioCall;
    std::shared_ptr<KillPlayer> _killPlayer;
    std::shared_ptr<Items::CraftSystem> _craftSystem;
    std::vector<engine::Subscription> _subscriptions;
};

// The farm once the companion was carried off: the broken window, the note and the companion disabled.
class FarmAbductionState : public BaseState<FarmState> {
public:
    // A template so that a derived state can pass its own Fields type: its Base call comes here
    // and adds the shared fields to that state's list.
    template <class Self>
    static void Describe(engine::Fields<Self>& f) {
        f.template Base<BaseState<FarmState>>()
            .Ref("_note", &FarmAbductionState::_note)
            .Ref("Ysolde", &FarmAbductionState::Ysolde)
            .Ref("_noteParent", &FarmAbductionState::_noteParent)
            .Ref("_windowMesh", &FarmAbductionState::_windowMesh)
            .Ref("_windowMeshBroken", &FarmAbductionState::_windowMeshBroken)
            .Ref("_lockingDoors", &FarmAbductionState::_lockingDoors);
    }

    engine::Ref<Interaction::AnimatableInteraction> _note;
    engine::Ref<Puzzles::Ysolde> Ysolde;
    engine::Ref<engine::GameObject> _noteParent;
    engine::Ref<engine::GameObject> _windowMesh;
    engine::Ref<engine::GameObject> _windowMeshBroken;
    std::vector<engine::Ref<Interaction::AutoLockingDoor>> _lockingDoors;

protected:
    void ShowAbduction();
    void OpenLockingDoors();
};

class FarmYsolAbduct final : public FarmAbductionState {
public:
    static void Describe(engine::Fields<FarmYsolAbduct>& f);

    // Of this and `_lockTravel` one is available at a time: the lock until the note is read, the
    // level changer from then on.
    engine::Ref<Interaction::InteractableEntity> _levelChanger;
    engine::Ref<Interaction::InteractableEntity> _lockTravel;

protected:
    void OnInitialize() override;
    void StartState() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUp();
    void OnNoteExit();

    bool _noteRead = false;
    // One handle is enough, as the note's exit is the single event watched here.
    engine::Subscription _noteExit;
};

// Builds the scene as the abduction left it and connects no handlers, so nothing in this state
// moves the story on.
class FarmEnd final : public FarmAbductionState {
public:
    static void Describe(engine::Fields<FarmEnd>& f) { f.Base<FarmAbductionState>(); }

protected:
    void OnInitialize() override;
};

}  // namespace MainGame::States
