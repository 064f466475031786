#pragma once
// The least of the antagonist that the location scenes need until its brain is built: where it stands.

#include "engine/math/Types.h"
#include "engine/scene/Transform.h"

namespace MainGame::AntagonistBrain {

class Antagonist {
public:
    virtual ~Antagonist() = default;
    virtual void SetPositionAndRotation(const engine::Vector3& position, const engine::Quaternion& rotation) {
        _position = position;
        _rotation = rotation;
    }
    void SetPositionAndRotation(const engine::Transform& transform) {
        SetPositionAndRotation(transform.position(), transform.rotation());
    }
    [[nodiscard]] const engine::Vector3& Position() const { return _position; }
    [[nodiscard]] const engine::Quaternion& Rotation() const { return _rotation; }

private:
    engine::Vector3 _position{0, 0, 0};
    engine::Quaternion _rotation{1, 0, 0, 0};
};

}  // namespace MainGame::AntagonistBrain
