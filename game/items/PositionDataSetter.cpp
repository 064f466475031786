/*
 * Copies the object's current local transform into the shared preset asset. The four public
 * setters differ only in the storage type they pass to SetPosition, which builds the entry and
 * leaves the type check to SerializePreset.
 */
#include "game/items/PositionDataSetter.h"

#include "engine/content/FieldReaders.h"
#include "engine/core/Exception.h"

namespace MainGame::Data::Presets {

using MainGame::Items::StorageType;

void PositionDataSetter::Describe(engine::Fields<PositionDataSetter>& f) {
    f.Asset("_preset", &PositionDataSetter::_preset);
}

void PositionDataSetter::SetHandsPosition() {
    SetPosition(StorageType::Hands);
}

void PositionDataSetter::SetBasketPosition() {
    SetPosition(StorageType::Basket);
}

void PositionDataSetter::SetWorkbenchPosition() {
    SetPosition(StorageType::Workbench);
}

void PositionDataSetter::SetCraftResultPosition() {
    SetPosition(StorageType::CraftResult);
}

void PositionDataSetter::SetPosition(StorageType type) {
    if (!_preset) throw engine::InvalidOperationException("PositionDataSetter has no preset");
    ItemPreset preset;
    preset.StorageType = type;
    preset.TransformPoint = Utils::Transformation::TransformPoint(transform(), /*isLocal*/ true);
    // Edits the shared asset itself, not a copy, so whoever holds the same pointer sees the new
    // pose.
    const_cast<PositionPreset&>(*_preset).SerializePreset(preset);
}

}  // namespace MainGame::Data::Presets
