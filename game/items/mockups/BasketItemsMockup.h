#pragma once
// Shows frozen copies of what a basket's sections hold on a second, decorative set of sections (one per real
// section, in the same order). The copies are rebuilt, old ones destroyed first, when the scene's items are
// spawned and on travel.
//
//   {"type": "BasketItemsMockup", "_fakeScetions": ["Cart/Fake0:Transform", "Cart/Fake1:Transform"]}

#include <memory>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/game_state/cutscenes/Travel.h"
#include "game/items/SceneItems.h"
#include "game/items/StoragePoint.h"

namespace MainGame {

class BasketItemsMockup final : public engine::Behaviour {
public:
    HUSH_CLONABLE(BasketItemsMockup)
    static void Describe(engine::Fields<BasketItemsMockup>& f) {
        f.Ref("_fakeScetions", &BasketItemsMockup::_fakeScetions);
    }

    BasketItemsMockup() = default;
    // Copies the editor data; the services, subscriptions and copies stay with the original.
    BasketItemsMockup(const BasketItemsMockup& other)
        : engine::Behaviour(other), _fakeScetions(other._fakeScetions) {}

    // Called by the container. A missing service is logged as an error (the component needs the scene's
    // container) and not subscribed to.
    void Construct(std::shared_ptr<Travel> travel, std::shared_ptr<Serialization::SceneItems> sceneItems,
                   std::vector<std::shared_ptr<Items::BasketSection>> sections);
    // A copy per section that holds an item with a basket pose; nothing but an error when the numbers of
    // sections and decorative sections differ.
    void CreateMockups();
    void DeleteMockups();
    void Dispose();

    // The copies made, in section order.
    [[nodiscard]] std::vector<engine::GameObject*> Mockups() const;

    // Tests and tools (the editor fills these).
    void SetFakeSections(const std::vector<engine::Transform*>& sections);

protected:
    void Awake() override { CreateMockups(); }
    void OnDestroy() override { Dispose(); }

private:
    void CreateMockup(const Items::BasketSection& section, engine::Transform& fakeSection);

    std::vector<engine::Ref<engine::Transform>> _fakeScetions;
    std::shared_ptr<Travel> _travel;
    std::shared_ptr<Serialization::SceneItems> _sceneItems;
    // Weak: the sections are scene objects and may go first.
    std::vector<engine::Ref<Items::BasketSection>> _sections;
    std::vector<engine::Ref<engine::GameObject>> _items;
    engine::Subscription _onTravel;
    engine::Subscription _onItemsSpawned;
};

}  // namespace MainGame
