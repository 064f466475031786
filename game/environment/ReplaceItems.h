#pragma once
// Moves the items lying inside its first box to poses drawn from its points, each item drawing on its own.
// The box is written as a BoxVolume's. Items are the solid bodies on the "Interaction" layer that carry an
// interactable (doors and switches there have triggers and no body).
//
//   {"type": "ReplaceItems", "Bounds": [{"center": [0, 0.5, 0], "size": [2, 1, 2]}],
//    "_points": ["Spots/A:Transform", "Spots/B:Transform"]}

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/game_state/save/IReplaceItems.h"
#include "game/game_state/zones/GameZone.h"

namespace MainGame::Environment {

class ReplaceItems final : public BoxVolume, public Serialization::IReplaceItems {
public:
    HUSH_CLONABLE(ReplaceItems)
    static void Describe(engine::Fields<ReplaceItems>& f);  // the box list and "_points"

    // Nothing moves without points or without a box; a missing point drawn leaves its item where it is.
    void Replace() override;

    void SetPoints(std::vector<engine::Ref<engine::Transform>> points) { _points = std::move(points); }

private:
    std::vector<engine::Ref<engine::Transform>> _points;
};

}  // namespace MainGame::Environment
