/*
 * Runs the barn scene around one flag, _isUnlocked. A restore clears it and swaps the usable door
 * from real to fake before the cutscene; a projectile hit sets it, runs the electricity events and
 * swaps the doors back. Hits arrive only while the component is enabled, through a subscription
 * held in _projectileEnter.
 */
#include "game/antagonist/restore/BarnAbduction.h"

#include "engine/scene/Instantiate.h"
#include "game/core/ExtensionUtilities.h"

namespace MainGame {

void BarnAbduction::OnCloned(const engine::CloneMap& map) {
    BaseRestore::OnCloned(map);
    map.Remap(_wakeCutscene);
    map.Remap(_fakeDoor);
    map.Remap(_door);
    map.Remap(_projectileTrigger);
    engine::CloneValues(_disableElectricityEvents, map);
}

void BarnAbduction::OnEnable() {
    if (auto* trigger = _projectileTrigger.Get())
        _projectileEnter = trigger->OnProjectileEnter.Connect(
            [this](Interaction::IThrowable& throwable) { UnlockDoor(throwable); });
}

void BarnAbduction::OnDisable() {
    _projectileEnter.Reset();
}

void BarnAbduction::Initialize() {
    if (auto* fake = _fakeDoor.Get()) fake->SetIsAvailable(false);
}

void BarnAbduction::ResetDoor() {
    if (auto* door = _door.Get()) {
        door->MoveToState(Interaction::DisposableState::Available);
        door->Initialize();
    }
}

engine::Task<> BarnAbduction::OnRestore(engine::CancellationToken token, const Events::EventList& events) {
    if (token.IsCancellationRequested()) co_return;
    _isUnlocked = false;
    ResetDoor();
    // Has to follow ResetDoor, which leaves the real door usable.
    if (auto* door = _door.Get()) door->SetIsAvailable(false);
    if (auto* fake = _fakeDoor.Get()) fake->SetIsAvailable(true);
    co_await PlayThenInvoke(_wakeCutscene.Get(), "wake-up cutscene", token, events);
}

void BarnAbduction::UnlockDoor(Interaction::IThrowable&) {
    if (_isUnlocked) return;
    // Set before the events run, so a further hit raised while they run stops at the check above.
    _isUnlocked = true;
    Extensions::ExtensionUtilities::Invoke(_disableElectricityEvents);
    ResetDoor();
    if (auto* fake = _fakeDoor.Get()) fake->SetIsAvailable(false);
}

}  // namespace MainGame
