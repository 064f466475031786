/*
 * Checks a recipe's item templates while content is read and works out the path its result is
 * loaded from. Both tasks read a few fields of the Item at a template's root through
 * ReadItemTemplate. CheckContent stops at the first template that cannot serve in its place, with
 * the reader's path naming the field at fault.
 */
#include "game/items/BlueprintConfig.h"

#include "engine/content/Content.h"
#include "engine/content/FieldReaders.h"
#include "game/core/EntityData.h"
#include "game/items/Item.h"
#include "game/items/PositionPreset.h"
#include "game/items/StorageType.h"

namespace MainGame::Items {

void ItemTemplateData::Describe(engine::Fields<ItemTemplateData>& f) {
    f.Asset("_data", &ItemTemplateData::_data)
        .Asset("_positionPreset", &ItemTemplateData::_positionPreset)
        .Field("_resourcesPath", &ItemTemplateData::_resourcesPath);
}

std::optional<ItemTemplateData> ReadItemTemplate(const engine::ObjectTemplate& original) {
    return engine::Content::InspectRootComponent<Item, ItemTemplateData>(original);
}

std::string ResourcesPathOf(const engine::ObjectTemplate& original) {
    // A template without a root Item, or whose Item has an empty _resourcesPath, falls back to its
    // own path.
    const auto item = ReadItemTemplate(original);
    return item && !item->_resourcesPath.empty() ? item->_resourcesPath : original.Path();
}

namespace {

// The template's root Item, or a content error at the current field.
ItemTemplateData ItemOf(const std::shared_ptr<const engine::ObjectTemplate>& original, StorageType storage,
                        engine::FieldReader& reader) {
    // Fail must not return: the next line dereferences the template, and the later checks rely on
    // it in the same way.
    if (!original) reader.Fail("no item template");
    auto item = ReadItemTemplate(*original);
    if (!item) reader.Fail("the template \"" + original->Path() + "\" has no Item at its root");
    // The storage type depends on the role: CraftResult for the result, Workbench for each
    // component.
    if (!item->_positionPreset || !item->_positionPreset->CanStoreTo(storage)) {
        reader.Fail("the item \"" + original->Path() + "\" has no position preset that allows " +
                    std::string(EnumName(storage)));
    }
    return *item;
}

}  // namespace

void BlueprintConfig::CheckContent(engine::FieldReader& reader) const {
    reader.Path().PushMember("_resultItem");
    (void)ItemOf(_resultItem, StorageType::CraftResult, reader);
    reader.Path().Pop();
    reader.Path().PushMember("_requiredItems");
    for (std::size_t i = 0; i < _requiredItems.size(); ++i) {
        // These pushes place an error exactly: a fault in the second component is reported under
        // _requiredItems, index 1, ItemPrefab. Each push needs its own Pop, two per round and one
        // after the loop, or later errors would name the wrong field.
        reader.Path().PushIndex(i);
        reader.Path().PushMember("ItemPrefab");
        const auto item = ItemOf(_requiredItems[i].ItemPrefab, StorageType::Workbench, reader);
        // An empty slot stores "", so a component with that id would count as laid in from the start.
        if (!item._data || item._data->Id().empty()) {
            reader.Fail("the item \"" + _requiredItems[i].ItemPrefab->Path() + "\" has an empty entity id");
        }
        reader.Path().Pop();
        reader.Path().Pop();
    }
    reader.Path().Pop();
}

std::string BlueprintConfig::ResultItemPath() const {
    // Gives an empty path when no result template is set, so this can be called on a config that
    // has not passed CheckContent.
    if (!_resultItem) return {};
    return ResourcesPathOf(*_resultItem);
}

}  // namespace MainGame::Items
