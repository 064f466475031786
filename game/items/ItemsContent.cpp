/*
 * Registers the items area's types with engine::Content, each under the name that content files
 * use. Assets, scene components and one plain value go through different register calls, so a type
 * must use the call that fits how content holds it. The item kinds come in through
 * RegisterItemKinds, which this function calls along the way.
 */
#include "game/items/ItemsContent.h"

#include "engine/content/Content.h"
#include "game/items/BikeBasket.h"
#include "game/items/BlueprintConfig.h"
#include "game/items/Breakables.h"
#include "game/items/ItemGiver.h"
#include "game/items/ItemKinds.h"
#include "game/items/ItemsCollector.h"
#include "game/items/ItemsDataCollector.h"
#include "game/items/PositionDataSetter.h"
#include "game/items/PresetSetter.h"
#include "game/items/StoragePoint.h"
#include "game/items/WorkbenchBoard.h"
#include "game/items/mockups/BasketItemsMockup.h"
#include "game/items/mockups/RespawnedItemMockup.h"
#include "game/items/switching/ActivateSceneObjects.h"
#include "game/items/switching/HideIconVolume.h"
#include "game/items/traps/StickyTrapBehaviour.h"
#include "game/items/traps/TrapsConfig.h"

namespace MainGame::Items {

void RegisterItemsContent() {
    using engine::Content;
    // A BlueprintItem's _blueprintConfig field refers to an asset of this type.
    Content::RegisterAsset<BlueprintConfig>("BlueprintConfig");
    Content::RegisterAsset<WorkbenchConfig>("WorkbenchConfig");
    // Also brings in the "PositionPreset" asset and the workbench itself, so neither is listed
    // again below.
    RegisterItemKinds();
    Content::RegisterAsset<BreakingPartsData>("BreakingPartsData");
    Content::RegisterComponent<BreakingParts>("BreakingParts");
    Content::RegisterComponent<BreakThrowable>("BreakThrowable");
    // Content must give it an _existingItemsCount of at least 1: its Awake throws for less.
    Content::RegisterComponent<ItemGiver>("ItemGiver");
    // Their Construct needs the player settings (spots) and the player and plot (baskets).
    Content::RegisterComponent<StoragePoint>("StoragePoint");
    Content::RegisterComponent<BasketSection>("BasketSection");
    Content::RegisterComponent<BikeBasket>("BikeBasket");
    // Separate from StickyTrapItem, the backpack consumable that RegisterItemKinds registers.
    Content::RegisterComponent<Traps::StickyTrapBehaviour>("StickyTrapBehaviour");
    Content::RegisterAsset<Traps::TrapsConfig>("TrapsConfig");
    // The workbench's board.
    Content::RegisterComponent<Interaction::WorkbenchIcon>("WorkbenchIcon");
    Content::RegisterComponent<Interaction::WorkbenchBoardSide>("WorkbenchBoardSide");
    Content::RegisterComponent<Interaction::WorkbenchVisualization>("WorkbenchVisualization");
    Content::RegisterComponent<Interaction::WorkbenchSound>("WorkbenchSound");
    // Mock-ups (their Construct needs the respawn and the tracking, or the travel, scene items and baskets)
    // and switchable groups.
    Content::RegisterComponent<RespawnedItemMockup>("RespawnedItemMockup");
    Content::RegisterComponent<BasketItemsMockup>("BasketItemsMockup");
    Content::RegisterComponent<ActivateSceneObjects>("ActivateSceneObjects");
    // The one entry here registered as a value, with IActivatable as the interface it stands
    // under; the others are components or assets.
    Content::RegisterValue<OnlyDisable, IActivatable>("OnlyDisable");
    Content::RegisterComponent<HideIconVolume>("HideIconVolume");
    // Editor tools: placed in scenes, never run in play.
    Content::RegisterComponent<Data::Items::ItemsCollector>("ItemsCollector");
    // Unlike ItemsCollector, this tool has no Awake that switches its object off; its work happens
    // only when CollectData is called.
    Content::RegisterComponent<Data::Items::ItemsDataCollector>("ItemsDataCollector");
    Content::RegisterComponent<Data::Presets::PositionDataSetter>("PositionDataSetter");
    Content::RegisterComponent<Data::Presets::PresetSetter>("PresetSetter");
}

}  // namespace MainGame::Items
