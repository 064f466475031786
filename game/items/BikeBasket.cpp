/*
 * Switches the player's target between the basket as a whole and its single sections, and stores
 * the held item when the whole basket is used. Player events drive the switch: a pickup leads to
 * Activate, a drop to Deactivate, and the plot's state set-up to the same result as a drop.
 * OnInteract hands the item to TryStore and picks one of three event lists from the outcome.
 * Subscriptions exist only while the component is enabled and has been given its player or plot.
 */
#include "game/items/BikeBasket.h"

#include <utility>

#include "engine/content/FieldReaders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/core/ExtensionUtilities.h"
#include "game/game_state/Plot.h"
#include "game/items/Item.h"
#include "game/items/StoragePoint.h"
#include "game/player/Player.h"

namespace MainGame::Items {

void BikeBasket::Describe(engine::Fields<BikeBasket>& f) {
    f.Base<Interaction::EnvironmentInteraction>()
        .Ref("_segments", &BikeBasket::_segments)
        .Field("_startInteraction", &BikeBasket::_startInteraction)
        .Field("_invalidInteraction", &BikeBasket::_invalidInteraction)
        .Field("_fullBasket", &BikeBasket::_fullBasket);
}

// The player, plot and subscriptions are not copied, because the subscribed handlers capture the
// original's this. The copy follows nobody until its own Construct.
BikeBasket::BikeBasket(const BikeBasket& other)
    : Interaction::EnvironmentInteraction(other),
      _segments(other._segments),
      _startInteraction(other._startInteraction),
      _invalidInteraction(other._invalidInteraction),
      _fullBasket(other._fullBasket) {}

void BikeBasket::Construct(std::shared_ptr<Character::Player> player,
                           std::shared_ptr<States::GameProgress::Plot> plot) {
    // Must come first: Subscribe does nothing while old subscriptions remain, so the basket would
    // go on following the previous player and plot.
    Unsubscribe();
    _player = std::move(player);
    _plot = std::move(plot);
    InteractableEntity::Construct();
    // Injected after it was enabled (a basket added at run time): it follows from now on.
    if (isActiveAndEnabled()) Subscribe();
}

void BikeBasket::OnEnable() {
    Subscribe();
}

void BikeBasket::OnDisable() {
    Unsubscribe();
}

void BikeBasket::Subscribe() {
    // OnEnable and Construct may come in either order and both call this; the check keeps each
    // handler from being connected twice. Before injection nothing is added, so the later call
    // still works.
    if (!_subscriptions.empty()) return;
    if (_player) {
        _subscriptions.push_back(_player->OnPickup.Connect([this](Item& item) { Activate(item); }));
        _subscriptions.push_back(_player->OnDropItem.Connect([this](Item& item) { Deactivate(item); }));
    }
    if (_plot) _subscriptions.push_back(_plot->OnStateInitialized.Connect([this] { Initialize(); }));
}

void BikeBasket::Unsubscribe() {
    _subscriptions.clear();
}

void BikeBasket::OnCloned(const engine::CloneMap& map) {
    // Points each section reference at the clone's own section, where the map has one, instead of
    // the original's.
    for (auto& segment : _segments) map.Remap(segment);
    engine::CloneValues(_startInteraction, map);
    engine::CloneValues(_invalidInteraction, map);
    engine::CloneValues(_fullBasket, map);
}

void BikeBasket::OnInteract(Character::Player& actor) {
    if (!actor.HeldItem()) {
        Extensions::ExtensionUtilities::Invoke(_invalidInteraction);
        return;
    }
    bool basketFull = false;
    if (TryStore(actor, basketFull)) {
        Extensions::ExtensionUtilities::Invoke(_startInteraction);
    } else {
        // The full-basket events run only if no section was empty; an empty section that does not
        // suit the item leads to the invalid events.
        Extensions::ExtensionUtilities::Invoke(basketFull ? _fullBasket : _invalidInteraction);
    }
}

bool BikeBasket::TryStore(Character::Player& actor, bool& basketFull) {
    // Meaningful to the caller only when the result is false. It starts true and the first empty
    // section clears it: with sections full, empty but unsuitable, full, it ends false. With no
    // sections at all it stays true.
    basketFull = true;
    for (const auto& ref : _segments) {
        BasketSection* section = ref.Get();
        if (!section) continue;
        basketFull = basketFull && section->HeldItem() != nullptr;
        if (section->HeldItem()) continue;
        Item* item = actor.HeldItem();
        if (!item || !item->PositionPreset().CanStoreTo(section->StorageType())) continue;
        section->Interact(actor);
        // The preset may allow the type without giving a pose for it: the section then refused the item,
        // which is still in the hands, and the next section is tried.
        if (section->HeldItem() != item) continue;
        // Raised only after the section is confirmed to hold this very item, so listeners can rely
        // on finding it there.
        OnReceiveItem.Invoke();
        return true;
    }
    return false;
}

void BikeBasket::Activate(Item& /*item*/) {
    SetIsAvailable(true);
    // Sections go off together with the basket going on, so that aiming at one of them cannot
    // compete with the basket while an item is held.
    for (const auto& ref : _segments)
        if (BasketSection* section = ref.Get()) section->SetIsAvailable(false);
    const int layer = engine::LayerMask::NameToLayer("InteractionView");
    // A negative number means there is no such layer, and the object then keeps the one it has.
    if (layer >= 0) gameObject().SetLayer(layer);
}

void BikeBasket::Deactivate(Item& /*item*/) {
    ToSections();
}

void BikeBasket::Initialize() {
    ToSections();
}

void BikeBasket::ToSections() {
    SetIsAvailable(false);
    // With empty hands there is nothing to take from an empty section, so only filled ones become
    // available. This looks at the sections as they are now, so an item just stored can be taken
    // out again.
    for (const auto& ref : _segments)
        if (BasketSection* section = ref.Get()) section->SetIsAvailable(section->HeldItem() != nullptr);
    const int layer = engine::LayerMask::NameToLayer("Ignore Raycast");
    // Reverses the layer set by Activate; availability and layer have to change together in both
    // methods.
    if (layer >= 0) gameObject().SetLayer(layer);
}

// Leaves the basket's own availability and layer alone; only the sections change.
void BikeBasket::Clear() {
    for (const auto& ref : _segments) {
        BasketSection* section = ref.Get();
        if (!section) continue;
        section->Destroyitem();
        section->SetIsAvailable(false);
    }
}

void BikeBasket::SetSegments(const std::vector<BasketSection*>& segments) {
    _segments.clear();
    for (BasketSection* section : segments) _segments.emplace_back(section);
}

void BikeBasket::SetEvents(Events::EventList start, Events::EventList invalid, Events::EventList full) {
    _startInteraction = std::move(start);
    _invalidInteraction = std::move(invalid);
    _fullBasket = std::move(full);
}

}  // namespace MainGame::Items
