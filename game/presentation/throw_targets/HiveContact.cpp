/*
 * Turns a projectile hit into a fallen hive and a cancellable run of phrase, animations and danger
 * zone growth. The trigger subscription leads to ProjectileEnter, which does the one-time drop and
 * then starts the run. Two used-up states matter: this contact's own guards the drop, the hive's
 * guards the run. Restoring shares Drop with the live hit but skips the contact events.
 */
#include "game/presentation/throw_targets/HiveContact.h"

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/ExtensionUtilities.h"

namespace MainGame::Interaction {

using Extensions::ExtensionUtilities;
using Extensions::Async::AsyncExtensions;

void HiveContact::OnCloned(const engine::CloneMap& map) {
    map.Remap(_hive);
    map.Remap(_trigger);
    map.Remap(_hiveBody);
    map.Remap(_dangerZoneExpansion);
    map.Remap(_contactAnimationStart);
    map.Remap(_contactAnimationEnd);
    map.Remap(_hiveBeesAura);
    engine::CloneValue(_contactPhrase, map);
    engine::CloneValues(_onContact, map);
}

void HiveContact::OnEnable() {
    if (auto* trigger = _trigger.Get())
        _enter = trigger->OnProjectileEnter.Connect([this](IThrowable&) { ProjectileEnter(); });
}

void HiveContact::Drop() {
    if (engine::Rigidbody* body = _hiveBody.Get()) body->SetIsKinematic(false);
    if (Hive* hive = _hive.Get()) hive->SetIsDropped(true);
    if (engine::GameObject* aura = _hiveBeesAura.Get()) aura->SetActive(false);
}

void HiveContact::ProjectileEnter() {
    // Comes before both checks, so a hit ends the earlier run even when the hive is used up and no
    // new run follows.
    _token = AsyncExtensions::Refresh(std::move(_token));
    if (!IsDisposed()) {
        ExtensionUtilities::Invoke(_onContact);
        Drop();
        Dispose();
    }
    const Hive* hive = _hive.Get();
    // Tests the hive, not this contact, which the block above has just used up; testing the
    // contact would stop every run.
    if (hive && !hive->IsDisposed()) PlayPhraseAndExpand(_token->Token()).Forget();
}

engine::Task<> HiveContact::PlayPhraseAndExpand(engine::CancellationToken token) {
    // Without a phrase the wait stays 0 and the run goes straight on to the animation.
    float wait = 0;
    if (_contactPhrase) {
        _contactPhrase->TryInvoke();
        wait = _contactPhrase->ClipLength();
    }
    co_await engine::Delay(wait, token);
    if (auto* start = _contactAnimationStart.Get()) start->Play().Forget();
    // The start animation is not awaited, so it plays alongside the swell; the swell is awaited,
    // so the end animation follows it.
    if (auto* expansion = _dangerZoneExpansion.Get()) co_await expansion->Expansion(token);
    // The swell ends normally when its box goes; the contact may have gone with it.
    token.ThrowIfCancellationRequested();
    if (auto* end = _contactAnimationEnd.Get()) end->Play().Forget();
    engine::Log::Info("EXPANDED");
}

void HiveContact::OnDisposeInitialize() {
    Drop();
}

void HiveContact::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_token);
    DisposableBehaviour::OnDestroy();
}

}  // namespace MainGame::Interaction
