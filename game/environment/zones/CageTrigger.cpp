/*
 * Matches by transform address, so other objects entering are ignored, and with no target set the
 * event is never raised.
 */
#include "game/environment/zones/CageTrigger.h"

#include "engine/scene/Instantiate.h"

namespace MainGame::Environment {

void CageTrigger::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    map.Remap(_targetPoint);
}

void CageTrigger::OnTriggerEnter(engine::Collider& other) {
    const engine::Transform* target = _targetPoint.Get();
    if (target && &other.transform() == target) OnCageEnter.Invoke();
}

}  // namespace MainGame::Environment
