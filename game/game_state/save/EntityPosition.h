/*
 * Pairs a pose with the id of the object it belongs to and names both for the record format.
 */
#pragma once
// The recorded world pose of one transportable object.

#include <string>
#include <utility>

#include "engine/json/RecordFields.h"
#include "engine/math/Types.h"
#include "game/game_state/data/PositionData.h"

namespace MainGame::Serialization {

struct EntityPosition {
    Data::Items::PositionData Position;
    std::string Id;

    EntityPosition() = default;
    EntityPosition(const engine::Vector3& position, const engine::Quaternion& rotation, std::string id)
        : Position(position, rotation), Id(std::move(id)) {}

    // Both members count, so two objects at the same pose with different ids are unequal.
    friend bool operator==(const EntityPosition&, const EntityPosition&) = default;

    static void Describe(engine::RecordFields<EntityPosition>& f) {
        f.Field("Position", &EntityPosition::Position).Field("Id", &EntityPosition::Id);
    }
};

}  // namespace MainGame::Serialization
