#pragma once
// How an item sits in each kind of holder: one local pose per storage type, the holder types the item may go
// to, and the time of its animated return to the world. Every holder asks the item's preset.

#include <vector>

#include "game/core/TransformPoint.h"
#include "game/items/StorageType.h"

namespace engine {
template <class T>
class Fields;
}

namespace MainGame::Data::Presets {

struct ItemPreset {
    ::MainGame::Items::StorageType StorageType = ::MainGame::Items::StorageType::Hands;
    // Always local to the holder's item point.
    Utils::Transformation::TransformPoint TransformPoint{
        {0, 0, 0}, {1, 0, 0, 0}, {1, 1, 1}, /*isLocal*/ true};

    // Editor form: "StorageType", "TransformPoint".
    static void Describe(engine::Fields<ItemPreset>& f);
};

class PositionPreset {
public:
    // Editor form: "_presets" (an array of ItemPreset, one per storage type), "_defaultAnimationSpeed",
    // "_validTypes" (a flag number or a single member name).
    static void Describe(engine::Fields<PositionPreset>& f);

    [[nodiscard]] float DefaultAnimationSpeed() const { return _defaultAnimationSpeed; }
    [[nodiscard]] ::MainGame::Items::StorageTypeFlags ValidTypes() const { return _validTypes; }

    // True when `type` has no flag outside the valid types (so no flag at all is always accepted).
    [[nodiscard]] bool CanStoreTo(::MainGame::Items::StorageType type) const;
    // The pose stored under exactly `type`, when CanStoreTo(type) holds; otherwise false and an all-zero
    // point (zero scale, not local).
    [[nodiscard]] bool TryGetPresetBy(::MainGame::Items::StorageType type,
                                      Utils::Transformation::TransformPoint& point) const;
    // Stores the preset's pose under its type; a type the preset does not allow is logged as an error and
    // stores nothing.
    void SerializePreset(const ItemPreset& preset);

    // Tests and tools.
    void SetValidTypes(::MainGame::Items::StorageTypeFlags types) { _validTypes = types; }
    void SetDefaultAnimationSpeed(float seconds) { _defaultAnimationSpeed = seconds; }
    [[nodiscard]] const std::vector<ItemPreset>& Presets() const { return _presets; }

private:
    // A dictionary in the editor's data: one entry per type, kept in the order written.
    std::vector<ItemPreset> _presets;
    float _defaultAnimationSpeed = 0.3f;
    ::MainGame::Items::StorageTypeFlags _validTypes = static_cast<::MainGame::Items::StorageTypeFlags>(0);
};

}  // namespace MainGame::Data::Presets
