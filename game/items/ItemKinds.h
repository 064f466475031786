#pragma once
// The item kinds that the items area knows whole: the kinds that add nothing but their class (their entity
// data's id is what the game recognises them by; the sewer grate looks for the classes Rope and Magnet),
// the two with a hook, the blueprint that the workbench takes, the lighter and the backpack consumables.
// The kinds that a puzzle target accepts live with their targets (game/puzzles/PuzzleItems.h).

#include <memory>

#include "engine/content/Fields.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/Ref.h"
#include "game/items/IBackpackPlacing.h"
#include "game/items/Item.h"
#include "game/items/Lighter.h"

namespace MainGame::Items {

class BlueprintConfig;

#define HUSH_PLAIN_ITEM(Kind)                                             \
    class Kind final : public Item {                                      \
    public:                                                               \
        HUSH_CLONABLE(Kind)                                               \
        static void Describe(engine::Fields<Kind>& f) { f.Base<Item>(); } \
    };

HUSH_PLAIN_ITEM(AlcoholItem)
HUSH_PLAIN_ITEM(BandageItem)
HUSH_PLAIN_ITEM(BatteryItem)
HUSH_PLAIN_ITEM(Brick)
HUSH_PLAIN_ITEM(CardboardItem)
HUSH_PLAIN_ITEM(ChamomileItem)
HUSH_PLAIN_ITEM(ChipItem)
HUSH_PLAIN_ITEM(DandelionsItem)
HUSH_PLAIN_ITEM(DonateStatueItem)
HUSH_PLAIN_ITEM(ElixirItem)
HUSH_PLAIN_ITEM(LavenderItem)
HUSH_PLAIN_ITEM(LEDStripItem)
HUSH_PLAIN_ITEM(MossItem)
HUSH_PLAIN_ITEM(ResinItem)
HUSH_PLAIN_ITEM(SleepingFlowerItem)
HUSH_PLAIN_ITEM(SpeakerItem)
HUSH_PLAIN_ITEM(SpellBreakerItem)
HUSH_PLAIN_ITEM(SprayCanItem)
HUSH_PLAIN_ITEM(Stone)
HUSH_PLAIN_ITEM(SulfurItem)
HUSH_PLAIN_ITEM(SuperGlueItem)
HUSH_PLAIN_ITEM(ToadstoolBrothItem)
HUSH_PLAIN_ITEM(WaterGunItem)
HUSH_PLAIN_ITEM(GasCutter)
HUSH_PLAIN_ITEM(KeyMedicalRoom)
HUSH_PLAIN_ITEM(KeySchool)
HUSH_PLAIN_ITEM(Magnet)
HUSH_PLAIN_ITEM(Picklock)
HUSH_PLAIN_ITEM(Repellent)
HUSH_PLAIN_ITEM(Rope)
HUSH_PLAIN_ITEM(RubberBoots)
HUSH_PLAIN_ITEM(Shovel)
HUSH_PLAIN_ITEM(SleepingPill)
HUSH_PLAIN_ITEM(Wrench)

#undef HUSH_PLAIN_ITEM

// Interpolated while it moves freely, not while held.
class Basketball final : public Item {
public:
    HUSH_CLONABLE(Basketball)
    static void Describe(engine::Fields<Basketball>& f) { f.Base<Item>(); }

protected:
    void OnItemActiveChange(bool active) override;
};

// Blocks the antagonist's way exactly while it lies free in the world.
class OreBag final : public Item {
public:
    HUSH_CLONABLE(OreBag)
    static void Describe(engine::Fields<OreBag>& f);

    void SetObstacle(engine::NavMeshObstacle* obstacle);

protected:
    void OnItemActiveChange(bool active) override;

private:
    engine::Ref<engine::NavMeshObstacle> _obstacle;
};

class BlueprintItem final : public Item {
public:
    HUSH_CLONABLE(BlueprintItem)
    static void Describe(engine::Fields<BlueprintItem>& f);

    bool TryApplyTo(Interaction::Workbench& target, Character::Player& actor) override;

    void SetBlueprintConfig(std::shared_ptr<const BlueprintConfig> config) {
        _blueprintConfig = std::move(config);
    }

private:
    std::shared_ptr<const BlueprintConfig> _blueprintConfig;
};

// Backpack consumables: the hands pass their charges to the backpack and never hold them.
template <Items::BackpackItemType Type>
class BackpackConsumable : public Item, public IBackpackPlacing {
public:
    [[nodiscard]] Items::BackpackItemType BackpackItemType() const final { return Type; }
    [[nodiscard]] int Count() const final { return _count; }
    void SetCount(int count) { _count = count; }

protected:
    template <class Kind>
    static void DescribeConsumable(engine::Fields<Kind>& f) {
        f.template Base<Item>().Field("Count", &BackpackConsumable::_count);
    }

    int _count = 1;
};

#define HUSH_CONSUMABLE_ITEM(Kind, Type)                                          \
    class Kind final : public BackpackConsumable<Items::BackpackItemType::Type> { \
    public:                                                                       \
        HUSH_CLONABLE(Kind)                                                       \
        static void Describe(engine::Fields<Kind>& f) { DescribeConsumable(f); }  \
    };

HUSH_CONSUMABLE_ITEM(StickyTrapItem, StickyTrap)
HUSH_CONSUMABLE_ITEM(SleepingSprayItem, SleepingSpray)
HUSH_CONSUMABLE_ITEM(PetardBoxItem, PetardBox)

#undef HUSH_CONSUMABLE_ITEM

// Registers Item, every kind above by its class name, the workbench and the "PositionPreset" asset.
void RegisterItemKinds();

}  // namespace MainGame::Items
