#pragma once
// An item with a world pose: a starting point of the initial placement (the item as a template) or a live
// item's place when the player leaves a scene. Trackers need only the item's kind and its template's path,
// so that is what is kept of the item, live or not.

#include <optional>
#include <string>

#include "game/game_state/data/PositionData.h"

namespace MainGame::Data::Items {

struct ItemIdentity {
    // The item kind: the id of the item's entity data.
    std::string ItemId;
    // The resources path of the item's template (the item's `_resourcesPath`).
    std::string Path;

    friend bool operator==(const ItemIdentity&, const ItemIdentity&) = default;
};

struct ItemPosition {
    std::optional<ItemIdentity> Item;
    PositionData Position;

    // The item's template path; empty without an item.
    [[nodiscard]] std::string Path() const { return Item ? Item->Path : std::string{}; }

    friend bool operator==(const ItemPosition&, const ItemPosition&) = default;
};

}  // namespace MainGame::Data::Items
