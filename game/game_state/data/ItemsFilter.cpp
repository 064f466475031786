/*
 * Lets items through by comparing paths with a list derived from the chosen templates. Validate
 * sees only that derived list, so both ways of setting templates, reading the asset and SetItems,
 * finish with RebuildPaths.
 */
#include "game/game_state/data/ItemsFilter.h"

#include <algorithm>
#include <utility>

#include "engine/content/FieldReaders.h"
#include "engine/content/ObjectTemplate.h"
#include "game/game_state/data/ItemTemplates.h"

namespace MainGame::Data::Items {

void PathFilter::Describe(engine::Fields<PathFilter>& f) {
    f.Asset("_items", &PathFilter::_items);
}

void PathFilter::CheckContent(engine::FieldReader& reader) const {
    reader.Path().PushMember("_items");
    for (std::size_t i = 0; i < _items.size(); ++i) {
        reader.Path().PushIndex(i);
        if (!_items[i] || !FindItemTemplate(_items[i]->Path())) reader.Fail("not a known item template");
        reader.Path().Pop();
    }
    reader.Path().Pop();
    // Needed because reading fills only "_items"; without it Validate would turn every path away.
    // This method is const, which is why `_paths` is mutable.
    RebuildPaths();
}

bool PathFilter::Validate(const std::string& path) const {
    // The match is exact, and an empty list lets nothing through.
    return std::find(_paths.begin(), _paths.end(), path) != _paths.end();
}

void PathFilter::SetItems(std::vector<std::shared_ptr<const engine::ObjectTemplate>> items) {
    _items = std::move(items);
    RebuildPaths();
}

void PathFilter::RebuildPaths() const {
    _paths.clear();
    for (const auto& item : _items) {
        // An item's "_resourcesPath" can differ from its template path, so Validate must be given
        // the former.
        if (item) _paths.push_back(IdentityOf(*item).Path);
    }
}

}  // namespace MainGame::Data::Items
