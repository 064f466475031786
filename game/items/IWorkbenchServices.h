#pragma once
// What the craft system needs of the ads and the task list, which live above the items: the composition
// hands it the rewarded ads of AdsVisualizer and the task list's workbench hooks through these.

#include <memory>

namespace MainGame::Items {

class BlueprintConfig;
class CraftItemReward;
class Item;

class IWorkbenchAds {
public:
    virtual ~IWorkbenchAds() = default;
    // Pays `reward` once the ad has been watched to its end (at once where ads are off); never otherwise.
    virtual void PlayRewarded(std::shared_ptr<CraftItemReward> reward) = 0;
};

class IWorkbenchTasks {
public:
    virtual ~IWorkbenchTasks() = default;
    virtual void OnItemPlacedToWorkbench(const Item* item) = 0;
    virtual void OnBlueprintAddedToWorkbench(const BlueprintConfig& blueprint) = 0;
};

}  // namespace MainGame::Items
