/*
 * Tracks two independent climbing facts: the ladder state, switched by StartClimb and StopClimb,
 * and whether the player is inside a peak volume, derived from trigger callbacks. Neither changes
 * the other.
 */
#include "game/player/CharacterClimbing.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace MainGame::Character {

namespace {
bool IsPeak(const engine::GameObject& object) {
    return object.layer() == engine::LayerMask::NameToLayer("ClimbingPeak");
}
}  // namespace

void CharacterClimbing::StartClimb(const ClimbingData& data) {
    // Data and flag are in place before the event, so listeners already see the new ladder.
    _climbingData = data;
    _isClimbing = true;
    OnClimbingStart.Invoke();
}

void CharacterClimbing::StopClimb() {
    _climbingData.reset();
    _isClimbing = false;
    OnClimbingStop.Invoke();
}

void CharacterClimbing::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    const bool known =
        std::any_of(_peaks.begin(), _peaks.end(),
                    [&](const engine::Ref<engine::GameObject>& p) { return p.Get() == &object; });
    if (known || !IsPeak(object)) return;
    _peaks.emplace_back(&object);
    _isClimbingPeak = true;
}

void CharacterClimbing::OnTriggerExit(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (!IsPeak(object)) return;
    // Also sweeps out references that have gone empty, so a vanished peak does not keep the list
    // filled.
    std::erase_if(_peaks, [&](const engine::Ref<engine::GameObject>& p) { return !p || p.Get() == &object; });
    if (_peaks.empty()) _isClimbingPeak = false;
}

}  // namespace MainGame::Character
