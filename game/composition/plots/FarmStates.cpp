/*
 * Moves the farm from the opening to its end in answer to events: a pickup, a craft and the
 * closing of a note each take the location one state further. Handlers are connected in OnEnable
 * and dropped in OnDisable, and those that advance the story first check InState, so an event that
 * comes while the location is in another state does nothing. The two abduction states share one
 * base for the changed scenery, so a farm that starts in its last state looks the same as one that
 * was played up to it.
 */
#include "game/composition/plots/FarmStates.h"

#include "engine/async/Wait.h"
#include "engine/content/FieldReaders.h"
#include "engine/core/Log.h"
#include "game/core/ExtensionUtilities.h"
#include "game/game_state/EnemyState.h"
#include "game/interaction/OpeningStates.h"
#include "game/items/Item.h"

namespace MainGame::States {

using Opening::OpeningState;

// Compares ids and not pointers, so two data objects with one id count as the same kind. An item
// without data or a null entity never matches; with an entity left unset in content the story step
// simply does not fire.
bool IsEntity(const Items::Item& item, const IEntityData* entity) {
    const IEntityData* data = item.Data();
    return data && entity && data->Id() == entity->Id();
}

// Farm: Start.

void FarmStart::Describe(engine::Fields<FarmStart>& f) {
    f.Base<BaseState<FarmState>>()
        .Ref("_fakeDoors", &FarmStart::_fakeDoors)
        .Ref("_doors", &FarmStart::_doors)
        .Asset("_stickyTrapEntity", &FarmStart::_stickyTrapEntity)
        .Ref("_meetingVazevCutscene", &FarmStart::_meetingVazevCutscene)
        .Ref("_phoneCutscene", &FarmStart::_phoneCutscene)
        .Ref("_phoneAnimator", &FarmStart::_phoneAnimator)
        .Ref("_lockingDoors", &FarmStart::_lockingDoors)
        .Field("_lockingDoorsEvents", &FarmStart::_lockingDoorsEvents)
        .Field("_delayBeforeCutscene", &FarmStart::_delayBeforeCutscene);
}

void FarmStart::OnInitialize() {
    engine::Log::Info("Start Farm Start");
    for (auto& door : _fakeDoors) door->SetIsAvailable(true);
    // The real doors are locked and out of use while the fake ones stand in for them;
    // MeetingSequence swaps the two sets back.
    for (auto& door : _doors) {
        door->MoveToState(OpeningState::Locked);
        door->SetIsAvailable(false);
    }
    for (auto& door : _lockingDoors) door->InitLocked();
    if (_phoneAnimator) _phoneAnimator->SetBool("Message", true);
    _hintsLocker->SetLocked(true);
}

void FarmStart::OnEnable() {
    if (_phoneCutscene) {
        // Ends the message animation that OnInitialize switched on, once the phone cutscene is
        // over.
        _subscriptions.push_back(_phoneCutscene->OnExit.Connect([this] {
            if (_phoneAnimator) _phoneAnimator->SetBool("Message", false);
        }));
    }
    if (_player) {
        _subscriptions.push_back(_player->OnPickup.Connect([this](Items::Item& item) { OnPickup(item); }));
    }
    for (auto& door : _lockingDoors) {
        if (door) _subscriptions.push_back(door->OnInteracted.Connect([this] { OnLockingDoorInteracted(); }));
    }
}

void FarmStart::OnDisable() {
    _subscriptions.clear();
}

void FarmStart::OnPickup(Items::Item& item) {
    if (!InState(FarmState::Start) || _itemPickedUp) return;
    if (!IsEntity(item, _stickyTrapEntity.get())) return;
    // The state stays Start through the delay and the cutscene, so InState alone would let a
    // second trap picked up meanwhile start another sequence. The flag is set before the routine
    // starts to rule that out.
    _itemPickedUp = true;
    MeetingSequence().Forget();
}

engine::Task<> FarmStart::MeetingSequence() {
    const engine::CancellationToken token = LifetimeToken();
    co_await engine::Delay(_delayBeforeCutscene, token);
    co_await _meetingVazevCutscene->Play();
    // Play takes no token, so the lifetime is checked by hand after it: if the scene ended during
    // the cutscene, the throw leaves the doors and the state untouched.
    token.ThrowIfCancellationRequested();
    for (auto& door : _fakeDoors) door->SetIsAvailable(false);
    for (auto& door : _doors) {
        door->MoveToState(OpeningState::Closed);
        door->SetIsAvailable(true);
    }
    _hintsLocker->SetLocked(false);
    ChangeState(FarmState::Default);
}

void FarmStart::OnLockingDoorInteracted() {
    if (!InState(FarmState::Start) || _lockedDoorInteracted) return;
    // All the locking doors share this handler, and the flag lets the event list run once, for
    // whichever door is touched first.
    _lockedDoorInteracted = true;
    Extensions::ExtensionUtilities::Invoke(_lockingDoorsEvents);
}

// Farm: Default.

void FarmDefault::Describe(engine::Fields<FarmDefault>& f) {
    f.Base<BaseState<FarmState>>()
        .Asset("_spellBreakerEntity", &FarmDefault::_spellBreakerEntity)
        .Ref("_radioCutscene", &FarmDefault::_radioCutscene)
        .Ref("_lockingDoors", &FarmDefault::_lockingDoors);
}

void FarmDefault::Inject(std::shared_ptr<Presentation::RadioCall> radioCall,
                         std::shared_ptr<KillPlayer> killPlayer,
                         std::shared_ptr<Items::CraftSystem> craftSystem) {
    _radioCall = std::move(radioCall);
    _killPlayer = std::move(killPlayer);
    _craftSystem = std::move(craftSystem);
}

void FarmDefault::OnInitialize() {
    for (auto& door : _lockingDoors) door->IniOpened();
    engine::Log::Info("Start Farm Default");
}

void FarmDefault::StartState() {
    engine::Log::Info("Start Farm Default");
    // Asks for the move only from another state, so an antagonist already looking around is not
    // sent there again.
    if (Antagonist->EnemyState() != AntagonistBrain::States::EnemyState::LookAround)
        Antagonist->MoveToState<AntagonistBrain::States::LookAroundState>();
}

void FarmDefault::OnEnable() {
    if (_craftSystem) {
        _subscriptions.push_back(
            _craftSystem->OnCrafted.Connect([this](Items::Item& item) { OnCrafted(item); }));
    }
    if (_killPlayer) {
        _subscriptions.push_back(_killPlayer->OnDeath.Connect([this](DeathType) {
            if (_radioCutscene && _radioCutscene->Played()) _radioCutscene->Skip();
        }));
    }
}

void FarmDefault::OnDisable() {
    _subscriptions.clear();
}

void FarmDefault::OnCrafted(Items::Item& item) {
    if (!InState(FarmState::Default) || !IsEntity(item, _spellBreakerEntity.get())) return;
    // The state changes before the call is made: InState then fails, and crafting a second spell
    // breaker cannot place the call again.
    ChangeState(FarmState::YsolAbduct);
    _radioCall->Call(*_radioCutscene);
}

// Farm: the companion carried off.

void FarmAbductionState::ShowAbduction() {
    Ysolde->SetDisabledState();
    _note->SetIsAvailable(true);
    _noteParent->SetActive(true);
    _windowMesh->SetActive(false);
    _windowMeshBroken->SetActive(true);
}

void FarmAbductionState::OpenLockingDoors() {
    for (auto& door : _lockingDoors) door->IniOpened();
}

void FarmYsolAbduct::Describe(engine::Fields<FarmYsolAbduct>& f) {
    f.Base<FarmAbductionState>()
        .Ref("_levelChanger", &FarmYsolAbduct::_levelChanger)
        .Ref("_lockTravel", &FarmYsolAbduct::_lockTravel);
}

void FarmYsolAbduct::OnInitialize() {
    OpenLockingDoors();
    SetUp();
}

void FarmYsolAbduct::StartState() {
    SetUp();
}

// Bars the way out until the note is read: the level changer goes off and the travel lock on, and
// OnNoteExit swaps them. Both OnInitialize and StartState come here; the availability flags get
// fixed values, so a second run changes nothing about them.
void FarmYsolAbduct::SetUp() {
    engine::Log::Info("Start Farm YsolAbduct");
    _levelChanger->SetIsAvailable(false);
    _lockTravel->SetIsAvailable(true);
    ShowAbduction();
}

void FarmYsolAbduct::OnEnable() {
    if (_note) _noteExit = _note->OnExit.Connect([this] { OnNoteExit(); });
}

void FarmYsolAbduct::OnDisable() {
    _noteExit.Reset();
}

void FarmYsolAbduct::OnNoteExit() {
    if (!InState(FarmState::YsolAbduct) || _noteRead) return;
    // Set before anything else happens, so closing the note again cannot repeat the unlock or the
    // state change.
    _noteRead = true;
    _levelChanger->SetIsAvailable(true);
    _lockTravel->SetIsAvailable(false);
    ChangeState(FarmState::End);
}

// Farm: End.

void FarmEnd::OnInitialize() {
    engine::Log::Info("Start Farm End");
    ShowAbduction();
    OpenLockingDoors();
}

}  // namespace MainGame::States
