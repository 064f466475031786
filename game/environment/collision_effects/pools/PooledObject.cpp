/*
 * Moves a pooled copy between taken and free: Retrieve gives it a fresh hand-out number before
 * activating it, and MakeAvailable clears that number and the priority.
 */
#include "game/environment/collision_effects/pools/PooledObject.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace Knock::Utility::ObjectPool {

namespace {
std::uint64_t NextRetrievalId() {
    static std::uint64_t next = 0;
    // Incremented first, so the numbers start at 1 and 0 stays free to mean not handed out.
    return ++next;
}
}  // namespace

// A copy belongs to the pool that makes it; the template's hand-out state stays behind.
PooledObject::PooledObject(const PooledObject& other) : engine::Behaviour(other) {}

void PooledObject::Retrieve(std::int32_t priority) {
    _lastRetrievedFrame = static_cast<std::int32_t>(engine::Time::frameCount());
    _priority = priority;
    _retrievalId = NextRetrievalId();
    gameObject().SetActive(true);
}

void PooledObject::MakeAvailable() {
    _retrievalId = 0;
    gameObject().SetActive(false);
    _priority = kAvailablePriority;
    transform().SetParent(_originalParent.Get(), false);
}

bool PooledObject::IsAvailable() const {
    // An inactive parent also makes a copy count as free, even if MakeAvailable never ran.
    return !gameObject().activeInHierarchy();
}

}  // namespace Knock::Utility::ObjectPool
