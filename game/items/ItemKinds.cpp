/*
 * Gives the item kinds that do more than carry a class name their behaviour, and makes all the
 * area's kinds known to content. Two kinds react when the item's active state changes: one
 * switches its body's interpolation, the other its navigation obstacle. The blueprint item acts
 * when it is applied to a workbench. RegisterItemKinds ties each class to the name content uses
 * for it.
 */
#include "game/items/ItemKinds.h"

#include "engine/content/Content.h"
#include "engine/content/FieldReaders.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Rigidbody.h"
#include "game/items/BlueprintConfig.h"
#include "game/items/PositionPreset.h"
#include "game/items/Workbench.h"

namespace MainGame::Items {

// Follows the item's active state: Interpolate when active, None otherwise. An item without a body
// is left as it is.
void Basketball::OnItemActiveChange(bool active) {
    if (engine::Rigidbody* body = Body()) {
        body->SetInterpolation(active ? engine::RigidbodyInterpolation::Interpolate
                                      : engine::RigidbodyInterpolation::None);
    }
}

// Base<Item>() brings in the fields that Item describes, so an OreBag's content can set those as
// well as _obstacle.
void OreBag::Describe(engine::Fields<OreBag>& f) {
    f.Base<Item>().Ref("_obstacle", &OreBag::_obstacle);
}

// Only stores the reference. The obstacle keeps its current enabled state until the next
// OnItemActiveChange.
void OreBag::SetObstacle(engine::NavMeshObstacle* obstacle) {
    _obstacle = obstacle;
}

// The obstacle is optional: without one the bag behaves as a plain item.
void OreBag::OnItemActiveChange(bool active) {
    if (engine::NavMeshObstacle* obstacle = _obstacle.Get()) obstacle->SetEnabled(active);
}

void BlueprintItem::Describe(engine::Fields<BlueprintItem>& f) {
    f.Base<Item>().Asset("_blueprintConfig", &BlueprintItem::_blueprintConfig);
}

// Succeeds every time, since AddNewBlueprint reports nothing back here; the player plays no part
// in the result.
bool BlueprintItem::TryApplyTo(Interaction::Workbench& target, Character::Player& /*actor*/) {
    target.AddNewBlueprint(_blueprintConfig);
    return true;
}

void RegisterItemKinds() {
    using engine::Content;
    Content::RegisterAsset<Data::Presets::PositionPreset>("PositionPreset");
    // The string is the name content writes in its "type" field, so changing it cuts off the
    // content that uses it, while renaming the class alone does not.
    Content::RegisterComponent<Item>("Item");
    // The workbench's storages and blueprint selection are registered here too;
    // RegisterItemsContent adds only its board, icon, visualization and sound.
    Content::RegisterComponent<Interaction::Workbench>("Workbench");
    Content::RegisterComponent<Interaction::WorkbenchStorage>("WorkbenchStorage");
    Content::RegisterComponent<Interaction::CraftedStorage>("CraftedStorage");
    Content::RegisterComponent<Interaction::SelectBlueprintInteraction>("SelectBlueprintInteraction");
    // From here to Wrench come the kinds declared with HUSH_PLAIN_ITEM, in the header's order. A
    // new one needs both the macro line there and a line here: the declaration alone compiles but
    // gives content no name for it.
    Content::RegisterComponent<AlcoholItem>("AlcoholItem");
    Content::RegisterComponent<BandageItem>("BandageItem");
    Content::RegisterComponent<BatteryItem>("BatteryItem");
    Content::RegisterComponent<Brick>("Brick");
    Content::RegisterComponent<CardboardItem>("CardboardItem");
    Content::RegisterComponent<ChamomileItem>("ChamomileItem");
    Content::RegisterComponent<ChipItem>("ChipItem");
    Content::RegisterComponent<DandelionsItem>("DandelionsItem");
    Content::RegisterComponent<DonateStatueItem>("DonateStatueItem");
    Content::RegisterComponent<ElixirItem>("ElixirItem");
    Content::RegisterComponent<LavenderItem>("LavenderItem");
    Content::RegisterComponent<LEDStripItem>("LEDStripItem");
    Content::RegisterComponent<MossItem>("MossItem");
    Content::RegisterComponent<ResinItem>("ResinItem");
    Content::RegisterComponent<SleepingFlowerItem>("SleepingFlowerItem");
    Content::RegisterComponent<SpeakerItem>("SpeakerItem");
    Content::RegisterComponent<SpellBreakerItem>("SpellBreakerItem");
    Content::RegisterComponent<SprayCanItem>("SprayCanItem");
    Content::RegisterComponent<Stone>("Stone");
    Content::RegisterComponent<SulfurItem>("SulfurItem");
    Content::RegisterComponent<SuperGlueItem>("SuperGlueItem");
    Content::RegisterComponent<ToadstoolBrothItem>("ToadstoolBrothItem");
    Content::RegisterComponent<WaterGunItem>("WaterGunItem");
    Content::RegisterComponent<GasCutter>("GasCutter");
    Content::RegisterComponent<KeyMedicalRoom>("KeyMedicalRoom");
    Content::RegisterComponent<KeySchool>("KeySchool");
    Content::RegisterComponent<Magnet>("Magnet");
    Content::RegisterComponent<Picklock>("Picklock");
    Content::RegisterComponent<Repellent>("Repellent");
    Content::RegisterComponent<Rope>("Rope");
    Content::RegisterComponent<RubberBoots>("RubberBoots");
    Content::RegisterComponent<Shovel>("Shovel");
    Content::RegisterComponent<SleepingPill>("SleepingPill");
    Content::RegisterComponent<Wrench>("Wrench");
    Content::RegisterComponent<Lighter>("Lighter");
    Content::RegisterComponent<Basketball>("Basketball");
    Content::RegisterComponent<OreBag>("OreBag");
    Content::RegisterComponent<BlueprintItem>("BlueprintItem");
    // The backpack consumables differ only in their BackpackItemType. They share the "Count"
    // field, which is 1 when content leaves it out.
    Content::RegisterComponent<StickyTrapItem>("StickyTrapItem");
    Content::RegisterComponent<SleepingSprayItem>("SleepingSprayItem");
    Content::RegisterComponent<PetardBoxItem>("PetardBoxItem");
}

}  // namespace MainGame::Items
