/*
 * Follows the throwable items that the spawner makes and calls InvokeThrowing when one is thrown.
 * Spawning adds an entry with its OnThrow connection, and despawning removes it.
 */
#include "game/items/ThrowingItems.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/interaction/IThrowable.h"
#include "game/items/Item.h"

namespace MainGame {

ThrowingItems::ThrowingItems(std::shared_ptr<ISpawner<Items::Item>> spawner) : _spawner(std::move(spawner)) {
    _spawn = _spawner->OnSpawn.Connect([this](Items::Item& item) { TryAddItem(item); });
    _despawn = _spawner->OnDespawn.Connect([this](Items::Item& item) { TryRemoveItem(item); });
}

void ThrowingItems::TryAddItem(Items::Item& item) {
    auto* throwable = item.gameObject().GetComponent<Interaction::IThrowable>();
    if (!throwable) return;
    _throwables.push_back({throwable, throwable->OnThrow.Connect([this] { InvokeThrowing(); })});
}

void ThrowingItems::TryRemoveItem(Items::Item& item) {
    auto* throwable = item.gameObject().GetComponent<Interaction::IThrowable>();
    if (!throwable) return;
    // Matched by the component's address, the same pointer TryAddItem stored. Erasing the entry
    // drops its connection too.
    auto found = std::find_if(_throwables.begin(), _throwables.end(), [throwable](const Followed& followed) {
        return followed.throwable == throwable;
    });
    if (found != _throwables.end()) _throwables.erase(found);
}

// The spawner links go first, so no item can join the list after it is cleared.
void ThrowingItems::Dispose() {
    _spawn.Reset();
    _despawn.Reset();
    _throwables.clear();
}

}  // namespace MainGame
