/*
 * Plays a swell as one sequence on the zone's collider, ending at the centre and size read in
 * Awake. The sequence is kept in _colliderTween, through which a later Expansion or the
 * component's destruction kills it. A kill is also what lets the awaiting coroutine go on.
 */
#include "game/environment/BoxExpansion.h"

#include <string>

#include "engine/core/Exception.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"

namespace MainGame::Environment {

void BoxExpansion::OnCloned(const engine::CloneMap& map) {
    map.Remap(_zone);
    map.Remap(_zoneExpansion);
}

void BoxExpansion::Awake() {
    if (engine::BoxCollider* zone = _zone.Get()) {
        _zoneCenter = zone->center();
        _zoneSize = zone->size();
    }
}

void BoxExpansion::Resize(engine::Tween& sequence, engine::BoxCollider& zone, const engine::Vector3& center,
                          const engine::Vector3& size, float duration) {
    // The getters and setters run long after this call returns, so they hold the collider's
    // pointer by value.
    engine::BoxCollider* target = &zone;
    sequence
        .Append(engine::Tween::To([target] { return target->center(); },
                                  [target](const engine::Vector3& v) { target->SetCenter(v); }, center,
                                  duration))
        .Join(engine::Tween::To([target] { return target->size(); },
                                [target](const engine::Vector3& v) { target->SetSize(v); }, size, duration));
}

engine::Task<> BoxExpansion::Expansion(engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    engine::BoxCollider* zone = _zone.Get();
    engine::BoxCollider* expansion = _zoneExpansion.Get();
    if (!zone || !expansion)
        throw engine::InvalidOperationException("BoxExpansion " + gameObject().name() +
                                                " needs its _zone and _zoneExpansion boxes");
    _colliderTween.Kill();
    engine::Tween sequence = engine::Tween::Sequence();
    Resize(sequence, *zone, expansion->center(), expansion->size(), _expansionDuration);
    // With 1.5, 10 and 3 seconds the box is at full size from 1.5 to 11.5 and back at 14.5.
    sequence.AppendInterval(_maxSizeDuration);
    // Aims at the values from Awake, not the current ones, so a swell that replaced a half-played
    // one still ends at the original size.
    Resize(sequence, *zone, _zoneCenter, _zoneSize, _constrictionDuration);
    // Bound to the box it changes: destroying it ends the swell instead of touching a dead collider.
    sequence.SetTarget(*zone);
    _colliderTween = sequence;
    // Cancelling kills the sequence, which ends the wait below, and the token check after it
    // raises the exception. A swell killed by a newer one passes that check and returns normally.
    const auto stop = token.Register([sequence]() mutable { sequence.Kill(); });
    co_await sequence.AwaitKill();
    token.ThrowIfCancellationRequested();
}

}  // namespace MainGame::Environment
