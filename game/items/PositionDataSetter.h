#pragma once
// Editor tool: writes this object's local pose into an item's position preset, as the pose of one kind of
// holder.
//
//   {"type": "PositionDataSetter", "_preset": "Presets/CarriedItem"}

#include <memory>
#include <utility>

#include "engine/scene/Component.h"
#include "game/items/PositionPreset.h"
#include "game/items/StorageType.h"

namespace engine {
template <class T>
class Fields;
}

namespace MainGame::Data::Presets {

class PositionDataSetter final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PositionDataSetter>& f);

    void SetHandsPosition();
    void SetBasketPosition();
    void SetWorkbenchPosition();
    void SetCraftResultPosition();

    // Tools and tests.
    void SetPreset(std::shared_ptr<const PositionPreset> preset) { _preset = std::move(preset); }

private:
    void SetPosition(::MainGame::Items::StorageType type);

    // The editor writes the designers' asset in place; nothing in play does.
    std::shared_ptr<const PositionPreset> _preset;
};

}  // namespace MainGame::Data::Presets
