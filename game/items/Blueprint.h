#pragma once
// The run-time form of a recipe, built from its config by BlueprintsFactory.

#include <string>
#include <utility>
#include <vector>

namespace MainGame::Items {

struct BlueprintComponentData {
    std::string Sprite;
    std::string ItemId;
    std::string ItemPath;
    bool CanGetByAds = false;
    std::string NameTerm;
};

struct Blueprint {
    std::string Id;
    std::string NameTerm;
    std::string ResultItemPath;
    bool OneOff = false;
    std::vector<BlueprintComponentData> RequiredItems;
};

}  // namespace MainGame::Items
