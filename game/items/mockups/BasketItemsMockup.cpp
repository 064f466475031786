/*
 * Keeps a decorative copy of each item held in the basket sections. Construct stores the sections
 * and subscribes to travel and item spawning; both events, like Awake, run CreateMockups, which
 * throws away the old copies and builds new ones. Sections and decorative sections are paired by
 * index, so their order matters. The copies are tracked by weak references in _items until the
 * next rebuild.
 */
#include "game/items/mockups/BasketItemsMockup.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "game/game_state/cutscenes/Travel.h"
#include "game/game_state/data/ItemTemplates.h"
#include "game/items/CollectAnimation.h"
#include "game/items/Item.h"
#include "game/items/SceneItems.h"
#include "game/items/StoragePoint.h"

namespace MainGame {

void BasketItemsMockup::Construct(std::shared_ptr<Travel> travel,
                                  std::shared_ptr<Serialization::SceneItems> sceneItems,
                                  std::vector<std::shared_ptr<Items::BasketSection>> sections) {
    if (!travel || !sceneItems)
        engine::Log::Error(
            "BasketItemsMockup works only in a scene with a dependency injection context; otherwise remove "
            "it",
            &gameObject());
    _travel = std::move(travel);
    _sceneItems = std::move(sceneItems);
    // Clearing first means a repeated call replaces the sections instead of adding to them, which
    // would upset the count check in CreateMockups.
    _sections.clear();
    for (const auto& section : sections) _sections.emplace_back(section.get());
    // The original subscribed regardless and failed there; a missing service is only left out.
    if (_travel) _onTravel = _travel->OnTravel.Connect([this] { CreateMockups(); });
    if (_sceneItems) _onItemsSpawned = _sceneItems->OnItemsSpawned.Connect([this] { CreateMockups(); });
}

void BasketItemsMockup::CreateMockups() {
    // The check comes before the deletion, so with 3 sections and 2 decorative ones the error is
    // logged and earlier copies stay as they are.
    if (_sections.size() != _fakeScetions.size()) {
        engine::Log::Error("Sections number must be equal to FakeScetions number", &gameObject());
        return;
    }
    DeleteMockups();
    for (std::size_t i = 0; i < _sections.size(); ++i) {
        engine::Transform* fakeSection = _fakeScetions[i].Get();
        const Items::BasketSection* section = _sections[i].Get();
        if (section && fakeSection) CreateMockup(*section, *fakeSection);
    }
}

void BasketItemsMockup::CreateMockup(const Items::BasketSection& section, engine::Transform& fakeSection) {
    const Items::Item* item = section.HeldItem();
    if (!item) return;
    Utils::Transformation::TransformPoint point;
    // Without a basket pose or a template the decorative section simply stays empty. Both lookups
    // come before Instantiate, so no half-prepared copy is left behind.
    if (!item->PositionPreset().TryGetPresetBy(Items::StorageType::Basket, point)) return;
    const auto itemTemplate = Data::Items::FindItemTemplate(item->ResourcesPath());
    if (!itemTemplate) return;

    engine::GameObject& copy = engine::Content::Instantiate(*itemTemplate, &fakeSection);
    if (auto* copyItem = copy.GetComponent<Items::Item>()) copyItem->ToRetentionState();
    // The copy is already a child of the decorative section, so the preset pose is local to it.
    copy.transform().SetLocalPosition(point.Position);
    copy.transform().SetLocalRotation(point.Rotation);
    copy.transform().SetLocalScale(point.Scale);
    if (auto* animation = copy.GetComponent<Interaction::CollectAnimation>())
        animation->PlayCollectAnimation(Items::StorageType::Basket, 0);
    _items.emplace_back(copy);
}

void BasketItemsMockup::DeleteMockups() {
    for (const auto& item : _items)
        if (engine::GameObject* object = item.Get()) engine::Destroy(*object);
    _items.clear();
}

// Drops the subscriptions, whose handlers capture this. The copies are not destroyed here; that
// takes DeleteMockups.
void BasketItemsMockup::Dispose() {
    _onTravel.Reset();
    _onItemsSpawned.Reset();
}

std::vector<engine::GameObject*> BasketItemsMockup::Mockups() const {
    std::vector<engine::GameObject*> mockups;
    // Empty sections leave no gap, so an index here is not a section index: with only sections 0
    // and 2 filled, the result has two entries.
    for (const auto& item : _items)
        if (engine::GameObject* object = item.Get()) mockups.push_back(object);
    return mockups;
}

void BasketItemsMockup::SetFakeSections(const std::vector<engine::Transform*>& sections) {
    _fakeScetions.assign(sections.begin(), sections.end());
}

}  // namespace MainGame
