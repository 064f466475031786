/*
 * Pairs a saved vector with a saved quaternion, built from the engine's own types, so that spawn
 * points can be stored, compared and handed on as one value.
 */
#pragma once
// A world pose as records keep it: the position and the rotation.

#include "engine/json/RecordFields.h"
#include "engine/math/Types.h"
#include "game/game_state/save/SavedVector.h"

namespace MainGame::Data::Items {

struct PositionData {
    Serialization::SavedVector3 Position;
    Serialization::SavedQuaternion Rotation;

    PositionData() = default;
    PositionData(const engine::Vector3& position, const engine::Quaternion& rotation)
        : Position(position), Rotation(rotation) {}

    // Compares Position, then Rotation, with their own operators; no tolerance is added here.
    friend bool operator==(const PositionData&, const PositionData&) = default;

    static void Describe(engine::RecordFields<PositionData>& f) {
        f.Field("Position", &PositionData::Position).Field("Rotation", &PositionData::Rotation);
    }
};

}  // namespace MainGame::Data::Items
