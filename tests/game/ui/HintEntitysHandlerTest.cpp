// The hint entities handler forwards completed hint objects and despawned items until the scene is left.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/core/ISpawner.h"
#include "game/game_state/SceneTransfer.h"
#include "game/items/Item.h"
#include "game/ui/hints/HintEntitysHandler.h"
#include "game/ui/hints/IHintEntity.h"
#include "support/World.h"

using namespace MainGame;

namespace {

// Exposes its event as a public member, so a test can complete the hint directly.
class HintObject : public Hints::IHintEntity {
public:
    engine::Event<Interaction::IInteractable&>& OnComplete() override { return completed; }
    engine::Event<Interaction::IInteractable&> completed;
};

// Needed for the OnDespawn event it inherits; Spawn is there because the interface demands it, and
// returns null.
class ItemsSpawnerStandIn : public ISpawner<Items::Item> {
public:
    Items::Item* Spawn(const engine::ObjectTemplate*, const engine::Vector3&,
                       const engine::Quaternion&) override {
        return nullptr;
    }
};

class HintEntitysHandlerTest : public ::testing::Test {
protected:
    // The default member initialisers have run before this body, so the transfer, the spawner and
    // both entities exist when the handler is built from them.
    HintEntitysHandlerTest() {
        handler = std::make_unique<HintEntitysHandler>(
            transfer, spawner, std::vector<std::shared_ptr<Hints::IHintEntity>>{first, second});
        // Stores addresses, so a test can check that the very same item was forwarded and not
        // merely an equal one.
        handler->OnComplete.Subscribe([this](Interaction::IInteractable& x) { completed.push_back(&x); });
    }

    // Must stay first: the object and the item below are created in this world's scene as the
    // members are initialised in order.
    hush_test::World world;
    engine::GameObject& object = world.Scene().CreateGameObject("Key");
    Items::Item& item = object.AddComponent<Items::Item>();
    std::shared_ptr<Scenes::SceneTransfer> transfer =
        std::make_shared<Scenes::SceneTransfer>(std::make_shared<Data::Scenes::ScenesData>());
    std::shared_ptr<ItemsSpawnerStandIn> spawner = std::make_shared<ItemsSpawnerStandIn>();
    std::shared_ptr<HintObject> first = std::make_shared<HintObject>(),
                                second = std::make_shared<HintObject>();
    std::unique_ptr<HintEntitysHandler> handler;
    std::vector<Interaction::IInteractable*> completed;
};

TEST_F(HintEntitysHandlerTest, ForwardsEntitiesAndDespawnedItemsUntilTheSceneIsLeft) {
    // Uses the second entity, so a handler that listened to the first one alone would fail.
    second->completed.Invoke(item);
    spawner->OnDespawn.Invoke(item);
    EXPECT_THAT(completed, ::testing::ElementsAre(&item, &item));

    // From here on both kinds of source are ignored, and the list stays at its two entries.
    transfer->OnSceneLoading.Invoke();
    spawner->OnDespawn.Invoke(item);
    first->completed.Invoke(item);
    EXPECT_EQ(completed.size(), 2u) << "nothing completes while the next scene loads";
}

TEST_F(HintEntitysHandlerTest, DisposeLetsGoOfEverySource) {
    handler->Dispose();
    first->completed.Invoke(item);
    spawner->OnDespawn.Invoke(item);
    EXPECT_TRUE(completed.empty());
    // Silence alone could come from a flag; the zero counts show that the handler really
    // unsubscribed.
    EXPECT_EQ(first->completed.Count(), 0u);
    EXPECT_EQ(transfer->OnSceneLoading.Count(), 0u);
}

}  // namespace
