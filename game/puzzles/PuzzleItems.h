#pragma once
// The item kinds that puzzle targets accept. Each answers its target's TryApplyTo overload by calling the
// target's accepting operation and returning true; every other target is refused by the base.

#include "engine/content/Fields.h"
#include "game/items/Item.h"

namespace MainGame::Items {

#define HUSH_TARGET_ITEM(Kind, Target)                                                   \
    class Kind final : public Item {                                                     \
    public:                                                                              \
        HUSH_CLONABLE(Kind)                                                              \
        static void Describe(engine::Fields<Kind>& f) { f.Base<Item>(); }                \
        using Item::TryApplyTo;                                                          \
        bool TryApplyTo(Interaction::Target& target, Character::Player& actor) override; \
    };

HUSH_TARGET_ITEM(BoltCutterItem, Chains)
HUSH_TARGET_ITEM(BookSymbolsItem, YsoldeInvestigationInteraction)
HUSH_TARGET_ITEM(BoomboxItem, TableInteraction)
HUSH_TARGET_ITEM(CanisterGasolineItem, Pump)
HUSH_TARGET_ITEM(EmptyCanister, GasolineTank)
HUSH_TARGET_ITEM(FotoSymbolsItem, YsoldeInvestigationInteraction)
HUSH_TARGET_ITEM(FuseItem, FuseBox)
HUSH_TARGET_ITEM(GreaseItem, StuckZipper)
HUSH_TARGET_ITEM(GunpowderItem, CircusCannon)
HUSH_TARGET_ITEM(HealingBandageItem, YsoldeBeforeCureInteraction)
HUSH_TARGET_ITEM(RustRemoverItem, PlateValves)
HUSH_TARGET_ITEM(SawItem, BurntTree)
HUSH_TARGET_ITEM(SickleItem, ReedBeds)
HUSH_TARGET_ITEM(StatueBallItem, CircusCannon)
HUSH_TARGET_ITEM(SteelCableItem, Fan)
HUSH_TARGET_ITEM(ToadstoolsItem, Cauldron)
HUSH_TARGET_ITEM(ValveItem, PipeNoValve)

#undef HUSH_TARGET_ITEM

// The only kind with two targets: a gift for the companion before and during the investigation.
class WreathForYsolItem final : public Item {
public:
    HUSH_CLONABLE(WreathForYsolItem)
    static void Describe(engine::Fields<WreathForYsolItem>& f) { f.Base<Item>(); }
    using Item::TryApplyTo;
    bool TryApplyTo(Interaction::YsoldeBeforeCureInteraction& target, Character::Player& actor) override;
    bool TryApplyTo(Interaction::YsoldeInvestigationInteraction& target, Character::Player& actor) override;
};

// Registers every kind above by its class name.
void RegisterPuzzleItems();

}  // namespace MainGame::Items
