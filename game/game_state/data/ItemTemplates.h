#pragma once
// The registry of known item templates. A template path that comes from a save or from designer data is
// looked up here, never opened as a file path: only templates under "Items/" whose root carries an Item
// count as items.

#include <memory>
#include <string>

#include "engine/content/ObjectTemplate.h"
#include "game/game_state/data/ItemPosition.h"

namespace MainGame::Data::Items {

// The template at `path` when it is a known item template: a path under "Items/" that names an existing
// template whose root carries an Item (recognised by the Item's own fields "_data" and "_resourcesPath").
// Null otherwise (never opens anything outside content/templates/Items).
std::shared_ptr<const engine::ObjectTemplate> FindItemTemplate(const std::string& path);

// The kind (the root Item's entity data Id) and path (its "_resourcesPath", else the template's path)
// of a known item template. Throws engine::ContentException naming the file for a template that is not one.
ItemIdentity IdentityOf(const engine::ObjectTemplate& itemTemplate);

}  // namespace MainGame::Data::Items
