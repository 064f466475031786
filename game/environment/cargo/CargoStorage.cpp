/*
 * Fills a cart's spots with ore and decides which spots the player can use. TryPutOre picks a spot
 * and starts PutOreAnimation, which fills it only after the animation. Availability follows the
 * player's drop and pickup events, subscribed in OnEnable, as well as SwitchStorageAvailable. Both
 * routes end in ActivateStorages or DeactivateStorages, which read the shared `_available` flag.
 */
#include "game/environment/cargo/CargoStorage.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/ExtensionUtilities.h"
#include "game/items/Item.h"

namespace MainGame::Interaction {

using Extensions::Async::AsyncExtensions;

CargoStorage::CargoStorage(const CargoStorage& other)
    : engine::Behaviour(other),
      _broughtOreAnimation(other._broughtOreAnimation),
      _icon(other._icon),
      _storages(other._storages),
      _moreOneItemHeld(other._moreOneItemHeld) {}

CargoStorage::~CargoStorage() {
    AsyncExtensions::CancelAndDispose(_lifetime);
}

void CargoStorage::OnCloned(const engine::CloneMap& map) {
    map.Remap(_broughtOreAnimation);
    map.Remap(_icon);
    for (auto& spot : _storages) map.Remap(spot);
    engine::CloneValues(_moreOneItemHeld, map);
}

void CargoStorage::Construct(std::shared_ptr<Character::Player> player) {
    // Drops the subscriptions to the previous player first; OnEnable returns early while any
    // remain, and the new player would never be followed.
    OnDisable();
    _player = std::move(player);
    // Injected after it was enabled (added at run time): it follows from now on.
    if (isActiveAndEnabled()) OnEnable();
}

void CargoStorage::OnEnable() {
    // Enabling can come before injection, in which case Construct calls this again. The second
    // test prevents double subscriptions.
    if (!_player || !_subscriptions.empty()) return;
    // The handlers capture `this`, so they must not outlast the component; OnDisable clears them.
    _subscriptions.push_back(_player->OnDropItem.Connect([this](Items::Item&) { ActivateStorages(); }));
    _subscriptions.push_back(_player->OnPickup.Connect([this](Items::Item&) { DeactivateStorages(); }));
}

void CargoStorage::OnDisable() {
    _subscriptions.clear();
}

void CargoStorage::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_lifetime);
}

bool CargoStorage::TryPutOre(Items::Item& /*item*/, Character::Player& player) {
    for (const auto& spot : _storages) {
        Items::StoragePoint* present = spot.Get();
        // Missing references are passed over like full spots, so a list without a usable spot
        // returns false.
        if (!present || present->HeldItem()) continue;
        PutOreAnimation(spot, player, _lifetime->Token()).Forget();
        return true;
    }
    return false;
}

// `player` remains a reference across the wait and has to stay alive until the animation ends. The
// spot travels as a Ref so that it can be looked up again afterwards.
engine::Task<> CargoStorage::PutOreAnimation(engine::Ref<Items::StoragePoint> spot, Character::Player& player,
                                             engine::CancellationToken token) {
    engine::Log::Info("TakeOre");
    if (Animations::BaseAnimation* animation = _broughtOreAnimation.Get()) {
        co_await animation->Play(token);
        if (token.IsCancellationRequested()) co_return;
    }
    Items::StoragePoint* present = spot.Get();
    if (!present) co_return;
    present->Interact(player);
    present->SetIsAvailable(true);
    // Counted after the spot has been used. The first ore gives 1 and runs nothing; the second
    // gives 2 and runs the events, as does each later put that leaves more than one spot filled.
    if (GetFilledCount() > 1) Extensions::ExtensionUtilities::Invoke(_moreOneItemHeld);
}

void CargoStorage::SwitchStorageAvailable(bool value) {
    // Has to be set before the calls below, since both read it.
    _available = value;
    if (value) {
        ActivateStorages();
    } else {
        DeactivateStorages();
    }
}

bool CargoStorage::CheckEmpty() const {
    if (GetFilledCount() == 0) return true;
    engine::Log::Info("Cart no empty");
    return false;
}

int CargoStorage::GetFilledCount() const {
    int filled = 0;
    for (const auto& spot : _storages)
        if (const Items::StoragePoint* present = spot.Get(); present && present->HeldItem()) ++filled;
    return filled;
}

void CargoStorage::ActivateStorages() {
    const bool handsFull = _player && _player->HeldItem();
    for (const auto& spot : _storages)
        if (Items::StoragePoint* present = spot.Get())
            present->SetIsAvailable(!handsFull && _available && present->HeldItem());
    SetIcon(handsFull);
}

// After a pickup the hands are full, so the hint shows if the cart is available. When
// SwitchStorageAvailable(false) leads here, the flag is already false and the hint goes too.
void CargoStorage::DeactivateStorages() {
    for (const auto& spot : _storages)
        if (Items::StoragePoint* present = spot.Get()) present->SetIsAvailable(false);
    SetIcon(_available);
}

void CargoStorage::SetIcon(bool active) {
    if (engine::GameObject* icon = _icon.Get()) icon->SetActive(active);
}

}  // namespace MainGame::Interaction
