/*
 * Turns template paths into known item templates and reads an item's identity from them.
 * FindItemTemplate narrows a path step by step and loads the template only at the end, while
 * IdentityOf takes a template that is already loaded. Both rely on RootItem to find the component
 * that makes a template an item.
 */
#include "game/game_state/data/ItemTemplates.h"

#include <string_view>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "game/core/EntityData.h"

namespace MainGame::Data::Items {
namespace {

constexpr std::string_view kItemsFolder = "Items/";

// The root component that is an Item: this layer cannot see the Item class, so it goes by the fields that
// every Item writes.
const engine::TemplateComponent* RootItem(const engine::ObjectTemplate& itemTemplate) {
    // The first match wins, and components on child objects don't count.
    for (const auto& component : itemTemplate.Root().components) {
        const auto& fields = component.fields;
        if (fields.is_object() && fields.contains("_data") && fields.contains("_resourcesPath")) {
            return &component;
        }
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<const engine::ObjectTemplate> FindItemTemplate(const std::string& path) {
    // The prefix and the path's form are checked before the content system is asked, so
    // "Scenes/Farm" stops here.
    if (!path.starts_with(kItemsFolder) || engine::ResourcePathProblem(path)) return nullptr;
    if (!engine::Content::TemplateExists(path)) return nullptr;
    std::shared_ptr<const engine::ObjectTemplate> found;
    try {
        found = engine::Content::LoadTemplate(path);
    } catch (const engine::ContentException& error) {
        // A template that exists but can't be loaded is logged and reported as unknown, so callers
        // handle one null result instead of an exception.
        engine::Log::Error(error.what());
        return nullptr;
    }
    return RootItem(*found) ? found : nullptr;
}

ItemIdentity IdentityOf(const engine::ObjectTemplate& itemTemplate) {
    const engine::TemplateComponent* item = RootItem(itemTemplate);
    if (!item) throw engine::ContentException(itemTemplate.File() + ": the root carries no Item");
    // RootItem accepts only components with both fields, so neither `at` call can miss; the
    // value's type still has to be checked.
    const auto& data = item->fields.at("_data");
    if (!data.is_string() || data.get_ref<const std::string&>().empty()) {
        throw engine::ContentException(itemTemplate.File() + ": the Item has no entity data (\"_data\")");
    }
    const auto entity = engine::Content::LoadAsset<IEntityData>(data.get_ref<const std::string&>());
    ItemIdentity identity{entity->Id(), itemTemplate.Path()};
    const auto& resourcesPath = item->fields.at("_resourcesPath");
    // A null or empty value keeps the template's own path set above.
    if (resourcesPath.is_string() && !resourcesPath.get_ref<const std::string&>().empty()) {
        identity.Path = resourcesPath.get<std::string>();
    }
    return identity;
}

}  // namespace MainGame::Data::Items
