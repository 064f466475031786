#pragma once
// Follows every item the scene's item spawner puts into the scene and raises one OnThrow whenever any of
// them is thrown (the player's sounds play the throw on it). An item's throws stop being relayed once the
// spawner reports it gone.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "game/core/ISpawner.h"

namespace MainGame::Items {
class Item;
}
namespace MainGame::Interaction {
class IThrowable;
}

namespace MainGame {

class ThrowingItems final : public engine::IDisposable {
public:
    // Subscribes TryAddItem to the spawner's OnSpawn and TryRemoveItem to its OnDespawn.
    explicit ThrowingItems(std::shared_ptr<ISpawner<Items::Item>> spawner);
    ThrowingItems(const ThrowingItems&) = delete;
    ThrowingItems& operator=(const ThrowingItems&) = delete;

    engine::Event<> OnThrow;

    // Listens to the item's thrown-item part; an item without one is ignored.
    void TryAddItem(Items::Item& item);
    void TryRemoveItem(Items::Item& item);
    void Dispose() override;

private:
    struct Followed {
        // Compared only: an item being destroyed already reads as gone through a Ref.
        const Interaction::IThrowable* throwable;
        engine::Subscription thrown;
    };

    void InvokeThrowing() { OnThrow.Invoke(); }

    std::shared_ptr<ISpawner<Items::Item>> _spawner;
    std::vector<Followed> _throwables;
    engine::Subscription _spawn;
    engine::Subscription _despawn;
};

}  // namespace MainGame
