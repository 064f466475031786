/*
 * Narrows the component trigger to one chosen object by comparing addresses, not names or types.
 */
#include "game/interaction/GameObjectTrigger.h"

#include "engine/scene/Instantiate.h"

namespace MainGame::Interaction {

engine::Transform* GameObjectTrigger::TryGetComponent(engine::Collider& collider) const {
    const engine::GameObject* target = _triggeringObject.Get();
    // With no target set, every collider is refused.
    if (!target || &collider.gameObject() != target) return nullptr;
    return &collider.transform();
}

void GameObjectTrigger::OnCloned(const engine::CloneMap& map) {
    ComponentTrigger::OnCloned(map);
    map.Remap(_triggeringObject);
}

}  // namespace MainGame::Interaction
