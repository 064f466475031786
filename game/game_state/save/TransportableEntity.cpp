/*
 * Reads and writes one object's world pose under its unique id. GetPosition and SetPosition make
 * the same choice between body and transform, so a pose goes back through the kind of source it
 * was read from. The remaining code prepares log text.
 */
#include "game/game_state/save/TransportableEntity.h"

#include <fmt/format.h>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace MainGame::Serialization {

namespace {
// Below it an object has fallen out of the world.
constexpr float kLowestHeight = -1000.0f;

// Prints w last, with five decimals: the identity rotation reads (0.00000, 0.00000, 0.00000,
// 1.00000).
std::string RotationText(const engine::Quaternion& q) {
    return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", q.x, q.y, q.z, q.w);
}
}  // namespace

std::string TransportableEntity::Id() const {
    const engine::UniqueId* id = _id.Get();
    return id ? id->Id() : std::string();
}

EntityPosition TransportableEntity::GetPosition() const {
    const std::string id = Id();
    if (id.empty()) engine::Log::Error("Object named " + name() + " has no id", &gameObject());
    if (const engine::Rigidbody* body = _rigidbody.Get())
        return EntityPosition(body->position(), body->rotation(), id);
    return EntityPosition(transform().position(), transform().rotation(), id);
}

void TransportableEntity::SetPosition(const engine::Vector3& position, const engine::Quaternion& rotation) {
    const std::string positionText = engine::Vector::ToString(position);
    // Only the height is tested. A pose at y = -1000.5 returns early and the object keeps its
    // current place, while y = -999 goes on to be applied, however large x and z are.
    if (position.y < kLowestHeight) {
        engine::Log::Info(
            engine::Format("Ignore {0}, position is invalid, Position {1}, Rotation {2}, Id {3}", name(),
                           positionText, RotationText(rotation), Id()));
        return;
    }
    engine::Log::Info(engine::Format("SetPosition {0} Position {1}, Rotation {2}, Id {3}", name(),
                                     positionText, RotationText(rotation), Id()));
    // With a body, the pose is given to the body alone and the transform is not written here.
    if (engine::Rigidbody* body = _rigidbody.Get()) {
        body->SetPosition(position);
        body->SetRotation(rotation);
    } else {
        transform().SetPositionAndRotation(position, rotation);
    }
}

}  // namespace MainGame::Serialization
