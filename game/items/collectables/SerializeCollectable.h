#pragma once
// Ties one trinket to the collectables save: its persistent id, its state for saving, and the scene events
// played when it is restored as collected.
//
//   {"type": "SerializeCollectable", "_uniqueId": "Trinket:UniqueId", "_item": "Trinket", "_priority": 0,
//    "_initializeUnavailable": [...]}

#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/UniqueId.h"
#include "game/core/events/IEvent.h"
#include "game/game_state/save/CollectableState.h"
#include "game/game_state/save/ISerializeState.h"
#include "game/items/collectables/CollectableItem.h"

namespace MainGame::Serialization {

class SerializeCollectable final : public engine::Behaviour, public ISerializeState<CollectableState> {
public:
    HUSH_CLONABLE(SerializeCollectable)
    static void Describe(engine::Fields<SerializeCollectable>& f) {
        f.Ref("_uniqueId", &SerializeCollectable::_uniqueId)
            .Field("_priority", &SerializeCollectable::_priority)
            .Ref("_item", &SerializeCollectable::_item)
            .Field("_initializeUnavailable", &SerializeCollectable::_initializeUnavailable);
    }

    SerializeCollectable() = default;
    // For objects made in code.
    SerializeCollectable(engine::Ref<engine::UniqueId> uniqueId, engine::Ref<Items::CollectableItem> item,
                         Events::EventList initializeUnavailable = {}, int priority = 0);
    SerializeCollectable(const SerializeCollectable& other);

    // The trinket was taken.
    engine::Event<> OnCollect;

    // The trinket applies its state; a collected one then runs the unavailable events.
    void Initialize() override;
    [[nodiscard]] int Priority() const override { return _priority; }
    [[nodiscard]] std::string Id() const override;
    [[nodiscard]] CollectableState GetEnumState() const override;
    void MoveToState(CollectableState state) override;

    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Collect() { OnCollect.Invoke(); }

    engine::Ref<engine::UniqueId> _uniqueId;
    int _priority = 0;
    engine::Ref<Items::CollectableItem> _item;
    Events::EventList _initializeUnavailable;
    engine::Subscription _collect;
};

}  // namespace MainGame::Serialization
