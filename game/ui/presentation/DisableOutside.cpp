/*
 * Switches targetObject from the trigger's enter and exit callbacks. No state is kept between
 * them, so the object simply follows the latest player event.
 */
#include "game/ui/presentation/DisableOutside.h"

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"

namespace MainGame::Animations {

void DisableOutside::OnCloned(const engine::CloneMap& map) {
    map.Remap(triggerCollider);
    map.Remap(targetObject);
}

void DisableOutside::OnTriggerEnter(engine::Collider& other) {
    // Other colliders change nothing and leave no log line.
    if (!other.CompareTag("Player")) return;
    engine::Log::Info("Игрок вошел в триггер", this);
    engine::Required(targetObject, "DisableOutside", "targetObject").SetActive(false);
}

void DisableOutside::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    engine::Log::Info("Игрок вышел из триггера", this);
    engine::Required(targetObject, "DisableOutside", "targetObject").SetActive(true);
}

}  // namespace MainGame::Animations
