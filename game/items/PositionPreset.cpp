/*
 * Looks up and stores poses in a short list searched by storage type. Reading and writing both
 * pass through CanStoreTo first, so an entry whose type is no longer valid stays in the list but
 * is not handed out.
 */
#include "game/items/PositionPreset.h"

#include <algorithm>

#include "engine/content/FieldReaders.h"
#include "engine/core/Log.h"

namespace MainGame::Data::Presets {

using MainGame::Items::StorageType;
using Utils::Transformation::TransformPoint;

void ItemPreset::Describe(engine::Fields<ItemPreset>& f) {
    f.Field("StorageType", &ItemPreset::StorageType).Field("TransformPoint", &ItemPreset::TransformPoint);
}

void PositionPreset::Describe(engine::Fields<PositionPreset>& f) {
    f.Field("_presets", &PositionPreset::_presets)
        .Field("_defaultAnimationSpeed", &PositionPreset::_defaultAnimationSpeed)
        .Field("_validTypes", &PositionPreset::_validTypes);
}

bool PositionPreset::CanStoreTo(StorageType type) const {
    // With Hands and Basket valid, Workbench leaves its own bit standing and fails, while Hands
    // and Basket combined pass.
    return static_cast<int>(type & ~_validTypes) == 0;
}

bool PositionPreset::TryGetPresetBy(StorageType type, TransformPoint& point) const {
    if (CanStoreTo(type)) {
        const auto found = std::find_if(_presets.begin(), _presets.end(), [type](const ItemPreset& preset) {
            // The match is on the whole value: a combined type that passes the mask finds no pose
            // stored under just one of its flags.
            return preset.StorageType == type;
        });
        if (found != _presets.end()) {
            point = found->TransformPoint;
            return true;
        }
    }
    point = TransformPoint({0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0}, false);
    return false;
}

void PositionPreset::SerializePreset(const ItemPreset& preset) {
    if (!CanStoreTo(preset.StorageType)) {
        engine::Log::Error("Storage type is invalid for this preset. You can change this at preset asset");
        return;
    }
    const auto found = std::find_if(_presets.begin(), _presets.end(), [&](const ItemPreset& entry) {
        return entry.StorageType == preset.StorageType;
    });
    if (found != _presets.end()) {
        // Only the pose changes, so the entry keeps its place in the order.
        found->TransformPoint = preset.TransformPoint;
    } else {
        _presets.push_back(preset);
    }
}

}  // namespace MainGame::Data::Presets
