/*
 * Switches the electric form on and off by combining two flags: the wish kept in the cross-scene
 * record and a lock kept in this object. Initialize, SetActiveAbilities and SetLockAbilities work
 * out the result from both and hand it to SetActiveState, which drives the skin, walls, traps,
 * teleport, voice and indicator. SetActiveState itself neither reads the lock nor writes the
 * record.
 */
#include "game/antagonist/AntagonistAbilities.h"

#include "engine/core/Exception.h"
#include "game/antagonist/AntagonistSound.h"
#include "game/antagonist/indicator/AntagonistIndicator.h"
#include "game/antagonist/obstacles/ElectricTrapActivator.h"
#include "game/antagonist/obstacles/PlayerWallsActivator.h"
#include "game/antagonist/teleport/PathTeleport.h"
#include "game/game_state/save/CrossSceneProgress.h"
#include "game/save/JsonSerialize.h"

namespace MainGame::AntagonistBrain {

void AntagonistAbilities::RegisterRecordType() {
    Serialization::RecordTypes::Register<SerializedData>(RecordName);
}

AntagonistAbilities::AntagonistAbilities(
    std::shared_ptr<Traps::PlayerWallsActivator> wallsActivator,
    std::shared_ptr<Traps::ElectricTrapActivator> trapActivator, std::shared_ptr<PathTeleport> pathTeleport,
    std::shared_ptr<AntagonistSound> antagonistSound, std::shared_ptr<AntagonistIndicator> indicator,
    AntagonistBody& antagonistBody, std::shared_ptr<Serialization::CrossSceneProgress> crossSceneProgress)
    : _wallsActivator(std::move(wallsActivator)),
      _trapActivator(std::move(trapActivator)),
      _pathTeleport(std::move(pathTeleport)),
      _antagonistSound(std::move(antagonistSound)),
      _indicator(std::move(indicator)),
      _antagonistBody(&antagonistBody) {
    // The progress is the one service that must be present; the other pointers may be null and are
    // tested before each use.
    if (!crossSceneProgress) throw engine::ArgumentNullException("crossSceneProgress");
    // The record written at the next checkpoint must have a name, whoever registered it first.
    RegisterRecordType();
    if (!crossSceneProgress->TryGetData(_serializedData)) {
        _serializedData = std::make_shared<SerializedData>();
        // SetActiveAbilities later writes through this same pointer and does not call SetData
        // again.
        crossSceneProgress->SetData(_serializedData);
    }
}

AntagonistAbilities::AntagonistAbilities() = default;

void AntagonistAbilities::Initialize() {
    SetActiveState(IsAbilitiesActive() && !_isLocked);
}

void AntagonistAbilities::SetActiveAbilities(bool isActive) {
    // The wish is stored before the lock is looked at: switching on while locked stores true but
    // applies false, and the unlock then finds true and applies it.
    if (_serializedData) _serializedData->IsAbilitiesActive = isActive;
    SetActiveState(isActive && !_isLocked);
}

void AntagonistAbilities::SetLockAbilities(bool isLocked) {
    _isLocked = isLocked;
    // With the wish off, a change of lock is just stored and nothing is driven.
    if (IsAbilitiesActive()) SetActiveState(!isLocked);
}

void AntagonistAbilities::SetActiveState(bool isActive) {
    // There is no early return for an unchanged value, so a repeated call drives everything again;
    // Initialize relies on this to apply the off form at the start, when _isActive is already
    // false.
    _isActive = isActive;
    AntagonistBody* body = _antagonistBody.Get();
    if (_isActive) {
        if (body) body->ActiveElectricSkin();
    } else {
        if (body) body->ActivateDefaultSkin();
        if (_wallsActivator) _wallsActivator->DeactivateWalls();
        if (_trapActivator) _trapActivator->DestroyAllTraps();
    }
    if (_trapActivator) _trapActivator->SetIsActive(_isActive);
    if (_pathTeleport) _pathTeleport->SetIsActive(_isActive);
    if (_antagonistSound) _antagonistSound->SetAlternativeSounds(_isActive);
    if (_indicator) _indicator->SetActive(_isActive);
}

}  // namespace MainGame::AntagonistBrain
