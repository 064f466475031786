#pragma once
// The ore spots on the cart. While the cart is available, loaded ore can be taken back out with empty
// hands; with an item in hand the put-ore hint shows. Ore is put into the first empty spot, after the
// bring-ore animation when there is one.
//
//   {"type": "CargoStorage", "_broughtOreAnimation": "Cart/Bring:TimelineAnimation", "_icon": "Cart/Hint",
//    "_storages": ["Cart/Spot1:StoragePoint", "Cart/Spot2:StoragePoint"], "_moreOneItemHeld": [...]}

#include <memory>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/core/animation/BaseAnimation.h"
#include "game/core/events/IEvent.h"
#include "game/items/StoragePoint.h"
#include "game/player/Player.h"  // complete for the injection the content registry builds

namespace MainGame::Interaction {

class CargoStorage final : public engine::Behaviour {
public:
    HUSH_CLONABLE(CargoStorage)
    static void Describe(engine::Fields<CargoStorage>& f) {
        f.Ref("_broughtOreAnimation", &CargoStorage::_broughtOreAnimation)
            .Ref("_icon", &CargoStorage::_icon)
            .Ref("_storages", &CargoStorage::_storages)
            .Field("_moreOneItemHeld", &CargoStorage::_moreOneItemHeld);
    }

    CargoStorage() = default;
    // Copies the editor data; the player and the subscriptions stay with the original.
    CargoStorage(const CargoStorage& other);
    ~CargoStorage() override;

    void Construct(std::shared_ptr<Character::Player> player);

    // The first empty spot in order receives the ore (started, not awaited): true. False when all are full.
    bool TryPutOre(Items::Item& item, Character::Player& player);
    // `_available` = value, then the spots are activated (true) or deactivated.
    void SwitchStorageAvailable(bool value);
    // No spot holds an item; logs "Cart no empty" when one does.
    [[nodiscard]] bool CheckEmpty() const;
    [[nodiscard]] int GetFilledCount() const;
    [[nodiscard]] int StoragesCount() const { return static_cast<int>(_storages.size()); }
    [[nodiscard]] bool Available() const { return _available; }

    // Each spot available exactly when the player's hands are empty, the storage is available and the spot
    // holds an item; the hint shows while the player holds an item.
    void ActivateStorages();
    // Every spot unavailable; the hint shows while the storage is available.
    void DeactivateStorages();

    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Task<> PutOreAnimation(engine::Ref<Items::StoragePoint> spot, Character::Player& player,
                                   engine::CancellationToken token);
    void SetIcon(bool active);

    engine::Ref<Animations::BaseAnimation> _broughtOreAnimation;
    engine::Ref<engine::GameObject> _icon;
    std::vector<engine::Ref<Items::StoragePoint>> _storages;
    Events::EventList _moreOneItemHeld;
    std::shared_ptr<Character::Player> _player;
    bool _available = true;
    std::vector<engine::Subscription> _subscriptions;
    // Ends the put animations when the cart goes.
    std::unique_ptr<engine::CancellationTokenSource> _lifetime =
        std::make_unique<engine::CancellationTokenSource>();
};

}  // namespace MainGame::Interaction
