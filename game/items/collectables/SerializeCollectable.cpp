/*
 * Links one collectable item to the save system through the serializer interface. State passes
 * straight through to the item in both directions, and nothing is cached here. While the component
 * is enabled, the item's collect event is passed on as this object's own OnCollect.
 */
#include "game/items/collectables/SerializeCollectable.h"

#include <utility>

#include "engine/core/Exception.h"
#include "game/core/ExtensionUtilities.h"

namespace MainGame::Serialization {

SerializeCollectable::SerializeCollectable(engine::Ref<engine::UniqueId> uniqueId,
                                           engine::Ref<Items::CollectableItem> item,
                                           Events::EventList initializeUnavailable, int priority)
    : _uniqueId(std::move(uniqueId)),
      _priority(priority),
      _item(std::move(item)),
      _initializeUnavailable(std::move(initializeUnavailable)) {}

// OnCollect and the subscription are left out on purpose, so a copy starts without listeners and
// connects to the item in its own OnEnable.
SerializeCollectable::SerializeCollectable(const SerializeCollectable& other)
    : engine::Behaviour(other),
      ISerializeState<CollectableState>(other),
      _uniqueId(other._uniqueId),
      _priority(other._priority),
      _item(other._item),
      _initializeUnavailable(other._initializeUnavailable) {}

void SerializeCollectable::Initialize() {
    // The item goes first because the check below reads the state it then reports.
    _item->Initialize();
    if (_item->StateTitle() == CollectableState::Collected)
        ::Extensions::ExtensionUtilities::Invoke(_initializeUnavailable);
}

std::string SerializeCollectable::Id() const {
    // An id is required for saving, so a missing one throws and names the object instead of
    // yielding an empty key.
    if (!_uniqueId)
        throw engine::InvalidOperationException("The collectable " + name() + " has no unique id");
    return _uniqueId->Id();
}

CollectableState SerializeCollectable::GetEnumState() const {
    return _item->StateTitle();
}

void SerializeCollectable::MoveToState(CollectableState state) {
    _item->MoveToState(state);
}

void SerializeCollectable::OnCloned(const engine::CloneMap& map) {
    // Remaps the references inside the events, which the copy constructor took over unchanged.
    engine::CloneValues(_initializeUnavailable, map);
}

void SerializeCollectable::OnEnable() {
    if (_item) _collect = _item->OnCollect.Connect([this] { Collect(); });
}

void SerializeCollectable::OnDisable() {
    _collect.Reset();
}

}  // namespace MainGame::Serialization
