#pragma once
// A pile that hands the player a copy of one item on every use (stones, bricks). It makes copies up to its
// limit, then recycles the oldest copy that lies free in the world. Copies that were destroyed meanwhile
// drop out of its queue (a new one is made in their place); copies being held or stored are skipped; with
// none free at the limit nothing is given.
//
//   {"type": "ItemGiver", "_givableItem": "Items/Stone", "_spawnPoint": "Pile/Spawn",
//    "_existingItemsCount": 2, "_startInteraction": [...], ...the interaction fields}

#include <deque>
#include <memory>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/ISpawner.h"
#include "game/core/events/IEvent.h"
#include "game/interaction/EnvironmentInteraction.h"
#include "game/items/Item.h"

namespace engine {
class ObjectTemplate;
}

namespace MainGame::Items {

class ItemGiver final : public Interaction::EnvironmentInteraction {
public:
    HUSH_CLONABLE(ItemGiver)
    static void Describe(engine::Fields<ItemGiver>& f);

    ItemGiver() = default;
    // Copies the editor data; the spawner, the listeners and the given copies stay with the original.
    ItemGiver(const ItemGiver& other);

    engine::Event<Item&> OnGiveItem;

    void Construct(std::shared_ptr<ISpawner<Item>> spawner);

    // A new copy below the limit, else the oldest free one moved to the spawn point; back in the world state
    // and at the end of the queue. Null (with a warning) when nothing can be given.
    Item* GetItem();
    // The oldest copy lying free in the world, taken off the queue and moved to the spawn point; null when
    // every copy is held or stored.
    Item* GetFromPool();
    // Every given copy's object switched off.
    void ReturnAll();
    // Every given copy destroyed; the queue emptied.
    void DestroyAll();

    [[nodiscard]] int GivenCount();

    // Tests and tools (the editor fills these).
    void SetFields(std::shared_ptr<const engine::ObjectTemplate> givableItem, engine::Transform* spawnPoint,
                   int existingItemsCount, Events::EventList startInteraction = {}) {
        _givableItem = std::move(givableItem);
        _spawnPoint = spawnPoint;
        _existingItemsCount = existingItemsCount;
        _startInteraction = std::move(startInteraction);
    }

protected:
    // Throws engine::ContentException for a limit below 1: there would be nothing to recycle.
    void Awake() override;
    void OnInteract(Character::Player& actor) override;
    // The giver keeps its layer whatever its availability.
    void OnAvailableChange() override {}

private:
    void DropDestroyed();
    [[nodiscard]] const engine::Transform& SpawnPoint() const;

    std::shared_ptr<const engine::ObjectTemplate> _givableItem;
    engine::Ref<engine::Transform> _spawnPoint;
    int _existingItemsCount = 1;
    Events::EventList _startInteraction;
    std::shared_ptr<ISpawner<Item>> _spawner;
    std::deque<engine::Ref<Item>> _items;
};

}  // namespace MainGame::Items
