/*
 * Applies stored poses to scene transforms without creating the items. For each entry it reads the
 * preset's name from the raw fields of the item template, loads that preset and asks it for the
 * pose of the chosen type. The remaining helpers only build the text of the error logged when no
 * pose is found.
 */
#include "game/items/PresetSetter.h"

#include <cstdio>
#include <string>

#include "engine/content/Content.h"
#include "engine/content/FieldReaders.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "game/items/PositionPreset.h"

namespace MainGame::Data::Presets {
namespace {

using Utils::Transformation::TransformPoint;

// The preset named by the template's root Item ("_positionPreset"); null when it names none.
std::shared_ptr<const PositionPreset> PresetOf(const engine::ObjectTemplate& item) {
    for (const auto& component : item.Root().components) {
        const auto& fields = component.fields;
        // The item component is recognised by its fields: one lacking "_data" or "_resourcesPath"
        // is passed over.
        if (!fields.is_object() || !fields.contains("_data") || !fields.contains("_resourcesPath")) continue;
        const auto preset = fields.find("_positionPreset");
        // The first component that matches decides: if it names no preset, later components are
        // not looked at.
        if (preset == fields.end() || !preset->is_string() || preset->get_ref<const std::string&>().empty()) {
            return nullptr;
        }
        return engine::Content::LoadAsset<PositionPreset>(preset->get_ref<const std::string&>());
    }
    return nullptr;
}

std::string PointText(const TransformPoint& point) {
    const auto& r = point.Rotation;
    char rotation[96];
    std::snprintf(rotation, sizeof rotation, "(%.2f, %.2f, %.2f, %.2f)", r.x, r.y, r.z, r.w);
    return "TransformPoint(Position " + engine::Vector::ToString(point.Position) + ", Rotation " + rotation +
           ", Scale " + engine::Vector::ToString(point.Scale) + ", IsLocal " +
           (point.IsLocal ? "True" : "False") + ")";
}

// A flag set as the log shows it: "Hands, Basket"; "0" for none.
std::string TypeText(Items::StorageType type) {
    std::string text;
    for (const auto flag : {Items::StorageType::Hands, Items::StorageType::Basket,
                            Items::StorageType::Workbench, Items::StorageType::CraftResult}) {
        // Flags are tested one by one, so a combined type lists each of its names.
        if (static_cast<int>(type & flag) == 0) continue;
        if (!text.empty()) text += ", ";
        text += engine::EnumNameOf(flag);
    }
    // A value with none of the four flags is shown as its number, which covers zero.
    return text.empty() ? std::to_string(static_cast<int>(type)) : text;
}

}  // namespace

void PresetSetter::Entry::Describe(engine::Fields<Entry>& f) {
    f.Ref("Transform", &Entry::Transform).Asset("Item", &Entry::Item);
}

void PresetSetter::Describe(engine::Fields<PresetSetter>& f) {
    f.Field("_items", &PresetSetter::_items).Field("_type", &PresetSetter::_type);
}

void PresetSetter::SetItemsPositions() {
    for (const auto& entry : _items) {
        engine::Transform* target = entry.Transform.Get();
        // An entry missing its transform or its item is skipped without a log line.
        if (!target || !entry.Item) continue;
        const auto preset = PresetOf(*entry.Item);
        TransformPoint point;
        if (preset && preset->TryGetPresetBy(_type, point)) {
            target->SetLocalPosition(point.Position);
            target->SetLocalRotation(point.Rotation);
            target->SetLocalScale(point.Scale);
            continue;
        }
        // Without a preset TryGetPresetBy never ran, so the all-zero point it would have left is
        // made here, and both failures log the same point text.
        if (!preset) point = TransformPoint({0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0}, false);
        engine::Log::Error("Invalid type " + TypeText(_type) + " for preset " + PointText(point));
    }
}

}  // namespace MainGame::Data::Presets
