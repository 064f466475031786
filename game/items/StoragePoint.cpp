/*
 * Runs a spot that holds one item and trades it with the player through ItemsStorage. Construct
 * builds the holder, drop and aim from the editor data; until then the spot reads as empty and
 * receives nothing. Arrivals go through TryReceive, and departures to the hands or by DropItem go
 * through TryHandOverTo, so those two raise the events. Destroyitem goes round them.
 */
#include "game/items/StoragePoint.h"

#include <utility>

#include "engine/content/FieldReaders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "engine/scene/UniqueId.h"
#include "game/core/ExtensionUtilities.h"
#include "game/game_state/data/PlayerData.h"
#include "game/items/Item.h"
#include "game/items/ItemsStorage.h"
#include "game/items/PushAim.h"
#include "game/player/Player.h"

namespace MainGame::Items {

namespace {
constexpr const char* kSpotLayer = "InteractionView";
}

void StoragePoint::Describe(engine::Fields<StoragePoint>& f) {
    f.Base<Interaction::EnvironmentInteraction>()
        .Field("_storageType", &StoragePoint::_storageType)
        .Ref("_itemsPoint", &StoragePoint::_itemsPoint)
        .Field("_isUniqueId", &StoragePoint::_isUniqueId)
        .Ref("_uniqueid", &StoragePoint::_uniqueid)
        .Field("_id", &StoragePoint::_id)
        .Field("_animationDuration", &StoragePoint::_animationDuration)
        .Field("_startInteraction", &StoragePoint::_startInteraction);
}

StoragePoint::StoragePoint() = default;

// IPickingUp is a virtual base, so the most derived class initialises it, as BasketSection does
// too. The holder, drop, aim and player data stay null in the copy, which needs its own Construct.
StoragePoint::StoragePoint(const StoragePoint& other)
    : IPickingUp(other),
      Interaction::EnvironmentInteraction(other),
      _storageType(other._storageType),
      _itemsPoint(other._itemsPoint),
      _isUniqueId(other._isUniqueId),
      _uniqueid(other._uniqueid),
      _id(other._id),
      _animationDuration(other._animationDuration),
      _startInteraction(other._startInteraction) {}

StoragePoint::~StoragePoint() = default;

// The parts are built from the item point and storage type held now, so SetItemsPoint and
// SetStorageType belong before this call.
void StoragePoint::Construct(std::shared_ptr<const Data::Characters::PlayerData> data) {
    _playerData = std::move(data);
    _itemsDrop = std::make_unique<ItemsDrop>();
    _pushAim = std::make_unique<PushAim>(_itemsPoint.Get(), &transform(), 10.f, 1.25f, 0.15f);
    _storage =
        std::make_unique<ItemsStorage>(_itemsPoint.Get(), _storageType, _animationDuration, kSpotLayer);
    InteractableEntity::Construct();
}

// The copied references still name the original's objects; remapping turns them to the matching
// ones in the clone.
void StoragePoint::OnCloned(const engine::CloneMap& map) {
    map.Remap(_itemsPoint);
    map.Remap(_uniqueid);
    engine::CloneValues(_startInteraction, map);
}

const IEntityData* StoragePoint::Data() const {
    if (const Item* item = HeldItem()) return item->Data();
    return InteractableEntity::Data();
}

Item* StoragePoint::HeldItem() const {
    return _storage ? _storage->HeldItem() : nullptr;
}

engine::Transform* StoragePoint::ItemPoint() const {
    return _storage ? _storage->ItemPoint() : _itemsPoint.Get();
}

std::string StoragePoint::Id() const {
    // A missing unique-id component gives an empty Id and does not fall back to _id.
    if (_isUniqueId) return _uniqueid ? _uniqueid->Id() : std::string();
    return _id;
}

void StoragePoint::SetItemsPoint(engine::Transform* point) {
    _itemsPoint = point;
}

bool StoragePoint::CanTakeItem(const Character::Player& actor) const {
    return HeldItem() == nullptr && actor.HeldItem() != nullptr;
}

bool StoragePoint::CanHandOver(const Character::Player& actor) const {
    return HeldItem() != nullptr && actor.HeldItem() == nullptr;
}

void StoragePoint::OnInteract(Character::Player& actor) {
    // Played before either check, so the events run even when nothing changes hands, as when both
    // sides are full or both empty.
    InvokeStartInteractionEvents();
    if (CanTakeItem(actor)) {
        // The hands give their item; it arrives through TryReceive.
        (void)actor.TryHandOverTo(*this);
    } else if (CanHandOver(actor)) {
        (void)TryHandOverTo(actor);
    }
}

bool StoragePoint::TryReceive(Item& item) {
    // The holder is asked last, so an item refused by IsItemInvalid never reaches it. By the time
    // OnPickup is raised, the holder has accepted the item and its layer is set.
    if (IsItemInvalid(&item) || !_storage || !_storage->TryReceive(item)) return false;
    const int layer = engine::LayerMask::NameToLayer(kSpotLayer);
    if (layer >= 0) item.gameObject().SetLayer(layer);
    OnHeldItemChanged();
    OnPickup.Invoke(item);
    return true;
}

bool StoragePoint::TryHandOverTo(IItemsReciving& receiver) {
    // Read before the hand-over, because the holder no longer gives the item afterwards and OnDrop
    // still has to name it. A held item also implies that _storage exists.
    Item* item = HeldItem();
    if (!item || !_storage->TryHandOverTo(receiver)) return false;
    OnHeldItemChanged();
    OnDrop.Invoke(*this, *item);
    return true;
}

void StoragePoint::DropItem(float force) {
    Item* item = HeldItem();
    if (!item) return;
    engine::Ref<Item> dropped(item);
    (void)TryHandOverTo(*_itemsDrop);
    // The push may run after a move back out of a wall, by when the item or the spot may be gone.
    engine::Ref<StoragePoint> self(this);
    auto push = [self, dropped, force] {
        Item* target = dropped.Get();
        StoragePoint* spot = self.Get();
        // Both references are checked when the push runs: the target receives it, and the spot
        // owns the aim that gives the direction.
        if (!target || !spot) return;
        target->ToDefaultState();
        target->Push(spot->_pushAim->GetPushDirection(*target) * force);
    };
    // Without player data the duration passed is 0.
    _pushAim->Push(item, push, _playerData ? _playerData->WallDropDuration() : 0.f);
}

void StoragePoint::Destroyitem() {
    if (_storage) _storage->DestroyItem();
}

void StoragePoint::InvokeStartInteractionEvents() {
    Extensions::ExtensionUtilities::Invoke(_startInteraction);
}

}  // namespace MainGame::Items
