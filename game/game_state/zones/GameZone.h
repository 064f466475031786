#pragma once
// Regions of a location made of axis boxes. A point is rotated by the inverse of the object's world
// rotation about the world origin (no translation, no scale) and then tested against the boxes in order, so
// the boxes are written in the object's rotated frame, in world units, around the world origin: moving the
// object does not move its boxes, turning it turns them about the origin.
//
//   {"type": "GameZone", "_type": "MuteSteps", "Bounds": [{"center": [0, 1, 4], "size": [2, 2, 2]}]}

#include <vector>

#include "engine/json/Enums.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Fields;
}

namespace MainGame::Environment {

class BoxVolume : public engine::Behaviour {
public:
    // Edges inclusive; a negative size holds nothing.
    struct Box {
        engine::Vector3 center{0, 0, 0};
        engine::Vector3 size{0, 0, 0};

        [[nodiscard]] bool Contains(const engine::Vector3& point) const;
        static void Describe(engine::Fields<Box>& f);  // "center", "size"
    };

    HUSH_CLONABLE(BoxVolume)
    static void Describe(engine::Fields<BoxVolume>& f);  // "Bounds"

    [[nodiscard]] const std::vector<Box>& Bounds() const { return _bounds; }
    void SetBounds(std::vector<Box> bounds) { _bounds = std::move(bounds); }

    // False for an empty box list.
    [[nodiscard]] bool Contains(const engine::Vector3& point) const;

private:
    std::vector<Box> _bounds;
};

// Where the player's steps are not heard by the antagonist, or its patrol phrases are not spoken.
class GameZone final : public BoxVolume {
public:
    enum class Type : int { MuteSteps = 0, MutePatrolPhrases = 1 };
    HUSH_NESTED_ENUM_NAMES(Type, MuteSteps, MutePatrolPhrases)

    HUSH_CLONABLE(GameZone)
    static void Describe(engine::Fields<GameZone>& f);  // the box list and "_type"

    [[nodiscard]] Type VolumeType() const { return _type; }
    void SetVolumeType(Type type) { _type = type; }

private:
    Type _type = Type::MuteSteps;
};

}  // namespace MainGame::Environment
