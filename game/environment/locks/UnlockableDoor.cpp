/*
 * Adds an unlock step to a two-sided door. The trigger's enter and exit events set _canUnlock
 * while the door is locked, and OnInteract reads it to choose between starting Unlock and passing
 * the use to the base class. Unlock runs unawaited under the token of _alive and sets the new
 * state and availability only after the animation has ended.
 */
#include "game/environment/locks/UnlockableDoor.h"

#include "game/core/AsyncExtensions.h"
#include "game/core/ExtensionUtilities.h"

namespace MainGame::Interaction {

using Extensions::Async::AsyncExtensions;

UnlockableDoor::UnlockableDoor(Settings settings, engine::Ref<DoorsAgentTrigger> trigger,
                               engine::Ref<engine::NavMeshObstacle> obstacle,
                               engine::Ref<engine::Transform> forward, UnlockSettings unlock)
    : TwoSideDoor(std::move(settings), std::move(trigger), std::move(obstacle), std::move(forward)),
      _unlockTrigger(std::move(unlock.unlockTrigger)),
      _openAnimation(std::move(unlock.openAnimation)),
      _stateAfterUnlock(unlock.stateAfterUnlock),
      _availableAfterUnlock(unlock.availableAfterUnlock),
      _unlockInteraction(std::move(unlock.unlockInteraction)) {}

// _canUnlock and _alive are left at their defaults: a copy starts as if no player were in its
// trigger, and its own token source keeps the original's destruction from cancelling the copy's
// unlock.
UnlockableDoor::UnlockableDoor(const UnlockableDoor& other)
    : TwoSideDoor(other),
      _unlockTrigger(other._unlockTrigger),
      _openAnimation(other._openAnimation),
      _stateAfterUnlock(other._stateAfterUnlock),
      _availableAfterUnlock(other._availableAfterUnlock),
      _unlockInteraction(other._unlockInteraction),
      _used(other._used) {}

UnlockableDoor::~UnlockableDoor() {
    AsyncExtensions::CancelAndDispose(_alive);
}

void UnlockableDoor::OnCloned(const engine::CloneMap& map) {
    TwoSideDoor::OnCloned(map);
    map.Remap(_unlockTrigger);
    map.Remap(_openAnimation);
    engine::CloneValues(_unlockInteraction, map);
}

void UnlockableDoor::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_alive);
    TwoSideDoor::OnDestroy();
}

void UnlockableDoor::ExtendSubscribes() {
    PlayerTrigger* trigger = _unlockTrigger.Get();
    if (!trigger) return;
    _backEnter = trigger->OnEnter.Connect([this](Character::PlayerBody& body) { OnBackTriggerEnter(body); });
    _backExit = trigger->OnExit.Connect([this](Character::PlayerBody& body) { OnBackTriggerExit(body); });
}

void UnlockableDoor::ExtendUnsubscribes() {
    _backEnter.Reset();
    _backExit.Reset();
}

void UnlockableDoor::OnBackTriggerEnter(Character::PlayerBody&) {
    if (Locked()) _canUnlock = true;
}

void UnlockableDoor::OnBackTriggerExit(Character::PlayerBody&) {
    if (Locked()) _canUnlock = false;
}

bool UnlockableDoor::UnlockPlaying() const {
    const Animations::TimelineAnimation* animation = _openAnimation.Get();
    return animation && animation->Played();
}

void UnlockableDoor::OnInteract(Character::Player& player) {
    // The door is still Locked while the animation plays, so without this check a second use would
    // start Unlock again.
    if (!IsAvailable() || UnlockPlaying()) return;
    // Unlock does not clear _canUnlock, so Locked() is what sends later uses to the base class.
    if (Locked() && (_canUnlock || !_unlockTrigger)) {
        Unlock(_alive->Token()).Forget();
        return;
    }
    TwoSideDoor::OnInteract(player);
}

engine::Task<> UnlockableDoor::Unlock(engine::CancellationToken token) {
    Extensions::ExtensionUtilities::Invoke(_unlockInteraction);
    if (Animations::TimelineAnimation* animation = _openAnimation.Get()) co_await animation->Play(token);
    // A cancel during the animation can mean the door is being destroyed, so its state is left
    // alone.
    if (token.IsCancellationRequested()) co_return;
    MoveToState(_stateAfterUnlock);
    SetIsAvailable(_availableAfterUnlock);
}

void UnlockableDoor::Initialize() {
    TwoSideDoor::Initialize();
    // Locked() is read after the base's Initialize; Closed and Open both give 1.
    if (Animations::TimelineAnimation* animation = _openAnimation.Get())
        animation->Evaluate(Locked() ? 0 : 1);
}

}  // namespace MainGame::Interaction
