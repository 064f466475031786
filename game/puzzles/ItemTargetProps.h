#pragma once
// The item-on-target props: each wants one item from the player's hands. The held item decides whether it
// belongs here (its TryApplyTo overload for the prop's class); if it does, it calls the prop's accepting
// operation and the hands destroy it; otherwise the prop runs its refusal events and the item stays. An
// accepting operation first uses the prop up (Dispose), so a second use is impossible even while the
// prop's animation still plays. Mock-up flights, timelines, doors and way points come with each prop's
// own picture.

#include <utility>

#include "engine/content/Fields.h"
#include "game/core/ExtensionUtilities.h"
#include "game/core/events/IEvent.h"
#include "game/interaction/DisposeInteraction.h"
#include "game/items/Item.h"
#include "game/player/Player.h"

namespace MainGame::Interaction {

template <class Prop>
class ItemTargetProp : public DisposeInteraction {
public:
    static void Describe(engine::Fields<ItemTargetProp>& f) {
        f.template Base<DisposeInteraction>()
            .Field("_invalidEvents", &ItemTargetProp::_invalidEvents)
            .Field("_successEvents", &ItemTargetProp::_successEvents);
    }

    // Tests and tools (the editor fills these from the scene).
    void SetEvents(Events::EventList invalidEvents, Events::EventList successEvents) {
        _invalidEvents = std::move(invalidEvents);
        _successEvents = std::move(successEvents);
    }

    void OnCloned(const engine::CloneMap& map) override {
        engine::CloneValues(_invalidEvents, map);
        engine::CloneValues(_successEvents, map);
    }

protected:
    ItemTargetProp() = default;
    ItemTargetProp(const ItemTargetProp& other)
        : DisposeInteraction(other),
          _invalidEvents(other._invalidEvents),
          _successEvents(other._successEvents) {}

    // The accepting operation runs inside TryApplyTo, while the item is still in the hands.
    void OnInteract(Character::Player& actor) override {
        Items::Item* item = actor.HeldItemData().HasItem() ? actor.HeldItem() : nullptr;
        if (item && item->TryApplyTo(static_cast<Prop&>(*this), actor)) {
            actor.DestroyItem();
            return;
        }
        Extensions::ExtensionUtilities::Invoke(_invalidEvents);
    }

    Events::EventList _invalidEvents;
    Events::EventList _successEvents;
};

#define HUSH_ITEM_TARGET_PROP(Prop)                 \
    HUSH_CLONABLE(Prop)                             \
    static void Describe(engine::Fields<Prop>& f) { \
        f.Base<ItemTargetProp<Prop>>();             \
    }                                               \
    Prop() = default;                               \
    Prop(const Prop& other) : ItemTargetProp<Prop>(other) {}

// Sawn down with a saw.
class BurntTree final : public ItemTargetProp<BurntTree> {
public:
    HUSH_ITEM_TARGET_PROP(BurntTree)
    void CutDown() { Dispose(); }
};

// Cut with a sickle.
class ReedBeds final : public ItemTargetProp<ReedBeds> {
public:
    HUSH_ITEM_TARGET_PROP(ReedBeds)
    void CutOff() { Dispose(); }
};

// Takes toadstools and gives a broth.
class Cauldron final : public ItemTargetProp<Cauldron> {
public:
    HUSH_ITEM_TARGET_PROP(Cauldron)
    void AddToadstools(Character::Player& /*actor*/) { Dispose(); }
};

// Cut with a bolt cutter; frees a door.
class Chains final : public ItemTargetProp<Chains> {
public:
    HUSH_ITEM_TARGET_PROP(Chains)
    void CutOff(Character::Player& /*actor*/) { Dispose(); }
};

class FuseBox final : public ItemTargetProp<FuseBox> {
public:
    HUSH_ITEM_TARGET_PROP(FuseBox)
    void AddFuse(Character::Player& /*actor*/) { Dispose(); }
};

// Fills an empty canister with gasoline.
class GasolineTank final : public ItemTargetProp<GasolineTank> {
public:
    HUSH_ITEM_TARGET_PROP(GasolineTank)
    void AddCanister(Character::Player& /*actor*/) { Dispose(); }
};

// Takes the full canister.
class Pump final : public ItemTargetProp<Pump> {
public:
    HUSH_ITEM_TARGET_PROP(Pump)
    void AddCanister(Character::Player& /*actor*/) { Dispose(); }
};

// Freed with grease; opens a door.
class StuckZipper final : public ItemTargetProp<StuckZipper> {
public:
    HUSH_ITEM_TARGET_PROP(StuckZipper)
    void AddGrease(Character::Player& /*actor*/) { Dispose(); }
};

// Takes the boombox.
class TableInteraction final : public ItemTargetProp<TableInteraction> {
public:
    HUSH_ITEM_TARGET_PROP(TableInteraction)
    void AddBoombox(Character::Player& /*actor*/) { Dispose(); }
};

#undef HUSH_ITEM_TARGET_PROP

}  // namespace MainGame::Interaction
